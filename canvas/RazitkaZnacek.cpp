#include "canvas/RazitkaZnacek.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// The cache is cleared rather than grown past this: a view uses two or three
// marks.
constexpr qsizetype kNejvicRazitek = 64;

bool PosunPoCelychPixelech(const QTransform& t) {
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

}  // namespace

void tRazitkaZnacek::KresliObdelnik(QPainter& aPainter, const QRectF& aBox) {
  const QLineF hrany[4] = {{aBox.bottomLeft(), aBox.topLeft()},
                           {aBox.topLeft(), aBox.topRight()},
                           {aBox.topRight(), aBox.bottomRight()},
                           {aBox.bottomRight(), aBox.bottomLeft()}};
  aPainter.drawLines(hrany, 4);
}

bool tRazitkaZnacek::Kresli(QPainter& aPainter, tTvar aTvar, const QRect& aBox, const QPen& aPen) {
  if (aBox.width() <= 0 || aBox.height() <= 0 || aBox.width() > kNejvetsiStrana || aBox.height() > kNejvetsiStrana)
    return false;
  if (aPen.style() != Qt::SolidLine || aPen.brush().style() != Qt::SolidPattern || !aPen.brush().isOpaque() ||
      aPen.widthF() > 4 || aPainter.testRenderHint(QPainter::Antialiasing) ||
      !PosunPoCelychPixelech(aPainter.transform()) ||
      aPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const tRazitko& r =
      Dej({aTvar, aBox.width(), aBox.height(), aPen.color().rgba(), aPen.widthF(), aPen.capStyle(), aPen.joinStyle()},
          aPen);
  aPainter.drawImage(aBox.topLeft() - QPoint(r.Okraj, r.Okraj), r.Obraz);
  return true;
}

const tRazitkaZnacek::tRazitko& tRazitkaZnacek::Dej(const tKlic& aKlic, const QPen& aPen) {
  if (auto i = fRazitka.constFind(aKlic); i != fRazitka.cend()) return *i;
  if (fRazitka.size() >= kNejvicRazitek) fRazitka.clear();
  // Room for the pen's width outside the box and the pixel the outline ends on.
  const int okraj = static_cast<int>(std::ceil(aKlic.Tloustka)) + 1;
  QImage obraz(aKlic.Sirka + 2 * okraj, aKlic.Vyska + 2 * okraj, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  {
    QPainter p(&obraz);
    p.setPen(aPen);
    p.setBrush(Qt::NoBrush);
    const QRectF box(okraj, okraj, aKlic.Sirka, aKlic.Vyska);
    if (aKlic.Tvar == tTvar::Elipsa)
      p.drawEllipse(box);
    else
      KresliObdelnik(p, box);
  }
  return *fRazitka.insert(aKlic, {std::move(obraz), okraj});
}
