// "Vlastnosti modelace terénu": the display settings of one terrain model (name, height
// range, contours, grid, colours of the plan's elements, contours, grid, 3D lines and cut
// and fill, line widths and the fonts of the point labels). The height colour scale is
// edited in a working copy; nothing reaches the model before OK, and OK writes only when
// every entry reads.
#pragma once

#include "core/Typy.h"
#include "terrain3d/Teren.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class tBarva;

// The controls of one label font: name, size and the five styles.
struct tPismoTerenuOvladani {
  QComboBox* Pismo;
  QLineEdit* Velikost;
  QCheckBox *Tucne, *Kurziva, *Podtrzene, *Skrtnute, *VsechnaVelka;
  QLabel* Ukazka;
};

class TTerenForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TTerenForm(QWidget* aParent = nullptr);

  void Nastav2(tTeren* aTeren);
  void aOkExecute() override;
  // Opens the colour scale editor on the working copy.
  void aBarvyVysekExecute();

  tTeren* Ter = nullptr;
  tBarvyTerenu Barvy{};

  QTabWidget* Stranky;
  QLineEdit *eNazev, *eChceMinZ, *eChceMaxZ, *eKrokVrstevnic, *eKrokMrizky, *eKrokCarVykopu;
  QComboBox* eZvyrazneniVrstevnicPo;
  QCheckBox* ePrvkyPrevadetBarvy;
  tBarva *ePrvkyBarvaNejtmavsi, *ePrvkyBarvaNejsvetlejsi, *eBarvaVrstevnice, *eBarvaVrstevniceZvyraznena,
      *eBarvaMrizka, *eBarvaUsecky3D, *eBarvaDulUsecky3D, *eBarvaOdkop, *eBarvaNasyp, *eBarvaTerenBezeZmeny;
  QComboBox *eTloustkaVrstevnicZakladni, *eTloustkaVrstevnicZvyraznena;
  tPismoTerenuOvladani eVysky, ePoznamky;
};

// The emphasis of every n-th contour as the box shows it and reads it back: numbers above
// 1 as themselves, anything else (no number, 1 or less) as none, 0.
QString TextZvyrazneniVrstevnic(Integer aPo);
Integer ZvyrazneniVrstevnicZTextu(const QString& aText);
