#include "canvas/Slunce.h"
#include "core/PolohaSlunce.h"
#include "elements/Vykres.h"
#include "project/tests/ProjektTestu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(PolohaSlunce, VyskaAUhelPodleCasu) {
  Double vyska = 0, uhel = 0;
  SpoctiPolohuSlunce(50, 22, 3, 720, vyska, uhel);
  EXPECT_NEAR(vyska, 40 * std::numbers::pi / 180, 1e-9);
  EXPECT_NEAR(uhel, 0, 1e-9);
  Double dopoledne = 0, odpoledne = 0;
  SpoctiPolohuSlunce(50, 10, 5, 600, vyska, dopoledne);
  SpoctiPolohuSlunce(50, 10, 5, 840, vyska, odpoledne);
  EXPECT_GT(dopoledne, 0);
  EXPECT_NEAR(odpoledne, -dopoledne, 1e-12);
}

TEST(PolohaSlunce, PosunHodinProtiSlunecnimuCasu) {
  const struct {
    SmallInt Rezim;
    Double Delka;
    SmallInt LetniCas, Den, Mesic;
    Double Posun;
  } pripady[] = {
      {1, 15, 1, 6, 2, 13.5}, {2, 14.4, 1, 6, 2, 11.1}, {1, 15, 1, 15, 2, 14},  {1, 15, 0, 1, 7, 64},
      {0, 15, 0, 1, 7, 60},   {0, 15, 1, 1, 7, 0},      {0, 15, 2, 1, 1, 60}, {1, 15, 1, 31, 12, 3},
  };
  for (const auto& p : pripady)
    EXPECT_NEAR(PosunSlunecnihoCasu(p.Rezim, p.Delka, p.LetniCas, p.Den, p.Mesic), p.Posun, 1e-9)
        << p.Rezim << " " << p.Den << "." << p.Mesic;
}

namespace {

class AnimaceStinu : public ::testing::Test {
protected:
  void SetUp() override {
    p.Stiny.Akt = true;
    p.Stiny.Cas = {12, 0};
    p.Stiny.AnimaceKrok = 30;
    p.Stiny.AnimaceCekani = 2;
    p.Vykres->AktDen = 21;
    p.Vykres->AktMesic = 6;
    p.AnimaceStinuAktivni = true;
    p.AnimaceStinuMinulyKrok = QDateTime::currentDateTime().addSecs(-3);
  }
  tTestHlavniOkno hlavni;
  tProjekt p;
  QStringList zaznam;
};

}  // namespace

TEST_F(AnimaceStinu, BezProstorovehoOknaSeZastavi) {
  tTestOknoProjektu pudorys(p, nullptr, toPudorys, zaznam, QStringLiteral("p"));
  p.AnimaceStinuDalsiKrok();
  EXPECT_FALSE(p.AnimaceStinuAktivni);
  EXPECT_EQ(Word{p.Stiny.Cas.Hodiny}, 12);
  EXPECT_EQ(hlavni.Casy, QStringList{QStringLiteral("12:00")});
}

// Steps come no sooner than the pause allows; the one past sunset is the last.
TEST_F(AnimaceStinu, KrokPoPrestavceAzDoZapaduSlunce) {
  tTestOknoProjektu axon(p, nullptr, toAxonometrie, zaznam, QStringLiteral("a"));
  p.AnimaceStinuDalsiKrok();
  EXPECT_EQ(hlavni.Casy, QStringList{QStringLiteral("12:30")});
  p.AnimaceStinuDalsiKrok();
  EXPECT_EQ(hlavni.Casy.size(), 1) << "the pause of two seconds is not over";
  p.Stiny.Cas = {21, 0};
  p.AnimaceStinuMinulyKrok = QDateTime::currentDateTime().addSecs(-2);
  p.AnimaceStinuDalsiKrok();
  EXPECT_EQ(hlavni.Casy.last(), QStringLiteral("21:30"));
  EXPECT_FALSE(p.AnimaceStinuAktivni);
  p.Stiny.AnimaceKrok = 0;
  p.AnimaceStinuAktivni = true;
  p.AnimaceStinuDalsiKrok();
  EXPECT_FALSE(p.AnimaceStinuAktivni);
}

TEST(PolohaSlunce, SlunceProjektuVPoledneLetnihoSlunovratu) {
  tProjekt p;
  p.Stiny.Akt = true;
  p.Stiny.CasovySystem = 0;
  p.Stiny.LetniCas = 1;
  p.Stiny.Cas = {12, 0};
  p.Vykres->AktDen = 21;
  p.Vykres->AktMesic = 6;
  tSlunce s;
  p.PrepocitejPolohuSlunce(s);
  EXPECT_TRUE(s.ZobrazitStiny);
  EXPECT_NEAR(s.SluncePos[0], 0, 1e-3);
  EXPECT_GT(s.SluncePos[1], 0);
  EXPECT_GT(s.SluncePos[2], 0);
  p.Stiny.Akt = false;
  p.PrepocitejPolohuSlunce(s);
  EXPECT_FALSE(s.ZobrazitStiny);
  EXPECT_EQ(s.SluncePos[0], -100);
}
