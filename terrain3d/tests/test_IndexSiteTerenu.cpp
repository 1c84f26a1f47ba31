#include "core/Nahoda.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The grid must give the answers of the walks over the whole list, for every kind of
// question, also after the network has grown.
TEST(IndexSiteTerenu, OdpovidaProchazeniCelehoSeznamu) {
  tSitTerenuTestu s;
  tGeneratorNahody nahoda(3);
  // A jittered lattice, every tenth point auxiliary, triangulated a half at a time.
  constexpr Integer Sloupcu = 15, Radku = 10;
  std::vector<tBodTerenu*> body;
  for (Integer j = 0; j < Radku; ++j)
    for (Integer i = 0; i < Sloupcu; ++i)
      body.push_back(s.Bod(i * 3 + nahoda.Random(), j * 2 + nahoda.Random(), 0, (i + j) % 10 == 0));
  const auto bod = [&](Integer i, Integer j) { return body[static_cast<size_t>(j * Sloupcu + i)]; };
  const auto spoj = [&](tBodTerenu* a, tBodTerenu* b) {
    if (a->DEJIDUSECKY(b->IdPrvku()) < 0) s.Spoj(a, b);
  };
  const auto trojuhelniky = [&](Integer aOd, Integer aDo) {
    for (Integer j = aOd; j < aDo; ++j)
      for (Integer i = 0; i + 1 < Sloupcu; ++i) {
        spoj(bod(i, j), bod(i + 1, j));
        spoj(bod(i, j), bod(i, j + 1));
        spoj(bod(i + 1, j), bod(i + 1, j + 1));
        spoj(bod(i, j + 1), bod(i + 1, j + 1));
        spoj(bod(i, j), bod(i + 1, j + 1));
      }
  };
  trojuhelniky(0, Radku / 2);
  tIndexSiteTerenu index(*s.T);
  const auto porovnej = [&] {
    for (Integer i = 0; i < 3000; ++i) {
      // Segments of every length, some reaching outside the points.
      const Double x1 = nahoda.Random() * 60 - 15, y1 = nahoda.Random() * 40 - 10;
      const Double d = i % 3 == 0 ? 30 : 4;
      const Double x2 = x1 + (nahoda.Random() - 0.5) * d, y2 = y1 + (nahoda.Random() - 0.5) * d;
      const tBodTerenu* krome = i % 4 == 0 ? body[static_cast<size_t>(i) % body.size()] : nullptr;
      ASSERT_EQ(s.T->CaraKriziUsecku(x1, y1, x2, y2, krome) != nullptr,
                index.CaraKriziUsecku(x1, y1, x2, y2, krome) != nullptr)
          << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2;
      const auto nahodny = [&]() -> const tBodTerenu& {
        return *body[static_cast<size_t>(nahoda.Random(static_cast<int32_t>(body.size())))];
      };
      const tBodTerenu &A = nahodny(), &B = nahodny(), &C = nahodny();
      ASSERT_EQ(s.T->NejakyBodVTrojuhelniku(A, B, C), index.NejakyBodVTrojuhelniku(A, B, C));
    }
    for (const tUseckaTerenu* u : s.Prvky<tUseckaTerenu>()) {
      ASSERT_EQ(s.T->TrojuhelnikySUseckou(u->b1, u->b2), index.TrojuhelnikySUseckou(u->b1, u->b2));
      ASSERT_EQ(u->Bod1()->DEJIDUSECKY(u->b2), index.IdUsecky(u->b2, u->b1));
    }
    for (const tTrojuhelnikTerenu* t : s.Prvky<tTrojuhelnikTerenu>())
      ASSERT_EQ(s.T->NajdiTrojuhelnik(t->Body[2], t->Body[0], t->Body[1]),
                index.NajdiTrojuhelnik(t->Body[2], t->Body[0], t->Body[1]));
    EXPECT_EQ(index.IdUsecky(body[0]->IdPrvku(), body[0]->IdPrvku()), -1);
  };
  ASSERT_GT(s.Prvky<tTrojuhelnikTerenu>().size(), 100u);
  porovnej();
  // Lines and triangles added since: the index catches up.
  trojuhelniky(Radku / 2 - 1, Radku - 1);
  index.Dohon();
  porovnej();
  // A line taken away: filed afresh.
  const auto pryc = s.T->Prvky->Vyjmi(s.Prvky<tUseckaTerenu>().front());
  index.Dohon();
  porovnej();
}

// Rings of cells around a place, as the joining gathers points by distance: every regular
// point comes in exactly one ring, never nearer than the ring promises, and only the
// cells touching the circles are left out; also for places outside the grid and for
// points added beyond it after the grid was laid.
TEST(IndexSiteTerenu, PrstenceBunek) {
  tSitTerenuTestu s;
  tGeneratorNahody nahoda(11);
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < 400; ++i)
    body.push_back(s.Bod(nahoda.Random() * 40, nahoda.Random() * 25, 0, i % 9 == 0));
  tIndexSiteTerenu index(*s.T);
  body.push_back(s.Bod(-30, 60));
  body.push_back(s.Bod(90, -5));
  index.Dohon();
  const Double bunka = index.VelikostBunky();
  struct tMisto {
    Double x, y;
    std::vector<tIndexSiteTerenu::tKruh> Kruhy;
  };
  const tMisto mista[] = {
      {20, 12, {{20, 12, 1e9}}},
      {0, 0, {{0, 0, 1e9}}},
      {-50, 80, {{-50, 80, 1e9}}},
      {31.7, 4.2, {{35, 8, 6}, {28, 1, 3}}},
  };
  for (const tMisto& m : mista) {
    std::map<const tBodTerenu*, Integer> prstenec;
    for (Integer k = 0; index.ProBodyVPrstenci(m.x, m.y, k, m.Kruhy, [&](const tIndexSiteTerenu::tBodVBunce& b) {
           EXPECT_TRUE(prstenec.emplace(b.Bod, k).second) << "twice: " << b.X << ' ' << b.Y;
           EXPECT_EQ(b.X, b.Bod->X);
           EXPECT_GT(std::hypot(b.X - m.x, b.Y - m.y), (k - 1) * bunka - 1e-9) << k;
         });
         ++k)
      ASSERT_LT(k, 100000);
    for (const tBodTerenu* b : body) {
      const bool vKruhu = std::any_of(m.Kruhy.begin(), m.Kruhy.end(), [&](const tIndexSiteTerenu::tKruh& c) {
        return std::hypot(b->X - c.x, b->Y - c.y) <= c.Polomer;
      });
      if (b->Pomocny)
        EXPECT_FALSE(prstenec.contains(b));
      else if (vKruhu)
        EXPECT_TRUE(prstenec.contains(b)) << b->X << ' ' << b->Y << " from " << m.x << ' ' << m.y;
    }
  }
}

}  // namespace
