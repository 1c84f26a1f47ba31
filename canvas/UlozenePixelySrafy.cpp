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
    Mista.clear();
    Pocty.clear();
    Pred.clear();
    if (n == 0) return true;
    if (aZapsane.Davky.empty()) return false;
    // Thousands of blends an area: each pass is kept to what it must do.
    const uint32_t* const zapsane = aZapsane.Mista.data();
    const uint32_t maska = aZapsane.Zabaleno ? 0xffffff : UINT32_MAX;
    uint32_t od = UINT32_MAX, po = 0;
    for (size_t j = 0; j < n; ++j) {
      od = std::min(od, zapsane[j] & maska);
      po = std::max(po, zapsane[j] & maska);
    }
    if (po - od >= kNejvicMist) return false;
    if (Tabulka.size() <= po - od) Tabulka.resize(po - od + 1, 0);
    // Each noted blend's pixel in turn, the table holding its place in Mista plus one.
    // Lists of the thread only grow: cut and grown again, they would be cleared anew.
    if (Skupina.size() < n) Skupina.resize(n);
    uint32_t* const tabulka = Tabulka.data();
    for (size_t j = 0; j < n; ++j) {
      const uint32_t misto = zapsane[j] & maska;
      uint32_t& t = tabulka[misto - od];
      if (t == 0 || Pocty[t - 1] == UINT8_MAX) [[unlikely]] {
        // A pixel listed again: what it was before its later blends is not known.
        if (t != 0) Pred[t - 1] = tPixelySrafy::kNic;
        Pred.push_back(t == 0 ? aZapsane.Pred[j] : tPixelySrafy::kNic);
        Mista.push_back(misto);
        Pocty.push_back(0);
        t = static_cast<uint32_t>(Mista.size());
      }
      ++Pocty[t - 1];
      Skupina[j] = t - 1;
    }
    for (const uint32_t m : Mista) tabulka[m - od] = 0;
    // Where each pixel's blends begin, then the blends in their places, batch by batch.
    if (Zacatky.size() < Pocty.size()) Zacatky.resize(Pocty.size());
    uint32_t k = 0;
    for (size_t i = 0; i < Pocty.size(); ++i) {
      Zacatky[i] = k;
      k += Pocty[i];
    }
    if (Kroky.size() < n) Kroky.resize(n);
    uint8_t* const kroky = Kroky.data();
    uint32_t* const zacatky = Zacatky.data();
    const uint32_t* const skupina = Skupina.data();
    for (size_t d = 0; d < aZapsane.Davky.size(); ++d) {
      const size_t davkaOd = aZapsane.Davky[d].Od;
      const size_t davkaDo = d + 1 < aZapsane.Davky.size() ? aZapsane.Davky[d + 1].Od : n;
      if (aZapsane.Davky[d].Body)
        for (size_t j = davkaOd; j < davkaDo; ++j) kroky[zacatky[skupina[j]]++] = tUlozenePixelySrafy::kBod;
      else if (aZapsane.Zabaleno)
        for (size_t j = davkaOd; j < davkaDo; ++j)
          kroky[zacatky[skupina[j]]++] = static_cast<uint8_t>(zapsane[j] >> 24);
      else
        for (size_t j = davkaOd; j < davkaDo; ++j) kroky[zacatky[skupina[j]]++] = aZapsane.Kryti[j];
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
  std::copy_n(skupiny.Kroky.begin(), kroku, kroky);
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
  for (size_t i = 0; i < mist; ++i) new (hodnoty + i) tPamet(tPixelySrafy::kNic);
  fPameti[0].Hodnoty = std::shared_ptr<tPamet[]>(hodnoty, [bajtu](tPamet* h) { VratMisto(h, bajtu); });
  return fPameti[0].Hodnoty;
}
