// Path and stream ends in a large plan find their partners through the spatial index;
// every link, junction outline and cut area must come out exactly as when every element
// is measured in turn, through any sequence of moves.
#include "elements/Cesta.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"
#include "elements/tests/SeznamPrvkuTestu.h"
#include "platform/Proud.h"
#include "project/Prvky.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The same garden in a project list (searched through its index) and in a list that
// measures every element.
struct tDveZahrady {
  std::mt19937 Nahoda{20261214};
  tPrvky Indexovana{static_cast<tProjekt*>(nullptr)};
  tTestSeznam Prochazena;
  std::vector<std::pair<tObjektTV*, tObjektTV*>> Pary;

  ~tDveZahrady() {
    for (Integer i = 0; i < Indexovana.GetCount(); ++i) delete Indexovana.GetItem(i);
  }

  Double Cislo(Double a, Double b) { return std::uniform_real_distribution<Double>(a, b)(Nahoda); }

  template <class T, class F>
  void Pridej(F aNastav) {
    auto a = std::make_unique<T>(nullptr), b = std::make_unique<T>(nullptr);
    aNastav(*a);
    aNastav(*b);
    T& vPruchodu = Prochazena.Pridej(std::move(b));
    a->SetIdPrvku(vPruchodu.IdPrvku());
    Pary.push_back({a.get(), &vPruchodu});
    Indexovana.Add(a.release(), true);
  }

  // Cells of 10 m, each with a junction, a paved area, a pond and ways around them.
  void Zasad(Integer aBunek) {
    for (Integer i = 0; i < aBunek; ++i) {
      const Double x = (i % 12) * 10.0 + Cislo(-1, 1), y = (i / 12) * 10.0 + Cislo(-1, 1);
      const Double dosahKrizovatky = Cislo(2, 6), dosahPlochy = Cislo(2, 6);
      Pridej<tKrizovatka>([&](tKrizovatka& k) {
        k.X = x;
        k.Y = y;
        k.Dosah = dosahKrizovatky;
      });
      Pridej<tZpevnenaPlocha>([&](tZpevnenaPlocha& p) {
        p.X = x + 5;
        p.Y = y;
        p.Dosah = dosahPlochy;
      });
      Pridej<tJezirko>([&](tJezirko& p) {
        p.X = x;
        p.Y = y + 5;
      });
      for (Integer c = 0; c < 3; ++c) {
        const Double x1 = x + Cislo(-4, 8), y1 = y + Cislo(-4, 8), x2 = x + Cislo(-4, 8), y2 = y + Cislo(-4, 8);
        const Double sirka = Cislo(0.5, 2);
        if (c < 2)
          Pridej<tCesta>([&](tCesta& k) {
            k.DejLomenouCaru(0).Vrcholy = {{x1, y1, 0}, {(x1 + x2) / 2, (y1 + y2) / 2 + 1, 1}, {x2, y2, 0}};
            k.Sirka = sirka;
          });
        else
          Pridej<tPotok>([&](tPotok& k) {
            k.DejLomenouCaru(0).Vrcholy = {{x1, y1, 0}, {x2, y2, 0}};
            k.Sirka = sirka;
          });
      }
    }
  }

  static std::vector<uint8_t> Zaznam(const tObjektTV& p) {
    TMemoryStream s;
    p.Put(s);
    return s.Data();
  }
};

TEST(NapojeniVelkeZahrady, TheIndexedSearchLinksExactlyAsMeasuringEveryElement) {
  tDveZahrady z;
  z.Zasad(60);
  ASSERT_GT(z.Indexovana.GetCount(), 300);
  for (const auto& [a, b] : z.Pary) {
    a->Changed(chPresunBodu, 0, 0);
    b->Changed(chPresunBodu, 0, 0);
  }
  Integer spojenych = 0;
  for (Integer krok = 0; krok < 600; ++krok) {
    const size_t i = std::uniform_int_distribution<size_t>(0, z.Pary.size() - 1)(z.Nahoda);
    auto [a, b] = z.Pary[i];
    const Double dx = z.Cislo(-3, 3), dy = z.Cislo(-3, 3);
    if (auto* ka = dynamic_cast<tKomunikace0*>(a)) {
      // One end of a way moves.
      auto* kb = static_cast<tKomunikace0*>(b);
      const size_t v = krok % 2 ? 0 : ka->DejLomenouCaru(0).Vrcholy.size() - 1;
      for (tKomunikace0* k : {ka, kb}) {
        k->DejLomenouCaru(0).Vrcholy[v].xx += dx;
        k->DejLomenouCaru(0).Vrcholy[v].yy += dy;
        k->Changed(chPresunBodu, 0, 0);
      }
    } else {
      // A partner moves and collects what is free in its reach.
      for (tObjektTV* p : {a, b}) {
        auto* l = static_cast<tLomenice*>(p);
        l->X += dx;
        l->Y += dy;
        l->Changed(chPresun, dx, dy);
      }
    }
    if (krok % 50 == 0 || krok == 599)
      for (const auto& [pa, pb] : z.Pary) {
        auto za = tDveZahrady::Zaznam(*pa), zb = tDveZahrady::Zaznam(*pb);
        size_t o = 0;
        while (o < za.size() && o < zb.size() && za[o] == zb[o]) ++o;
        ASSERT_EQ(za, zb) << krok << " id " << pa->IdPrvku() << " offset " << o;
      }
  }
  for (const auto& [a, b] : z.Pary)
    if (auto* k = dynamic_cast<tKomunikace0*>(a)) spojenych += (k->kr[0] != 0) + (k->kr[1] != 0);
  // Enough ends joined for the comparison to mean something.
  EXPECT_GT(spojenych, 100);
}

}  // namespace
