#include "canvas/VlasoveCary.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QRgba64>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <tuple>
#include <vector>
#include <utility>

namespace {

// A coordinate in 1/64 pixel, cut toward zero.
inline int Pevne(double v) { return static_cast<int>(v * 64.); }

// a / b in 16.16 fixed point, cut toward zero. A quotient of numbers this small comes out
// of the floating-point division exact enough to be cut alike, sooner than out of the
// integer one.
inline int64_t Podil(int a, int b) { return static_cast<int64_t>(static_cast<double>(int64_t{a} * 65536) / b); }

}  // namespace

std::optional<tVlasoveCary> tVlasoveCary::BezOvereni(const QPainter& aPainter) {
  if (!aPainter.isActive() || aPainter.hasClipping() ||
      aPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return std::nullopt;
  QPaintDevice* zarizeni = aPainter.device();
  if (!zarizeni || zarizeni->devType() != QInternal::Image) return std::nullopt;
  auto& obraz = static_cast<QImage&>(*zarizeni);
  if ((obraz.format() != QImage::Format_ARGB32_Premultiplied && obraz.format() != QImage::Format_RGB32) ||
      obraz.devicePixelRatio() != 1 || obraz.isNull())
    return std::nullopt;
  const QTransform t = aPainter.deviceTransform();
  if (t.type() > QTransform::TxTranslate) return std::nullopt;
  const QPen& pero = aPainter.pen();
  // Wider pens are stroked as outlines, patterns dash.
  if (pero.style() != Qt::SolidLine || pero.brush().style() != Qt::SolidPattern || pero.widthF() > 1)
    return std::nullopt;
  tVlasoveCary c;
  // The painter draws on these very bits; asking for them writable could copy the picture.
  c.fBity = reinterpret_cast<uint32_t*>(const_cast<uchar*>(obraz.constBits()));
  c.fRadek = static_cast<int>(obraz.bytesPerLine() / 4);
  c.fSirka = obraz.width();
  c.fVyska = c.fVyskaCelku = obraz.height();
  c.fOrezX = c.fSirka + 1;
  c.fOrezY = c.fVyskaCelku + 1;
  c.NastavRadky(0, c.fVyska - 1);
  c.fPosunX = t.dx();
  c.fPosunY = t.dy();
  // A pen thinner than a pixel covers its pixels the less.
  const uint32_t sila =
      pero.widthF() == 0 ? 256 : static_cast<uint32_t>(std::clamp(static_cast<int>(256 * pero.widthF()), 0, 256));
  // Pens come back in a few colours over and over (a plant's outline, its centre, the
  // hatch beside it): each thread keeps the shades of the last few.
  struct tOdstinyBarvy {
    QRgb Barva = 0;
    uint32_t Sila = 0;
    std::array<uint32_t, 256> Pri{};
  };
  struct tOdstinyVlakna {
    std::array<tOdstinyBarvy, kDrzenychOdstinu> Barvy;
    size_t Posledni = 0;
  };
  thread_local tOdstinyVlakna odstiny;
  // The painter's opacity, in 256ths cut down, lowers the pen colour's own.
  QRgba64 barva64 = pero.color().rgba64();
  barva64.setAlpha(static_cast<quint16>(barva64.alpha() * static_cast<uint32_t>(aPainter.opacity() * 256) / 256));
  const QRgb barva = barva64.premultiplied().toArgb32();
  auto zname = std::find_if(odstiny.Barvy.begin(), odstiny.Barvy.end(),
                            [&](const tOdstinyBarvy& o) { return o.Barva == barva && o.Sila == sila; });
  if (zname == odstiny.Barvy.end()) {
    odstiny.Posledni = (odstiny.Posledni + 1) % kDrzenychOdstinu;
    zname = odstiny.Barvy.begin() + static_cast<ptrdiff_t>(odstiny.Posledni);
    for (uint32_t k = 0; k < 256; ++k) zname->Pri[k] = NasobBajty(barva, k * sila >> 8);
    zname->Barva = barva;
    zname->Sila = sila;
  }
  c.fOdstiny = &zname->Pri;
  c.fKlicOdstinu = uint64_t{barva} << 32 | sila;
  c.fKonce = pero.capStyle() != Qt::FlatCap;
  return c;
}

std::optional<tVlasoveCary> tVlasoveCary::ProBody(const QPainter& aPainter) {
  // The self-check draws in shades of its own, so it comes first.
  const QPaintDevice* zarizeni = aPainter.device();
  if (!zarizeni || zarizeni->devType() != QInternal::Image ||
      !OverenoProFormat<Over>(static_cast<const QImage*>(zarizeni)->format()))
    return std::nullopt;
  return BezOvereni(aPainter);
}

std::optional<tVlasoveCary> tVlasoveCary::ProCary(const QPainter& aPainter) {
  if (!aPainter.testRenderHint(QPainter::Antialiasing)) return std::nullopt;
  return ProBody(aPainter);
}

std::optional<tVlasoveCary> tVlasoveCary::ProElipsy(const QPainter& aPainter) {
  const QPaintDevice* zarizeni = aPainter.device();
  if (!zarizeni || zarizeni->devType() != QInternal::Image ||
      !OverenoProFormat<OverElipsy>(static_cast<const QImage*>(zarizeni)->format()) ||
      aPainter.brush().style() != Qt::NoBrush)
    return std::nullopt;
  return ProCary(aPainter);
}

void tVlasoveCary::Body(const QPointF* aBody, int aPocet) const {
  for (int i = 0; i < aPocet; ++i) Bod(aBody[i]);
}

void tVlasoveCary::Cary(const QLineF* aCary, int aPocet) const {
  for (int i = 0; i < aPocet; ++i) Usek(aCary[i].p1(), aCary[i].p2());
}

namespace {

// Cuts the line where a runs out of [aMin, aMax], b following; false when it lies wholly
// outside.
bool OrizniOsu(double& a1, double& b1, double& a2, double& b2, double aMin, double aMax) {
  if (a1 < aMin) {
    if (a2 <= aMin) return false;
    b1 += (b2 - b1) / (a2 - a1) * (aMin - a1);
    a1 = aMin;
  } else if (a1 > aMax) {
    if (a2 >= aMax) return false;
    b1 += (b2 - b1) / (a2 - a1) * (aMax - a1);
    a1 = aMax;
  }
  if (a2 < aMin) {
    b2 += (b2 - b1) / (a2 - a1) * (aMin - a2);
    a2 = aMin;
  } else if (a2 > aMax) {
    b2 += (b2 - b1) / (a2 - a1) * (aMax - a2);
    a2 = aMax;
  }
  return true;
}

}  // namespace

// Lines are cut to a pixel beyond the picture's edges, in floating point, before they are
// stepped in fixed point; where they are cut moves the coverage of the pixels near the cut.
bool tVlasoveCary::Orizni(double& x1, double& y1, double& x2, double& y2) const {
  return OrizniOsu(x1, y1, x2, y2, -1, fOrezX) && OrizniOsu(y1, x1, y2, x2, -1, fOrezY);
}

// Inlined: most lines light a few pixels, and a call costs about as much as they do.
template <bool tSvisla, bool tHlidat>
[[gnu::always_inline]] inline void tVlasoveCary::Krokuj(int a, int aKonec, int64_t b, int64_t aKrok,
                                                        int aPokrytiZacatku, int aPokrytiKonce) const {
  // Kept apart from the object: a pixel written could otherwise be its fields, to be read
  // again after every pixel.
  uint32_t* const bity = fBity;
  const ptrdiff_t radek = fRadek;
  const int prvni = fPrvniRadek;
  const uint32_t* const odstiny = fOdstiny->data();
  for (int pokryti = aPokrytiZacatku;; b += aKrok) {
    const uint32_t podil = static_cast<uint8_t>(b >> 8);
    const int pres = static_cast<int>(b >> 16);
    const uint32_t k1 = (255 - podil) * static_cast<uint32_t>(pokryti) >> 6;
    const uint32_t k2 = podil * static_cast<uint32_t>(pokryti) >> 6;
    if (tHlidat) {
      if (tSvisla) {
        Pixel(pres, a, k1);
        Pixel(pres + 1, a, k2);
      } else {
        Pixel(a, pres, k1);
        Pixel(a, pres + 1, k2);
      }
    } else {
      // Across a steep line the two pixels lie side by side in a row, across a flat one one
      // above the other.
      uint32_t* const p = tSvisla ? bity + (a - prvni) * radek + pres : bity + (pres - prvni) * radek + a;
      uint32_t* const q = p + (tSvisla ? 1 : radek);
      *p = PresBarvu(*p, odstiny[k1]);
      *q = PresBarvu(*q, odstiny[k2]);
    }
    if (++a < aKonec)
      pokryti = 64;
    else if (a == aKonec && aPokrytiKonce)
      pokryti = aPokrytiKonce;
    else
      return;
  }
}

// Steps along the longer axis a pixel at a time; across it the line's place in 16.16 fixed
// point splits the coverage between the two pixels it falls between. The first and last
// pixels are covered by the part of the line that lies in them, caps adding half a pixel.
void tVlasoveCary::Cara(double rx1, double ry1, double rx2, double ry2, bool aKonce) const {
  // Most lies within the edges it is cut at.
  const bool uvnitrOrezu = std::min(std::min(rx1, rx2), std::min(ry1, ry2)) >= -1 && std::max(rx1, rx2) <= fOrezX &&
                           std::max(ry1, ry2) <= fOrezY;
  if (!uvnitrOrezu && !Orizni(rx1, ry1, rx2, ry2)) return;
  int a1 = Pevne(rx1), b1 = Pevne(ry1), a2 = Pevne(rx2), b2 = Pevne(ry2);
  const bool svisla = std::abs(a2 - a1) < std::abs(b2 - b1);
  // a runs along the longer axis, b across it.
  if (svisla) {
    std::swap(a1, b1);
    std::swap(a2, b2);
  }
  if (a1 == a2) return;
  const int64_t krok = Podil(b2 - b1, a2 - a1);
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  int64_t b = int64_t{b1 - 32} * 1024;
  b -= (((a1 & 63) - 32) * krok) >> 6;
  if (aKonce) {
    a1 -= 32;
    b -= krok >> 1;
    a2 += 32;
  }
  int a = a1 >> 6;
  const int konec = a2 >> 6;
  int pokrytiZacatku = 64 - (a1 & 63), pokrytiKonce = a2 & 63;
  if (a == konec) {
    pokrytiZacatku = a2 - a1;
    pokrytiKonce = 0;
  }
  // Most lines lie inside the picture and its kept rows: their pixels need no look at the edges.
  const int64_t bKonce = b + krok * (konec - a);
  const int presOd = static_cast<int>(std::min(b, bKonce) >> 16), presDo = static_cast<int>(std::max(b, bKonce) >> 16) + 1;
  const auto uvnitr = [&](int aOd, int aDo, int bOd, int bDo) {
    return aOd >= 0 && aDo < fSirka && bOd >= fRadekOd && bDo <= fRadekDo;
  };
  if (fZapis) {
    if (svisla)
      Krokuj<true, true>(a, konec, b, krok, pokrytiZacatku, pokrytiKonce);
    else
      Krokuj<false, true>(a, konec, b, krok, pokrytiZacatku, pokrytiKonce);
  } else if (svisla) {
    if (uvnitr(presOd, presDo, a, konec))
      Krokuj<true, false>(a, konec, b, krok, pokrytiZacatku, pokrytiKonce);
    else
      Krokuj<true, true>(a, konec, b, krok, pokrytiZacatku, pokrytiKonce);
  } else if (uvnitr(a, konec, presOd, presDo)) {
    Krokuj<false, false>(a, konec, b, krok, pokrytiZacatku, pokrytiKonce);
  } else {
    Krokuj<false, true>(a, konec, b, krok, pokrytiZacatku, pokrytiKonce);
  }
}

std::optional<tPohledSrafy> tVlasoveCary::PohledSrafy(const std::array<double, 10>& aNaPixely,
                                                     const QPointF& aPosun) const {
  if (fRadek != fSirka || int64_t{fSirka} * fVyskaCelku > int64_t{UINT32_MAX}) return std::nullopt;
  return tPohledSrafy{aNaPixely, {aPosun.x(), aPosun.y()}, fPosunX, fPosunY, fSirka, fVyskaCelku, fKonce};
}

tVlasoveCary::tDrzeneRadky tVlasoveCary::DrzeneRadky() const {
  const auto sirka = static_cast<uint32_t>(fSirka);
  return {static_cast<uint32_t>(fRadekOd) * sirka, static_cast<uint32_t>(fRadekDo - fRadekOd + 1) * sirka,
          fBity + static_cast<ptrdiff_t>(fRadekOd - fPrvniRadek) * fSirka};
}

void tVlasoveCary::Prehraj(const uint32_t* aMista, const uint8_t* aKryti, uint32_t aOd, uint32_t aDo) const {
  if (fRadekDo < fRadekOd) return;
  const auto [prvni, pocet, bity] = DrzeneRadky();
  const uint32_t* const odstiny = fOdstiny->data();
  const uint32_t* const mista = aMista;
  if (!aKryti) {
    for (uint32_t i = aOd; i < aDo; ++i) {
      const uint32_t m = (mista[i] & 0xffffff) - prvni;
      if (m < pocet) bity[m] = PresBarvu(bity[m], odstiny[mista[i] >> 24]);
    }
  } else {
    for (uint32_t i = aOd; i < aDo; ++i) {
      const uint32_t m = mista[i] - prvni;
      if (m < pocet) bity[m] = PresBarvu(bity[m], odstiny[aKryti[i]]);
    }
  }
}

void tVlasoveCary::Prehraj(const tUlozenePixelySrafy& aPixely, const uint32_t* aOdstiny,
                           tUlozenePixelySrafy::tPamet* aPamet) const {
  if (fRadekDo < fRadekOd) return;
  const auto [prvni, pocet, bity] = DrzeneRadky();
  const uint32_t* const mista = aPixely.Mista.data();
  const uint8_t* const pocty = aPixely.Pocty.data();
  const uint8_t* kroky = aPixely.Kroky.data();
  const size_t n = aPixely.Mista.size();
  for (size_t i = 0; i < n; kroky += pocty[i++]) {
    const uint32_t m = mista[i] - prvni;
    if (m >= pocet) continue;
    const uint32_t byl = bity[m];
    if (aPamet) {
      const uint64_t pamet = aPamet[i].load(std::memory_order_relaxed);
      if (static_cast<uint32_t>(pamet) == byl && byl != tPixelySrafy::kNic) {
        bity[m] = static_cast<uint32_t>(pamet >> 32);
        continue;
      }
    }
    uint32_t p = byl;
    for (uint32_t k = 0; k < pocty[i]; ++k) p = PresBarvu(p, aOdstiny[kroky[k]]);
    bity[m] = p;
    if (aPamet) aPamet[i].store(uint64_t{p} << 32 | byl, std::memory_order_relaxed);
  }
}

void tVlasoveCary::Zapamatuj(const tUlozenePixelySrafy& aPixely, const uint32_t* aPred,
                             tUlozenePixelySrafy::tPamet* aPamet) const {
  if (fRadekDo < fRadekOd) return;
  const auto [prvni, pocet, bity] = DrzeneRadky();
  for (size_t i = 0; i < aPixely.Mista.size(); ++i)
    if (const uint32_t m = aPixely.Mista[i] - prvni; m < pocet && aPred[i] != tPixelySrafy::kNic)
      aPamet[i].store(uint64_t{bity[m]} << 32 | aPred[i], std::memory_order_relaxed);
}

void tVlasoveCary::Elipsa(const QRectF& aBox) const {
  const QRectF r = aBox.normalized();
  // The curves keep within the box, and their lines light no pixel four rows past it.
  if (r.isNull() || r.bottom() + fPosunY < fNadRadky || r.top() + fPosunY > fPodRadky) return;
  // The quarters' points as the painter lays them out, from the right end around.
  constexpr double kKappa = 0.5522847498;
  const double x = r.x(), y = r.y(), w = r.width(), w2 = r.width() / 2, w2k = w2 * kKappa;
  const double h = r.height(), h2 = r.height() / 2, h2k = h2 * kKappa;
  const QPointF body[13] = {{x + w, y + h2},          {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
                            {x + w2 - w2k, y + h},    {x, y + h2 + h2k},     {x, y + h2},           {x, y + h2 - h2k},
                            {x + w2 - w2k, y},        {x + w2, y},           {x + w2 + w2k, y},     {x + w, y + h2 - h2k},
                            {x + w, y + h2}};
  const QPointF posun(fPosunX, fPosunY);
  constexpr int kUrovni = 6;
  for (int q = 0; q < 4; ++q) {
    QPointF krivka[3 * kUrovni + 4];
    for (int i = 0; i < 4; ++i) krivka[3 - i] = body[3 * q + i] + posun;
    Krivka(krivka, kUrovni);
  }
}

namespace {

// Halves the cubic curve p[3] (start) to p[0] (end): the first half goes to p[6]..p[3], the
// second to p[3]..p[0].
void Rozpul(QPointF* p) {
  const auto osa = [p](auto aSouradnice) {
    double a, b, c, d;
    aSouradnice(p[6]) = aSouradnice(p[3]);
    c = aSouradnice(p[1]);
    d = aSouradnice(p[2]);
    aSouradnice(p[1]) = a = (aSouradnice(p[0]) + c) * .5;
    aSouradnice(p[5]) = b = (aSouradnice(p[3]) + d) * .5;
    c = (c + d) * .5;
    aSouradnice(p[2]) = a = (a + c) * .5;
    aSouradnice(p[4]) = b = (b + c) * .5;
    aSouradnice(p[3]) = (a + b) * .5;
  };
  osa([](QPointF& b) -> qreal& { return b.rx(); });
  osa([](QPointF& b) -> qreal& { return b.ry(); });
}

}  // namespace

void tVlasoveCary::Krivka(QPointF* p, int aUrovni) const {
  if (aUrovni > 0) {
    const double dx = p[3].x() - p[0].x(), dy = p[3].y() - p[0].y();
    const double delka = .25 * (std::abs(dx) + std::abs(dy));
    if (std::abs(dx * (p[0].y() - p[2].y()) - dy * (p[0].x() - p[2].x())) >= delka ||
        std::abs(dx * (p[0].y() - p[1].y()) - dy * (p[0].x() - p[1].x())) >= delka) {
      Rozpul(p);
      Krivka(p + 3, aUrovni - 1);
      Krivka(p, aUrovni - 1);
      return;
    }
  }
  Cara(p[3].x(), p[3].y(), p[0].x(), p[0].y(), false);
}

// Lines of every direction and length, from a hundredth of a pixel to across the picture
// and beyond its edges, with and without caps, and points, in an opaque and a half
// transparent colour, by an opaque and a half transparent painter, drawn by Qt and here
// over a ground of every kind the picture may have.
bool tVlasoveCary::Over(QImage::Format aFormat) {
  constexpr int kStrana = 64;
  QImage qt = PodkladOvereni(aFormat, kStrana);
  QImage nase = qt.copy();
  std::mt19937 nahoda(64);
  std::uniform_real_distribution<double> misto(-8, kStrana + 8), kratka(-1.5, 1.5);
  for (const QColor barva : {QColor(0x20, 0x60, 0xa0), QColor(0xe0, 0x30, 0x10, 0x70)}) {
    for (const auto& [konce, tloustka] : {std::pair{Qt::SquareCap, 0.0}, std::pair{Qt::FlatCap, 0.6}}) {
      QPen pero(barva, tloustka, Qt::SolidLine, konce);
      std::vector<QLineF> cary;
      std::vector<QPointF> body;
      for (int i = 0; i < 400; ++i) {
        const QPointF p(misto(nahoda), misto(nahoda));
        const double delka = i % 4 == 0 ? 40 : (i % 4 == 1 ? 0.01 : 1);
        cary.emplace_back(p, p + QPointF(kratka(nahoda), kratka(nahoda)) * delka);
        body.push_back(p);
      }
      cary.emplace_back(QPointF(3.25, 3.25), QPointF(3.25, 3.25));
      cary.emplace_back(QPointF(5.5, 2), QPointF(25.5, 22));
      for (const auto& [posun, pruhlednost] : {std::pair{QPointF(0, 0), 1.0}, std::pair{QPointF(-3, 7), 0.55}}) {
        QPainter p(&qt), n(&nase);
        for (QPainter* k : {&p, &n}) {
          k->setRenderHint(QPainter::Antialiasing);
          k->setPen(pero);
          k->translate(posun);
          k->setOpacity(pruhlednost);
        }
        p.drawLines(cary.data(), static_cast<int>(cary.size()));
        p.drawPoints(body.data(), static_cast<int>(body.size()));
        const std::optional<tVlasoveCary> c = BezOvereni(n);
        if (!c) return false;
        c->Cary(cary.data(), static_cast<int>(cary.size()));
        c->Body(body.data(), static_cast<int>(body.size()));
      }
    }
  }
  return qt == nase;
}

// Ellipses from a fraction of a pixel to larger than the picture, turned inside out too,
// in the pens and painters the lines are checked with.
bool tVlasoveCary::OverElipsy(QImage::Format aFormat) {
  if (!OverenoProFormat<Over>(aFormat)) return false;
  constexpr int kStrana = 64;
  QImage qt = PodkladOvereni(aFormat, kStrana);
  QImage nase = qt.copy();
  std::mt19937 nahoda(65);
  std::uniform_real_distribution<double> misto(-8, kStrana + 8), rozmer(-1.5, 1.5);
  std::vector<QRectF> elipsy;
  for (int i = 0; i < 200; ++i)
    elipsy.emplace_back(QPointF(misto(nahoda), misto(nahoda)),
                        QSizeF(rozmer(nahoda), rozmer(nahoda)) * (i % 3 == 0 ? 60 : i % 3 == 1 ? 6 : 1));
  for (const auto& [barva, tloustka, pruhlednost] :
       {std::tuple{QColor(0x20, 0x60, 0xa0), 0.0, 1.0}, std::tuple{QColor(0xe0, 0x30, 0x10, 0x70), 0.6, 0.55}}) {
    QPainter p(&qt), n(&nase);
    for (QPainter* k : {&p, &n}) {
      k->setRenderHint(QPainter::Antialiasing);
      k->setPen(QPen(barva, tloustka));
      k->translate(-3, 7);
      k->setOpacity(pruhlednost);
    }
    for (const QRectF& e : elipsy) p.drawEllipse(e);
    const std::optional<tVlasoveCary> c = BezOvereni(n);
    if (!c) return false;
    for (const QRectF& e : elipsy) c->Elipsa(e);
  }
  return qt == nase;
}
