// Which items one query over grid cells has met already: an item filed in several cells
// is looked at once. Starting a query costs nothing but a counter.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class tZnackyDotazu {
public:
  // Starts a query over items 0 .. aPocet - 1.
  void Zacni(size_t aPocet) {
    if (fZnacky.size() < aPocet) fZnacky.resize(aPocet, fZnacka);
    if (++fZnacka == 0) {
      std::fill(fZnacky.begin(), fZnacky.end(), 0);
      fZnacka = 1;
    }
  }
  // True the first time the query meets the item.
  bool Poprve(size_t aPolozka) {
    uint32_t& znacka = fZnacky[aPolozka];
    if (znacka == fZnacka) return false;
    znacka = fZnacka;
    return true;
  }
  void Vymaz() { fZnacky.clear(); }

private:
  std::vector<uint32_t> fZnacky;
  uint32_t fZnacka = 0;
};
