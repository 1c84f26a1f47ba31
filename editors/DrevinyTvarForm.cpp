/*
 * Edits a crown outline of at most five points, each with x as a percentage of the half width from
 * the middle axis and y as a percentage of the height from the top. The drawing box passes
 * painting and mouse events to the form, which changes the copy w and repaints; the caller's shape
 * is written only on OK. Points stay ordered from top to bottom, and dragging, adding and removing
 * all keep to that. Point numbers run from 1 while the arrays run from 0, and a mark or drag
 * number of zero or less means none.
 */
#include "editors/DrevinyTvarForm.h"

#include "core/Zpravy.h"
#include "databanks/KresleniDrevin.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The box the outline is drawn and dragged in.
class tPlochaTvaru : public QWidget {
 public:
  explicit tPlochaTvaru(TDrevinyTvarForm& aForm) : fForm(aForm) {
    setObjectName(QStringLiteral("pxTvar"));
    setFixedSize(273, 257);
    setMouseTracking(true);
    // Kresli fills the whole widget first, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    fForm.Kresli(p);
  }
  void mousePressEvent(QMouseEvent* e) override { fForm.MysStisk(e->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* e) override { fForm.MysPohyb(e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent*) override { fForm.MysUvolneni(); }

 private:
  TDrevinyTvarForm& fForm;
};

}  // namespace

TDrevinyTvarForm::TDrevinyTvarForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Tvar koruny"));
  NastavKontextNapovedy(*this, 180);
  pxTvar = new tPlochaTvaru(*this);
  auto* pridat = PojmenovaneTlacitko(QStringLiteral("aPridatBod"), tr("&Přidat bod"),
                                     tr("Přidat další bod na křivku - umožní přesněji modelovat tvar"));
  auto* odstranit =
      PojmenovaneTlacitko(QStringLiteral("aOdstranitBod"), tr("O&dstranit bod"), tr("Odstranit označený bod"));
  auto* kopirovat = PojmenovaneTlacitko(QStringLiteral("aKopirovat"), tr("&Kopírovat"),
                                        tr("Kopírovat tvar koruny od mladé / staré rostliny"));
  auto* obnovit = PojmenovaneTlacitko(QStringLiteral("aObnovit"), tr("O&bnovit"), QString());
  auto* tlacitka = new QVBoxLayout;
  for (QPushButton* b : {pridat, odstranit, kopirovat, obnovit}) tlacitka->addWidget(b);
  tlacitka->addStretch(1);
  auto* l = new QHBoxLayout(pHlavni);
  l->addWidget(pxTvar);
  l->addLayout(tlacitka);
  connect(pridat, &QPushButton::clicked, this, [this] { aPridatBodExecute(); });
  connect(odstranit, &QPushButton::clicked, this, [this] { aOdstranitBodExecute(); });
  connect(kopirovat, &QPushButton::clicked, this, [this] { aKopirovatExecute(); });
  connect(obnovit, &QPushButton::clicked, this, [this] { aObnovitExecute(); });
  Rozvrhni();
}

void TDrevinyTvarForm::Rozvrhni() {
  // Qt's coordinates are already scaled to the screen: the margin stays 5.
  x1 = y1 = 5;
  // For the box of 273 by 257 this gives x2 = 267, y2 = 251 and the axis xs = 136, so the half
  // width is 131 pixels.
  x2 = pxTvar->width() - 5 - 1;
  y2 = pxTvar->height() - 5 - 1;
  xs = (x1 + x2) / 2;
}

void TDrevinyTvarForm::NASTAV(tTvar& ad, const tTvar& aKopie, Integer aVyska, Integer aSirka) {
  // The caller's shape has to stay alive and unchanged while the dialog is open: it is both the
  // target of OK and the source aObnovitExecute restores from, with no separate copy kept.
  d = &ad;
  w = ad;
  ko = aKopie;
  vyska = aVyska;
  sirka = aSirka;
}

void TDrevinyTvarForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  Rozvrhni();
  btnOk->setFocus();
}

// Integer division drops the fraction: x = 50 gives 136 + 65 = 201, and y = 50 gives 5 + 123 =
// 128.
QPoint TDrevinyTvarForm::BodNaPixel(Integer i) const {
  return {xs + (x2 - xs) * w.x[i - 1] / 100, y1 + (y2 - y1) * w.y[i - 1] / 100};
}

Integer TDrevinyTvarForm::NajdiBod(Integer X, Integer Y) const {
  Integer vysledek = -1;
  Double nejlepsi = 1000;
  const Double dosah = (x2 - x1) * 1.5 / 60;
  for (Integer i = 1; i <= w.Pocet; ++i) {
    const QPoint b = BodNaPixel(i);
    const Double e = Double(X - b.x()) * (X - b.x()) + Double(Y - b.y()) * (Y - b.y());
    if (dosah * dosah >= e && e < nejlepsi) {
      vysledek = i;
      nejlepsi = e;
    }
  }
  return vysledek;
}

void TDrevinyTvarForm::MysStisk(QPoint aPozice) {
  // A press that misses the points gives -1, which also clears the mark. The mark outlasts the
  // release, so the buttons can act on it.
  tahne = oznaceny = NajdiBod(aPozice.x(), aPozice.y());
  pxTvar->update();
}

void TDrevinyTvarForm::MysPohyb(QPoint aPozice) {
  if (tahne <= 0) {
    pxTvar->setCursor(NajdiBod(aPozice.x(), aPozice.y()) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return;
  }
  const Integer k = tahne;
  // A position left of the axis counts as the axis, so x does not go below 0.
  Integer x = static_cast<Integer>(std::nearbyint((std::max(aPozice.x(), xs) - xs) * 100.0 / (x2 - xs)));
  Integer y = static_cast<Integer>(std::nearbyint((aPozice.y() - y1) * 100.0 / (y2 - y1)));
  x = std::min(x, 100);
  // The neighbours' heights limit y, with 0 and 100 standing in at the ends, so points cannot
  // change order. Between neighbours at 20 and 60, a drag to 75 stops at 60.
  y = std::max(y, k == 1 ? 0 : Integer{w.y[k - 2]});
  y = std::min(y, k == w.Pocet ? 100 : Integer{w.y[k]});
  if (x == w.x[k - 1] && y == w.y[k - 1]) return;
  w.x[k - 1] = static_cast<Byte>(x);
  w.y[k - 1] = static_cast<Byte>(y);
  pxTvar->update();
}

void TDrevinyTvarForm::Kresli(QPainter& p) const {
  p.fillRect(pxTvar->rect(), pxTvar->palette().color(QPalette::Window));
  p.setBrush(Qt::NoBrush);
  p.setPen(QColor(0xE0, 0xE0, 0xE0));
  for (Integer i = 1; i <= 9; ++i) {
    const Integer y = y1 + (y2 - y1) * i / 10, x = x1 + (x2 - x1) * i / 10;
    p.drawLine(x1, y, x2 + 1, y);
    p.drawLine(x, y1, x, y2 + 1);
  }
  p.setPen(Qt::black);
  p.drawRect(x1, y1, x2 - x1, y2 - y1);
  const qreal tloustka = std::max(1.0, std::round(pxTvar->logicalDpiX() * 1.4 / 96));
  KresliObrysKoruny(w, x1, y1, x2, y2, 2, 4, p);
  const Integer r = (x2 - x1) / 60;
  for (Integer i = 1; i <= w.Pocet; ++i) {
    const QPoint b = BodNaPixel(i);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, tloustka));
    p.drawEllipse(QRect(b.x() - r, b.y() - r, 2 * r + 1, 2 * r + 1));
    if (i == oznaceny) {
      p.drawLine(b.x(), b.y() - r + 1, b.x(), b.y() + r);
      p.drawLine(b.x() - r + 1, b.y(), b.x() + r, b.y());
    }
    // The grey frame is drawn once, for the first point, and the zero test also guards the
    // division by vyska. With that point at the top, sirka 300 and vyska 600, g is 262 × 300 / 600
    // / 2 = 65 pixels each side of the axis. A frame reaching the box's sides or beyond is left
    // out.
    if (i != 1 || sirka == 0 || vyska == 0) continue;
    // The plant's true width for the height from the bottom to the top point.
    const Integer g = (((y2 - b.y()) * sirka * (x2 - x1)) / (y2 - y1)) / vyska / 2;
    if (g >= x2 - xs) continue;
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), tloustka));
    p.drawPolyline(
        QPolygon({QPoint(xs - g, y2), QPoint(xs - g, b.y()), QPoint(xs + g, b.y()), QPoint(xs + g, y2 + 1)}));
  }
}

void TDrevinyTvarForm::aPridatBodExecute() {
  if (w.Pocet >= 5) return ZobrazZpravu(tr("Více bodů již není možné zadat."));
  // Fewer than two points cannot be split; the editor itself never leaves so few.
  if (w.Pocet < 2) return;
  // The new point goes halfway between the marked point and the one before it; with no mark, or
  // the first point marked, between points 1 and 2. Heights 0, 40, 100 with point 3 marked become
  // 0, 40, 70, 100, and the mark then falls on the new point.
  const Integer k = std::max(oznaceny, 2);
  // Runs from the end down so that no point is overwritten before it has been moved.
  for (Integer i = w.Pocet; i >= k; --i) {
    w.x[i] = w.x[i - 1];
    w.y[i] = w.y[i - 1];
  }
  w.x[k - 1] = static_cast<Byte>((w.x[k - 2] + w.x[k]) / 2);
  w.y[k - 1] = static_cast<Byte>((w.y[k - 2] + w.y[k]) / 2);
  ++w.Pocet;
  pxTvar->update();
}

void TDrevinyTvarForm::aOdstranitBodExecute() {
  if (oznaceny <= 0) return ZobrazZpravu(tr("Nejprve označte bod, který chcete odstranit."));
  if (w.Pocet <= 2) return ZobrazZpravu(tr("Alespoň dva body musí zůstat."));
  for (Integer i = oznaceny; i < w.Pocet; ++i) {
    w.x[i - 1] = w.x[i];
    w.y[i - 1] = w.y[i];
  }
  --w.Pocet;
  // The old number would now mean the following point, or lie past the end, so the mark is
  // dropped.
  oznaceny = 0;
  pxTvar->update();
}

void TDrevinyTvarForm::aKopirovatExecute() {
  w = ko;
  // The copied shape may have fewer points than the marked number.
  oznaceny = 0;
  pxTvar->update();
}

void TDrevinyTvarForm::aObnovitExecute() {
  if (d) w = *d;
  oznaceny = 0;
  pxTvar->update();
}

void TDrevinyTvarForm::aOkExecute() {
  // Clears the slots past the last point, so coordinates left from removed points do not reach the
  // caller: with three points, indexes 3 and 4 become 0.
  for (Integer i = w.Pocet; i < 5; ++i) w.x[i] = w.y[i] = 0;
  if (d) *d = w;
  NastavModalResult(mrOk);
}
