#include "elements/ZmenyPrvku.h"

#include <mutex>
#include <vector>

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

// What the thread's open batch holds: of more elements than the record keeps, the last
// ones, as the record would keep them.
struct tDrzene {
  Boolean Otevrena = false;
  std::vector<const tObjektTV*> Prvky;
  // How many came before those, dropped.
  uint64_t Vypustene = 0;
  uint64_t Oznaceni = 0;

  void Pridej(const tObjektTV* aPrvek) {
    if (Prvky.size() >= NejvyseZaznamu) {
      Vypustene += Prvky.size();
      Prvky.clear();
    }
    Prvky.push_back(aPrvek);
  }
};
thread_local tDrzene gDrzene;

// Enters what the thread's batch holds.
void Vloz() {
  if (gDrzene.Prvky.empty()) return;
  SeZaznamem([](tZaznam& z) {
    if (gDrzene.Vypustene > 0) {
      // Readers behind the dropped ones are told that they missed some.
      z.Zacatek += z.Prvky.size() + gDrzene.Vypustene;
      z.Prvky.clear();
    }
    for (const tObjektTV* p : gDrzene.Prvky) Pripis(z, p);
    z.Oznaceni += gDrzene.Oznaceni;
  });
  gDrzene.Prvky.clear();
  gDrzene.Vypustene = 0;
  gDrzene.Oznaceni = 0;
}

}  // namespace

namespace ZmenyPrvku {

void Zaznamenej(const tObjektTV* aPrvek) {
  if (gDrzene.Otevrena) {
    gDrzene.Pridej(aPrvek);
    return;
  }
  SeZaznamem([aPrvek](tZaznam& z) { Pripis(z, aPrvek); });
}

// Selecting everything passes here once per element: the record is locked once.
void ZaznamenejOznaceni(const tObjektTV* aPrvek) {
  if (gDrzene.Otevrena) {
    gDrzene.Pridej(aPrvek);
    ++gDrzene.Oznaceni;
    return;
  }
  SeZaznamem([aPrvek](tZaznam& z) {
    Pripis(z, aPrvek);
    ++z.Oznaceni;
  });
}

tDavka::tDavka() : fVlastni(!gDrzene.Otevrena) { gDrzene.Otevrena = true; }

tDavka::~tDavka() {
  if (!fVlastni) return;
  Vloz();
  gDrzene.Otevrena = false;
}

uint64_t PocetOznaceni() {
  Vloz();
  return SeZaznamem([](const tZaznam& z) { return z.Oznaceni; });
}

void ZaznamenejZmenyTvaru() {
  SeZaznamem([](tZaznam& z) { ++z.ZmenyTvaru; });
}

uint64_t PocetZmenTvaru() {
  return SeZaznamem([](const tZaznam& z) { return z.ZmenyTvaru; });
}

tPozice Konec() {
  Vloz();
  return SeZaznamem([](const tZaznam& z) { return z.Zacatek + z.Prvky.size(); });
}

Boolean Precti(tPozice& aOd, std::vector<const tObjektTV*>& aKam) {
  Vloz();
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
