#include "elements/RustDrevin.h"

#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "elements/Vykres.h"
#include "project/Projekt.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// 10 m tall and 5 m wide at 25 years, the default growth curve.
tDrevina Strom() {
  tDrevina d = PrazdnaDrevina();
  d.Cha.Vek = 25;
  d.Cha.Vyska = 1000;
  d.Cha.Sirka = 500;
  VychoziRustovaKrivka(d.Cha.Rust);
  return d;
}

struct tRozmery {
  Single Vyska, Sirka;
};

tRozmery Rozmery(const tDrevina& d, Integer aVek, Integer aVyska, Integer aSirka, Integer aOmezeni = 0,
                 Integer aKoeficient = 100, const tProjekt* aProjekt = nullptr) {
  tRozmery r{};
  const Single vysledek = SpoctiRozmery(d, aVek, aVyska, aSirka, aOmezeni, aKoeficient, aProjekt, r.Vyska, r.Sirka);
  EXPECT_EQ(vysledek, r.Sirka);
  return r;
}

}  // namespace

TEST(RustDrevin, SizeAtAgeAlongTheCurve) {
  const tDrevina d = Strom();
  struct {
    Integer Vek, Tisiciny;
  } const pripady[] = {
      {-3, 0}, {0, 0}, {1, 105}, {2, 210}, {3, 310}, {11, 910}, {13, 970}, {24, 1000}, {25, 1000}, {90, 1000},
  };
  for (const auto& p : pripady) EXPECT_EQ(DejVyskuVeVeku(d, p.Vek, true, nullptr), p.Tisiciny) << p.Vek;

  // Repeated ages (Vek 12 gives 2, 4, 6, 8, 10, 10, 10, 11, 11, 12).
  tDrevina mlady = d;
  mlady.Cha.Vek = 12;
  EXPECT_EQ(DejVyskuVeVeku(mlady, 9, true, nullptr), 820);
  EXPECT_EQ(DejVyskuVeVeku(mlady, 11, true, nullptr), 1000);
}

TEST(RustDrevin, DrawingSettingsOfTheProject) {
  tDrevina strom = Strom();
  tDrevina ker = Strom();
  ker.Cha.Vzrust = 1;
  tProjekt p;
  p.Vykres->Realna = false;
  p.Vykres->PomVelikost = 60;
  for (Integer vek : {0, 3, 40}) {
    EXPECT_EQ(DejVyskuVeVeku(strom, vek, false, &p), 600);
    EXPECT_EQ(DejVyskuVeVeku(ker, vek, false, &p), 1000);
  }
  p.Vykres->Realna = true;
  p.Vykres->Stari = 2;
  EXPECT_EQ(DejVyskuVeVeku(strom, 1, false, &p), 310);
  EXPECT_EQ(DejVyskuVeVeku(strom, -5, false, &p), 0);
  // The own-curve flag ignores the project.
  EXPECT_EQ(DejVyskuVeVeku(strom, 20, true, &p), 1000);
}

TEST(RustDrevin, ShownSize) {
  const tDrevina d = Strom();
  struct {
    const char* Pripad;
    Integer Vek, Vyska, Sirka, Omezeni, Koeficient;
    Single OcekVyska, OcekSirka;
  } const pripady[] = {
      {"by age alone", 10, 0, 0, 0, 100, 8.8f, 4.4f},
      {"20 % taller than expected", 10, 1056, 0, 0, 100, 10.56f, 4.4f},
      {"three times taller: 1.5", 10, 2640, 0, 0, 100, 13.2f, 4.4f},
      {"much smaller: 0.3", 10, 10, 10, 0, 100, 2.64f, 1.32f},
      {"twice as wide", 10, 0, 880, 0, 100, 8.8f, 8.8f},
      {"three times wider: 2.5", 10, 0, 1320, 0, 100, 8.8f, 11.0f},
      {"young: own size ignored", 3, 2000, 2000, 0, 100, 3.1f, 1.55f},
      {"height limit scales the width", 30, 0, 0, 300, 100, 3.0f, 1.5f},
      {"limit with own size", 30, 800, 400, 300, 100, 3.0f, 1.5f},
      {"growth coefficient", 10, 0, 0, 0, 150, 13.2f, 6.6f},
      {"coefficient of 10 or less is 100", 10, 0, 0, 0, 10, 8.8f, 4.4f},
  };
  for (const auto& p : pripady) {
    const tRozmery r = Rozmery(d, p.Vek, p.Vyska, p.Sirka, p.Omezeni, p.Koeficient);
    EXPECT_NEAR(r.Vyska, p.OcekVyska, 1e-4) << p.Pripad;
    EXPECT_NEAR(r.Sirka, p.OcekSirka, 1e-4) << p.Pripad;
  }
}

TEST(RustDrevin, FlatZeroCurveGivesFiniteSizes) {
  tDrevina d = Strom();
  std::fill(std::begin(d.Cha.Rust), std::end(d.Cha.Rust), Byte{0});
  const tRozmery r = Rozmery(d, 10, 300, 200);
  EXPECT_TRUE(std::isfinite(r.Vyska));
  EXPECT_TRUE(std::isfinite(r.Sirka));
  EXPECT_EQ(r.Vyska, 0);

  // The drawing's age shift makes the shown size non-zero while the own curve stays 0.
  tProjekt p;
  p.Vykres->Realna = true;
  d.Cha.Rust[9] = 100;
  d.Cha.Vek = 12;
  p.Vykres->Stari = 5;
  const tRozmery s = Rozmery(d, 7, 300, 200, 0, 100, &p);
  EXPECT_TRUE(std::isfinite(s.Vyska));
  EXPECT_NEAR(s.Vyska, 15, 1e-4);
  EXPECT_NEAR(s.Sirka, 12.5, 1e-4);

  // A record without size gives 0 and no fault.
  tDrevina nic = PrazdnaDrevina();
  const tRozmery z = Rozmery(nic, 10, 300, 300, 200);
  EXPECT_EQ(z.Vyska, 0);
  EXPECT_EQ(z.Sirka, 0);
}

TEST(RustDrevin, AgeOfGreatestHeightAndSizeFactor) {
  const tDrevina d = Strom();
  EXPECT_EQ(DejVekNejvetsiVysky(&d), 16);
  EXPECT_EQ(DejVekNejvetsiVysky(nullptr), 0);
  EXPECT_FLOAT_EQ(DejVelikostniFaktorRostliny(300, 400), 0.1f);
  EXPECT_FLOAT_EQ(DejVelikostniFaktorRostliny(0x8000 | 5, 400), 0.08f);
  EXPECT_FLOAT_EQ(DejVelikostniFaktorRostliny(0, 0), 0.0f);
}
