#include "elements/Prichytavani.h"

#include "core/Geometrie.h"
#include "elements/tests/TestovaciPrvek.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

struct tVysledek {
  tPrichytavaniCil Cil = pcNic;
  Double X = 0, Y = 0;  // in the element's own frame
  Double VzdalenostSqr = 0;
};

// An open line (1,0) (5,0) (5,4) (1,4) whose third vertex controls a curve, placed at
// (10, 20) and turned a quarter turn, so the frame change is part of every case.
class Prichytavani : public ::testing::Test {
protected:
  Prichytavani() {
    Prvek.X = 10;
    Prvek.Y = 20;
    Prvek.Uhel = std::numbers::pi / 2;
    Prvek.Vrcholy = {{1, 0, 0}, {5, 0, 0}, {5, 4, 1}, {1, 4, 0}};
  }

  // Snaps the local point (lx, ly) with the tolerance 1.
  tVysledek Prichyt(const tPrichytavani* aNastaveni, Double lx, Double ly) {
    const tBod p = Prvek.DejAbsSouradnice(lx, ly);
    tVysledek v;
    v.VzdalenostSqr = 1;
    Double nx = -99, ny = -99;
    PrichytKPrvku(Prvek, aNastaveni, p.xx, p.yy, nx, ny, v.VzdalenostSqr, v.Cil);
    if (v.Cil == pcNic) {
      EXPECT_EQ(nx, -99);
      EXPECT_EQ(v.VzdalenostSqr, 1);
      return v;
    }
    v.X = nx - Prvek.X;
    v.Y = ny - Prvek.Y;
    OtocBod(v.X, v.Y, -Prvek.Uhel);
    return v;
  }

  tTestovaciPrvek Prvek;
  tPrichytavani Projektove{false};
};

}  // namespace

TEST(PrichytavaniNastaveni, DefaultsStreamAndCopy) {
  const tPrichytavani projekt(false), presun(true);
  EXPECT_TRUE(projekt.PrichytavatVrcholy && projekt.PrichytavatOblouky && projekt.PrichytavatBodyVlozeni &&
              projekt.PrichytavatCaru);
  EXPECT_TRUE(presun.PrichytavatVrcholy && presun.PrichytavatOblouky);
  EXPECT_FALSE(presun.PrichytavatBodyVlozeni || presun.PrichytavatCaru);
  EXPECT_FALSE(PrichytavaniProPresun.PrichytavatBodyVlozeni || PrichytavaniProPresun.PrichytavatCaru);

  TMemoryStream s(std::vector<uint8_t>{1, 0, 1, 0});
  tPrichytavani p(false);
  p.Get(s);
  EXPECT_TRUE(p.PrichytavatVrcholy);
  EXPECT_FALSE(p.PrichytavatOblouky);
  EXPECT_TRUE(p.PrichytavatBodyVlozeni);
  EXPECT_FALSE(p.PrichytavatCaru);
  TMemoryStream t;
  p.Put(t);
  EXPECT_EQ(t.Data(), (std::vector<uint8_t>{1, 0, 1, 0}));

  tPrichytavani q(false);
  q.Assign(&p);
  EXPECT_FALSE(q.PrichytavatCaru);
  q.Assign(nullptr);
  EXPECT_FALSE(q.PrichytavatCaru);

  TMemoryStream kratky(std::vector<uint8_t>{1, 0, 1});
  EXPECT_THROW(p.Get(kratky), EReadError);
}

TEST_F(Prichytavani, VerticesControlVerticesAndEdgesOfTheProjectSettings) {
  struct {
    const char* Popis;
    Double x, y;
    tPrichytavaniCil Cil;
    Double X, Y;
  } const pripady[] = {
      {"near a vertex", 5.2, 0.1, pcVrchol, 5, 0},
      {"near an edge", 3, 0.4, pcCara, 3, 0},
      {"near a control vertex", 4.9, 3.8, pcOblouk, 5, 4},
      // The edges that meet in a control vertex are never snapped to.
      {"beside an edge of the curve", 5.5, 2, pcNic, 0, 0},
      // An open line has no edge back from its last vertex to its first.
      {"beside the missing closing edge", 0.5, 2, pcNic, 0, 0},
      // Vertex at 0.3, edge at 0.25: the edge must be clearly nearer to win.
      {"a corner beats a slightly nearer edge", 1.2236068, 0.5, pcVrchol, 1, 0},
      {"a clearly nearer edge beats the corner", 1.8, 0.5, pcCara, 1.8, 0},
      {"too far from everything", 3, 2, pcNic, 0, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Popis);
    const tVysledek v = Prichyt(&Projektove, p.x, p.y);
    EXPECT_EQ(v.Cil, p.Cil);
    if (p.Cil == pcNic) continue;
    EXPECT_NEAR(v.X, p.X, 1e-9);
    EXPECT_NEAR(v.Y, p.Y, 1e-9);
  }

  // A closed line has the edge from its last vertex back to the first.
  Prvek.TypCary |= tcUzavrena;
  const tVysledek v = Prichyt(&Projektove, 0.5, 2);
  EXPECT_EQ(v.Cil, pcCara);
  EXPECT_NEAR(v.X, 1, 1e-9);
  EXPECT_NEAR(v.Y, 2, 1e-9);
  EXPECT_NEAR(v.VzdalenostSqr, 0.25, 1e-9);  // the distance itself, not 1.5 times it
}

TEST_F(Prichytavani, InsertionPointOnlyWhereTheElementOffersIt) {
  // The position (local origin) is no vertex here.
  EXPECT_EQ(Prichyt(&Projektove, -0.3, 0.1).Cil, pcBodVlozeni);

  // Not for an element without the bit, nor with the settings for dragging.
  Prvek.Parametry = prmEditovatelneCary;
  EXPECT_EQ(Prichyt(&Projektove, -0.3, 0.1).Cil, pcNic);
  Prvek.Parametry = prmBodVlozeni | prmEditovatelneCary;
  EXPECT_EQ(Prichyt(&PrichytavaniProPresun, -0.3, 0.1).Cil, pcNic);
  EXPECT_EQ(Prichyt(&PrichytavaniProPresun, 3, 0.4).Cil, pcNic);
  EXPECT_EQ(Prichyt(&PrichytavaniProPresun, 5.2, 0.1).Cil, pcVrchol);

  // Without vertex lines only the insertion point is offered.
  Prvek.Parametry = prmBodVlozeni;
  EXPECT_EQ(Prichyt(&Projektove, 1.1, 0).Cil, pcNic);
  EXPECT_EQ(Prichyt(&Projektove, 0.5, 0).Cil, pcBodVlozeni);

  // A vertex exactly on the position: the insertion point was found first and stays.
  Prvek.Parametry = prmBodVlozeni | prmEditovatelneCary;
  Prvek.Vrcholy[0] = {0, 0, 0};
  EXPECT_EQ(Prichyt(&Projektove, -0.2, -0.2).Cil, pcBodVlozeni);

  EXPECT_EQ(Prichyt(nullptr, -0.2, -0.2).Cil, pcNic);
}

TEST_F(Prichytavani, AnEarlierNearerResultOfAnotherElementStays) {
  const tBod p = Prvek.DejAbsSouradnice(5.2, 0.1);
  Double nx = 7, ny = 8, d = 0.01;
  tPrichytavaniCil cil = pcVrchol;
  PrichytKPrvku(Prvek, &Projektove, p.xx, p.yy, nx, ny, d, cil);
  EXPECT_EQ(nx, 7);
  EXPECT_EQ(ny, 8);
  EXPECT_EQ(d, 0.01);
}
