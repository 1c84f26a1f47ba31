#include "canvas/RazitkaTextu.h"

#include "canvas/MichaniJakoQt.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The largest glyph taken, in pixels across.
constexpr int kStrana = 256;
// Room around a glyph's box: hinting moves its edges a little.
constexpr int kOkraj = 3;

// Letters at least this many pixels high Qt fills as outlines, all of a run at once.
int NejvetsiRastrovanyGlyf() {
  static const int n = [] {
    const int v = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
    return v > 0 ? v : 64;
  }();
  return n;
}

// A coordinate in Qt's 1/64 pixel, cut toward zero as Qt cuts it.
double Pevne(double v) { return static_cast<int>(v * 64) / 64.0; }

}  // namespace

bool tRazitkaTextu::tKlic::Stejny(const tKlic& a) const {
  // The anchor's place within its pixel moves by rounding errors when the view is panned.
  constexpr double kTolerance = 1e-9;
  return M11 == a.M11 && M12 == a.M12 && M21 == a.M21 && M22 == a.M22 && std::abs(Dx - a.Dx) < kTolerance &&
         std::abs(Dy - a.Dy) < kTolerance;
}

bool tRazitkaTextu::Kresli(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
                          bool aKdekoliVPixelu) {
  QPaintDevice* zarizeni = aPainter.device();
  if (!zarizeni || zarizeni->devType() != QInternal::Image) return false;
  if (!OverenoProFormat<Over>(static_cast<const QImage&>(*zarizeni).format())) return false;
  return KresliBezOvereni(aPainter, aRozvrzeni, aPocatek, aBarva, aKdekoliVPixelu);
}

bool tRazitkaTextu::KresliBezOvereni(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek,
                                     QRgb aBarva, bool aKdekoliVPixelu) {
  if (qAlpha(aBarva) != 255 || !aRozvrzeni.position().isNull() || aPainter.hasClipping() || aPainter.opacity() != 1 ||
      aPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QTransform svet = aPainter.deviceTransform();
  if (svet.type() >= QTransform::TxProject) return false;
  // The layout's lines are placed from its anchor in Qt's 1/64 pixel.
  const QPointF kotva(Pevne(aPocatek.x()), Pevne(aPocatek.y()));
  const QPointF d = svet.map(kotva);
  const QPoint pixel(static_cast<int>(std::floor(d.x())), static_cast<int>(std::floor(d.y())));
  const tKlic klic{svet.m11(), svet.m12(), svet.m21(), svet.m22(), d.x() - pixel.x(), d.y() - pixel.y()};
  // Qt cuts positions toward zero: the same glyphs only where all lie right of and below 0.
  const auto vejdeSe = [&](const tRazitka& r) {
    return pixel.x() - r.Presah.x() >= 1 && pixel.y() - r.Presah.y() >= 1;
  };
  if (!fAkt.Klic.Stejny(klic)) {
    if (fDrive.Stav == tStav::Vzato && fDrive.Klic.Stejny(klic)) {
      std::swap(fAkt, fDrive);
    } else if (aKdekoliVPixelu) {
      for (const tRazitka* r : {&fAkt, &fDrive})
        if (r->Stav == tStav::Vzato && r->Klic.M11 == klic.M11 && r->Klic.M12 == klic.M12 &&
            r->Klic.M21 == klic.M21 && r->Klic.M22 == klic.M22 && vejdeSe(*r)) {
          Prolni(*r, static_cast<QImage&>(*aPainter.device()), pixel, aBarva);
          return true;
        }
      return false;
    } else {
      if (fAkt.Stav == tStav::Vzato) fDrive = std::move(fAkt);
      fAkt = tRazitka{klic, tStav::Pozadano, {}, {}, {}};
      return false;
    }
  }
  if (fAkt.Stav == tStav::Pozadano)
    fAkt.Stav = Vezmi(aPainter, aRozvrzeni, kotva, svet, pixel) ? tStav::Vzato : tStav::Nelze;
  if (fAkt.Stav != tStav::Vzato || !vejdeSe(fAkt)) return false;
  Prolni(fAkt, static_cast<QImage&>(*aPainter.device()), pixel, aBarva);
  return true;
}

bool tRazitkaTextu::Vezmi(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aKotva,
                          const QTransform& aSvet, QPoint aPixel) {
  // Cleared after each glyph taken from it.
  thread_local QImage pracovni = [] {
    QImage o(kStrana, kStrana, QImage::Format_ARGB32_Premultiplied);
    o.fill(0);
    return o;
  }();
  if (pracovni.isNull()) return false;
  const double mez = NejvetsiRastrovanyGlyf();
  const double plocha = std::abs(aSvet.determinant());
  std::vector<tGlyf> glyfy;
  std::vector<uint8_t> kryti;
  QPoint presah(0, 0);
  QPainter kreslic(&pracovni);
  kreslic.setRenderHints(aPainter.renderHints());
  kreslic.setPen(QColor(Qt::white));
  bool uspech = true;
  const QList<QGlyphRun> behy = aRozvrzeni.glyphRuns();
  for (const QGlyphRun& beh : behy) {
    const QRawFont pismo = beh.rawFont();
    if (beh.overline() || beh.underline() || beh.strikeOut() || pismo.pixelSize() * pismo.pixelSize() * plocha >= mez * mez) {
      uspech = false;
      break;
    }
    const QList<quint32> indexy = beh.glyphIndexes();
    const QList<QPointF> polohy = beh.positions();
    for (qsizetype i = 0; i < indexy.size() && uspech; ++i) {
      const QPointF g = aKotva + polohy[i];
      const QPointF p = aSvet.map(g);
      const QRectF box = aSvet.mapRect(pismo.boundingRect(indexy[i]).translated(g));
      const int x0 = static_cast<int>(std::floor(std::min(box.left(), p.x()))) - kOkraj;
      const int y0 = static_cast<int>(std::floor(std::min(box.top(), p.y()))) - kOkraj;
      const int sirka = static_cast<int>(std::ceil(std::max(box.right(), p.x()))) + kOkraj - x0;
      const int vyska = static_cast<int>(std::ceil(std::max(box.bottom(), p.y()))) + kOkraj - y0;
      if (sirka > kStrana || vyska > kStrana) {
        uspech = false;
        break;
      }
      presah.setX(std::max(presah.x(), aPixel.x() - static_cast<int>(std::floor(p.x()))));
      presah.setY(std::max(presah.y(), aPixel.y() - static_cast<int>(std::floor(p.y()))));
      QGlyphRun jeden;
      jeden.setRawFont(pismo);
      jeden.setGlyphIndexes({indexy[i]});
      jeden.setPositions({polohy[i]});
      kreslic.setTransform(aSvet * QTransform::fromTranslate(-x0, -y0));
      kreslic.drawGlyphRun(aKotva, jeden);
      // What the glyph covers, white over nothing: each byte its coverage.
      int levy = sirka, pravy = -1, horni = vyska, dolni = -1;
      for (int y = 0; y < vyska; ++y) {
        const auto* radek = reinterpret_cast<const uint32_t*>(pracovni.constScanLine(y));
        for (int x = 0; x < sirka; ++x) {
          const uint32_t b = radek[x];
          if (!b) continue;
          // Coloured glyphs, and a glyph reaching the room around its box.
          if (b != (b & 0xff) * 0x01010101u || x == 0 || y == 0 || x == sirka - 1 || y == vyska - 1) uspech = false;
          levy = std::min(levy, x);
          pravy = std::max(pravy, x);
          horni = std::min(horni, y);
          dolni = std::max(dolni, y);
        }
      }
      if (uspech && pravy >= 0) {
        glyfy.push_back({static_cast<int16_t>(x0 + levy - aPixel.x()), static_cast<int16_t>(y0 + horni - aPixel.y()),
                         static_cast<uint16_t>(pravy - levy + 1), static_cast<uint16_t>(dolni - horni + 1),
                         static_cast<uint32_t>(kryti.size())});
        for (int y = horni; y <= dolni; ++y) {
          const auto* radek = reinterpret_cast<const uint32_t*>(pracovni.constScanLine(y));
          for (int x = levy; x <= pravy; ++x) kryti.push_back(static_cast<uint8_t>(radek[x] >> 24));
        }
      }
      for (int y = 0; y < vyska; ++y) std::memset(pracovni.scanLine(y), 0, static_cast<size_t>(sirka) * 4);
    }
  }
  kreslic.end();
  if (!uspech) {
    pracovni.fill(0);
    return false;
  }
  fAkt.Glyfy = std::move(glyfy);
  fAkt.Kryti = std::move(kryti);
  fAkt.Presah = presah;
  return true;
}

void tRazitkaTextu::Prolni(const tRazitka& aRazitka, QImage& aObraz, QPoint aPixel, QRgb aBarva) {
  // The painter draws on these very bits; asking for them writable could copy the picture.
  auto* bity = const_cast<uchar*>(aObraz.constBits());
  const qsizetype radek = aObraz.bytesPerLine();
  for (const tGlyf& g : aRazitka.Glyfy) {
    const int x0 = aPixel.x() + g.X, y0 = aPixel.y() + g.Y;
    const int od = std::max(0, -x0), po = std::min<int>(g.Sirka, aObraz.width() - x0);
    for (int y = std::max(0, -y0); y < std::min<int>(g.Vyska, aObraz.height() - y0); ++y) {
      auto* cil = reinterpret_cast<uint32_t*>(bity + (y0 + y) * radek) + x0;
      const uint8_t* kryti = aRazitka.Kryti.data() + g.Od + static_cast<size_t>(y) * g.Sirka;
      for (int x = od; x < po; ++x) {
        const uint32_t a = kryti[x];
        if (a == 0) continue;
        // As Qt blends a glyph's coverage in a solid colour.
        const uint32_t s = a == 255 ? aBarva : NasobBajty(aBarva, a);
        cil[x] = (s >> 24) == 255 ? s : PresBarvu(cil[x], s);
      }
    }
  }
}

bool tRazitkaTextu::Over(QImage::Format aFormat) {
  QFont pismo(QStringLiteral("DejaVu Sans"));
  pismo.setPixelSize(11);
  QTextLayout rozvrzeni(QStringLiteral("Záhon Ag, ř 1:500 fi"), pismo);  // NOI18N: drawn off screen only
  rozvrzeni.beginLayout();
  QTextLine radek = rozvrzeni.createLine();
  radek.setLineWidth(1000);
  radek.setPosition({0, 0});
  rozvrzeni.endLayout();
  constexpr int kVelikost = 260;
  QImage qt = PodkladOvereni(aFormat, kVelikost);
  QImage nase = qt.copy();
  const QColor barva(0x20, 0x60, 0xa0);
  for (const auto& [uhel, kde] : {std::pair{33.0, QPointF(30.3, 40.7)}, std::pair{-71.0, QPointF(80.55, 230.1)},
                                  std::pair{180.0, QPointF(240.2, 120.45)}}) {
    const QTransform t = QTransform::fromTranslate(kde.x(), kde.y()).rotate(uhel).translate(-kde.x(), -kde.y());
    QPainter p(&qt);
    p.setPen(barva);
    p.setTransform(t);
    rozvrzeni.draw(&p, kde);
    QPainter n(&nase);
    n.setPen(barva);
    n.setTransform(t);
    tRazitkaTextu razitka;
    razitka.KresliBezOvereni(n, rozvrzeni, kde, barva.rgba());
    if (!razitka.KresliBezOvereni(n, rozvrzeni, kde, barva.rgba())) return false;
  }
  return qt == nase;
}
