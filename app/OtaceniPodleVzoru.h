// Turning by a pattern: the candidate angles that a selected element offers (its own
// angle and its perpendicular, or the two edges at the active vertex), and the small
// pictures of an angle with its value that the angle buttons of dialogs show.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QColor>
#include <QImage>
#include <QSize>

#include <array>
#include <vector>

class QFont;
class QLabel;
class tProjekt;

// The pictures of a dialog's buttons, all of one size.
struct tSeznamObrazku {
  QSize Velikost{48, 48};
  // White is transparent.
  std::vector<QImage> Obrazky;
};

struct tOtaceniPodlePrvku {
  Q_DECLARE_TR_FUNCTIONS(tOtaceniPodlePrvku)
public:
  // Radians.
  std::array<Double, 2> UhlyRad{};
  std::array<Boolean, 2> UhlyPlatne{};
  // The candidates are the two edges at the active vertex.
  Boolean PodleBodu = false;

  void Init();
  void ProhodBody();
  // From the project's active vertex, else from the first selected element when it
  // may turn. Nothing without a project or a selection.
  void ZjistiUhlyPodlePrvku(tProjekt* aProjekt);
  // "Podle stran prvku:" for a vertex, else "Podle prvku:".
  void NastavPopisek(QLabel* aCil) const;
};

// Degrees reduced into 0 up to 360, with the factor 1/360 in single precision.
Double ZredukujUhelStupne(Double a);

// Appends the picture of the angle (radians, counter-clockwise on screen) with its value
// in degrees below it: a line through the centre, or with a second angle two rays.
void PridejObrazekUhlu(tSeznamObrazku& aImageList, const QFont& aFont, Double aUhel, QColor aBarva,
                       Integer aSirka, Boolean aSDruhymUhlem = false, Double aUhel2 = 0,
                       QColor aBarva2 = QColor(), Integer aSirka2 = 1);
// Appends blank pictures until the list holds at least aPocet; nothing for nullptr.
void DoplnPrazdneObrazky(tSeznamObrazku* aImageList, Integer aPocet);
