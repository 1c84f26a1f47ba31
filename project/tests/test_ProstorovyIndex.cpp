// Picking and rectangle selection over a large list go through the spatial index; they
// must find exactly what a walk over every element finds, also after the list and its
// elements changed between searches.
#include "elements/JednoduchePrvky.h"
#include "elements/ZmenyPrvku.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/Prvky.h"
#include "project/Vyber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>

namespace {

Integer PocetMereni = 0;
Integer PocetDotazuNaPolohu = 0;
Integer PocetDotazuNaVrcholy = 0;

// A line of vertices around its position; its box is that of the vertices unless the
// test takes it away, and it measures the distance to the nearest vertex or the position.
class tPrvekIndexu : public tTestovaciPrvek {
public:
  tPrvekIndexu() : tTestovaciPrvek(nullptr) {}
  Boolean MaBox = true;

  void PripravBBox2D() override {
    if (MaBox)
      PripravBBoxZCar2D(true);
    else
      BBox2DState = bbsUnableToCompute;
  }
  Double GetX() const override {
    ++PocetDotazuNaPolohu;
    return tTestovaciPrvek::GetX();
  }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override {
    ++PocetDotazuNaVrcholy;
    return tTestovaciPrvek::DejBodCary(cara, poradi);
  }
  Double HowFar(Double ax, Double ay) override {
    ++PocetMereni;
    Double d = (ax - X) * (ax - X) + (ay - Y) * (ay - Y);
    for (Integer i = 0; i < DejPocetBodu(0); ++i) {
      const tBod b = DejAbsBodCary(0, i);
      d = std::min(d, (ax - b.xx) * (ax - b.xx) + (ay - b.yy) * (ay - b.yy));
    }
    return d;
  }
};

// The picking rule walked over every element.
Boolean NejblizsiCelymSeznamem(const tPrvky& s, Double x, Double y, Double aLimit, Integer aStart,
                               tObjektTV* aDalsiPo, Integer& aIndex) {
  Double nejlepsi = aLimit * 10, referencni = 0;
  Integer referencniIndex = -1;
  if (aDalsiPo) {
    referencniIndex = s.IndexOf(aDalsiPo);
    referencni = aDalsiPo->HowFar(x, y);
  }
  Boolean nasel = false;
  for (Integer i = std::max(aStart, 0); i < s.GetCount(); ++i) {
    const Double d = s.GetItem(i)->HowFar(x, y);
    if (d < nejlepsi && d < aLimit && (d > referencni || (d == referencni && i > referencniIndex))) {
      nejlepsi = d;
      aIndex = i;
      nasel = true;
    }
  }
  return nasel;
}

// The nearest of a code walked over every element: the earliest of equally near ones.
tObjektTV* NejblizsiKoduCelymSeznamem(const tPrvky& s, Double x, Double y, Double aLimit, Word aKod, Double& aD) {
  tObjektTV* nejblizsi = nullptr;
  aD = aLimit * 10;
  for (Integer i = 0; i < s.GetCount(); ++i) {
    tObjektTV* p = s.GetItem(i);
    if (p->WhoAmI(nullptr, nullptr) != aKod) continue;
    const Double d = p->HowFar(x, y);
    if (d < aLimit && d < aD) {
      aD = d;
      nejblizsi = p;
    }
  }
  return nejblizsi;
}

// Each element asked alone: a list that small is always walked whole.
std::vector<tObjektTV*> OblastPoJednom(const tPrvky& s, Double x1, Double y1, Double x2, Double y2,
                                       Boolean aCastecne) {
  std::vector<tObjektTV*> v;
  tPrvky jeden(&s), vysledek(&s);
  for (Integer i = 0; i < s.GetCount(); ++i) {
    jeden.Clear();
    jeden.Add(s.GetItem(i), false);
    jeden.NajdiPrvkyVOblasti(x1, y1, x2, y2, false, false, nullptr, aCastecne, &vysledek);
    if (vysledek.GetCount() > 0) v.push_back(s.GetItem(i));
  }
  return v;
}

struct tNahodnyPlan {
  std::mt19937 Nahoda;
  tPrvky Seznam{static_cast<tProjekt*>(nullptr)};
  Double PosunX, PosunY;

  tNahodnyPlan(uint32_t aSemeno, Double aPosunX, Double aPosunY)
      : Nahoda(aSemeno), PosunX(aPosunX), PosunY(aPosunY) {}
  // The plan frees its elements by hand: the test frees and makes them anew in place.
  ~tNahodnyPlan() {
    for (Integer i = 0; i < Seznam.GetCount(); ++i) delete Seznam.GetItem(i);
  }

  Double Cislo(Double a, Double b) { return std::uniform_real_distribution<Double>(a, b)(Nahoda); }
  Integer Cele(Integer a, Integer b) { return std::uniform_int_distribution<Integer>(a, b)(Nahoda); }

  tPrvekIndexu* Novy() {
    auto* p = new tPrvekIndexu;
    p->X = PosunX + Cislo(0, 200);
    p->Y = PosunY + Cislo(0, 200);
    p->Uhel = Cele(0, 3) == 0 ? Cislo(0, 6.28) : 0;
    p->MaBox = Cele(0, 9) != 0;
    const Integer n = Cele(0, 4);
    const Double velikost = Cele(0, 20) == 0 ? 40 : 3;
    for (Integer i = 0; i < n; ++i)
      p->Vrcholy.push_back({Cislo(-velikost, velikost), Cislo(-velikost, velikost), 0});
    return p;
  }

  tPrvekIndexu* Nahodny() { return static_cast<tPrvekIndexu*>(Seznam.GetItem(Cele(0, Seznam.GetCount() - 1))); }

  // One of the changes a plan goes through between two searches.
  void Zmen() {
    switch (Cele(0, 7)) {
      case 0: Seznam.Add(Novy(), true); break;
      case 1: Seznam.Insert(Cele(0, Seznam.GetCount()), Novy()); break;
      case 2: {
        // Freed and made again: the new element may well get the old address.
        const Integer i = Cele(0, Seznam.GetCount() - 1);
        delete Seznam.GetItem(i);
        Seznam.SetItem(i, Novy());
        break;
      }
      case 3: {
        tObjektTV* p = Nahodny();
        Seznam.Remove(p);
        delete p;
        break;
      }
      case 4: {
        tPrvekIndexu* p = Nahodny();
        p->Move(p->X + Cislo(-30, 30), p->Y + Cislo(-30, 30));
        p->Changed(chPresun, 0, 0);
        break;
      }
      case 5: {
        tPrvekIndexu* p = Nahodny();
        if (p->Vrcholy.empty()) break;
        p->Vrcholy[0] = {Cislo(-60, 60), Cislo(-60, 60), 0};
        p->Changed(chPresunBodu, 0, 0);
        break;
      }
      case 6: {
        // A drag moves the selected elements and tells them only at its end.
        tPrvekIndexu* p = Nahodny();
        p->Select(nullptr, !p->Sel);
        if (p->Sel)
          p->Move(p->X + Cislo(-30, 30), p->Y);
        else
          p->Changed(chPresun, 0, 0);
        break;
      }
      default: Seznam.Exchange(Cele(0, Seznam.GetCount() - 1), Cele(0, Seznam.GetCount() - 1));
    }
  }
};

struct tMisto {
  const char* Nazev;
  Double X, Y;
};

TEST(ProstorovyIndex, StejnyVysledekJakoProchazeniVsech) {
  // Far from the origin single precision rounds coordinates by centimetres.
  const tMisto mista[] = {{"u počátku", 0, 0}, {"v S-JTSK", -743210.37, -1045678.91}};
  for (const tMisto& m : mista) {
    SCOPED_TRACE(m.Nazev);
    tNahodnyPlan plan(20261213, m.X, m.Y);
    for (Integer i = 0; i < 1500; ++i) plan.Seznam.Add(plan.Novy(), true);
    for (Integer krok = 0; krok < 400; ++krok) {
      for (Integer z = plan.Cele(0, 3); z > 0; --z) plan.Zmen();
      tPrvekIndexu* cil = plan.Nahodny();
      // Points right at a vertex, near elements and anywhere.
      Double x = m.X + plan.Cislo(-20, 220), y = m.Y + plan.Cislo(-20, 220);
      if (krok % 2 == 0 && !cil->Vrcholy.empty()) {
        const tBod b = cil->DejAbsBodCary(0, 0);
        x = b.xx + plan.Cislo(-1e-3, 1e-3);
        y = b.yy;
      }
      const Double limit = krok % 3 == 0 ? 1e-6 : plan.Cislo(0.01, 25);
      const Integer start = krok % 5 == 0 ? plan.Cele(0, 100) : 0;
      tObjektTV* dalsiPo = krok % 7 == 0 ? cil : nullptr;
      Integer ocekavany = -1, nalezeny = -1;
      Double d = 0;
      const Boolean ma = NejblizsiCelymSeznamem(plan.Seznam, x, y, limit, start, dalsiPo, ocekavany);
      ASSERT_EQ(plan.Seznam.NajdiNejblizsi(x, y, limit, start, false, false, nullptr, nalezeny, d, dalsiPo), ma)
          << krok;
      ASSERT_EQ(nalezeny, ocekavany) << krok;
      // The partner search of the ways measures the nearest boxes first and stops early.
      const Word kod = cil->WhoAmI(nullptr, nullptr);
      Double dOcekavana = 0, dNalezena = 0;
      tObjektTV* partner = NejblizsiKoduCelymSeznamem(plan.Seznam, x, y, limit, kod, dOcekavana);
      ASSERT_EQ(plan.Seznam.NajdiNejblizsiViditelny(x, y, limit, kod, dNalezena), partner) << krok;
      if (partner) ASSERT_EQ(dNalezena, dOcekavana) << krok;

      if (krok % 10 == 0) {
        const Double x1 = m.X + plan.Cislo(-20, 220), y1 = m.Y + plan.Cislo(-20, 220);
        const Double x2 = x1 + plan.Cislo(-40, 40), y2 = y1 + plan.Cislo(-40, 40);
        for (const Boolean castecne : {false, true}) {
          tPrvky vysledek(&plan.Seznam);
          plan.Seznam.NajdiPrvkyVOblasti(x1, y1, x2, y2, false, false, nullptr, castecne, &vysledek);
          std::vector<tObjektTV*> v;
          for (Integer i = 0; i < vysledek.GetCount(); ++i) v.push_back(vysledek.GetItem(i));
          ASSERT_EQ(v, OblastPoJednom(plan.Seznam, x1, y1, x2, y2, castecne)) << krok << " " << castecne;
        }
      }
    }
  }
}

TEST(ProstorovyIndex, MeriJenPrvkyPobliz) {
  tNahodnyPlan plan(7, 0, 0);
  for (Integer i = 0; i < 2000; ++i) {
    tPrvekIndexu* p = plan.Novy();
    // Every element with a box of its vertices.
    p->MaBox = true;
    if (p->Vrcholy.empty()) p->Vrcholy.push_back({0, 0, 0});
    plan.Seznam.Add(p, true);
  }
  Integer index = -1;
  Double d = 0;
  plan.Seznam.NajdiNejblizsi(100, 100, 1, 0, false, false, nullptr, index, d, nullptr);
  PocetMereni = 0;
  plan.Seznam.NajdiNejblizsi(50, 50, 1, 0, false, false, nullptr, index, d, nullptr);
  EXPECT_LT(PocetMereni, 100);
  // A huge limit reaches everything and still finds the nearest.
  Integer ocekavany = -1;
  ASSERT_TRUE(NejblizsiCelymSeznamem(plan.Seznam, 50, 50, 1e12, 0, nullptr, ocekavany));
  ASSERT_TRUE(plan.Seznam.NajdiNejblizsi(50, 50, 1e12, 0, false, false, nullptr, index, d, nullptr));
  EXPECT_EQ(index, ocekavany);
}

// 5,000 elements with boxes, and the index their list keeps built by a first search.
void NaplnSIndexem(tNahodnyPlan& aPlan) {
  for (Integer i = 0; i < 5000; ++i) {
    tPrvekIndexu* p = aPlan.Novy();
    p->MaBox = true;
    aPlan.Seznam.Add(p, true);
  }
  Integer index = -1;
  Double d = 0;
  aPlan.Seznam.NajdiNejblizsi(100, 100, 1, 0, false, false, nullptr, index, d, nullptr);
}

// A search after a few elements changed looks at those, not at every element again.
TEST(ProstorovyIndex, ProveriJenZmenenePrvky) {
  tNahodnyPlan plan(3, 0, 0);
  NaplnSIndexem(plan);
  Integer index = -1;
  Double d = 0;
  tPrvekIndexu* posunuty = plan.Nahodny();
  posunuty->Move(posunuty->X + 500, posunuty->Y);
  posunuty->Changed(chPresun, 0, 0);
  plan.Nahodny()->Select(nullptr, true);
  PocetDotazuNaPolohu = 0;
  ASSERT_TRUE(plan.Seznam.NajdiNejblizsi(posunuty->X, posunuty->Y, 1, 0, false, false, nullptr, index, d, nullptr));
  EXPECT_EQ(plan.Seznam.GetItem(index), posunuty);
  EXPECT_LT(PocetDotazuNaPolohu, 20);
}

// Changes recorded in a batch reach the index when the batch ends, or when the same
// thread searches before; a batch of more changes than the record keeps makes the index
// check everything once. Each search finds what a walk over the list finds.
TEST(ProstorovyIndex, ZmenyVDavceVidiPriHledaniIPoKonci) {
  for (const Integer zmen : {5, 70000}) {
    SCOPED_TRACE(zmen);
    tNahodnyPlan plan(13, 0, 0);
    NaplnSIndexem(plan);
    const uint64_t oznaceni = ZmenyPrvku::PocetOznaceni();
    std::vector<tPrvekIndexu*> posunute;
    const auto najde = [&](tPrvekIndexu* p) {
      Integer index = -1;
      Double d = 0;
      return plan.Seznam.NajdiNejblizsi(p->X, p->Y, 1, 0, false, false, nullptr, index, d, nullptr) &&
             plan.Seznam.GetItem(index) == p;
    };
    {
      const ZmenyPrvku::tDavka davka;
      const ZmenyPrvku::tDavka vnorena;
      for (Integer i = 0; i < zmen; ++i) {
        tPrvekIndexu* p = plan.Nahodny();
        p->Move(p->X + 300, p->Y + 300);
        p->Changed(chPresun, 0, 0);
        if (posunute.size() < 5) posunute.push_back(p);
      }
      plan.Nahodny()->Select(nullptr, true);
      EXPECT_TRUE(najde(posunute.front()));
      posunute.back()->Move(posunute.back()->X + 300, posunute.back()->Y);
      posunute.back()->Changed(chPresun, 0, 0);
    }
    EXPECT_EQ(ZmenyPrvku::PocetOznaceni(), oznaceni + 1);
    for (tPrvekIndexu* p : posunute) EXPECT_TRUE(najde(p));
  }
}

// Everything selected, the vertex under the mouse comes from the index the list already
// keeps: no element's vertices are read again but those near the place.
TEST(ProstorovyIndex, VyberVsehoHledaUchopyVIndexuSeznamu) {
  tNahodnyPlan plan(17, 0, 0);
  NaplnSIndexem(plan);
  tVyber vyber(static_cast<tProjekt*>(nullptr));
  for (tObjektTV* p : plan.Seznam.DejPrvky()) {
    p->Select(nullptr, true);
    vyber.Add(p, false);
  }
  tPrvekIndexu* cil = plan.Nahodny();
  while (cil->Vrcholy.empty()) cil = plan.Nahodny();
  const tBod b = cil->DejAbsBodCary(0, 0);
  Integer index = -1, bod = -1;
  SmallInt cara = -1;
  PocetDotazuNaVrcholy = 0;
  ASSERT_TRUE(vyber.NAJDINEJBLIZSISUB(b.xx, b.yy, 0.01, 0, index, cara, bod, true));
  EXPECT_LT(PocetDotazuNaVrcholy, 500);
  const tBod nalezeny = vyber.GetItem(index)->DejAbsBodCary(cara, bod);
  EXPECT_LT(std::hypot(nalezeny.xx - b.xx, nalezeny.yy - b.yy), 0.1);
}

// Deleting elements, a few or most of them, moves the others in the index: the next
// search measures no element again and still finds what a walk over the list finds.
TEST(ProstorovyIndex, PoSmazaniNemeriPrvkyZnovu) {
  for (const Integer smazat : {3, 3500}) {
    SCOPED_TRACE(smazat);
    tNahodnyPlan plan(9, 0, 0);
    NaplnSIndexem(plan);
    Double d = 0;
    for (Integer i = 0; i < smazat; ++i) {
      tObjektTV* p = plan.Nahodny();
      plan.Seznam.Remove(p);
      delete p;
    }
    // A deleted element's undo puts it back at the end.
    tPrvekIndexu* pridany = plan.Novy();
    plan.Seznam.Add(pridany, true);
    for (Integer krok = 0; krok < 50; ++krok) {
      const Double x = krok == 0 ? pridany->X : plan.Cislo(0, 200), y = krok == 0 ? pridany->Y : plan.Cislo(0, 200);
      Integer ocekavany = -1, nalezeny = -1;
      const Boolean ma = NejblizsiCelymSeznamem(plan.Seznam, x, y, 4, 0, nullptr, ocekavany);
      PocetDotazuNaPolohu = 0;
      ASSERT_EQ(plan.Seznam.NajdiNejblizsi(x, y, 4, 0, false, false, nullptr, nalezeny, d, nullptr), ma) << krok;
      EXPECT_LT(PocetDotazuNaPolohu, 300) << krok;
      ASSERT_EQ(nalezeny, ocekavany) << krok;
    }
  }
}

}  // namespace

namespace {

// A curve of quadratic pieces through random vertices, turned, whose outline the
// search for lines measures.
tKresleniKrivka* NahodnaKrivka(tNahodnyPlan& aPlan) {
  auto* k = new tKresleniKrivka(nullptr);
  k->X = aPlan.PosunX + aPlan.Cislo(0, 200);
  k->Y = aPlan.PosunY + aPlan.Cislo(0, 200);
  k->Uhel = aPlan.Cislo(0, 6.28);
  std::vector<tVrchol> v;
  for (Integer i = aPlan.Cele(2, 7); i > 0; --i)
    v.push_back({aPlan.Cislo(-4, 4), aPlan.Cislo(-4, 4), static_cast<Byte>(aPlan.Cele(0, 1))});
  k->OdstranCary();
  k->VytvorCaru(static_cast<Integer>(v.size()), v.data(), aPlan.Cele(0, 1) ? tcUzavrena : 0);
  return k;
}

}  // namespace

// The vertex and the line under the mouse among the elements of a large selection: the
// same as a walk over the selection finds, after drags that tell the elements only at
// their end, changes only a confirmed operation tells, deletions, and the selection made
// again. A selection in the list's order (everything, a rectangle) is searched through
// the list's index, one in an order of its own through an index of its own.
TEST(ProstorovyIndex, UchopyVyberuJakoProchazeni) {
  for (const Boolean poradiSeznamu : {false, true}) {
    SCOPED_TRACE(poradiSeznamu ? "v pořadí seznamu" : "v pořadí vlastním");
    tNahodnyPlan plan(11, -743210.37, -1045678.91);
    for (Integer i = 0; i < 3000; ++i)
      plan.Seznam.Add(i % 2 ? static_cast<tObjektTV*>(NahodnaKrivka(plan)) : plan.Novy(), true);
    tVyber vyber(static_cast<tProjekt*>(nullptr));
    const auto oznac = [&](tObjektTV* p) {
      if (p->Sel) return;
      p->Select(nullptr, true);
      vyber.Add(p, false);
    };
    // Most of the list, as selecting everything but a locked layer leaves it.
    const auto vyberVetsinu = [&] {
      for (tObjektTV* p : vyber.DejPrvky()) p->Select(nullptr, false);
      vyber.Clear();
      for (Integer i = 0; i < plan.Seznam.GetCount(); ++i)
        if (plan.Cele(0, 9) != 0) oznac(plan.Seznam.GetItem(i));
    };
    if (poradiSeznamu) {
      vyberVetsinu();
    } else {
      for (Integer i = 0; i < plan.Seznam.GetCount(); ++i)
        if (plan.Cele(0, 3) != 0) oznac(plan.Seznam.GetItem((i * 7) % plan.Seznam.GetCount()));
    }
    for (Integer krok = 0; krok < 300; ++krok) {
      const tObjektTV* odznaceny = nullptr;
      switch (krok % 6) {
        case 1: {
          // A drag of the whole selection, told at its end.
          const Double dx = plan.Cislo(-5, 5), dy = plan.Cislo(-5, 5);
          for (tObjektTV* p : vyber.DejPrvky()) p->Move(p->GetX() + dx, p->GetY() + dy);
          for (tObjektTV* p : vyber.DejPrvky()) p->Changed(chPresun, 0, 0);
          break;
        }
        case 2: {
          // A turn of a few of them, and a vertex changed as an operation does it,
          // recorded only when the operation is confirmed.
          tObjektTV* p = vyber.GetItem(plan.Cele(0, vyber.GetCount() - 1));
          p->XXRotate(p->GetX() + 1, p->GetY(), plan.Cislo(-1, 1), false);
          p->Changed(chRotace, 0, 0);
          tObjektTV* q = vyber.GetItem(plan.Cele(0, vyber.GetCount() - 1));
          if (q->DejPocetCar() > 0 && q->DejPocetBodu(0) > 0) {
            tVrchol v = q->DejBodCary(0, 0).v;
            v.xx += plan.Cislo(-20, 20);
            q->ZmenBodCary(0, 0, {}, v);
            ZmenyPrvku::Zaznamenej(q);
          }
          break;
        }
        case 3: {
          tObjektTV* p = vyber.GetItem(plan.Cele(0, vyber.GetCount() - 1));
          p->Select(nullptr, false);
          vyber.Remove(p);
          odznaceny = p;
          if (!poradiSeznamu) oznac(plan.Nahodny());
          break;
        }
        case 4:
          if (poradiSeznamu) {
            // Deleted with its selection, and a new element appended selected (an undo).
            tObjektTV* p = plan.Nahodny();
            vyber.Remove(p);
            plan.Seznam.Remove(p);
            delete p;
            tPrvekIndexu* novy = plan.Novy();
            plan.Seznam.Add(novy, true);
            oznac(novy);
          }
          break;
        case 5:
          // Deselected, the elements move once more before they are selected again.
          if (poradiSeznamu && krok % 12 == 5) {
            const std::vector<tObjektTV*> byly = vyber.DejPrvky();
            vyberVetsinu();
            for (tObjektTV* p : byly) {
              p->Move(p->GetX() + 1, p->GetY());
              p->Changed(chPresun, 0, 0);
            }
          }
          break;
        default: break;
      }
      tPrvky prochazeny(&vyber);
      for (tObjektTV* p : vyber.DejPrvky()) prochazeny.Add(p, false);
      const tObjektTV* cil = vyber.GetItem(plan.Cele(0, vyber.GetCount() - 1));
      Double x = plan.PosunX + plan.Cislo(-20, 220), y = plan.PosunY + plan.Cislo(-20, 220);
      if (krok % 2 == 0 && cil->DejPocetCar() > 0 && cil->DejPocetBodu(0) > 0) {
        const tBod b = cil->DejAbsBodCary(0, 0);
        x = b.xx + plan.Cislo(-0.5, 0.5);
        y = b.yy + plan.Cislo(-0.5, 0.5);
      }
      const Double limit = krok % 3 == 0 ? plan.Cislo(0.01, 1) : plan.Cislo(1, 30);
      Integer i1 = -1, i2 = -1, b1 = -1, b2 = -1;
      SmallInt c1 = -1, c2 = -1;
      ASSERT_EQ(vyber.NAJDINEJBLIZSISUB(x, y, limit, 0, i1, c1, b1, true),
                prochazeny.NAJDINEJBLIZSISUB(x, y, limit, 0, i2, c2, b2, true))
          << krok;
      ASSERT_EQ(std::tie(i1, c1, b1), std::tie(i2, c2, b2)) << krok;
      Double d1 = 0, d2 = 0;
      ASSERT_EQ(vyber.NAJDINEJBLIZSICARU(x, y, limit, 0, i1, d1, c1, b1, false),
                prochazeny.NAJDINEJBLIZSICARU(x, y, limit, 0, i2, d2, c2, b2, false))
          << krok;
      ASSERT_EQ(std::tie(i1, c1, b1, d1), std::tie(i2, c2, b2, d2)) << krok;
      // Picking in the list still sees the moved elements where they are, also one just
      // deselected after it was dragged.
      if (odznaceny) {
        x = odznaceny->GetX() + plan.Cislo(-0.1, 0.1);
        y = odznaceny->GetY();
      }
      if (krok % 4 == 0 || odznaceny) {
        Integer ocekavany = -1, nalezeny = -1;
        Double d = 0;
        const Boolean ma = NejblizsiCelymSeznamem(plan.Seznam, x, y, limit, 0, nullptr, ocekavany);
        ASSERT_EQ(plan.Seznam.NajdiNejblizsi(x, y, limit, 0, false, false, nullptr, nalezeny, d, nullptr), ma) << krok;
        ASSERT_EQ(nalezeny, ocekavany) << krok;
      }
    }
  }
}
