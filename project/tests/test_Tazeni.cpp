#include "project/Tazeni.h"

#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/Projekt.h"
#include "project/Vyber.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Double Pi = std::numbers::pi;

class tTestoveOkno : public iOknoTazeni {
public:
  tProjekt Projekt_;
  tPlatno Platno_;
  Boolean Rastr = false;
  Double RastrStupne = 0;
  std::vector<tCastiObrazu> Prekresleni;
  Integer Dokonceno = 0;

  tProjekt* Projekt() override { return &Projekt_; }
  tPlatno& Platno() override { return Platno_; }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override { Prekresleni.push_back(aOdCasti); }
  Boolean RastrJeZapnuty() override { return Rastr; }
  Double OtoceniRastruStupne() override { return RastrStupne; }
  void DokonciOperaci(tCastiObrazu) override { ++Dokonceno; }
};

class Tazeni : public ::testing::Test {
protected:
  Tazeni() {
    Okno.Projekt_.Vyber->Add(&Prvek, false);
    Tah.Zdroj = Tah.Cil = &Okno;
  }
  ~Tazeni() override {
    Okno.Projekt_.Vyber->Clear();
    Konfigurace().OrtoZohlednitOtoceniRastru = false;
  }

  tTestoveOkno Okno;
  tTestovaciPrvek Prvek;
  tTazeni Tah;
};

// The cursor point that DejUhelOtoceni turns into aStupne about the origin.
tBod SmerProUhel(Double aStupne) {
  const Double a = aStupne * Pi / 180;
  return {-std::sin(a), std::cos(a)};
}

}  // namespace

TEST_F(Tazeni, ShiftRotationSnapsInFifteenDegreeStepsFromTheRaster) {
  Konfigurace().OrtoZohlednitOtoceniRastru = true;
  Okno.Rastr = true;
  Okno.RastrStupne = 10;
  struct {
    Double Kurzor, Uhel;
  } const pripady[] = {{12, 10}, {20, 25}, {36, 40}, {-7, -5}, {100, 100}};
  for (const auto& p : pripady) {
    Prvek.Uhel = 0;
    Tah.OtaceniZacalo(0, 0, 0);
    const tBod k = SmerProUhel(p.Kurzor);
    Tah.OtaceniProbiha(k.xx, k.yy, Qt::ShiftModifier);
    EXPECT_NEAR(std::remainder(Prvek.Uhel - p.Uhel * Pi / 180, 2 * Pi), 0, 1e-9) << p.Kurzor;
    EXPECT_NEAR(Tah.LastU(), p.Uhel * Pi / 180, 1e-9);
  }

  // The raster's rotation counts only while the raster is on.
  Okno.Rastr = false;
  Prvek.Uhel = 0;
  Tah.OtaceniZacalo(0, 0, 0);
  const tBod k = SmerProUhel(12);
  Tah.OtaceniProbiha(k.xx, k.yy, Qt::ShiftModifier);
  EXPECT_NEAR(Prvek.Uhel, 15 * Pi / 180, 1e-9);
}

TEST_F(Tazeni, OneElementTurnsToFaceTheCursor) {
  Tah.OtaceniZacalo(0, 0, 0);
  Tah.OtaceniProbiha(5, 0, {});
  // Its local +y axis points at the cursor on the right.
  EXPECT_NEAR(Prvek.Uhel, 3 * Pi / 2, 1e-12);
  EXPECT_EQ(Okno.Prekresleni, std::vector<tCastiObrazu>{coPrvkyVybrane});
  Tah.OtaceniProbiha(5, 0, {});
  EXPECT_EQ(Okno.Prekresleni.size(), 1u);
  Tah.OtaceniDokonceno();
  EXPECT_EQ(Okno.Dokonceno, 1);
  EXPECT_EQ(tTazeni::DejUhelOtoceni(0.0000005, -0.0000001), 0);
}

TEST_F(Tazeni, MovingTheSelectionFollowsTheStepsAndIgnoresNoMove) {
  Prvek.X = 1;
  Prvek.Y = 1;
  Tah.PresunZacal(10, 10);
  Tah.PresunProbiha(12, 13);
  Tah.PresunProbiha(13, 13);
  EXPECT_EQ(Prvek.X, 4);
  EXPECT_EQ(Prvek.Y, 4);
  // Back at the last point exactly: nothing changes and nothing is redrawn.
  Tah.PresunProbiha(13, 13);
  EXPECT_EQ(Okno.Prekresleni.size(), 2u);
  EXPECT_EQ(Prvek.X, 4);
  Tah.PresunDokoncen();
  EXPECT_EQ(Okno.Dokonceno, 1);
}

TEST_F(Tazeni, DraggedVertexSnapsToItsNeighboursDirections) {
  Okno.Platno_.fKX = 10;  // 15 pixels are 1.5 units
  Prvek.Vrcholy = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  struct {
    Integer Bod;
    Double x, y, UhelRastru;
    Double X, Y;
  } const pripady[] = {
      // The first vertex of an open line has only the next one: x or y lines up with it.
      {0, 3, 1, 0, 3, 0},
      {0, 9, 8, 0, 10, 8},
      // Between two neighbours near the corner they span, onto the corner.
      {1, 9, 1, 0, 10, 0},
      {1, 1, 9, 0, 0, 10},
      // Away from the corners: along the neighbour it is nearly in line with.
      {1, 5, 0.5, 0, 5, 0},
      // In a raster turned a quarter turn the same rules hold in its frame.
      {0, 3, 1, Pi / 2, 3, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Bod * 100 + p.x);
    Tah.PresunBoduZacal(&Prvek, 0, p.Bod, p.x, p.y);
    Double x = p.x, y = p.y;
    Tah.BOD_ORTO(x, y, p.UhelRastru);
    EXPECT_NEAR(x, p.X, 1e-9);
    EXPECT_NEAR(y, p.Y, 1e-9);
  }

  // The drag writes the local point back into the vertex.
  Prvek.X = 100;
  Tah.PresunBoduZacal(&Prvek, 0, 2, 110, 10);
  Tah.PresunBoduProbiha(107, 4, {});
  EXPECT_EQ(Prvek.Vrcholy[2], (tVrchol{7, 4, 0}));
  EXPECT_EQ(Tah.PrvekBod_old, (tVrchol{10, 10, 0}));
  Tah.PresunBoduDokoncen();
  EXPECT_EQ(Okno.Dokonceno, 1);
}
