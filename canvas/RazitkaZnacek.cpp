#include "canvas/RazitkaZnacek.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The cache is cleared rather than grown past this: a view uses two or three
// marks.
constexpr size_t kNejvicRazitek = 64;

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
  if (!Razi(aPen) || aPainter.testRenderHint(QPainter::Antialiasing) || !PosunPoCelychPixelech(aPainter.transform()) ||
      aPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const tRazitko& r =
      Dej({aTvar, aBox.width(), aBox.height(), aPen.color().rgba(), aPen.widthF(), aPen.capStyle(), aPen.joinStyle()},
          aPen);
  const QPoint kam = aBox.topLeft() - QPoint(r.Okraj, r.Okraj);
  if (!r.Primo || !VtiskniPrimo(aPainter, r, kam)) aPainter.drawImage(kam, r.Obraz);
  return true;
}

bool tRazitkaZnacek::Razi(const QPen& aPen) {
  // A pen's data never changes while a copy shares it, so the same data is the same pen.
  const auto data = [](const QPen& p) { return const_cast<QPen&>(p).data_ptr(); };
  for (const tZnamePero& z : fPera)
    if (data(z.Pero) == data(aPen)) return z.Razi;
  const QBrush stetec = aPen.brush();
  tZnamePero nove{aPen, aPen.style() == Qt::SolidLine && stetec.style() == Qt::SolidPattern && stetec.isOpaque() &&
                            aPen.widthF() <= 4};
  constexpr size_t kZnamych = 4;
  if (fPera.size() < kZnamych)
    fPera.push_back(nove);
  else
    fPera[fDalsiNahrazovane++ % kZnamych] = nove;
  return nove.Razi;
}

// Drawing an opaque pixel over another replaces it and a clear one leaves it, in each of
// the 32-bit formats: the runs are the stamp. The painter draws at once, so its picture is
// up to date, and it holds the picture unshared since it began.
bool tRazitkaZnacek::VtiskniPrimo(QPainter& aPainter, const tRazitko& aRazitko, QPoint aKam) {
  QPaintDevice* zarizeni = aPainter.device();
  if (!zarizeni || zarizeni->devType() != QInternal::Image) return false;
  auto& obraz = *static_cast<QImage*>(zarizeni);
  const QImage::Format f = obraz.format();
  if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) ||
      obraz.devicePixelRatio() != 1 || !obraz.isDetached() || aPainter.hasClipping() || aPainter.opacity() != 1 ||
      !aPainter.paintEngine() || !aPainter.paintEngine()->systemClip().isEmpty())
    return false;
  // Where the painter's own drawing lands on the picture.
  const QTransform& t = aPainter.deviceTransform();
  if (!PosunPoCelychPixelech(t)) return false;
  aKam += QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  auto* bity = const_cast<uchar*>(obraz.constBits());
  const int sirka = obraz.width(), vyska = obraz.height();
  const qsizetype radky = obraz.bytesPerLine();
  for (const tUsek& u : aRazitko.Useky) {
    const int y = aKam.y() + u.Y;
    if (y < 0 || y >= vyska) continue;
    const int x1 = std::max(aKam.x() + u.X, 0), x2 = std::min(aKam.x() + u.X + u.Delka, sirka);
    if (x1 >= x2) continue;
    auto* radek = reinterpret_cast<QRgb*>(bity + static_cast<qsizetype>(y) * radky);
    std::fill(radek + x1, radek + x2, u.Pixel);
  }
  return true;
}

const tRazitkaZnacek::tRazitko& tRazitkaZnacek::Dej(const tKlic& aKlic, const QPen& aPen) {
  for (const auto& [klic, razitko] : fRazitka)
    if (klic == aKlic) return razitko;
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
  tRazitko r{std::move(obraz), okraj, true, {}};
  for (int y = 0; y < r.Obraz.height() && r.Primo; ++y) {
    const auto* radek = reinterpret_cast<const QRgb*>(r.Obraz.constScanLine(y));
    for (int x = 0; x < r.Obraz.width();) {
      const int alfa = qAlpha(radek[x]);
      if (alfa != 0 && alfa != 255) {
        r.Primo = false;
        break;
      }
      int konec = x + 1;
      while (konec < r.Obraz.width() && radek[konec] == radek[x]) ++konec;
      if (alfa == 255) r.Useky.push_back({y, x, konec - x, radek[x]});
      x = konec;
    }
  }
  if (!r.Primo) r.Useky.clear();
  return fRazitka.emplace_back(aKlic, std::move(r)).second;
}
