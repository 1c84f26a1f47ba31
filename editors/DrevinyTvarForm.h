// "Tvar koruny": the outline of a crown's side view as two to five points of its right
// half, dragged in a box whose x is the distance from the axis in percent of the half
// width and y the depth below the top in percent of the height; drawn mirrored. The
// points stay ordered by depth.
#pragma once

#include "databanks/Drevina.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QPushButton;
class QWidget;

class TDrevinyTvarForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDrevinyTvarForm)
public:
  explicit TDrevinyTvarForm(QWidget* aParent = nullptr);

  // ad is overwritten on OK; aKopie is what "Kopírovat" takes over; the plant's size in
  // centimetres draws its true width for the top point (0: none).
  void NASTAV(tTvar& ad, const tTvar& aKopie, Integer aVyska, Integer aSirka);

  void aPridatBodExecute();
  void aOdstranitBodExecute();
  void aKopirovatExecute();
  void aObnovitExecute();
  void aOkExecute() override;

  // The point (1 to Pocet) within reach of the pixel, the nearest; -1 for none.
  Integer NajdiBod(Integer X, Integer Y) const;
  QPoint BodNaPixel(Integer i) const;
  void MysStisk(QPoint aPozice);
  void MysPohyb(QPoint aPozice);
  void MysUvolneni() { tahne = 0; }
  void Kresli(QPainter& p) const;

  tTvar w{};
  Integer oznaceny = 0;
  Integer tahne = 0;
  Integer x1 = 5, y1 = 5, x2 = 0, y2 = 0, xs = 0;
  QWidget* pxTvar;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Rozvrhni();

  tTvar* d = nullptr;
  tTvar ko{};
  Integer vyska = 0, sirka = 0;
};
