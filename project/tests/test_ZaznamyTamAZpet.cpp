// Every stored record written, read and written again gives the same bytes, and a copy of
// an element writes what the element writes. The records are filled with varied values
// by reading slightly changed bytes of their default form.
#include "core/Konfigurace.h"
#include "elements/RostlinaObj.h"
#include "resources/CaraBgra.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "elements/Vykres.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using tBajty = std::vector<uint8_t>;

// tConfig writes through a non-const Put.
template <class T>
tBajty Zapis(T& aZaznam) {
  TMemoryStream s;
  aZaznam.Put(s);
  return s.Data();
}

// aVzor with a few bytes changed; the same changes on every run.
std::vector<tBajty> Obmeny(const tBajty& aVzor) {
  std::mt19937 nahoda(7);
  std::vector<tBajty> r{aVzor};
  for (int i = 0; i < 24 && !aVzor.empty(); ++i) {
    tBajty b = aVzor;
    for (int j = 0; j <= i % 3; ++j) b[nahoda() % b.size()] = static_cast<uint8_t>(nahoda());
    r.push_back(std::move(b));
  }
  return r;
}

// Reads every variant that reads, then checks write, read, write.
template <class T>
void OverZaznam(const char* aNazev, const std::function<std::unique_ptr<T>()>& aNovy,
                const std::function<void(T&, TStream&)>& aCti = [](T& z, TStream& s) { z.Get(s); }) {
  SCOPED_TRACE(aNazev);
  int precteno = 0;
  for (const tBajty& b : Obmeny(Zapis(*aNovy()))) {
    auto z = aNovy();
    TMemoryStream s(b);
    try {
      aCti(*z, s);
    } catch (const Exception&) {
      continue;
    }
    ++precteno;
    const tBajty prvni = Zapis(*z);
    auto n = aNovy();
    TMemoryStream s2(prvni);
    aCti(*n, s2);
    EXPECT_EQ(s2.Zbyva(), 0);
    EXPECT_EQ(Zapis(*n), prvni);
    if constexpr (std::is_base_of_v<tObjektTV, T>) {
      EXPECT_EQ(Zapis(*z->Klonuj()), prvni);
    }
  }
  // The default form always reads; a record of strings alone seldom survives a changed length.
  EXPECT_GE(precteno, 1);
}

}  // namespace

TEST(ZaznamyTamAZpet, EveryElementKind) {
  int druhu = 0;
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    std::unique_ptr<tObjektTV> p;
    try {
      p = VytvorPrvekDleKodu(static_cast<SmallInt>(k.Kod), nullptr);
    } catch (const Exception&) {
      continue;  // no class for this code yet
    }
    ++druhu;
    const SmallInt kod = static_cast<SmallInt>(k.Kod);
    OverZaznam<tObjektTV>(std::to_string(kod).c_str(), [kod] { return VytvorPrvekDleKodu(kod, nullptr); });
  }
  EXPECT_GE(druhu, 6);
}

TEST(ZaznamyTamAZpet, PlantDataAndSettingsRecords) {
  OverZaznam<tRostlinaObj>("tRostlinaObj", [] { return std::make_unique<tRostlinaObj>(); });
  OverZaznam<tCaraBgra>("tCaraBgra", [] { return std::make_unique<tCaraBgra>(); });
  OverZaznam<tVykres>("tVykres", [] { return std::make_unique<tVykres>(); });
  OverZaznam<tRastrObj>("tRastrObj", [] { return std::make_unique<tRastrObj>(); });
  OverZaznam<tPodkladyProRozpocet_Nastaveni>("tPodkladyProRozpocet_Nastaveni",
                                             [] { return std::make_unique<tPodkladyProRozpocet_Nastaveni>(); });
  OverZaznam<tPrehledKveteni_Nastaveni>("tPrehledKveteni_Nastaveni",
                                        [] { return std::make_unique<tPrehledKveteni_Nastaveni>(); });
  OverZaznam<tSeznamPrvku_Nastaveni>("tSeznamPrvku_Nastaveni",
                                     [] { return std::make_unique<tSeznamPrvku_Nastaveni>(); });
  OverZaznam<tProjektSlozky>("tProjektSlozky", [] { return std::make_unique<tProjektSlozky>(); });
  OverZaznam<tInventarizaceNastaveni>("tInventarizaceNastaveni",
                                      [] { return std::make_unique<tInventarizaceNastaveni>(); });
  OverZaznam<tZaokrouhlovaniRostlin>("tZaokrouhlovaniRostlin", [] { return std::make_unique<tZaokrouhlovaniRostlin>(); });
  OverZaznam<tOchrannaPasma>("tOchrannaPasma", [] { return std::make_unique<tOchrannaPasma>(); });
  OverZaznam<tParAxonometrie0Obj>(
      "tParAxonometrie0Obj", [] { return std::make_unique<tParAxonometrie0Obj>(); },
      [](tParAxonometrie0Obj& z, TStream& s) { z.Get(s, true); });
  OverZaznam<tParPerspektiva0Obj>(
      "tParPerspektiva0Obj", [] { return std::make_unique<tParPerspektiva0Obj>(); },
      [](tParPerspektiva0Obj& z, TStream& s) { z.Get(s, true); });
}

TEST(ZaznamyTamAZpet, Configuration) {
  OverZaznam<tConfig>("tConfig", [] {
    auto c = std::make_unique<tConfig>();
    c->Nuluj();
    return c;
  });
}
