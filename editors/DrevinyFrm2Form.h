// "Nastavení barev": the twelve monthly colours of a plant's foliage, flowers and fruits,
// of a record (with the lightness and density of the shaded crown) or of a databank
// filter. A left click puts the chosen colour into a month, a right click picks a
// month's colour up.
#pragma once

#include "databanks/DrevinaFiltr.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QGroupBox;
class QSlider;
class tBarva;
class tKresliciPanel;

class TDrevinyFrm2Form : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDrevinyFrm2Form)
public:
  explicit TDrevinyFrm2Form(QWidget* aParent = nullptr);

  void Nastav(tDrevina& ad);
  void NastavFiltr(tDrevinaFiltr& af);

  // The cell (column 0 to 12, row 0 to 3) under the pixel; false outside the grid.
  bool BunkaNa(QPoint aBod, Integer& aSloupec, Integer& aRadek) const;
  QRect ObdelnikBunky(Integer aSloupec, Integer aRadek) const;
  // Rows 1 to 3: the foliage, flower and fruit months being edited.
  Byte* Radek(Integer aRadek);
  void Stisk(QPoint aBod);
  void Uvolneni(QPoint aBod, Qt::MouseButton aTlacitko);

  void aObnovitExecute();
  void aOkExecute() override;

  tDrevina* d = nullptr;
  tDrevina w = PrazdnaDrevina(), kopie = PrazdnaDrevina();
  tDrevinaFiltr* f = nullptr;
  tDrevinaFiltr fw = PrazdnyFiltrDrevin(), fKopie = PrazdnyFiltrDrevin();
  Integer KlRow = -1, KlCol = -1;

  tKresliciPanel* Grid;
  tBarva* Vybrana;
  QGroupBox* gSvetlost;
  QSlider *eSvetlost, *ePlnost;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void Kresli(QPainter& aCanvas);
};
