// The budget base: new plants looked up in their price lists and merged into rows,
// the mulch summed per material, and the clipboard text with allowances and costs.
#include "project/PodkladyProRozpocet.h"

#include "core/Format.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Specifikace.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"

#include <gtest/gtest.h>

namespace {

// A planting that stands for twelve plants of one kind.
class tSkupina12 : public tRostlina {
public:
  using tRostlina::tRostlina;
  Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& aPocet) override {
    const Integer rost = tRostlina::DejRostlinu(Rostlina, aPocet);
    aPocet = 12;
    return rost;
  }
};

// Acer and Betula, plants 0 and 1; one price list pricing Acer of specification 1 in
// two height ranges; specification 1 with an allowance of 5 %.
struct tRozpocet {
  std::unique_ptr<tDreviny> Puvodni = std::move(Dreviny);
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  tPolozkyPodkladu Podklad;

  tRozpocet() {
    Dreviny = DatabankaSRostlinami({RostlinaHledani("Acer campestre", "javor babyka"),
                                    RostlinaHledani("Betula pendula", "bříza bělokorá")});
    Pr.Cislovani->PoSkupinach = false;
    Specifikace().Pridej({QStringLiteral("K10"), QStringLiteral("kontejner"), 500});
    auto c = std::make_unique<tCenik>();
    c->Zkratka = QStringLiteral("ŠL");
    c->PorizNaklady = 1000;
    for (const auto& [od, do_, cena] : {std::tuple{100, 150, 20000}, std::tuple{151, 200, 30000}}) {
      tPolozkaCeniku p{};
      p.Rost = 0;
      p.Spec = 1;
      p.vOd = static_cast<SmallInt>(od);
      p.vDo = static_cast<SmallInt>(do_);
      p.Cena = cena;
      p.Hmotnost = 25;
      c->Pridej(p);
    }
    Ceniky().Clear();
    Ceniky().Pridej(std::move(c));
  }
  ~tRozpocet() {
    Ceniky().Clear();
    Specifikace().Nacti(QStringLiteral("/neexistuje/Specifikace.dat"));
    Dreviny = std::move(Puvodni);
  }

  template <class T = tRostlina>
  T* Rostlina(SmallInt aRost, SmallInt aVyska, Boolean aNova = true) {
    auto p = std::make_unique<T>(&Pr);
    p->r->Rost = aRost;
    p->r->Vyska = aVyska;
    p->r->Cenik = 1;
    p->r->Spec = 1;
    if (aNova)
      p->r->Par |= rpNovaVysadba;
    else
      p->r->Par &= ~rpNovaVysadba;
    Boolean ok = false;
    return static_cast<T*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }

  void Priprav(Boolean aCenikoveVelikosti) {
    tPodkladyProRozpocet_Nastaveni n;
    n.CenikoveVelikosti = aCenikoveVelikosti;
    Podklad.Nastav(&Pr, n);
    Podklad.Priprav();
  }
};

}  // namespace

TEST(PodkladyProRozpocet, RowsMergeByPriceRangeOnlyWhenAsked) {
  tRozpocet t;
  t.Rostlina(0, 120);
  t.Rostlina(0, 140);
  t.Rostlina(1, 300);  // not in the list: unpriced
  t.Rostlina(1, 500);
  t.Rostlina(0, 130, false);  // existing plant: not bought
  t.Priprav(false);
  ASSERT_EQ(t.Podklad.Count(), 4);
  EXPECT_TRUE(t.Podklad.Dej(0).Ocenen);
  EXPECT_EQ(t.Podklad.Dej(0).ZCeniku.Cena, 20000);
  EXPECT_FALSE(t.Podklad.Dej(2).Ocenen);

  t.Priprav(true);
  ASSERT_EQ(t.Podklad.Count(), 2) << "both Acer in 100-150, both unpriced Betula ranges zero";
  EXPECT_EQ(t.Podklad.Dej(0).Pocet, 2);
  EXPECT_EQ(t.Podklad.Dej(0).r().Rost, 0);
  EXPECT_EQ(t.Podklad.Dej(1).Pocet, 2);
}

TEST(PodkladyProRozpocet, TextAddsAllowanceAndAcquisitionCosts) {
  tRozpocet t;
  t.Rostlina<tSkupina12>(0, 160);
  t.Rostlina(1, 300);
  tPodkladyProRozpocet_Nastaveni n;
  n.Ztratne = true;
  n.PorizNaklady = true;
  t.Podklad.Nastav(&t.Pr, n);
  const QStringList radky = t.Podklad.GetAsString().split(QStringLiteral("\r\n"));
  ASSERT_EQ(radky.size(), 4);
  EXPECT_EQ(radky[0].split(u'\t').size(), 11);
  const QStringList acer = radky[1].split(u'\t');
  ASSERT_EQ(acer.size(), 11);
  EXPECT_EQ(acer[1], QStringLiteral("Acer campestre"));
  EXPECT_EQ(acer[2], QStringLiteral("javor babyka"));
  EXPECT_EQ(acer[3], QStringLiteral("160"));
  EXPECT_EQ(acer[4], QStringLiteral("K10"));
  EXPECT_EQ(acer[5], FloatToStr(12.6)) << "12 plants and 5 %";
  EXPECT_EQ(acer[6], QStringLiteral("ŠL"));
  EXPECT_EQ(acer[7], FloatToStr(330)) << "300 and 10 % costs";
  EXPECT_EQ(acer[8], FloatToStr(330 * 12.6));
  EXPECT_EQ(acer[9], FloatToStr(2.5));
  const QStringList bez = radky[2].split(u'\t');
  ASSERT_EQ(bez.size(), 11);
  EXPECT_TRUE(bez[6].isEmpty() && bez[10].isEmpty());
  EXPECT_TRUE(radky[3].isEmpty());
}

TEST(PodkladyProRozpocet, MulchIsSummedPerMaterialOfEveryElement) {
  tRozpocet t;
  const struct {
    const char* Material;
    Boolean Nova;
  } mulc[] = {{"kůra", true}, {"KŮRA", false}, {"Kůra", true}, {"štěrk", false}};
  for (const auto& m : mulc) {
    tRostlina* r = t.Rostlina(0, 120, m.Nova);
    r->r->MulcovaniNazevMaterialu = QString::fromUtf8(m.Material);
    r->r->MulcovaniTloustka = 100;
    r->r->MulcovaniPolomer = 1;
  }
  t.Rostlina(1, 120)->r->MulcovaniTloustka = 0;
  t.Priprav(false);
  ASSERT_EQ(t.Podklad.Mulcovani.Count(), 3) << "only a to z compare regardless of case";
  EXPECT_EQ(t.Podklad.Mulcovani[0].Material(), QStringLiteral("kůra"));
  EXPECT_EQ(t.Podklad.Mulcovani[0].Pocet(), 2);
  EXPECT_NEAR(t.Podklad.Mulcovani[0].Objem(), 2 * 0.1 * 3.14159265, 1e-6);
  EXPECT_EQ(t.Podklad.Mulcovani[1].Material(), QStringLiteral("KŮRA"));
}
