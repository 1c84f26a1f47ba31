// The links of an irrigation network in the project: a large random plan re-attached
// end by end gives what the plain rule gives, both sides always agree, and the move that
// attached or detached an end is one undo step that puts both sides back.
#include "elements/KodyPrvku.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "elements/ZavlahaSpojka.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using tOdkazy = std::vector<std::pair<Integer, Integer>>;

tOdkazy Odkazy(const tObjektTV* p) {
  tOdkazy r;
  if (const auto* n = dynamic_cast<const tZavlahaNapojovanyPrvek0*>(p))
    for (const tPripojenePotrubi& o : n->Potrubi.Polozky) r.emplace_back(o.Cislo, o.Konec);
  return r;
}

// The element an end goes to by the plain rule: the nearest sprinkler and the nearest
// coupling in list order (squared distance below 100, the earlier on a tie), each only
// within its reach; the coupling only when strictly nearer.
Integer Ocekavany(const tPrvky& aPrvky, const tZavlahaPotrubi& aPotrubi, int8_t aKonec) {
  if (aPotrubi.Neprichytavat[aKonec]) return 0;
  const tBod k = aPotrubi.DejAbsSouradniceKonce(aKonec);
  const auto nejblizsi = [&](Word aKod, Double& aVzdalenost) -> const tZavlahaNapojovanyPrvek0* {
    const tZavlahaNapojovanyPrvek0* nej = nullptr;
    aVzdalenost = 100;
    for (Integer i = 0; i < aPrvky.GetCount(); ++i) {
      const auto* p = dynamic_cast<const tZavlahaNapojovanyPrvek0*>(aPrvky.GetItem(i));
      if (!p || p->WhoAmI(nullptr, nullptr) != aKod) continue;
      const Double d = (k.xx - p->X) * (k.xx - p->X) + (k.yy - p->Y) * (k.yy - p->Y);
      if (d < aVzdalenost) {
        aVzdalenost = d;
        nej = p;
      }
    }
    return nej && std::sqrt(aVzdalenost) <= nej->Dosah ? nej : nullptr;
  };
  Double ds = 0, dk = 0;
  const tZavlahaNapojovanyPrvek0* s = nejblizsi(kpZavlahaPostrikovac, ds);
  const tZavlahaNapojovanyPrvek0* c = nejblizsi(kpZavlahaSpojka, dk);
  const tZavlahaNapojovanyPrvek0* v = !s || (c && ds > dk) ? c : s;
  return v ? v->IdPrvku() : 0;
}

// Every attached end is in its element's list and every record of a list points back.
void OverObeStrany(const tPrvky& aPrvky) {
  for (Integer i = 0; i < aPrvky.GetCount(); ++i) {
    const tObjektTV* p = aPrvky.GetItem(i);
    if (const auto* t = dynamic_cast<const tZavlahaPotrubi*>(p)) {
      for (int8_t konec = 0; konec <= 1; ++konec) {
        if (t->Propojeni[konec] <= 0) continue;
        const auto* n = dynamic_cast<const tZavlahaNapojovanyPrvek0*>(aPrvky.NajdiPrvek(t->Propojeni[konec]));
        ASSERT_NE(n, nullptr) << t->IdPrvku();
        EXPECT_GE(n->Potrubi.NajdiPotrubi(t->IdPrvku(), konec), 0) << t->IdPrvku() << "/" << int(konec);
      }
    } else if (const auto* n = dynamic_cast<const tZavlahaNapojovanyPrvek0*>(p)) {
      for (const tPripojenePotrubi& o : n->Potrubi.Polozky) {
        const auto* t2 = dynamic_cast<const tZavlahaPotrubi*>(aPrvky.NajdiPrvek(o.Cislo));
        ASSERT_NE(t2, nullptr);
        EXPECT_EQ(t2->Propojeni[o.Konec], n->IdPrvku()) << o.Cislo << "/" << int(o.Konec);
      }
    }
  }
}

struct tPlan : tPlanSOknem {

  template <class T>
  T* Pridej(Double x, Double y) {
    auto p = std::make_unique<T>(&Pr);
    p->X = x;
    p->Y = y;
    Boolean ok = false;
    return static_cast<T*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }
  // A pipe from (x1, y1) to (x2, y2).
  tZavlahaPotrubi* Potrubi(Double x1, Double y1, Double x2, Double y2) {
    auto* t = Pridej<tZavlahaPotrubi>(x1, y1);
    t->OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {x2 - x1, y2 - y1, 0}};
    t->VytvorCaru(2, v, 0xF003);
    return t;
  }
  tObjektTV* Prvek(Integer aId) const { return Pr.VsechnyPrvky->NajdiPrvek(aId); }
  tZavlahaPotrubi* PotrubiId(Integer aId) const { return static_cast<tZavlahaPotrubi*>(Prvek(aId)); }
  // A sprinkler at the origin with a pipe attached to it, and a second sprinkler (or a
  // coupling) 5 m away; their ids.
  struct tSit {
    Integer Prvni, Druhy, Potrubi;
  };
  template <class T>
  tSit Sit() {
    const Integer prvni = Pridej<tZavlahaPostrikovac>(0, 0)->IdPrvku(), druhy = Pridej<T>(5, 0)->IdPrvku();
    tZavlahaPotrubi* p = Potrubi(0, 1, 0, 4);
    p->Changed(chPresun, 0, 0);
    EXPECT_EQ(Odkazy(Prvek(prvni)), (tOdkazy{{p->IdPrvku(), 0}}));
    return {prvni, druhy, p->IdPrvku()};
  }
  void Vyber(tObjektTV* p) {
    Pr.Deselect(&Okno);
    Pr.Select(p, &Okno, true);
  }
};

}  // namespace

TEST(ZavlahyVazby, ARandomPlanAttachesEveryEndByThePlainRule) {
  tPlan t;
  std::mt19937 nahoda(24);
  std::uniform_real_distribution<Double> misto(0, 60), dosah(0.4, 3.5), posun(-2, 2);
  for (int i = 0; i < 600; ++i) {
    tZavlahaNapojovanyPrvek0* n = i % 3 ? static_cast<tZavlahaNapojovanyPrvek0*>(t.Pridej<tZavlahaPostrikovac>(0, 0))
                                        : t.Pridej<tZavlahaSpojka>(0, 0);
    n->X = misto(nahoda);
    n->Y = misto(nahoda);
    n->Dosah = dosah(nahoda);
    n->Changed(chNovy, 0, 0);
  }
  std::vector<tZavlahaPotrubi*> potrubi;
  for (int i = 0; i < 900; ++i) {
    const Double x = misto(nahoda), y = misto(nahoda);
    potrubi.push_back(t.Potrubi(x, y, x + posun(nahoda) * 3, y + posun(nahoda) * 3));
    potrubi.back()->Neprichytavat[1] = i % 17 == 0;
  }
  for (tZavlahaPotrubi* p : potrubi) p->Changed(chPresun, 0, 0);
  // Rounds of moving a fifth of the pipes, then every pipe asked again.
  for (int kolo = 0; kolo < 4; ++kolo) {
    for (size_t i = kolo; i < potrubi.size(); i += 5) {
      potrubi[i]->X += posun(nahoda);
      potrubi[i]->Y += posun(nahoda);
      potrubi[i]->Changed(chPresun, 0, 0);
    }
    for (tZavlahaPotrubi* p : potrubi) p->Changed(chPresun, 0, 0);
    int pripojeno = 0;
    for (tZavlahaPotrubi* p : potrubi)
      for (int8_t konec = 0; konec <= 1; ++konec) {
        ASSERT_EQ(p->Propojeni[konec], Ocekavany(*t.Pr.VsechnyPrvky, *p, konec)) << kolo << ": " << p->IdPrvku();
        pripojeno += p->Propojeni[konec] > 0;
      }
    EXPECT_GT(pripojeno, 50) << "the plan is dense enough to attach";
    OverObeStrany(*t.Pr.VsechnyPrvky);
  }
}

TEST(ZavlahyVazby, AMoveThatMovesAnEndIsOneUndoStepForBothSides) {
  tPlan t;
  const auto [id1, id2, idp] = t.Sit<tZavlahaPostrikovac>();

  // The pipe goes from the first sprinkler to the second.
  t.Vyber(t.Prvek(idp));
  t.Pr.PosunPrvku(&t.Okno, 5, 0, false);
  EXPECT_EQ(t.Pr.UndoData->Count(), 1);
  EXPECT_EQ(t.PotrubiId(idp)->Propojeni[0], id2);
  EXPECT_TRUE(Odkazy(t.Prvek(id1)).empty());
  EXPECT_EQ(Odkazy(t.Prvek(id2)), (tOdkazy{{idp, 0}}));

  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.PotrubiId(idp)->Propojeni[0], id1);
  EXPECT_EQ(Odkazy(t.Prvek(id1)), (tOdkazy{{idp, 0}}));
  EXPECT_TRUE(Odkazy(t.Prvek(id2)).empty());
  EXPECT_EQ(t.Prvek(idp)->GetX(), 0);
  OverObeStrany(*t.Pr.VsechnyPrvky);

  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.PotrubiId(idp)->Propojeni[0], id2);
  EXPECT_TRUE(Odkazy(t.Prvek(id1)).empty());
  EXPECT_EQ(Odkazy(t.Prvek(id2)), (tOdkazy{{idp, 0}}));
  OverObeStrany(*t.Pr.VsechnyPrvky);

  // Deleting the sprinkler frees the end; undo brings back the sprinkler with its list
  // and the end attached to it.
  t.Vyber(t.Prvek(id2));
  t.Pr.ZrusPrvky(&t.Okno, *t.Pr.Vyber);
  EXPECT_EQ(t.Prvek(id2), nullptr);
  EXPECT_EQ(t.PotrubiId(idp)->Propojeni[0], 0);
  t.Pr.Undo(t.Okno);
  ASSERT_NE(t.Prvek(id2), nullptr);
  EXPECT_EQ(Odkazy(t.Prvek(id2)), (tOdkazy{{idp, 0}}));
  EXPECT_EQ(t.PotrubiId(idp)->Propojeni[0], id2);
  OverObeStrany(*t.Pr.VsechnyPrvky);
}

TEST(ZavlahyVazby, ACancelledOperationPutsBothSidesBack) {
  tPlan t;
  const auto [id1, id2, idp] = t.Sit<tZavlahaSpojka>();
  {
    tOperace operace(t.Pr, &t.Okno);
    tZavlahaPotrubi* p = t.PotrubiId(idp);
    operace.Meni(p);
    p->Move(5, 1);
    p->Changed(chPresun, 0, 0);
    ASSERT_EQ(p->Propojeni[0], id2);
    ASSERT_EQ(Odkazy(t.Prvek(id2)), (tOdkazy{{idp, 0}}));
    // Left without confirming, as a refused dialog leaves it.
  }
  EXPECT_EQ(t.Pr.UndoData->Count(), 0);
  EXPECT_EQ(t.PotrubiId(idp)->Propojeni[0], id1);
  EXPECT_EQ(Odkazy(t.Prvek(id1)), (tOdkazy{{idp, 0}}));
  EXPECT_TRUE(Odkazy(t.Prvek(id2)).empty());
  OverObeStrany(*t.Pr.VsechnyPrvky);
}
