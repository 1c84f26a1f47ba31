#include "canvas/KresleniVPasech.h"

#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/StalaVlakna.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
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

tKresleniVPasech::tRozdeleni RozdeleniObrazu(Integer aVyska, Integer aVlaken) {
  // A band per thread (more of them would paint the drawings across their edges more
  // often), none higher than kNejvyssiPas.
  const Integer pasu = std::clamp<Integer>(std::max(aVlaken, (aVyska + kNejvyssiPas - 1) / kNejvyssiPas), 1,
                                           std::max<Integer>(1, aVyska / kNejnizsiPas));
  tKresleniVPasech::tRozdeleni r;
  r.VyskaPasu = std::max<Integer>(1, (aVyska + pasu - 1) / pasu);
  r.PocetPasu = std::max<Integer>(1, (aVyska + r.VyskaPasu - 1) / r.VyskaPasu);
  r.PocetVlaken = std::max<Integer>(1, std::min(aVlaken, r.PocetPasu));
  return r;
}

class tPasy {
public:
  tPasy(tPlatno& aKde, tTvlPainterCanvas& aCanvas, QImage& aObraz, std::span<const tRadkyKresby> aRadky,
        const std::function<void(tPlatno&, size_t)>& aKresli, const std::function<void(size_t)>& aPredem,
        const std::function<Boolean()>& aPrerusit, Integer aVlaken)
      : fKde(aKde),
        fCanvas(aCanvas),
        fObraz(aObraz),
        fBity(const_cast<uchar*>(aObraz.constBits())),
        fRadky(aRadky),
        fKresli(aKresli),
        fPredem(aPredem),
        fPrerusit(aPrerusit) {
    fZacatek.Vezmi(aCanvas);
    const tKresleniVPasech::tRozdeleni r = RozdeleniObrazu(aObraz.height(), aVlaken);
    fVyskaPasu = r.VyskaPasu;
    fPocetPasu = r.PocetPasu;
    fPasPosledni = Orizni(aRadky.back()).Horni / fVyskaPasu;
    // Made here, so that a lack of memory shows before any thread starts; cleared by the
    // thread that paints in it.
    for (Integer i = 0; i < r.PocetVlaken; ++i)
      fPracovni.emplace_back(aObraz.width(), fVyskaPasu + 2 * kPresahPasu, aObraz.format());
    fVycisteny.assign(fPracovni.size(), 0);
  }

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
      for (Integer pas = static_cast<Integer>(aVlakno); pas < fPocetPasu; pas += static_cast<Integer>(PocetVlaken())) {
        if (fZastavit.load(std::memory_order_relaxed)) return;
        MalujPas(pas, aVlakno);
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

  void MalujPas(Integer aPas, size_t aVlakno) {
    QImage& pamet = fPracovni[aVlakno];
    const Integer horni = aPas * fVyskaPasu;
    const Integer dolni = std::min(horni + fVyskaPasu, fObraz.height()) - 1;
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
  // The band the last drawing is painted last in, and the state it leaves there.
  Integer fPasPosledni = 0;
  tStavCanvasu fKonec;
  Integer fVyskaPasu = 1;
  Integer fPocetPasu = 1;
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

size_t tKresleniVPasech::tRozdeleni::VlaknoRadku(Integer aRadek) const {
  const Integer pas = std::clamp<Integer>(aRadek / VyskaPasu, 0, PocetPasu - 1);
  return static_cast<size_t>(pas % PocetVlaken);
}

tKresleniVPasech::tRozdeleni tKresleniVPasech::Rozdeleni(const tPlatno& aKde) {
  const QImage& obraz = *dynamic_cast<const tTvlPainterCanvas&>(*aKde.UniCanvas).ObrazProPasy();
  return RozdeleniObrazu(obraz.height(), PocetVlaken());
}

Boolean tKresleniVPasech::Kresli(tPlatno& aKde, std::span<const tRadkyKresby> aRadky,
                                 const std::function<void(tPlatno&, size_t)>& aKresli,
                                 const std::function<void(size_t)>& aPredem,
                                 const std::function<Boolean()>& aPrerusit) {
  if (aRadky.empty()) return true;
  auto& canvas = dynamic_cast<tTvlPainterCanvas&>(*aKde.UniCanvas);
  const Integer vlaken = PocetVlaken();
  tPasy pasy(aKde, canvas, *canvas.ObrazProPasy(), aRadky, aKresli, aPredem, aPrerusit, vlaken);
  if (!pasy.MaPamet()) {
    // Without the memory for the bands, in one go.
    for (size_t i = 0; i < aRadky.size(); ++i) aKresli(aKde, i);
    return true;
  }
  tStalaVlakna::Spust(pasy.PocetVlaken(), [&pasy](size_t aVlakno) { pasy.Maluj(aVlakno); });
  if (pasy.Prerusil()) return false;
  pasy.PredejStav();
  return true;
}
