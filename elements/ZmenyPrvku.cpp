#include "elements/ZmenyPrvku.h"

#include <mutex>

namespace {

// Half a megabyte of pointers, then the record starts again.
constexpr size_t NejvyseZaznamu = 1 << 16;

struct tZaznam {
  std::mutex Zamek;
  std::vector<const tObjektTV*> Prvky;
  // The position of Prvky[0].
  ZmenyPrvku::tPozice Zacatek = 0;
  uint64_t Oznaceni = 0;
  uint64_t ZmenyTvaru = 0;
};

tZaznam& Zaznam() {
  static tZaznam z;
  return z;
}

// aCo(record) with the record locked.
template <class F>
auto SeZaznamem(F aCo) {
  tZaznam& z = Zaznam();
  const std::lock_guard zamek(z.Zamek);
  return aCo(z);
}

// With the record locked.
void Pripis(tZaznam& z, const tObjektTV* aPrvek) {
  if (z.Prvky.size() >= NejvyseZaznamu) {
    z.Zacatek += z.Prvky.size();
    z.Prvky.clear();
  }
  z.Prvky.push_back(aPrvek);
}

}  // namespace

namespace ZmenyPrvku {

void Zaznamenej(const tObjektTV* aPrvek) {
  SeZaznamem([aPrvek](tZaznam& z) { Pripis(z, aPrvek); });
}

// Selecting everything passes here once per element: the record is locked once.
void ZaznamenejOznaceni(const tObjektTV* aPrvek) {
  SeZaznamem([aPrvek](tZaznam& z) {
    Pripis(z, aPrvek);
    ++z.Oznaceni;
  });
}

uint64_t PocetOznaceni() {
  return SeZaznamem([](const tZaznam& z) { return z.Oznaceni; });
}

void ZaznamenejZmenyTvaru() {
  SeZaznamem([](tZaznam& z) { ++z.ZmenyTvaru; });
}

uint64_t PocetZmenTvaru() {
  return SeZaznamem([](const tZaznam& z) { return z.ZmenyTvaru; });
}

tPozice Konec() {
  return SeZaznamem([](const tZaznam& z) { return z.Zacatek + z.Prvky.size(); });
}

Boolean Precti(tPozice& aOd, std::vector<const tObjektTV*>& aKam) {
  tZaznam& z = Zaznam();
  const std::lock_guard zamek(z.Zamek);
  const tPozice konec = z.Zacatek + z.Prvky.size();
  if (aOd < z.Zacatek || aOd > konec) {
    aOd = konec;
    return false;
  }
  aKam.insert(aKam.end(), z.Prvky.begin() + static_cast<std::ptrdiff_t>(aOd - z.Zacatek), z.Prvky.end());
  aOd = konec;
  return true;
}

}  // namespace ZmenyPrvku
