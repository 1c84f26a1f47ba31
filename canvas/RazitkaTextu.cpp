#include "canvas/RazitkaTextu.h"

#include "canvas/MichaniJakoQt.h"
#include "canvas/ZasobaPixelu.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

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

// Placed by rows within the pixel too, a glyph would have more pictures than are kept.
bool PoRadcich(QPainter::RenderHints aHinty) { return aHinty.testFlag(QPainter::VerticalSubpixelPositioning); }

// A coordinate in Qt's 1/64 pixel, cut toward zero as Qt cuts it.
double Pevne(double v) { return static_cast<int>(v * 64) / 64.0; }

// Room for what texts keep of their glyphs. A plan's first paint keeps those of thousands
// of texts, and memory the process never touched before costs more than taking them: each
// thread hands out pieces one after another from blocks taken whole from the pixel pool,
// which backs them with huge pages, and a block goes back once all its pieces have, on
// whichever thread. A piece too large for a block, or wanting one the pool has no room
// for, is taken from the heap. Each piece starts with the block it is in.
struct tBlokRazitek {
  // Its pieces not given back, and one while a thread hands them out from it.
  std::atomic<size_t> Zivych{1};
};
constexpr size_t kBlokRazitek = tZasobaPixelu::kBlok;
constexpr size_t kHlavicka = alignof(std::max_align_t);
static_assert(sizeof(tBlokRazitek*) <= kHlavicka && sizeof(tBlokRazitek) <= kHlavicka);

void Pust(tBlokRazitek* aBlok) {
  if (aBlok->Zivych.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    aBlok->~tBlokRazitek();
    tZasobaPixelu::Vrat(aBlok, kBlokRazitek);
  }
}

// The block a thread hands out pieces from.
struct tRozdavany {
  tBlokRazitek* Blok = nullptr;
  size_t Pouzito = 0;
  tRozdavany() = default;
  tRozdavany(const tRozdavany&) = delete;
  tRozdavany& operator=(const tRozdavany&) = delete;
  ~tRozdavany() {
    if (Blok) Pust(Blok);
  }
};

void* VezmiMisto(size_t aBajtu) {
  const size_t bajtu = kHlavicka + (aBajtu + kHlavicka - 1) / kHlavicka * kHlavicka;
  thread_local tRozdavany r;
  if (bajtu <= kBlokRazitek - kHlavicka && (!r.Blok || r.Pouzito + bajtu > kBlokRazitek)) {
    if (void* blok = tZasobaPixelu::Vezmi(kBlokRazitek)) {
      if (r.Blok) Pust(r.Blok);
      r.Blok = new (blok) tBlokRazitek;
      r.Pouzito = kHlavicka;
    }
  }
  tBlokRazitek* blok = nullptr;
  char* kus = nullptr;
  if (r.Blok && r.Pouzito + bajtu <= kBlokRazitek) {
    blok = r.Blok;
    blok->Zivych.fetch_add(1, std::memory_order_relaxed);
    kus = reinterpret_cast<char*>(blok) + r.Pouzito;
    r.Pouzito += bajtu;
  } else {
    kus = static_cast<char*>(::operator new(bajtu, std::nothrow));
    if (!kus) return nullptr;
  }
  *reinterpret_cast<tBlokRazitek**>(kus) = blok;
  return kus + kHlavicka;
}

void VratMisto(void* aMisto) {
  char* const kus = static_cast<char*>(aMisto) - kHlavicka;
  if (tBlokRazitek* blok = *reinterpret_cast<tBlokRazitek**>(kus))
    Pust(blok);
  else
    ::operator delete(kus);
}

}  // namespace

tRazitkaTextu::tKus::tKus(tKus&& aKus) noexcept
    : fMisto(std::exchange(aKus.fMisto, nullptr)),
      fGlyfu(std::exchange(aKus.fGlyfu, 0)),
      fObrazu(std::exchange(aKus.fObrazu, 0)),
      fKryti(std::exchange(aKus.fKryti, 0)) {}

tRazitkaTextu::tKus& tRazitkaTextu::tKus::operator=(tKus&& aKus) noexcept {
  if (this != &aKus) {
    if (fMisto) VratMisto(fMisto);
    fMisto = std::exchange(aKus.fMisto, nullptr);
    fGlyfu = std::exchange(aKus.fGlyfu, 0);
    fObrazu = std::exchange(aKus.fObrazu, 0);
    fKryti = std::exchange(aKus.fKryti, 0);
  }
  return *this;
}

tRazitkaTextu::tKus::~tKus() {
  if (fMisto) VratMisto(fMisto);
}

tRazitkaTextu::tKus tRazitkaTextu::tKus::Vezmi(size_t aGlyfu, size_t aObrazu, size_t aKryti) {
  static_assert(alignof(tGlyf) <= kHlavicka && alignof(tObraz) <= alignof(tGlyf));
  tKus k;
  k.fMisto = VezmiMisto(aGlyfu * sizeof(tGlyf) + aObrazu * sizeof(tObraz) + aKryti);
  if (k.fMisto) {
    k.fGlyfu = aGlyfu;
    k.fObrazu = aObrazu;
    k.fKryti = aKryti;
  }
  return k;
}

std::span<tRazitkaTextu::tGlyf> tRazitkaTextu::tKus::Glyfy() const {
  return {static_cast<tGlyf*>(fMisto), fGlyfu};
}

std::span<tRazitkaTextu::tObraz> tRazitkaTextu::tKus::Obrazy() const {
  return {reinterpret_cast<tObraz*>(Glyfy().data() + fGlyfu), fObrazu};
}

std::span<uint8_t> tRazitkaTextu::tKus::Kryti() const {
  return {reinterpret_cast<uint8_t*>(Obrazy().data() + fObrazu), fKryti};
}

// A thread's working picture, cleared after each glyph taken from it, with its painter begun
// once: beginning one for each text cost more than drawing its glyphs. The pictures of a
// take are noted apart and added to those kept at its end, all at once: grown glyph by glyph,
// the kept ones would move to ever new room.
struct tRazitkaTextu::tPracovni {
  QImage Obraz{kStrana, kStrana, QImage::Format_ARGB32_Premultiplied};
  QPainter Kreslic;
  // Those of a painter just begun, to which a take adds its own.
  QPainter::RenderHints Hinty;
  std::vector<tGlyf> Glyfy;
  std::vector<tObraz> Obrazy;
  std::vector<uint8_t> Kryti;

  tPracovni() {
    if (Obraz.isNull()) return;
    Obraz.fill(0);
    Kreslic.begin(&Obraz);
    Kreslic.setPen(QColor(Qt::white));
    Hinty = Kreslic.renderHints();
  }
  // The painter draws on these very bits; asking for them writable could copy the picture.
  uchar* Bity() { return const_cast<uchar*>(Obraz.constBits()); }
};

bool tRazitkaTextu::LzeKreslit(const QPainter& aPainter, const QTextLayout& aRozvrzeni, QRgb aBarva) {
  const QPaintDevice* zarizeni = aPainter.device();
  return zarizeni && zarizeni->devType() == QInternal::Image &&
         OverenoProFormat<Over>(static_cast<const QImage&>(*zarizeni).format()) && qAlpha(aBarva) == 255 &&
         aRozvrzeni.position().isNull() && !aPainter.hasClipping() && aPainter.opacity() == 1 &&
         aPainter.compositionMode() == QPainter::CompositionMode_SourceOver &&
         aPainter.deviceTransform().type() < QTransform::TxProject && !PoRadcich(aPainter.renderHints());
}

bool tRazitkaTextu::Kresli(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
                          bool aKdekoliVPixelu) {
  if (!LzeKreslit(aPainter, aRozvrzeni, aBarva)) return false;
  return KresliBezOvereni(aPainter, aRozvrzeni, aPocatek, aBarva, aKdekoliVPixelu);
}

bool tRazitkaTextu::Zna(const tKlic& aKlic) const {
  return fAkt.Klic == aKlic || (fDrive.Stav == tStav::Vzato && fDrive.Klic == aKlic);
}

void tRazitkaTextu::Prejdi(const tKlic& aKlic) {
  if (fAkt.Klic == aKlic) return;
  if (fDrive.Stav == tStav::Vzato && fDrive.Klic == aKlic) {
    std::swap(fAkt, fDrive);
    return;
  }
  if (fAkt.Stav == tStav::Vzato) fDrive = std::move(fAkt);
  fAkt = tRazitka{aKlic, tStav::Pozadano, {}};
}

bool tRazitkaTextu::KresliBezOvereni(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek,
                                     QRgb aBarva, bool aKdekoliVPixelu) {
  const QTransform svet = aPainter.deviceTransform();
  // The layout's lines are placed from its anchor in Qt's 1/64 pixel.
  const QPointF kotva(Pevne(aPocatek.x()), Pevne(aPocatek.y()));
  const tKlic klic{svet.m11(), svet.m12(), svet.m21(), svet.m22()};
  if (aKdekoliVPixelu && !Zna(klic)) return false;
  Prejdi(klic);
  if (fAkt.Stav == tStav::Nelze) return false;
  thread_local std::vector<tUmisteni> kam;
  if (fAkt.Stav == tStav::Vzato && !Umisti(fAkt.Glyfy(), kotva, svet, kam)) return false;
  const bool prvni = fAkt.Stav == tStav::Pozadano;
  if (prvni || !MaObrazy(fAkt, kam, aKdekoliVPixelu)) {
    if (aKdekoliVPixelu) return false;
    if (!VezmiObrazy(fAkt, aPainter.renderHints(), aRozvrzeni, kotva, svet, kam)) {
      fAkt = tRazitka{klic, tStav::Nelze, {}};
      return false;
    }
    fAkt.Stav = tStav::Vzato;
    // Known, but where Qt could place a glyph otherwise: drawn by Qt this time.
    if (prvni && kam.size() != fAkt.Glyfy().size()) return false;
  }
  Prolni(fAkt, kam, static_cast<QImage&>(*aPainter.device()), aBarva);
  return true;
}

bool tRazitkaTextu::Vezmi(QPainter::RenderHints aHinty, QImage::Format aFormat, const QTransform& aSvet,
                          const QTextLayout& aRozvrzeni, const QPointF& aPocatek, bool aBezPisem) {
  if (!OverenoProFormat<Over>(aFormat) || !aRozvrzeni.position().isNull() || aSvet.type() >= QTransform::TxProject ||
      PoRadcich(aHinty))
    return true;
  const QPointF kotva(Pevne(aPocatek.x()), Pevne(aPocatek.y()));
  const tKlic klic{aSvet.m11(), aSvet.m12(), aSvet.m21(), aSvet.m22()};
  if (aBezPisem && !Zna(klic)) return false;
  Prejdi(klic);
  if (fAkt.Stav == tStav::Nelze) return true;
  thread_local std::vector<tUmisteni> kam;
  if (fAkt.Stav == tStav::Vzato && (!Umisti(fAkt.Glyfy(), kotva, aSvet, kam) || MaObrazy(fAkt, kam, false)))
    return true;
  if (aBezPisem) return false;
  if (VezmiObrazy(fAkt, aHinty, aRozvrzeni, kotva, aSvet, kam))
    fAkt.Stav = tStav::Vzato;
  else
    fAkt = tRazitka{klic, tStav::Nelze, {}};
  return true;
}

bool tRazitkaTextu::KresliVzate(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek,
                                QRgb aBarva, bool aKdekoliVPixelu) const {
  if (!LzeKreslit(aPainter, aRozvrzeni, aBarva)) return false;
  const QTransform svet = aPainter.deviceTransform();
  const QPointF kotva(Pevne(aPocatek.x()), Pevne(aPocatek.y()));
  const tKlic klic{svet.m11(), svet.m12(), svet.m21(), svet.m22()};
  const tRazitka* r = fAkt.Klic == klic ? &fAkt : fDrive.Klic == klic ? &fDrive : nullptr;
  thread_local std::vector<tUmisteni> kam;
  if (!r || r->Stav != tStav::Vzato || !Umisti(r->Glyfy(), kotva, svet, kam) || !MaObrazy(*r, kam, aKdekoliVPixelu))
    return false;
  Prolni(*r, kam, static_cast<QImage&>(*aPainter.device()), aBarva);
  return true;
}

bool tRazitkaTextu::MaObrazy(const tRazitka& aRazitka, std::vector<tUmisteni>& aKam, bool aKdekoliVPixelu) {
  for (size_t j = 0; j < aKam.size(); ++j) {
    const auto& obrazy = aRazitka.Glyfy()[j].Obraz;
    if (obrazy[aKam[j].Ctvrtina] != kNevzato) continue;
    if (!aKdekoliVPixelu) return false;
    const auto jiny = std::find_if(obrazy.begin(), obrazy.end(), [](int32_t o) { return o != kNevzato; });
    if (jiny == obrazy.end()) return false;
    aKam[j].Ctvrtina = static_cast<uint8_t>(jiny - obrazy.begin());
  }
  return true;
}

bool tRazitkaTextu::Umisti(std::span<const tGlyf> aGlyfy, const QPointF& aKotva, const QTransform& aSvet,
                           std::vector<tUmisteni>& aKam) {
  // Beyond this Qt's 1/64 pixel overflows.
  constexpr double kMez = 1 << 24;
  aKam.clear();
  for (const tGlyf& g : aGlyfy) {
    const QPointF p = aSvet.map(aKotva + g.Poloha);
    // Qt cuts positions toward zero: placed alike only right of and below 0.
    if (!(p.x() >= 0 && p.y() >= 0 && p.x() < kMez && p.y() < kMez)) {
      aKam.clear();
      return false;
    }
    const int x = static_cast<int>(p.x() * 64), y = static_cast<int>(p.y() * 64);
    // The glyph on its whole pixel across, rounded down, and its row rounded.
    aKam.push_back({QPoint(x >> 6, (y + 32) >> 6), static_cast<uint8_t>((((x & 63) + 1) * kCtvrtin) >> 6)});
  }
  return true;
}

bool tRazitkaTextu::VezmiObrazy(tRazitka& aRazitka, QPainter::RenderHints aHinty, const QTextLayout& aRozvrzeni,
                                const QPointF& aKotva, const QTransform& aSvet, std::vector<tUmisteni>& aKam) {
  // Line by line, in the order the layout draws them; the layout's own list of all runs
  // would first gather each font's glyphs over the lines, at more cost than the rest here.
  QList<QGlyphRun> behy;
  for (int i = 0; i < aRozvrzeni.lineCount(); ++i) behy.append(aRozvrzeni.lineAt(i).glyphRuns());
  const double mez = NejvetsiRastrovanyGlyf();
  const double plocha = std::abs(aSvet.determinant());
  for (const QGlyphRun& beh : behy) {
    const QRawFont pismo = beh.rawFont();
    if (beh.overline() || beh.underline() || beh.strikeOut() || pismo.pixelSize() * pismo.pixelSize() * plocha >= mez * mez)
      return false;
  }
  // The take goes in the thread's own room, and to those kept at its end.
  thread_local tPracovni pracovni;
  std::vector<tGlyf>& glyfy = pracovni.Glyfy;
  pracovni.Obrazy.clear();
  pracovni.Kryti.clear();
  if (aRazitka.Stav == tStav::Pozadano) {
    glyfy.clear();
    for (const QGlyphRun& beh : behy)
      for (const QPointF& poloha : beh.positions()) {
        tGlyf g{poloha, {}};
        g.Obraz.fill(kNevzato);
        glyfy.push_back(g);
      }
    if (!Umisti(glyfy, aKotva, aSvet, aKam)) return Uloz(aRazitka, pracovni);
  } else {
    glyfy.assign(aRazitka.Glyfy().begin(), aRazitka.Glyfy().end());
  }
  if (!pracovni.Kreslic.isActive()) return false;
  pracovni.Kreslic.setRenderHints(~pracovni.Hinty, false);
  pracovni.Kreslic.setRenderHints(pracovni.Hinty | aHinty);
  thread_local std::vector<tBrany> brane;
  size_t j = 0;
  for (const QGlyphRun& beh : behy) {
    const QRawFont pismo = beh.rawFont();
    const QList<quint32> indexy = beh.glyphIndexes();
    const QList<QPointF> polohy = beh.positions();
    brane.clear();
    for (qsizetype i = 0; i < indexy.size(); ++i, ++j) {
      if (j >= aKam.size() || polohy[i] != glyfy[j].Poloha) return false;
      if (glyfy[j].Obraz[aKam[j].Ctvrtina] != kNevzato) continue;
      const QPointF g = aKotva + polohy[i];
      const QPointF p = aSvet.map(g);
      const QRectF box = aSvet.mapRect(pismo.boundingRect(indexy[i]).translated(g));
      const int x0 = static_cast<int>(std::floor(std::min(box.left(), p.x()))) - kOkraj;
      const int y0 = static_cast<int>(std::floor(std::min(box.top(), p.y()))) - kOkraj;
      const int sirka = static_cast<int>(std::ceil(std::max(box.right(), p.x()))) + kOkraj - x0;
      const int vyska = static_cast<int>(std::ceil(std::max(box.bottom(), p.y()))) + kOkraj - y0;
      if (sirka > kStrana || vyska > kStrana) return false;
      brane.push_back({i, j, QRect(x0, y0, sirka, vyska), {}, false});
    }
    if (!VezmiBrane(aRazitka, pismo, indexy, polohy, brane, aKotva, aSvet, aKam, pracovni)) {
      std::memset(pracovni.Bity(), 0, static_cast<size_t>(pracovni.Obraz.sizeInBytes()));
      return false;
    }
  }
  return j == glyfy.size() && Uloz(aRazitka, pracovni);
}

bool tRazitkaTextu::Uloz(tRazitka& aRazitka, const tPracovni& aPracovni) {
  const std::span<const tObraz> obrazy = aRazitka.Obrazy();
  const std::span<const uint8_t> kryti = aRazitka.Kryti();
  tKus kus = tKus::Vezmi(aPracovni.Glyfy.size(), obrazy.size() + aPracovni.Obrazy.size(),
                         kryti.size() + aPracovni.Kryti.size());
  if (!kus) return false;
  std::copy(aPracovni.Glyfy.begin(), aPracovni.Glyfy.end(), kus.Glyfy().begin());
  std::copy(aPracovni.Obrazy.begin(), aPracovni.Obrazy.end(), std::copy(obrazy.begin(), obrazy.end(), kus.Obrazy().begin()));
  std::copy(aPracovni.Kryti.begin(), aPracovni.Kryti.end(), std::copy(kryti.begin(), kryti.end(), kus.Kryti().begin()));
  aRazitka.Kus = std::move(kus);
  return true;
}

bool tRazitkaTextu::VezmiBrane(const tRazitka& aRazitka, const QRawFont& aPismo, const QList<quint32>& aIndexy,
                               const QList<QPointF>& aPolohy, std::vector<tBrany>& aBrane, const QPointF& aKotva,
                               const QTransform& aSvet, const std::vector<tUmisteni>& aKam, tPracovni& aPracovni) {
  // The glyphs are drawn side by side in the working picture, each in a cell of its box,
  // as many at once as fit: setting up a drawing costs Qt more than rasterising a small
  // glyph. A glyph is moved to its cell by whole pixels, which keeps its place within the
  // pixel and so its picture; one whose turned move would round otherwise is drawn alone.
  const QTransform otoceni(aSvet.m11(), aSvet.m12(), aSvet.m21(), aSvet.m22(), 0, 0);
  bool otocitelne = false;
  const QTransform zpet = otoceni.inverted(&otocitelne);
  // Where Qt puts a glyph whose position in the layout is aPoloha, in its 1/64 pixel.
  const auto pevne = [&](const QPointF& aPoloha) {
    const QPointF p = aSvet.map(aKotva + aPoloha);
    return QPoint(static_cast<int>(p.x() * 64), static_cast<int>(p.y() * 64));
  };
  thread_local QList<quint32> indexy;
  thread_local QList<QPointF> polohy;
  thread_local std::vector<size_t> vDavce;
  const auto nakresli = [&](const QTransform& aKde) {
    {
      QGlyphRun beh;
      beh.setRawFont(aPismo);
      beh.setGlyphIndexes(indexy);
      beh.setPositions(polohy);
      aPracovni.Kreslic.setTransform(aKde);
      aPracovni.Kreslic.drawGlyphRun(aKotva, beh);
    }
    bool uspech = true;
    for (const size_t d : vDavce) uspech = ZapisObraz(aRazitka, aBrane[d], aKam[aBrane[d].Glyf], aPracovni) && uspech;
    indexy.clear();
    polohy.clear();
    vDavce.clear();
    return uspech;
  };
  QPoint bunka(0, 0);
  int vyskaRady = 0;
  for (size_t k = 0; k < aBrane.size() && otocitelne; ++k) {
    tBrany& b = aBrane[k];
    if (bunka.x() + b.Box.width() > kStrana) bunka = {0, bunka.y() + std::exchange(vyskaRady, 0)};
    if (bunka.y() + b.Box.height() > kStrana) {
      if (!vDavce.empty() && !nakresli(aSvet)) return false;
      bunka = {0, 0};
      vyskaRady = 0;
    }
    const QPoint posun = bunka - b.Box.topLeft();
    const QPointF poloha = aPolohy[b.Index] + zpet.map(QPointF(posun));
    if (pevne(poloha) != pevne(aPolohy[b.Index]) + posun * 64) continue;
    b.Posun = posun;
    b.Vzat = true;
    vDavce.push_back(k);
    indexy.push_back(aIndexy[b.Index]);
    polohy.push_back(poloha);
    bunka.rx() += b.Box.width();
    vyskaRady = std::max(vyskaRady, b.Box.height());
  }
  if (!vDavce.empty() && !nakresli(aSvet)) return false;
  for (tBrany& b : aBrane) {
    if (b.Vzat) continue;
    b.Posun = -b.Box.topLeft();
    vDavce.push_back(static_cast<size_t>(&b - aBrane.data()));
    indexy.push_back(aIndexy[b.Index]);
    polohy.push_back(aPolohy[b.Index]);
    if (!nakresli(aSvet * QTransform::fromTranslate(b.Posun.x(), b.Posun.y()))) return false;
  }
  return true;
}

bool tRazitkaTextu::ZapisObraz(const tRazitka& aRazitka, const tBrany& aBrany, const tUmisteni& aKam, tPracovni& aPracovni) {
  const QRect b = aBrany.Box.translated(aBrany.Posun);
  uchar* const bity = aPracovni.Bity();
  const qsizetype radek = aPracovni.Obraz.bytesPerLine();
  const auto pixely = [&](int y) { return reinterpret_cast<uint32_t*>(bity + (b.top() + y) * radek) + b.left(); };
  // What the glyph covers, white over nothing: each byte its coverage.
  const int sirka = b.width(), vyska = b.height();
  int levy = sirka, pravy = -1, horni = vyska, dolni = -1;
  bool uspech = true;
  for (int y = 0; y < vyska; ++y) {
    const uint32_t* r = pixely(y);
    // Most rows of the box are empty: looked at whole first.
    uint32_t cokoli = 0;
    for (int x = 0; x < sirka; ++x) cokoli |= r[x];
    if (!cokoli) continue;
    int prvni = 0, posledni = sirka - 1;
    while (!r[prvni]) ++prvni;
    while (!r[posledni]) --posledni;
    // Coloured glyphs, and a glyph reaching the room around its box.
    if (prvni == 0 || posledni == sirka - 1 || y == 0 || y == vyska - 1) uspech = false;
    for (int x = prvni; x <= posledni; ++x)
      if (const uint32_t c = r[x]; c != (c & 0xff) * 0x01010101u) uspech = false;
    levy = std::min(levy, prvni);
    pravy = std::max(pravy, posledni);
    horni = std::min(horni, y);
    dolni = y;
  }
  if (uspech) {
    // Numbered as they will be among those kept, after those kept before.
    aPracovni.Glyfy[aBrany.Glyf].Obraz[aKam.Ctvrtina] =
        static_cast<int32_t>(aRazitka.Obrazy().size() + aPracovni.Obrazy.size());
    if (pravy < 0) {
      aPracovni.Obrazy.push_back({0, 0, 0, 0, 0});
    } else {
      const size_t od = aPracovni.Kryti.size();
      aPracovni.Obrazy.push_back({static_cast<int16_t>(aBrany.Box.left() + levy - aKam.Pixel.x()),
                                  static_cast<int16_t>(aBrany.Box.top() + horni - aKam.Pixel.y()),
                                  static_cast<uint16_t>(pravy - levy + 1), static_cast<uint16_t>(dolni - horni + 1),
                                  static_cast<uint32_t>(aRazitka.Kryti().size() + od)});
      aPracovni.Kryti.resize(od + static_cast<size_t>(pravy - levy + 1) * static_cast<size_t>(dolni - horni + 1));
      uint8_t* kryti = aPracovni.Kryti.data() + od;
      for (int y = horni; y <= dolni; ++y) {
        const uint32_t* r = pixely(y);
        for (int x = levy; x <= pravy; ++x) *kryti++ = static_cast<uint8_t>(r[x] >> 24);
      }
    }
  }
  for (int y = 0; y < vyska; ++y) std::memset(pixely(y), 0, static_cast<size_t>(sirka) * 4);
  return uspech;
}

void tRazitkaTextu::Prolni(const tRazitka& aRazitka, const std::vector<tUmisteni>& aKam, QImage& aObraz,
                           QRgb aBarva) {
  // The painter draws on these very bits; asking for them writable could copy the picture.
  auto* bity = const_cast<uchar*>(aObraz.constBits());
  const qsizetype radek = aObraz.bytesPerLine();
  // The colour at each coverage, as Qt blends a glyph's coverage in a solid colour; a
  // plan's texts come in few colours, so each thread keeps the last one's.
  struct tOdstiny {
    QRgb Barva = 0;
    std::array<uint32_t, 256> Pri{};
  };
  thread_local tOdstiny odstiny;
  if (odstiny.Barva != aBarva) {
    for (uint32_t a = 0; a < 255; ++a) odstiny.Pri[a] = NasobBajty(aBarva, a);
    odstiny.Pri[255] = aBarva;
    odstiny.Barva = aBarva;
  }
  for (size_t j = 0; j < aKam.size(); ++j) {
    const tObraz& g = aRazitka.Obrazy()[static_cast<size_t>(aRazitka.Glyfy()[j].Obraz[aKam[j].Ctvrtina])];
    const int x0 = aKam[j].Pixel.x() + g.X, y0 = aKam[j].Pixel.y() + g.Y;
    const int od = std::max(0, -x0), po = std::min<int>(g.Sirka, aObraz.width() - x0);
    for (int y = std::max(0, -y0); y < std::min<int>(g.Vyska, aObraz.height() - y0); ++y) {
      auto* cil = reinterpret_cast<uint32_t*>(bity + (y0 + y) * radek) + x0;
      const uint8_t* kryti = aRazitka.Kryti().data() + g.Od + static_cast<size_t>(y) * g.Sirka;
      for (int x = od; x < po; ++x) {
        const uint32_t a = kryti[x];
        if (a == 0) continue;
        const uint32_t s = odstiny.Pri[a];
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
    tRazitkaTextu razitka;
    // Taken at one place, drawn there again, then at others within the pixel.
    for (const QPointF posun : {QPointF(0, 0), QPointF(0, 0), QPointF(0.3, 0.55), QPointF(0.81, 0.12),
                                QPointF(0.58, 0.9), QPointF(0.99, 0.3)}) {
      QPainter p(&qt);
      p.setPen(barva);
      p.setTransform(t);
      rozvrzeni.draw(&p, kde + posun);
      QPainter n(&nase);
      n.setPen(barva);
      n.setTransform(t);
      if (!razitka.KresliBezOvereni(n, rozvrzeni, kde + posun, barva.rgba())) return false;
    }
  }
  return qt == nase;
}
