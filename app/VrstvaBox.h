// The working-layer box of the tool bar "Vrstvy": an owner-drawn list of the active
// project's layers with their visibility and lock marks and highlight colour. Choosing a
// layer sends 1114 to the active view window (it becomes the working layer or takes the
// selection); closing the list on the same layer sends 1115 (the view takes the focus
// back). The main window fills it (NastavOvladaciPrvky) while VrstvaProgramove is set.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QString>

class QAction;
class QPainter;
class TMainForm;

// One item's text decoded: the name before U+0001, then visible, locked and sleeping
// (U+0001 yes) and the highlight colour's palette index in two hexadecimal digits, 0xFF
// none. A text without the marks is a visible, unlocked layer without highlight.
struct tPolozkaVrstvy {
  QString Nazev;
  Boolean Viditelna = true;
  Boolean Zamcena = false;
  Boolean Uspana = false;
  Integer Zvyrazneni = 0xFF;
};
tPolozkaVrstvy DekodujPolozkuVrstvy(const QString& aText);

constexpr Integer VyskaPolozkyVrstvy = 17;

// Rows of the open list: what fits between the box's bottom (aOdY) and the bottom of
// the work area, 15 to 200.
Integer PocetRadkuSeznamuVrstev(Integer aOdY, Integer aDolniOkrajPlochy);
// Width of the open list from the widest name: the name, margins, the highlight cell
// when some layer has one, the scroll bar when not all rows fit and the two icon cells;
// never narrower than the box nor wider than half the work area.
Integer SirkaSeznamuVrstev(Integer aSirkaTextu, Boolean aZvyrazneni, Boolean aPosuvnik, Integer aSirkaPosuvniku,
                           Integer aSirkaBoxu, Integer aSirkaPlochy);

// Where an item is drawn: in the box itself or in the open list (selected or not).
enum class tKdeVrstva { Box, Seznam, SeznamVybrana };
// Draws an item into aObdelnik. aZvyraznovat: some layer of the project has a highlight
// colour, so the list keeps a cell for it in every row.
void KresliPolozkuVrstvy(QPainter& aPainter, const QRect& aObdelnik, const QString& aText, tKdeVrstva aKde,
                         Boolean aZvyraznovat, const QPalette& aPaleta);

class TVrstvyBox : public QComboBox {
  Q_DECLARE_TR_FUNCTIONS(TVrstvyBox)
public:
  explicit TVrstvyBox(QWidget* aParent = nullptr);

  // Some layer has a highlight colour (the "Tag" property the main window sets).
  Boolean Zvyraznovat() const;

  void showPopup() override;
  void hidePopup() override;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;

private:
  void eVrstvyChange();
  void eVrstvyCloseUp();
  // Rows and width of the list for the current items and screen; gives the width.
  int PripravSeznam();

  // A layer was chosen while the list was open.
  Boolean fZmenenoPriRozbaleni = false;
};

// The layer number of the chosen item, -1 when none is chosen.
Integer VybranaVrstva(const TMainForm& aHlavni);
