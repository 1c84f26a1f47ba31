#include "elements/ZmenyPrvku.h"

#include "elements/ObjektTV.h"

#include <mutex>
#include <vector>

namespace {

// Half a megabyte of pointers, then the record starts again.
constexpr size_t NejvyseZaznamu = 1 << 16;

// One of the two records: of changes, of selecting and deselecting.
struct tRada {
  std::vector<const tObjektTV*> Prvky;
  // The position of Prvky[0].
  ZmenyPrvku::tPozice Zacatek = 0;

  void Pripis(const tObjektTV* aPrvek) {
    if (Prvky.size() >= NejvyseZaznamu) {
      Zacatek += Prvky.size();
      Prvky.clear();
    }
    Prvky.push_back(aPrvek);
  }
  ZmenyPrvku::tPozice Konec() const { return Zacatek + Prvky.size(); }
};

struct tZaznam {
  std::mutex Zamek;
  tRada Zmeny, Oznaceni;
  uint64_t PocetOznaceni = 0;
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

// What the thread's open batch holds of one record: of more elements than the record
// keeps, the last ones, as the record would keep them.
struct tDrzenaRada {
  std::vector<const tObjektTV*> Prvky;
  // How many came before those, dropped.
  uint64_t Vypustene = 0;

  void Pridej(const tObjektTV* aPrvek) {
    if (Prvky.size() >= NejvyseZaznamu) {
      Vypustene += Prvky.size();
      Prvky.clear();
    }
    Prvky.push_back(aPrvek);
  }
  // With the record locked.
  void Vloz(tRada& aRada) {
    if (Vypustene > 0) {
      // Readers behind the dropped ones are told that they missed some.
      aRada.Zacatek += aRada.Prvky.size() + Vypustene;
      aRada.Prvky.clear();
    }
    for (const tObjektTV* p : Prvky) aRada.Pripis(p);
    Prvky.clear();
    Vypustene = 0;
  }
};

struct tDrzene {
  Boolean Otevrena = false;
  tDrzenaRada Zmeny, Oznaceni;
  uint64_t PocetOznaceni = 0;
};
thread_local tDrzene gDrzene;

// Enters what the thread's batch holds.
void Vloz() {
  if (gDrzene.Zmeny.Prvky.empty() && gDrzene.Oznaceni.Prvky.empty()) return;
  SeZaznamem([](tZaznam& z) {
    gDrzene.Zmeny.Vloz(z.Zmeny);
    gDrzene.Oznaceni.Vloz(z.Oznaceni);
    z.PocetOznaceni += gDrzene.PocetOznaceni;
  });
  gDrzene.PocetOznaceni = 0;
}

Boolean PrectiRadu(tRada tZaznam::*aRada, ZmenyPrvku::tPozice& aOd, std::vector<const tObjektTV*>& aKam) {
  Vloz();
  tZaznam& z = Zaznam();
  const std::lock_guard zamek(z.Zamek);
  const tRada& r = z.*aRada;
  const ZmenyPrvku::tPozice konec = r.Konec();
  if (aOd < r.Zacatek || aOd > konec) {
    aOd = konec;
    return false;
  }
  aKam.insert(aKam.end(), r.Prvky.begin() + static_cast<std::ptrdiff_t>(aOd - r.Zacatek), r.Prvky.end());
  aOd = konec;
  return true;
}

}  // namespace

namespace ZmenyPrvku {

void Zaznamenej(const tObjektTV* aPrvek) {
  if (aPrvek) aPrvek->ZapocitejZmenu();
  if (gDrzene.Otevrena) {
    gDrzene.Zmeny.Pridej(aPrvek);
    return;
  }
  SeZaznamem([aPrvek](tZaznam& z) { z.Zmeny.Pripis(aPrvek); });
}

// Selecting everything passes here once per element: the record is locked once.
void ZaznamenejOznaceni(const tObjektTV* aPrvek) {
  if (gDrzene.Otevrena) {
    gDrzene.Oznaceni.Pridej(aPrvek);
    ++gDrzene.PocetOznaceni;
    return;
  }
  SeZaznamem([aPrvek](tZaznam& z) {
    z.Oznaceni.Pripis(aPrvek);
    ++z.PocetOznaceni;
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
  return SeZaznamem([](const tZaznam& z) { return z.PocetOznaceni; });
}

void ZaznamenejZmenyTvaru() {
  SeZaznamem([](tZaznam& z) { ++z.ZmenyTvaru; });
}

uint64_t PocetZmenTvaru() {
  return SeZaznamem([](const tZaznam& z) { return z.ZmenyTvaru; });
}

tPozice Konec() {
  Vloz();
  return SeZaznamem([](const tZaznam& z) { return z.Zmeny.Konec(); });
}

std::array<uint64_t, 3> Stav() { return {Konec(), PocetOznaceni(), PocetZmenTvaru()}; }

tPozice KonecOznaceni() {
  Vloz();
  return SeZaznamem([](const tZaznam& z) { return z.Oznaceni.Konec(); });
}

Boolean Precti(tPozice& aOd, std::vector<const tObjektTV*>& aKam) { return PrectiRadu(&tZaznam::Zmeny, aOd, aKam); }

Boolean PrectiOznaceni(tPozice& aOd, std::vector<const tObjektTV*>& aKam) {
  return PrectiRadu(&tZaznam::Oznaceni, aOd, aKam);
}

}  // namespace ZmenyPrvku
