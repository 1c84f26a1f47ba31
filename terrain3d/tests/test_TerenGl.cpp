// The terrain in 3D, read back through GL feedback: what is drawn where, at which height.
#include "terrain3d/tests/SitTerenuTestu.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "project/Projekt.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/KontextGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/tests/ZpetnaVazbaGl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using tVrcholGl = tVrcholZpetneVazby;
using tPolygon = tPolygonZpetneVazby;

std::vector<tPolygon> Polygony(const std::function<void()>& aKresleni) { return PolygonyZpetneVazby(aKresleni); }
double Plocha(const std::vector<tPolygon>& aPolygony) { return PlochaZpetneVazby(aPolygony); }

class TerenGl : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running, so no test draws without a ready
  // context.
  void SetUp() override {
    Gl = std::make_unique<tObjektOpengl>(64, 64);
    ASSERT_TRUE(Gl->Pripraveno());
  }
  std::unique_ptr<tObjektOpengl> Gl;
};

// Heights stay 0 because the outline only says where to cut; the expected heights come from the
// terrain's planes.
tmglDynAxyz_D Obrys(const std::vector<tBod>& aPlan) {
  tmglDynAxyz_D o;
  for (const tBod& b : aPlan) o.PridejXYZ(b.xx, b.yy, 0);
  return o;
}

TEST_F(TerenGl, AnAreaOverATriangleIsCutToItLessItsHolesAndLiesOnItsPlane) {
  // On the plane z = x + 2y.
  std::array<tBod3D, 3> trojuhelnik{};
  trojuhelnik[1].x = 1, trojuhelnik[1].z = 1;
  trojuhelnik[2].y = 1, trojuhelnik[2].z = 2;
  const std::vector<tBod> ctverec{{-1, -1}, {-1, 2}, {2, 2}, {2, -1}};  // clockwise, y up
  const std::vector<tBod> opacne(ctverec.rbegin(), ctverec.rend());
  // The corner (0.5, 0.5) just reaches the slanted side x + y = 1, so the whole hole lies in the
  // triangle and takes its full 0.25 from 0.5.
  const std::vector<tBod> dira{{0, 0}, {0, 0.5}, {0.5, 0.5}, {0.5, 0}};
  const std::vector<tBod> diraOpacne(dira.rbegin(), dira.rend());
  const struct {
    const char* Nazev;
    std::vector<tBod> Plocha;
    std::vector<std::vector<tBod>> Diry;
    double Vysledek;
  } pripady[] = {
      {"the whole triangle", ctverec, {}, 0.5},
      {"an outline the other way round", opacne, {}, 0.5},
      {"a hole", ctverec, {dira}, 0.5 - 0.25},
      {"a hole wound like the outline", ctverec, {diraOpacne}, 0.5 - 0.25},
      {"an area beside the triangle", {{3, 3}, {3, 3.5}, {3.5, 3.5}, {3.5, 3}}, {}, 0},
  };
  tPlatno kde;
  for (const auto& p : pripady) {
    const tmglDynAxyz_D obrys = Obrys(p.Plocha);
    std::vector<tmglDynAxyz_D> diry;
    for (const auto& d : p.Diry) diry.push_back(Obrys(d));
    std::vector<const tmglDynAxyz_D*> ukazatele;
    // Pointers are collected only once the vector of holes is complete, since growing it could
    // move its elements and leave them dangling.
    for (const auto& d : diry) ukazatele.push_back(&d);
    const auto polygony = Polygony([&] {
      KresliTrojuhelnikPlochy_GL(kde, obrys, {0, 1, 0}, trojuhelnik, 0.25, ukazatele);
    });
    EXPECT_NEAR(Plocha(polygony), p.Vysledek, 1e-3) << p.Nazev;
    // In GL coordinates the height is y and the plan's y is -z, so the plane x + 2y becomes x + 2
    // * -z, plus the 0.25 lift passed to the call.
    for (const tPolygon& pol : polygony)
      for (const tVrcholGl& v : pol) EXPECT_NEAR(v.vyska, v.x + 2 * -v.z + 0.25, 1e-3) << p.Nazev;
  }
  std::array<tBod3D, 3> naHrane = trojuhelnik;
  // The third vertex moves to (2, 0), in line with (0, 0) and (1, 0) in the plan. With no plan
  // area the triangle has nothing to fill.
  naHrane[2].x = 2, naHrane[2].y = 0;
  EXPECT_TRUE(Polygony([&] {
                KresliTrojuhelnikPlochy_GL(kde, Obrys(ctverec), {0, 1, 0}, naHrane, 0, {});
              }).empty())
      << "a triangle standing on edge";
}

// A square of two triangles folded along its diagonal (0,0)-(2,2): the lower right half
// flat at 0, the upper left rising to 1 at (0,2).
struct tZlomenyCtverec : tSitTerenuTestu {
  tBodTerenu *A, *B, *C, *D;
  tUseckaTerenu* Uhlopricka;
  tZlomenyCtverec() {
    A = Bod(0, 0), B = Bod(2, 0), C = Bod(2, 2), D = Bod(0, 2, 1);
    Spoj(A, B), Spoj(B, C), Spoj(C, D), Spoj(D, A);
    // The four sides alone enclose no triangle; this diagonal closes both. It must therefore come
    // before the neighbours are computed and the triangles sorted.
    Uhlopricka = Spoj(A, C);
    T->ZjistiMeze();
    T->SpocitejSousedy();
    T->SeradTrojuhelniky();
  }
};

TEST_F(TerenGl, TwoTrianglesShowFourBoundaryWallsAndADrapedAreaFollowsBothPlanes) {
  tZlomenyCtverec s;
  ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 2u);
  tPlatno kde;
  kde.AktTeren = s.T;
  kde.Co = tZobrazitCasti{zc3D};
  // Two surfaces 2 cm below the terrain, and four walls (two triangles each, upright, so
  // of no plan area) from the lowest height up to the boundary; the shared diagonal has none.
  const auto rozdel = [&](std::vector<tPolygon>& aPovrchy, std::vector<tPolygon>& aSteny) {
    for (const tPolygon& p : Polygony([&] { s.T->Zobraz_GL(kde); }))
      (Plocha({p}) > 1e-6 ? aPovrchy : aSteny).push_back(p);
  };
  std::vector<tPolygon> povrchy, steny;
  rozdel(povrchy, steny);
  EXPECT_EQ(povrchy.size(), 2u);
  EXPECT_NEAR(Plocha(povrchy), 4, 1e-3);
  // The upper left plane through (0,0,0), (2,2,0) and (0,2,1) is z = (y - x) / 2, with y = -v.z;
  // the other half is 0. Both are drawn 0.02 lower.
  for (const tPolygon& p : povrchy)
    for (const tVrcholGl& v : p) EXPECT_NEAR(v.vyska, -v.z > v.x ? (-v.z - v.x) / 2 - 0.02 : -0.02, 1e-3);
  EXPECT_EQ(steny.size(), 8u);
  // A-B and B-C now have both ends at the lowest height and lose their walls. C-D and D-A still
  // touch D at 1 and keep two triangles each, 4 in all.
  s.T->MinZ = 0;
  povrchy.clear(), steny.clear();
  rozdel(povrchy, steny);
  EXPECT_EQ(steny.size(), 4u) << "no wall where both ends lie at the lowest height";

  // A strip across the fold lies on each triangle's own plane, 5 cm up.
  const tmglDynAxyz_D pas = Obrys({{0.5, 0.2}, {0.5, 1.8}, {1.5, 1.8}, {1.5, 0.2}});
  const auto drapovane = Polygony([&] { EXPECT_TRUE(PolozPlochuNaTeren(kde, pas, 0.05)); });
  EXPECT_NEAR(Plocha(drapovane), 1.6, 1e-3);
  bool nahore = false, dole = false;
  for (const tPolygon& p : drapovane)
    for (const tVrcholGl& v : p) {
      const double y = -v.z;
      // Vertices on the fold count as the lower side within the tolerance; both planes give 0
      // there, so the choice does not change the expected height.
      EXPECT_NEAR(v.vyska, (y > v.x + 1e-6 ? (y - v.x) / 2 : 0) + 0.05, 1e-3) << v.x << "," << y;
      (y > v.x + 1e-6 ? nahore : dole) = true;
    }
  EXPECT_TRUE(nahore && dole) << "cut at the fold";
}

// The square again as a new model folded along its other diagonal, its corner raised to 3
// m: with cut and fill on, the four wedges against the first model (2 cm below the new
// heights) stand in for the two surfaces.
TEST_F(TerenGl, CutAndFillReplacesTheSurface) {
  tZlomenyCtverec s;
  tSitTerenuProjektu novy(s.Pr);
  tBodTerenu *A = novy.Bod(0, 0), *B = novy.Bod(2, 0), *C = novy.Bod(2, 2), *D = novy.Bod(0, 2, 3);
  novy.Spoj(A, B), novy.Spoj(B, C), novy.Spoj(C, D), novy.Spoj(D, A), novy.Spoj(B, D);
  novy.T->ZjistiMeze();
  novy.T->SpocitejSousedy();
  novy.T->SeradTrojuhelniky();
  novy.T->Zobrazit3D.ZobrazitMrizku = false;
  tPlatno kde;
  kde.AktTeren = novy.T;
  kde.Projekt = &s.Pr;
  kde.Co = tZobrazitCasti{zc3D};
  // Drops the upright walls by their plan area, so the counts before and after the switch cover
  // only what lies over the plan.
  const auto plochy = [&] {
    std::vector<tPolygon> v;
    for (const tPolygon& p : Polygony([&] { novy.T->Zobraz_GL(kde); }))
      if (Plocha({p}) > 1e-6) v.push_back(p);
    return v;
  };
  EXPECT_EQ(plochy().size(), 2u);
  novy.T->Zobrazit3D.ZobrazitVykopy = true;
  const std::vector<tPolygon> kliny = plochy();
  EXPECT_EQ(kliny.size(), 4u);
  EXPECT_NEAR(Plocha(kliny), 4, 1e-3);
  for (const tPolygon& p : kliny)
    for (const tVrcholGl& v : p) {
      const double y = -v.z;
      // The new fold is x + y = 2. Triangle A, B, D gives z = 1.5y and B, C, D gives 1.5(2 - x);
      // both reach 3 at (0, 2) and agree along the fold.
      EXPECT_NEAR(v.vyska, (v.x + y <= 2 ? 1.5 * y : 1.5 * (2 - v.x)) - 0.02, 1e-3) << v.x << "," << y;
    }
}

TEST_F(TerenGl, ShadingIsSmoothedOnlyAcrossSoftLines) {
  tZlomenyCtverec s;
  // The two points lie on opposite sides of the diagonal: t is the flat lower right triangle, u
  // the tilted upper left one.
  tTrojuhelnikTerenu* t = s.T->VeKteremTrojuhelnikuLezi(1.5, 0.5, false);
  tTrojuhelnikTerenu* u = s.T->VeKteremTrojuhelnikuLezi(0.5, 1.5, false);
  ASSERT_TRUE(t && u && t != u);
  const auto normaly = [&](tTrojuhelnikTerenu* x) {
    std::array<TVector3f, 3> n;
    for (Integer i = 0; i < 3; ++i) n[size_t(i)] = x->VyhlazenaNormala(i);
    return n;
  };
  // The flat triangle's own normal points straight up with y = 1, so blending in the tilted
  // neighbour can only lower y.
  const TVector3f vlastni = t->Normala();
  for (const TVector3f& n : normaly(t)) EXPECT_NEAR(n.y, vlastni.y, 1e-6) << "a sharp fold keeps flat shading";

  s.Uhlopricka->Vyhladit = true;
  for (Integer i = 0; i < 3; ++i) {
    const Integer bod = t->Body[size_t(i)];
    const TVector3f n = t->VyhlazenaNormala(i);
    // Only A and C, the ends of the softened line, may mix normals. The remaining vertex B touches
    // just this triangle and must stay unchanged.
    const bool naUhlopricce = bod == s.A->IdPrvku() || bod == s.C->IdPrvku();
    if (naUhlopricce) {
      EXPECT_LT(n.y, vlastni.y - 1e-3) << "vertex " << bod << " mixes both triangles";
      // A mean of two unit normals in different directions is shorter than 1, so the result has to
      // be rescaled.
      EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-5);
    } else {
      EXPECT_NEAR(n.y, vlastni.y, 1e-6) << "vertex " << bod << " keeps its own";
    }
  }
}

}  // namespace
