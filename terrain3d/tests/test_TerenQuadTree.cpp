/*
 * Tests how a quad tree of triangles splits, merges back and answers overlap queries, and that
 * splitting ends even when it cannot separate the triangles. The fixture puts triangles into the
 * terrain's collection, which takes ownership, and the tree is handed plain pointers to them. Two
 * recursive helpers walk the leaves to see what is stored and how far the tree has grown.
 */
#include "terrain3d/TerenQuadTree.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

// Triangles made directly (no lines needed), their planes prepared as the terrain does.
struct tTrojuhelnikyTestu : tSitTerenuTestu {
  // Vertices are referred to by id, so they must already be in the network. The box and plane are
  // prepared here because the triangle bypasses the usual building from lines.
  tTrojuhelnikTerenu* Troj(tBodTerenu* a, tBodTerenu* b, tBodTerenu* c) {
    auto t = std::make_unique<tTrojuhelnikTerenu>(&Pr);
    t->MakeNew(a->IdPrvku(), b->IdPrvku(), c->IdPrvku());
    t->SetIdPrvku(T->Prvky->DejVolneIdPrvku());
    auto* p = static_cast<tTrojuhelnikTerenu*>(T->Prvky->Pridej(std::move(t)));
    p->PripravObalku();
    p->PripravRovniciRoviny();
    return p;
  }
  // A small triangle with its lower left corner at (x, y).
  tTrojuhelnikTerenu* Maly(Double x, Double y) { return Troj(Bod(x, y), Bod(x + 1, y), Bod(x, y + 1)); }
};

// Collects into a set because a triangle reaching over several quarters can sit in more than one
// leaf.
void SeberListy(const tTerenQuadTree& q, std::set<tTrojuhelnikTerenu*>& aKam) {
  if (q.JeList()) aKam.insert(q.Polozky().begin(), q.Polozky().end());
  else
    for (Integer i = 0; i < 4; ++i) SeberListy(*q.Potomek(i), aKam);
}

Integer PocetListu(const tTerenQuadTree& q) {
  if (q.JeList()) return 1;
  Integer n = 0;
  for (Integer i = 0; i < 4; ++i) n += PocetListu(*q.Potomek(i));
  return n;
}

TEST(TerenQuadTree, JedenactyTrojuhelnikDeliList) {
  tTrojuhelnikyTestu s;
  tTerenQuadTree q;
  // The corners come in falling order here, unlike the other tests; the tree must still cover
  // 0..100.
  q.Init(100, 100, 0, 0);
  std::vector<tTrojuhelnikTerenu*> t;
  // The triangles span x 2..33 and y 2..3, well inside the lower left quarter.
  for (Integer i = 0; i < 11; ++i) t.push_back(s.Maly(2 + 3 * i, 2));
  for (Integer i = 0; i < 10; ++i) q.PridejTrojuhelnik(t[static_cast<size_t>(i)]);
  // A repeat must not count as an eleventh triangle, or the leaf would split here.
  q.PridejTrojuhelnik(t[0]);
  EXPECT_TRUE(q.JeList());
  EXPECT_EQ(q.Polozky().size(), 10u);
  q.PridejTrojuhelnik(t[10]);
  ASSERT_FALSE(q.JeList());
  EXPECT_TRUE(q.Polozky().empty());
  std::set<tTrojuhelnikTerenu*> ulozene;
  SeberListy(q, ulozene);
  EXPECT_EQ(ulozene.size(), 11u);
  EXPECT_TRUE(q.Potomek(0)->Polozky().empty());  // nothing reaches the upper left
  // Removing one leaves ten: the node is a leaf again.
  q.OdeberTrojuhelnik(t[10]);
  EXPECT_TRUE(q.JeList());
  EXPECT_EQ(q.Polozky().size(), 10u);
}

TEST(TerenQuadTree, TrojuhelnikPresStredJeVraceneJednou) {
  tTrojuhelnikyTestu s;
  tTerenQuadTree q;
  q.Init(0, 0, 100, 100);
  for (Integer i = 0; i < 10; ++i) q.PridejTrojuhelnik(s.Maly(5 + 4 * i, 80));
  // Its box 40..60 covers the centre (50, 50), so it reaches all four quarters, yet a query must
  // report it once.
  tTrojuhelnikTerenu* pres = s.Troj(s.Bod(40, 40), s.Bod(60, 40), s.Bod(50, 60));
  q.PridejTrojuhelnik(pres);
  ASSERT_FALSE(q.JeList());
  std::vector<tTrojuhelnikTerenu*> nalezene;
  q.DejKolidujiciTrojuhelniky(pres, nalezene);
  EXPECT_EQ(std::count(nalezene.begin(), nalezene.end(), pres), 1);
  // A triangle outside the root is never stored nor found.
  tTrojuhelnikTerenu* venku = s.Maly(200, 200);
  q.PridejTrojuhelnik(venku);
  nalezene.clear();
  q.DejKolidujiciTrojuhelniky(venku, nalezene);
  EXPECT_TRUE(nalezene.empty());
  // A tree never initialised stores nothing.
  tTerenQuadTree nula;
  nula.PridejTrojuhelnik(pres);
  EXPECT_TRUE(nula.Polozky().empty());
}

TEST(TerenQuadTree, VejirKolemBoduSkonci) {
  tTrojuhelnikyTestu s;
  tTerenQuadTree q;
  q.Init(-10, -10, 10, 10);
  // All twelve triangles share this point, so whichever leaf holds it has more than ten, however
  // small it gets. The split must end by something other than the count.
  tBodTerenu* stred = s.Bod(0.3, 0.7);
  const Integer n = 12;
  std::vector<tBodTerenu*> okraj;
  for (Integer i = 0; i < n; ++i) {
    const Double u = 2 * std::numbers::pi * i / n;
    okraj.push_back(s.Bod(0.3 + 5 * std::cos(u), 0.7 + 5 * std::sin(u)));
  }
  for (Integer i = 0; i < n; ++i) q.PridejTrojuhelnik(s.Troj(stred, okraj[static_cast<size_t>(i)], okraj[static_cast<size_t>((i + 1) % n)]));
  EXPECT_FALSE(q.JeList());
  EXPECT_LT(PocetListu(q), 100000);
}

TEST(TerenQuadTree, TrojuhelnikyNaSobeSkonci) {
  tTrojuhelnikyTestu s;
  tTerenQuadTree q;
  q.Init(-10, -10, 10, 10);
  tBodTerenu *a = s.Bod(0, 0), *b = s.Bod(1, 0), *c = s.Bod(0, 1);
  std::vector<tTrojuhelnikTerenu*> vsechny;
  // Twelve separate triangles on the same three points can never be parted by splitting, and the
  // query must still return each, the asking one included.
  for (Integer i = 0; i < 12; ++i) {
    vsechny.push_back(s.Troj(a, b, c));
    q.PridejTrojuhelnik(vsechny.back());
  }
  std::vector<tTrojuhelnikTerenu*> kolize;
  q.DejKolidujiciTrojuhelniky(vsechny.front(), kolize);
  EXPECT_EQ(kolize.size(), vsechny.size());
  EXPECT_LT(PocetListu(q), 100000);
}

}  // namespace
