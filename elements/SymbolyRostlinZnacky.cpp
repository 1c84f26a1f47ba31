#include "elements/SymbolyRostlinZnacky.h"

#include <algorithm>

void tZnacky::Pridej(std::unique_ptr<tZnacka> aZnacka) {
  if (!aZnacka) return;
  const Word id = aZnacka->Id();
  const auto it = std::find_if(fZnacky.begin(), fZnacky.end(), [id](const auto& z) { return z->Id() == id; });
  if (it != fZnacky.end())
    *it = std::move(aZnacka);
  else
    fZnacky.push_back(std::move(aZnacka));
}

tZnacka* tZnacky::NajdiZnacku(Word aId) const {
  const auto it = std::find_if(fZnacky.begin(), fZnacky.end(), [aId](const auto& z) { return z->Id() == aId; });
  return it != fZnacky.end() ? it->get() : nullptr;
}

tZnacky& UzivatelskeZnacky() {
  static tZnacky Znacky;
  return Znacky;
}
