// "Uživatelské značky dřevin": every user symbol as a grid of previews, where symbols
// are added, copied, described, edited and deleted; the plant dialog and the project's
// standard symbols also choose a symbol here (Vyber).
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QLabel;
class QScrollArea;
class tMrizkaZnacek;
class tZnacka;

// Columns and rows of the grid for a client width and a symbol count: cells of 100
// pixels and a line between them, at least one of each.
struct tRozmeryMrizky {
  int Sloupcu, Radku;
};
tRozmeryMrizky RozmeryMrizky(int aSirka, int aPocet);

class TZnackyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZnackyForm(QWidget* aParent = nullptr);

  // Choosing mode with that id preselected; after OK the chosen id is vyb_ID.
  void Vyber(SmallInt aPosledniId);
  SmallInt vyb_ID = 0;

  void aPridatExecute();
  void aPridatKopiiExecute();
  void aUpravitExecute();
  void aOdstranitExecute();
  void aPopisExecute();
  void aPouzitExecute();
  void aOkExecute() override { aPouzitExecute(); }

  // List index of the selected symbol, −1 for none.
  int Vybrany() const;
  void NastavVybrany(int aIndex);
  // Columns of the grid as its width allows.
  int Sloupcu() const;

  tMrizkaZnacek* Grid;
  QLabel* xPopis;
  QAction* aPridat;
  QAction* aPridatKopii;
  QAction* aUpravit;
  QAction* aOdstranit;
  QAction* aPopis;
  // The last description or editor dialog ended with OK.
  bool AkceOK = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void hideEvent(QHideEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void Pridej(tZnacka* aZdroj);
  void UpravZnacku(tZnacka& aZnacka);
  void PovolAkce();
  void Rozvrhni();

  QScrollArea* fPlocha;
  SmallInt fChceID = 0;
  bool fVybira = false;
};

// The list in choosing mode with aId preselected; on OK aId is the chosen symbol's id.
bool VyberUzivatelskouZnacku(QWidget* aRodic, SmallInt& aId);
