// A hash table of integer keys in one block of slots (open addressing, linear probing):
// for indexes that are built afresh for one operation and asked many times, where the
// node allocations of std::unordered_map would cost more than the questions. Nothing is
// ever removed; the table doubles when it is half full.
#pragma once

#include <cstddef>
#include <cstdint>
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

  size_t Pocet() const { return fPocet; }

  // The value of the key; nullptr when the key is not there.
  const V* Najdi(K aKlic) const {
    if (fSloty.empty()) return nullptr;
    for (size_t i = Domov(aKlic);; i = (i + 1) & Maska()) {
      const tSlot& s = fSloty[i];
      if (!s.Obsazeny) return nullptr;
      if (s.Klic == aKlic) return &s.Hodnota;
    }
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
  struct tSlot {
    K Klic{};
    V Hodnota{};
    bool Obsazeny = false;
  };

  size_t Maska() const { return fSloty.size() - 1; }
  size_t Domov(K aKlic) const {
    // Fibonacci hashing: the high bits of the product spread neighbouring ids.
    const uint64_t h = static_cast<uint64_t>(aKlic) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & Maska();
  }
  void Zvetsi() {
    std::vector<tSlot> stare;
    stare.swap(fSloty);
    Vycisti(stare.empty() ? 8 : stare.size());
    for (const tSlot& s : stare)
      if (s.Obsazeny) (*this)[s.Klic] = s.Hodnota;
  }

  std::vector<tSlot> fSloty;
  size_t fPocet = 0;
};
