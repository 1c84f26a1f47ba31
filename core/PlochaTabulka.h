// A hash table of integer or pointer keys in one block of slots (open addressing, linear
// probing): for indexes that are built afresh for one operation and asked many times,
// where the node allocations of std::unordered_map would cost more than the questions.
// The table doubles when it is half full; a removed key's followers move back, so no
// marks of removed keys slow the search.
#pragma once

#include "core/VelkeStranky.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

template <class K, class V>
class tPlochaTabulka {
public:
  // Empty, with room for about aOcekavano keys before the first doubling.
  void Vycisti(size_t aOcekavano) {
    size_t velikost = 16;
    while (velikost < 2 * aOcekavano) velikost *= 2;
    fSloty.assign(velikost, tSlot{});
    fPocet = 0;
  }

  // Room for aPocet keys in all, made at once instead of by doubling on the way: a
  // large operation knows how many keys it is about to put in.
  void Rezervuj(size_t aPocet) {
    if (2 * aPocet > fSloty.size()) Prestav(aPocet);
  }

  size_t Pocet() const { return fPocet; }
  bool Prazdna() const { return fPocet == 0; }

  // The value of the key; nullptr when the key is not there.
  const V* Najdi(K aKlic) const {
    const size_t i = Misto(aKlic);
    return i == kNenalezeno ? nullptr : &fSloty[i].Hodnota;
  }
  V* Najdi(K aKlic) { return const_cast<V*>(std::as_const(*this).Najdi(aKlic)); }
  bool Obsahuje(K aKlic) const { return Misto(aKlic) != kNenalezeno; }

  // Starts fetching the slot where the key's search begins, for a loop that asks about
  // keys a few steps ahead of the one it handles (the table must not grow meanwhile).
  void PredNacti(K aKlic) const {
    if (!fSloty.empty()) __builtin_prefetch(&fSloty[Domov(aKlic)]);
  }

  // Puts the key in with the value unless it is there already; whether it was new.
  bool Vloz(K aKlic, V aHodnota = V{}) {
    const size_t pred = fPocet;
    V& v = (*this)[aKlic];
    if (fPocet == pred) return false;
    v = std::move(aHodnota);
    return true;
  }

  // Takes the key out; whether it was there.
  bool Odeber(K aKlic) {
    size_t i = Misto(aKlic);
    if (i == kNenalezeno) return false;
    // The keys after it in its run that may sit in its slot move back, so that no search
    // stops at the gap before reaching them.
    for (size_t j = (i + 1) & Maska(); fSloty[j].Obsazeny; j = (j + 1) & Maska()) {
      const size_t domov = Domov(fSloty[j].Klic);
      const bool mezi = i <= j ? (i < domov && domov <= j) : (i < domov || domov <= j);
      if (mezi) continue;
      fSloty[i] = std::move(fSloty[j]);
      i = j;
    }
    fSloty[i] = tSlot{};
    --fPocet;
    return true;
  }

  // Calls aAkce(key, value) for every key, in no particular order.
  template <class F>
  void ProKazdy(F&& aAkce) const {
    for (const tSlot& s : fSloty)
      if (s.Obsazeny) aAkce(s.Klic, s.Hodnota);
  }

  // The value of the key, a default one put in first when the key is new.
  V& operator[](K aKlic) {
    if (2 * (fPocet + 1) > fSloty.size()) Zvetsi();
    for (size_t i = Domov(aKlic);; i = (i + 1) & Maska()) {
      tSlot& s = fSloty[i];
      if (s.Obsazeny && s.Klic == aKlic) return s.Hodnota;
      if (!s.Obsazeny) {
        s = {aKlic, V{}, true};
        ++fPocet;
        return s.Hodnota;
      }
    }
  }

private:
  static constexpr size_t kNenalezeno = SIZE_MAX;
  struct tSlot {
    K Klic{};
    V Hodnota{};
    bool Obsazeny = false;
  };

  size_t Maska() const { return fSloty.size() - 1; }
  size_t Domov(K aKlic) const {
    // Fibonacci hashing: the high bits of the product spread neighbouring ids and the
    // addresses of objects made one after another.
    uint64_t k;
    if constexpr (std::is_pointer_v<K>)
      k = reinterpret_cast<uintptr_t>(aKlic);
    else
      k = static_cast<uint64_t>(aKlic);
    const uint64_t h = k * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & Maska();
  }
  size_t Misto(K aKlic) const {
    if (fSloty.empty()) return kNenalezeno;
    for (size_t i = Domov(aKlic);; i = (i + 1) & Maska()) {
      const tSlot& s = fSloty[i];
      if (!s.Obsazeny) return kNenalezeno;
      if (s.Klic == aKlic) return i;
    }
  }
  void Zvetsi() { Prestav(fSloty.empty() ? 8 : fSloty.size()); }
  // The keys again in a table with room for aOcekavano.
  void Prestav(size_t aOcekavano) {
    // An empty table is made larger in the block it has: a selection emptied and made
    // again does not take fresh memory each time.
    if (fPocet == 0) {
      Vycisti(aOcekavano);
      return;
    }
    tSloty stare;
    stare.swap(fSloty);
    Vycisti(aOcekavano);
    for (const tSlot& s : stare)
      if (s.Obsazeny) (*this)[s.Klic] = s.Hodnota;
  }

  // A table of every element of a large plan fills megabytes at once.
  using tSloty = std::vector<tSlot, tAlokatorVelkychStranek<tSlot>>;
  tSloty fSloty;
  size_t fPocet = 0;
};
