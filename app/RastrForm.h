// "Nastavení rastru": how the drawing grid of a project is shown, its step, origin and
// turn, the emphasis of every 5th or 10th line, snapping, its print colours and sizes,
// whether it lies under or over the elements, and its opacity.
#pragma once

#include "app/OtaceniPodleVzoru.h"
#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TfrKrytiFrame;
class tBarva;
class tProjekt;

class TRastrForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TRastrForm(QWidget* aParent = nullptr);
  void Nastav(tProjekt* aProjekt);
  // Reads every control into a copy of the grid; a bad number keeps the dialog open and
  // the project unchanged.
  void aOkExecute() override;
  void aPosunPodlePrvkuExecute();
  void aPodlePrvkuExecute(int aIndex);

  QRadioButton *Zobr0, *Zobr1, *Zobr2, *Zobr3;
  QRadioButton *Odlis0, *Odlis1, *Odlis2;
  QRadioButton *eZobrazitVPopredi0, *eZobrazitVPopredi1;
  QLineEdit *Krok, *PocX, *PocY, *eOtoceni;
  QLineEdit *eTiskPrumerTecek, *eTiskPrumerTecek2, *eTiskTloustkaCary, *eTiskTloustkaCary2;
  tBarva *xBarvaRastru, *xBarvaRastru2, *xTiskBarva, *xTiskBarva2;
  QCheckBox *eOdlisitVelikosti, *Prichyt;
  TfrKrytiFrame* frKryti;
  QAction *aPosunPodlePrvku, *aPodlePrvku0, *aPodlePrvku1;
  QLabel* lPodlePrvku;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  // A double click on a way of showing the grid chooses it and confirms the dialog.
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void BarvaRastru();
  tProjekt* pr = nullptr;
  Boolean nastavuji = false;
  Boolean MuzePosunoutNaPrvek = false;
  Double PosunNaPrvekX = 0, PosunNaPrvekY = 0;
  tOtaceniPodlePrvku PodlePrvku;
};
