#include "canvas/PixelySrafy.h"

#include "canvas/UniCanvas.h"

#include <bit>
#include <optional>

namespace {

std::atomic<size_t> bajtuVsech{0};

}  // namespace

namespace {

// FNV-1a over the numbers one by one (the padding between them holds anything).
struct tOtisk {
  uint64_t h = 14695981039346656037ULL;
  void operator()(uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ULL;
  }
  void operator()(Double d) { (*this)(std::bit_cast<uint64_t>(d)); }
};

}  // namespace

uint64_t OtiskCisel(std::initializer_list<Double> aCisla) {
  tOtisk otisk;
  for (const Double d : aCisla) otisk(d);
  return otisk.h;
}

uint64_t tPohledSrafy::Otisk() const {
  tOtisk otisk;
  for (const Double d : NaPixely) otisk(d);
  for (const Double d : {Posun.x, Posun.y, PosunX, PosunY}) otisk(d);
  otisk(static_cast<uint64_t>(static_cast<uint32_t>(Sirka)) << 32 | static_cast<uint32_t>(Vyska));
  otisk(uint64_t{Konce ? 1u : 0u});
  otisk(Tvar);
  return otisk.h;
}

void tPixelySrafy::Zacni(const tPohledSrafy& aPohled) {
  Pohled = aPohled;
  Mista.clear();
  Kryti.clear();
  Pred.clear();
  Davky.clear();
  Zabaleno = static_cast<uint64_t>(aPohled.Sirka) * static_cast<uint64_t>(aPohled.Vyska) < (uint64_t{1} << 24);
  Predano = Zapsano = 0;
}

uint32_t tPixelySrafy::ZacniDavku(Boolean aBody) {
  ++Zapsano;
  const auto od = static_cast<uint32_t>(Mista.size());
  // Batches of one kind one after another blend in the same shades.
  if (Davky.empty() || Davky.back().Body != aBody) Davky.push_back({aBody, od});
  return od;
}

size_t tDrzenePixelySrafy::Bajtu() { return bajtuVsech.load(std::memory_order_relaxed); }

Boolean tDrzenePixelySrafy::Zaber(size_t aBajtu) {
  size_t bylo = bajtuVsech.load(std::memory_order_relaxed);
  do {
    if (aBajtu > kNejvicBajtu - bylo) return false;
  } while (!bajtuVsech.compare_exchange_weak(bylo, bylo + aBajtu, std::memory_order_relaxed));
  return true;
}

void tDrzenePixelySrafy::Vrat(size_t aBajtu) { bajtuVsech.fetch_sub(aBajtu, std::memory_order_relaxed); }

void tDrzenePixelySrafy::Kresli(tUniCanvas& aCanvas, tDoublePoint aPosun, uint64_t aTvar,
                                const std::function<void()>& aKresli) const {
  std::optional<tPohledSrafy> pohled = aCanvas.PohledSrafy(aPosun);
  Boolean zapsat = false;
  if (pohled) {
    pohled->Tvar = aTvar;
    const std::shared_ptr<const tUlozenePixelySrafy> drzene = Najdi(*pohled, zapsat);
    if (drzene && aCanvas.PrehrajPixelySrafy(*drzene)) return;
  }
  if (!zapsat) {
    aKresli();
    return;
  }
  // Noted into the thread's own pixels, which keep their room from one drawing to the
  // next, and copied once to be kept.
  thread_local tPixelySrafy zapis;
  zapis.Zacni(*pohled);
  struct tZapis {
    tUniCanvas& Canvas;
    const tDrzenePixelySrafy& Pixely;
    const tPixelySrafy* Hotove = nullptr;
    // Another thread may note them later, also when drawing failed.
    ~tZapis() {
      Canvas.ZapisujPixelySrafy(nullptr);
      Pixely.Uloz(Hotove, Canvas);
    }
  } konec{aCanvas, *this};
  aCanvas.ZapisujPixelySrafy(&zapis);
  aKresli();
  konec.Hotove = &zapis;
}

std::shared_ptr<const tUlozenePixelySrafy> tDrzenePixelySrafy::Najdi(const tPohledSrafy& aPohled, Boolean& aZapsat) const {
  const std::lock_guard zamek(fZamek);
  if (fPixely && fPixely->Pohled == aPohled) {
    aZapsat = false;
    return fPixely;
  }
  const uint64_t otisk = aPohled.Otisk();
  const bool nic = !fMa.load(std::memory_order_relaxed);
  aZapsat = (nic || otisk == fPosledniPohled) && otisk != fNezdar && !fZapisuje;
  fPosledniPohled = otisk;
  fZapisuje = fZapisuje || aZapsat;
  fMa.store(true, std::memory_order_relaxed);
  return nullptr;
}

void tDrzenePixelySrafy::Uloz(const tPixelySrafy* aPixely, tUniCanvas& aCanvas) const {
  std::shared_ptr<const tUlozenePixelySrafy> nove;
  if (aPixely && aPixely->Uplne()) {
    thread_local std::vector<uint32_t> pred;
    nove = tUlozenePixelySrafy::Z(*aPixely, pred);
    if (nove) aCanvas.ZapamatujPixelySrafy(*nove, pred);
  }
  std::shared_ptr<const tUlozenePixelySrafy> stare;
  {
    const std::lock_guard zamek(fZamek);
    fZapisuje = false;
    // An area with a batch the painter drew, or past the room, would note them in vain at
    // every paint.
    if (aPixely && !nove) fNezdar = aPixely->Pohled.Otisk();
    // Those of another view go either way; threads playing them back hold them till done.
    stare = std::exchange(fPixely, std::move(nove));
  }
}

std::shared_ptr<const tUlozenePixelySrafy> tDrzenePixelySrafy::Drzene() const {
  const std::lock_guard zamek(fZamek);
  return fPixely;
}

void tDrzenePixelySrafy::Vymaz() {
  if (!fMa.load(std::memory_order_relaxed)) return;
  std::shared_ptr<const tUlozenePixelySrafy> stare;
  const std::lock_guard zamek(fZamek);
  stare = std::move(fPixely);
  fPixely = nullptr;
  fPosledniPohled = fNezdar = 0;
  fMa.store(false, std::memory_order_relaxed);
}
