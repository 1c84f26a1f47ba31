#include "canvas/PixelySrafy.h"
#include "canvas/ZasobaPixelu.h"

#include <algorithm>
#include <new>

namespace {

// An area's pixels are told apart by a table over the places from its first pixel to its
// last, each thread's own and kept: an area across more rows of a wider picture (a large
// print) keeps nothing rather than such a table.
constexpr uint32_t kNejvicMist = uint32_t{1} << 23;

// A pool's piece of aBajtu taken within the room of all kept pixels, or nullptr.
void* VezmiMisto(size_t aBajtu) {
  if (!tDrzenePixelySrafy::Zaber(aBajtu)) return nullptr;
  void* p = tZasobaPixelu::Vezmi(aBajtu);
  if (!p) tDrzenePixelySrafy::Vrat(aBajtu);
  return p;
}

void VratMisto(void* aKde, size_t aBajtu) {
  if (!aKde) return;
  tZasobaPixelu::Vrat(aKde, aBajtu);
  tDrzenePixelySrafy::Vrat(aBajtu);
}

// The pixels noted, in the order lit, put together pixel by pixel in the thread's own
// lists, which keep their room from one area to the next.
struct tSkupiny {
  std::vector<uint32_t> Mista, Pocty, Skupina, Zacatky, Pred;
  std::vector<uint8_t> Kroky;
  std::vector<uint32_t> Tabulka;

  // False for an area across too many places.
  bool Sestav(const tPixelySrafy& aZapsane) {
    const size_t n = aZapsane.Mista.size();
    const auto misto = [&](size_t j) { return aZapsane.Zabaleno ? aZapsane.Mista[j] & 0xffffff : aZapsane.Mista[j]; };
    uint32_t od = UINT32_MAX, po = 0;
    for (size_t j = 0; j < n; ++j) {
      od = std::min(od, misto(j));
      po = std::max(po, misto(j));
    }
    Mista.clear();
    Pocty.clear();
    Pred.clear();
    if (n == 0) return true;
    if (aZapsane.Davky.empty()) return false;
    if (po - od >= kNejvicMist) return false;
    if (Tabulka.size() <= po - od) Tabulka.resize(po - od + 1, 0);
    // Each noted blend's pixel in turn, the table holding its place in Mista plus one.
    Skupina.resize(n);
    for (size_t j = 0; j < n; ++j) {
      uint32_t& t = Tabulka[misto(j) - od];
      if (t == 0 || Pocty[t - 1] == UINT8_MAX) {
        // A pixel listed again: what it was before its later blends is not known.
        if (t != 0) Pred[t - 1] = tPixelySrafy::kNic;
        Pred.push_back(t == 0 ? aZapsane.Pred[j] : tPixelySrafy::kNic);
        Mista.push_back(misto(j));
        Pocty.push_back(0);
        t = static_cast<uint32_t>(Mista.size());
      }
      ++Pocty[t - 1];
      Skupina[j] = t - 1;
    }
    for (const uint32_t m : Mista) Tabulka[m - od] = 0;
    // Where each pixel's blends begin, then the blends in their places.
    Zacatky.resize(Pocty.size());
    uint32_t k = 0;
    for (size_t i = 0; i < Pocty.size(); ++i) {
      Zacatky[i] = k;
      k += Pocty[i];
    }
    Kroky.resize(n);
    size_t davka = 0;
    for (size_t j = 0; j < n; ++j) {
      while (davka + 1 < aZapsane.Davky.size() && aZapsane.Davky[davka + 1].Od <= j) ++davka;
      const uint32_t kryti = aZapsane.Zabaleno ? aZapsane.Mista[j] >> 24 : aZapsane.Kryti[j];
      Kroky[Zacatky[Skupina[j]]++] =
          aZapsane.Davky[davka].Body ? tUlozenePixelySrafy::kBod : static_cast<uint8_t>(kryti);
    }
    return true;
  }
};

}  // namespace

std::shared_ptr<const tUlozenePixelySrafy> tUlozenePixelySrafy::Z(const tPixelySrafy& aZapsane,
                                                                 std::vector<uint32_t>& aPred) {
  thread_local tSkupiny skupiny;
  if (!skupiny.Sestav(aZapsane)) return nullptr;
  aPred.assign(skupiny.Pred.begin(), skupiny.Pred.end());
  const size_t mist = skupiny.Mista.size(), kroku = aZapsane.Mista.size();
  std::shared_ptr<tUlozenePixelySrafy> u(new tUlozenePixelySrafy);
  u->fBajtu = mist * (sizeof(uint32_t) + 1) + kroku;
  u->fMisto = VezmiMisto(u->fBajtu);
  if (!u->fMisto) return nullptr;
  auto* mista = static_cast<uint32_t*>(u->fMisto);
  auto* pocty = reinterpret_cast<uint8_t*>(mista + mist);
  uint8_t* kroky = pocty + mist;
  std::copy(skupiny.Mista.begin(), skupiny.Mista.end(), mista);
  std::copy(skupiny.Pocty.begin(), skupiny.Pocty.end(), pocty);
  std::copy(skupiny.Kroky.begin(), skupiny.Kroky.end(), kroky);
  u->Mista = {mista, mist};
  u->Pocty = {pocty, mist};
  u->Kroky = {kroky, kroku};
  u->Pohled = aZapsane.Pohled;
  for (const tPixelySrafy::tDavka& d : aZapsane.Davky) (d.Body ? u->Body : u->Cary) = true;
  u->PosledniBody = !aZapsane.Davky.empty() && aZapsane.Davky.back().Body;
  return u;
}

tUlozenePixelySrafy::~tUlozenePixelySrafy() { VratMisto(fMisto, fBajtu); }

std::shared_ptr<tUlozenePixelySrafy::tPamet[]> tUlozenePixelySrafy::Pamet(const std::array<uint64_t, 2>& aOdstiny) const {
  const std::lock_guard zamek(fZamek);
  if (fPameti[0].Hodnoty && fPameti[0].Odstiny == aOdstiny) return fPameti[0].Hodnoty;
  if (fPameti[1].Hodnoty && fPameti[1].Odstiny == aOdstiny) {
    std::swap(fPameti[0], fPameti[1]);
    return fPameti[0].Hodnoty;
  }
  // Those of the pens before the last go; threads blending by them hold them till done.
  std::swap(fPameti[0], fPameti[1]);
  fPameti[0] = {aOdstiny, nullptr};
  const size_t mist = Mista.size(), bajtu = mist * sizeof(tPamet);
  void* p = VezmiMisto(bajtu);
  if (!p) return nullptr;
  auto* hodnoty = static_cast<tPamet*>(p);
  for (size_t i = 0; i < mist; ++i) new (hodnoty + i) tPamet(kNic);
  fPameti[0].Hodnoty = std::shared_ptr<tPamet[]>(hodnoty, [bajtu](tPamet* h) { VratMisto(h, bajtu); });
  return fPameti[0].Hodnoty;
}
