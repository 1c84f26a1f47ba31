#include "canvas/KresleniVPasech.h"

#include "canvas/PasyPodleCeny.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/StalaVlakna.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Bands lower than this share too many drawings with their neighbours; higher than
// this, a large picture (an export) would need a large one of each band's own.
constexpr Integer kNejnizsiPas = 16, kNejvyssiPas = 256;
// A band is painted into a picture of its own this many rows higher on each side and then
// copied back: a drawing that reaches less far past the band is painted exactly as on the
// whole picture. (A clip to the band would make the painter draw thin lines another way.)
constexpr Integer kPresahPasu = 64;
// How many drawings ahead the data of a drawing is asked for.
constexpr size_t kPredem = 8;
// How often the calling thread looks at the user's input while it paints a band.
constexpr size_t kKazdychPrerusit = 256;

// What a canvas carries over from one drawing to the next.
struct tStavCanvasu {
  tUniPen Pero;
  TBrush Stetec;
  SmallInt Vrstva = 0;
  Single Kryti = 1;
  Boolean Vyhlazovani = false;

  void Vezmi(const tUniCanvas& c) {
    Pero.Assign(&c.XXPen);
    Stetec.Assign(c.Brush);
    Vrstva = c.Vrstva();
    Kryti = c.Opacity();
    Vyhlazovani = c.AntiAliasing();
  }
  void Dej(tUniCanvas& c) const {
    c.SetOpacity(Kryti);
    c.VyhlazovaniNastavit(Vyhlazovani);
    c.XXPen.Assign(&Pero);
    c.Brush.Assign(Stetec);
    c.SetVrstva(Vrstva);
  }
};

// The bands of equal rows of a picture aVyska rows high painted by aVlaken threads.
tKresleniVPasech::tRozdeleni RozdeleniObrazu(Integer aVyska, Integer aVlaken) {
  // A band per thread (more of them would paint the drawings across their edges more
  // often), none higher than kNejvyssiPas.
  const Integer pasu = std::clamp<Integer>(std::max(aVlaken, (aVyska + kNejvyssiPas - 1) / kNejvyssiPas), 1,
                                           std::max<Integer>(1, aVyska / kNejnizsiPas));
  tKresleniVPasech::tRozdeleni r;
  r.Vyska = std::max<Integer>(1, aVyska);
  const Integer vyska = std::max<Integer>(1, (r.Vyska + pasu - 1) / pasu);
  for (Integer horni = 0; horni < r.Vyska; horni += vyska) r.Pasy.push_back(horni);
  r.PocetVlaken = std::max<Integer>(1, std::min(aVlaken, static_cast<Integer>(r.Pasy.size())));
  return r;
}

// A band cut by cost may be this many times higher than one of equal rows, so that the
// thinly drawn parts of a plan are few bands.
constexpr Integer kNejvyssiPodleCeny = 2;

// This thread's processor time in seconds: what painting a band cost, however often the
// system stopped the thread meanwhile.
double CasVlakna() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class tPasy {
public:
  tPasy(tPlatno& aKde, tTvlPainterCanvas& aCanvas, QImage& aObraz, std::span<const tRadkyKresby> aRadky,
        const std::function<void(tPlatno&, size_t)>& aKresli, const std::function<void(size_t)>& aPredem,
        const std::function<Boolean()>& aPrerusit, const tKresleniVPasech::tRozdeleni& aRozdeleni)
      : fKde(aKde),
        fCanvas(aCanvas),
        fObraz(aObraz),
        fBity(const_cast<uchar*>(aObraz.constBits())),
        fRadky(aRadky),
        fKresli(aKresli),
        fPredem(aPredem),
        fPrerusit(aPrerusit),
        fRozdeleni(aRozdeleni),
        fCeny(aRozdeleni.Pasy.size(), 0) {
    fZacatek.Vezmi(aCanvas);
    fPasPosledni = fRozdeleni.PasRadku(Orizni(aRadky.back()).Horni);
    Integer vyska = 1;
    for (size_t i = 0; i < fRozdeleni.Pasy.size(); ++i)
      vyska = std::max(vyska, fRozdeleni.Dolni(i) - fRozdeleni.Pasy[i] + 1);
    // Made here, so that a lack of memory shows before any thread starts; cleared by the
    // thread that paints in it.
    for (Integer i = 0; i < fRozdeleni.PocetVlaken; ++i)
      fPracovni.emplace_back(aObraz.width(), vyska + 2 * kPresahPasu, aObraz.format());
    fVycisteny.assign(fPracovni.size(), 0);
  }

  // What each band cost, once all threads are done.
  const std::vector<double>& Ceny() const { return fCeny; }

  // Whether every thread has the picture it paints its bands in.
  Boolean MaPamet() const {
    return std::none_of(fPracovni.begin(), fPracovni.end(), [](const QImage& o) { return o.isNull(); });
  }

  // How many threads paint: each has a picture of its own.
  size_t PocetVlaken() const { return fPracovni.size(); }
  // Whether the user's input cut the painting short.
  Boolean Prerusil() const { return fPrerusil; }

  // After all threads are done.
  void PredejStav() const { fKonec.Dej(fCanvas); }

  // Paints the bands of thread aVlakno (0 the calling one, which also looks at the user's
  // input): every band of its number, so that a band is painted by the same thread every
  // time and finds there what its drawings kept. A failure lets no further band begin.
  void Maluj(size_t aVlakno) {
    try {
      for (size_t pas = aVlakno; pas < fRozdeleni.Pasy.size(); pas += PocetVlaken()) {
        if (fZastavit.load(std::memory_order_relaxed)) return;
        const double od = CasVlakna();
        MalujPas(pas, aVlakno);
        fCeny[pas] = CasVlakna() - od;
        if (aVlakno == 0) ZjistiPreruseni();
      }
    } catch (...) {
      fZastavit = true;
      throw;
    }
  }

private:
  tRadkyKresby Orizni(const tRadkyKresby& r) const {
    const Integer posledni = fObraz.height() - 1;
    const Integer a = std::clamp(std::min(r.Horni, r.Dolni), 0, posledni);
    const Integer b = std::clamp(std::max(r.Horni, r.Dolni), 0, posledni);
    return {a, b};
  }

  // On the calling thread only.
  void ZjistiPreruseni() {
    if (fPrerusil || !fPrerusit()) return;
    fPrerusil = true;
    fZastavit = true;
  }

  void MalujPas(size_t aPas, size_t aVlakno) {
    QImage& pamet = fPracovni[aVlakno];
    const Integer horni = fRozdeleni.Pasy[aPas], dolni = fRozdeleni.Dolni(aPas);
    // The band's own picture: its first row is this row of the whole one. It ends where
    // the whole one ends, so that a drawing reaching past the edge of the whole picture is
    // cut where it is cut there.
    const Integer prvni = std::max(horni - kPresahPasu, 0);
    const Integer posledni = std::min(dolni + kPresahPasu, fObraz.height() - 1);
    if (!fVycisteny[aVlakno]) {
      pamet.fill(0);
      fVycisteny[aVlakno] = 1;
    }
    QImage pracovni(pamet.bits(), pamet.width(), posledni - prvni + 1, pamet.bytesPerLine(), pamet.format());
    const size_t radek = static_cast<size_t>(fObraz.width()) * static_cast<size_t>(fObraz.depth() / 8);
    const auto radekCelku = [&](Integer r) { return fBity + static_cast<qsizetype>(r) * fObraz.bytesPerLine(); };
    for (Integer r = horni; r <= dolni; ++r) std::memcpy(pracovni.scanLine(r - prvni), radekCelku(r), radek);
    {
      tPlatno platno;
      platno.PrevezmiKresleni(fKde);
      platno.NastavUniCanvas(std::make_unique<tTvlPainterCanvas>(&pracovni, &platno, fCanvas.Rect()));
      auto& canvas = static_cast<tTvlPainterCanvas&>(*platno.UniCanvas);
      canvas.BeginDraw();
      struct tKonec {
        tTvlPainterCanvas& c;
        ~tKonec() { c.EndDraw(); }
      } konec{canvas};
      canvas.RenderTarget()->translate(0, -prvni);
      canvas.NastavPas(horni, dolni, prvni, fObraz.height());
      fZacatek.Dej(canvas);
      std::vector<uint32_t> kresby;
      for (size_t i = 0; i < fRadky.size(); ++i) {
        const tRadkyKresby r = Orizni(fRadky[i]);
        if (r.Dolni >= horni && r.Horni <= dolni) kresby.push_back(static_cast<uint32_t>(i));
      }
      for (size_t k = 0; k < kresby.size(); ++k) {
        if (aVlakno == 0 && k % kKazdychPrerusit == kKazdychPrerusit - 1) ZjistiPreruseni();
        if (fZastavit.load(std::memory_order_relaxed)) return;
        if (fPredem && k + kPredem < kresby.size()) fPredem(kresby[k + kPredem]);
        fKresli(platno, kresby[k]);
      }
      if (aPas == fPasPosledni) fKonec.Vezmi(canvas);
    }
    for (Integer r = horni; r <= dolni; ++r) std::memcpy(radekCelku(r), pracovni.constScanLine(r - prvni), radek);
  }

  tPlatno& fKde;
  tTvlPainterCanvas& fCanvas;
  const QImage& fObraz;
  uchar* fBity;
  std::span<const tRadkyKresby> fRadky;
  const std::function<void(tPlatno&, size_t)>& fKresli;
  const std::function<void(size_t)>& fPredem;
  const std::function<Boolean()>& fPrerusit;
  Boolean fPrerusil = false;
  tStavCanvasu fZacatek;
  const tKresleniVPasech::tRozdeleni& fRozdeleni;
  // The band the last drawing is painted last in, and the state it leaves there.
  size_t fPasPosledni = 0;
  tStavCanvasu fKonec;
  // What painting each band cost its thread (each band is written by its thread only).
  std::vector<double> fCeny;
  // Set when the user's input cut the painting short: the bands not begun are left out.
  std::atomic<bool> fZastavit{false};
  // Each thread's picture of the band it paints.
  std::vector<QImage> fPracovni;
  // Per thread: its picture was cleared (each thread writes its own only).
  std::vector<uint8_t> fVycisteny;
};

}  // namespace

Integer tKresleniVPasech::PocetVlaken() {
  return std::clamp(QThread::idealThreadCount(), 1, static_cast<Integer>(tStalaVlakna::kNejvic));
}

Boolean tKresleniVPasech::Lze(const tPlatno& aKde) {
  const auto* canvas = dynamic_cast<const tTvlPainterCanvas*>(aKde.UniCanvas);
  if (!canvas || PocetVlaken() < 2) return false;
  const QImage* obraz = canvas->ObrazProPasy();
  return obraz && obraz->height() >= 2 * kNejnizsiPas;
}

size_t tKresleniVPasech::tRozdeleni::PasRadku(Integer aRadek) const {
  const auto za = std::upper_bound(Pasy.begin(), Pasy.end(), aRadek);
  return za == Pasy.begin() ? 0 : static_cast<size_t>(za - Pasy.begin() - 1);
}

size_t tKresleniVPasech::tRozdeleni::VlaknoRadku(Integer aRadek) const {
  return PasRadku(aRadek) % static_cast<size_t>(PocetVlaken);
}

Integer tKresleniVPasech::tRozdeleni::Dolni(size_t aPas) const {
  return (aPas + 1 < Pasy.size() ? Pasy[aPas + 1] : Vyska) - 1;
}

tKresleniVPasech::tRozdeleni tKresleniVPasech::Rozdeleni(const tPlatno& aKde, Integer aDruh) {
  const auto& canvas = dynamic_cast<const tTvlPainterCanvas&>(*aKde.UniCanvas);
  return Rozdeleni(aKde, canvas.CisloProPasy(), canvas.ObrazProPasy()->height(), aDruh);
}

tKresleniVPasech::tRozdeleni tKresleniVPasech::Rozdeleni(const tPlatno& aKde, uint64_t aCanvas, Integer aVyska,
                                                          Integer aDruh) {
  tRozdeleni r = RozdeleniObrazu(aVyska, PocetVlaken());
  r.Canvas = aCanvas;
  r.Druh = aDruh;
  for (const Double v : {aKde.fKX, aKde.fKY, aKde.PosunX, aKde.PosunY, Double(aKde.PlusX), Double(aKde.PlusY)})
    r.Pohled = (r.Pohled ^ std::hash<Double>{}(v)) * 0x100000001b3ull;
  if (std::vector<Integer> pasy = ZapamatovanePasy(r.Canvas, aDruh, r.Pohled, r.Vyska, r.Pasy.size()); !pasy.empty())
    r.Pasy = std::move(pasy);
  return r;
}

Boolean tKresleniVPasech::Kresli(tPlatno& aKde, const tRozdeleni& aRozdeleni, std::span<const tRadkyKresby> aRadky,
                                 const std::function<void(tPlatno&, size_t)>& aKresli,
                                 const std::function<void(size_t)>& aPredem,
                                 const std::function<Boolean()>& aPrerusit) {
  if (aRadky.empty()) return true;
  auto& canvas = dynamic_cast<tTvlPainterCanvas&>(*aKde.UniCanvas);
  tPasy pasy(aKde, canvas, *canvas.ObrazProPasy(), aRadky, aKresli, aPredem, aPrerusit, aRozdeleni);
  if (!pasy.MaPamet()) {
    // Without the memory for the bands, in one go.
    for (size_t i = 0; i < aRadky.size(); ++i) aKresli(aKde, i);
    return true;
  }
  tStalaVlakna::Spust(pasy.PocetVlaken(), [&pasy](size_t aVlakno) { pasy.Maluj(aVlakno); });
  if (pasy.Prerusil()) return false;
  pasy.PredejStav();
  const Integer rovne = (aRozdeleni.Vyska + static_cast<Integer>(aRozdeleni.Pasy.size()) - 1) /
                        static_cast<Integer>(aRozdeleni.Pasy.size());
  ZapisCeny(aRozdeleni.Canvas, aRozdeleni.Druh, aRozdeleni.Pohled, aRozdeleni.Vyska, aRozdeleni.Pasy, pasy.Ceny(), kNejnizsiPas,
            std::max(kNejvyssiPas, kNejvyssiPodleCeny * rovne));
  return true;
}
