/*
 * Works out up to two candidate angles from a project's active vertex or its first selected
 * element, and draws pictures of angles into a picture list. ZjistiUhlyPodlePrvku resets the state
 * before it fills it, and an angle counts only where its flag in UhlyPlatne is true; NastavPopisek
 * afterwards reads which source was used. The pictures are drawn opaque on white and converted
 * last, when the white becomes transparent.
 */
#include "app/OtaceniPodleVzoru.h"

#include "core/Format.h"
#include "core/Uhly.h"
#include "elements/ObjektTV.h"
#include "elements/PrvekPudorysu.h"
#include "project/Projekt.h"
#include "project/Vyber.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr Double Pi = std::numbers::pi;

// The white of the picture becomes transparent, as the image list's mask colour.
QImage BilaPruhledna(const QImage& aObrazek) {
  // The loop reads each pixel as a 32-bit QRgb and writes 0 for full transparency, so the format
  // has to carry alpha. Only exact white matches: 0xFFFFFE stays opaque.
  QImage v = aObrazek.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < v.height(); ++y) {
    auto* radek = reinterpret_cast<QRgb*>(v.scanLine(y));
    for (int x = 0; x < v.width(); ++x)
      if ((radek[x] & 0xFFFFFFu) == 0xFFFFFFu) radek[x] = 0;
  }
  return v;
}

}  // namespace

void tOtaceniPodlePrvku::Init() {
  UhlyRad = {};
  UhlyPlatne = {};
  PodleBodu = false;
}

// Angle and flag are swapped together, so that each flag stays with its own angle.
void tOtaceniPodlePrvku::ProhodBody() {
  std::swap(UhlyRad[0], UhlyRad[1]);
  std::swap(UhlyPlatne[0], UhlyPlatne[1]);
}

void tOtaceniPodlePrvku::ZjistiUhlyPodlePrvku(tProjekt* aProjekt) {
  Init();
  if (!aProjekt || aProjekt->Vyber->GetCount() == 0) return;
  const tObjektTV* p = aProjekt->BodPrvek;
  if (!p || aProjekt->BodCara < 0 || aProjekt->BodBod < 0) {
    // Without an active vertex the element's own angle and its perpendicular are offered; an
    // element with prmPevnyUhel leaves both flags false.
    const auto* prvek = dynamic_cast<const tPrvekPudorysu*>(aProjekt->Vyber->GetItem(0));
    if (prvek && !(prvek->Param() & prmPevnyUhel)) {
      UhlyRad = {prvek->Uhel, prvek->Uhel + Pi / 2};
      UhlyPlatne = {true, true};
    }
    return;
  }
  PodleBodu = true;
  const SmallInt L = aProjekt->BodCara;
  const Integer k = aProjekt->BodBod;
  if (L >= p->DejPocetCar()) return;
  const Integer n = p->DejPocetBodu(L);
  if (k >= n) return;
  const tBod P = p->DejAbsBodCary(L, k);
  const Boolean uzavrena = (p->DejTypCary(L) & tcUzavrena) != 0;
  auto smer = [&](Integer i) {
    const tBod b = p->DejAbsBodCary(L, i);
    return UhelVektoru(b.xx - P.xx, b.yy - P.yy);
  };
  // The neighbours wrap round only on a closed line. With n = 4 and k = 0 a closed line gives pred
  // 3 and dalsi 1; an open one has no pred, so the single edge is swapped into the first place
  // below.
  Integer pred = k - 1;
  if (pred < 0 && uzavrena) pred = n - 1;
  if (pred >= 0) {
    UhlyRad[0] = smer(pred);
    UhlyPlatne[0] = true;
  }
  Integer dalsi = k + 1;
  if (dalsi >= n) dalsi = uzavrena ? 0 : -1;
  if (dalsi >= 0) {
    UhlyRad[1] = smer(dalsi);
    UhlyPlatne[1] = true;
  }
  // The first candidate is the edge towards the neighbour with the smaller x.
  if ((UhlyPlatne[0] && UhlyPlatne[1] && p->DejAbsBodCary(L, pred).xx > p->DejAbsBodCary(L, dalsi).xx) ||
      (!UhlyPlatne[0] && UhlyPlatne[1]))
    ProhodBody();
}

void tOtaceniPodlePrvku::NastavPopisek(QLabel* aCil) const {
  aCil->setText(PodleBodu ? tr("Podle stran prvku:") : tr("Podle prvku:"));
}

Double ZredukujUhelStupne(Double a) {
  // trunc cuts towards zero, so negative angles stay negative until 360 is added: 725 gives 725 -
  // 2 * 360 = 5, and -30 gives 330.
  const Double v = a - std::trunc(a * static_cast<Double>(1.0f / 360.0f)) * 360;
  return v < 0 ? v + 360 : v;
}

void PridejObrazekUhlu(tSeznamObrazku& aImageList, const QFont& aFont, Double aUhel, QColor aBarva,
                       Integer aSirka, Boolean aSDruhymUhlem, Double aUhel2, QColor aBarva2, Integer aSirka2) {
  const int w = aImageList.Velikost.width(), h = aImageList.Velikost.height();
  QImage obr(w, h, QImage::Format_RGB32);
  obr.fill(Qt::white);
  {
    QPainter c(&obr);
    c.setFont(aFont);
    const QString text = Format(QStringLiteral("%.1f"), {ZredukujUhelStupne(aUhel * 180 / Pi)}) + QChar(0x00B0);
    const QFontMetrics m(aFont);
    const int tw = m.horizontalAdvance(text), th = m.height();
    c.setPen(Qt::blue);
    c.drawText(std::max((w - tw) / 2, 1), h - th, tw, th, Qt::AlignLeft | Qt::AlignTop, text);

    c.setClipRect(0, 0, w, h - th);
    const QPointF C(w / 2.0, (h - th) / 2.0);
    // The larger side as the radius takes the line past the edge of the clipped area, whatever its
    // angle. The sine is negated because y grows downwards on the screen.
    const Double R = std::max(w, h);
    auto bod = [&](Double u) { return C + QPointF(R * std::cos(u), -R * std::sin(u)); };
    if (!aSDruhymUhlem) {
      c.setPen(QPen(aBarva, aSirka));
      c.drawLine(C - (bod(aUhel) - C), bod(aUhel));
    } else {
      // The second ray goes first, so that the main angle's ray lies on top where they meet.
      c.setPen(QPen(aBarva2, aSirka2));
      c.drawLine(C, bod(aUhel2));
      c.setPen(QPen(aBarva, aSirka));
      c.drawLine(C, bod(aUhel));
    }
    c.setClipping(false);
  }
  // The corner is forced to white and so ends up transparent, whatever the text has drawn there.
  obr.setPixel(0, h - 1, qRgb(255, 255, 255));
  aImageList.Obrazky.push_back(BilaPruhledna(obr));
}

void DoplnPrazdneObrazky(tSeznamObrazku* aImageList, Integer aPocet) {
  if (!aImageList) return;
  while (static_cast<Integer>(aImageList->Obrazky.size()) < aPocet) {
    QImage obr(aImageList->Velikost, QImage::Format_RGB32);
    obr.fill(Qt::white);
    aImageList->Obrazky.push_back(BilaPruhledna(obr));
  }
}
