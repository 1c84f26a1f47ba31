/*
 * Checks the sun's height and azimuth, the offset between clock and solar time, twilight times,
 * shadow factors and the stepping of a project's date, time and shadow animation. The astronomical
 * functions get plain numbers and are compared with derived or ephemeris values; angles come back
 * in radians, and solar time goes in as minutes with 720 as noon. The project tests set the shadow
 * and drawing fields directly, then read the outcome from the project, the times logged by the
 * test main window or a window's redraw count.
 */
#include "canvas/Slunce.h"
#include "core/Format.h"
#include "core/PolohaSlunce.h"
#include "elements/Vykres.h"
#include "project/DatumACas.h"
#include "project/tests/ProjektTestu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(PolohaSlunce, VyskaAUhelPodleCasu) {
  Double vyska = 0, uhel = 0;
  SpoctiPolohuSlunce(50, 22, 3, 720, vyska, uhel);
  // At this equinox date the declination is 0, so the noon height is 90 - 50 = 40 degrees.
  EXPECT_NEAR(vyska, 40 * std::numbers::pi / 180, 1e-9);
  EXPECT_NEAR(uhel, 0, 1e-9);
  Double dopoledne = 0, odpoledne = 0;
  SpoctiPolohuSlunce(50, 10, 5, 600, vyska, dopoledne);
  SpoctiPolohuSlunce(50, 10, 5, 840, vyska, odpoledne);
  EXPECT_GT(dopoledne, 0);
  EXPECT_NEAR(odpoledne, -dopoledne, 1e-12);
}

TEST(PolohaSlunce, PosunHodinProtiSlunecnimuCasu) {
  // On 1 July mode 0 gives 60 with LetniCas 0 and 0 with LetniCas 1, while LetniCas 2 gives 60
  // even on 1 January. Mode 1 adds a part that depends on the date, 4 on that July day, hence 64.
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
    // The last step lies 3 seconds back, more than the pause of 2, so the first call in a test may
    // step at once.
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
  // A step of 0 would never move the time, so the animation has to end by itself. The flag is set
  // again because the previous step cleared it.
  p.Stiny.AnimaceKrok = 0;
  p.AnimaceStinuAktivni = true;
  p.AnimaceStinuDalsiKrok();
  EXPECT_FALSE(p.AnimaceStinuAktivni);
}

TEST(PolohaSlunce, SlunceProjektuVPoledneLetnihoSlunovratu) {
  tProjekt p;
  p.Stiny.Akt = true;
  // Time system 0 with LetniCas 1 gives no offset, so 12:00 on the clock is solar noon and the
  // sun's first coordinate is about 0.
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

// Elevation and azimuth (from south, positive before noon) at 50° N, 15° E for solar
// noon and three hours either side, as an ephemeris (PyEphem 4.1, no refraction) gives
// them for the year 2000. The program's sun follows a sine for the declination, so it
// may stray by up to a degree around the equinoxes.
TEST(PolohaSlunce, SouhlasiSEfemeridou) {
  const struct {
    Word Den, Mesic;
    Double SlunecniCas, Vyska, Azimut;
  } pripady[] = {
      {21, 6, 720, 63.44, 0},    {21, 6, 540, 46.20, 69.59},  {21, 6, 900, 46.20, -69.59},
      {22, 3, 720, 40.85, 0},    {22, 3, 540, 27.71, 53.02},  {21, 12, 720, 16.56, 0},
      {21, 12, 540, 6.45, 40.75}, {23, 9, 900, 26.74, -52.37}, {6, 2, 540, 13.23, 44.34},
  };
  for (const auto& p : pripady) {
    Double vyska = 0, azimut = 0;
    SpoctiPolohuSlunce(50, p.Den, p.Mesic, p.SlunecniCas, vyska, azimut);
    EXPECT_NEAR(vyska * 180 / std::numbers::pi, p.Vyska, 1.0) << p.Den << "." << p.Mesic << " " << p.SlunecniCas;
    EXPECT_NEAR(azimut * 180 / std::numbers::pi, p.Azimut, 1.0) << p.Den << "." << p.Mesic << " " << p.SlunecniCas;
  }
  Double vyska = 0, azimut = 0;
  SpoctiPolohuSlunce(50, 21, 6, 720, vyska, azimut);
  // At the solstice the declination is at its peak of 23.44 degrees and 90 - 50 + 23.44 = 63.44,
  // so a far tighter tolerance holds than in the table.
  EXPECT_NEAR(vyska * 180 / std::numbers::pi, 63.44, 0.01);
}

// On midsummer day at 50° N the sun never sinks 18° below the horizon; the ephemeris
// puts sunrise, civil and nautical dawn at 3.78, 3.03 and 1.92 h of solar time.
TEST(PolohaSlunce, SoumrakyLetnihoSlunovratu) {
  tSoumrakySlunce s;
  SpoctiSoumrakySlunce(50, 21, 6, s);
  EXPECT_TRUE(s.Nastava[0] && s.Nastava[1] && s.Nastava[2]);
  // At midnight the sun is 90 - 50 - 23.44 = 16.56 degrees below the horizon, past the 12 of
  // nautical dawn but short of 18.
  EXPECT_FALSE(s.Nastava[3]);
  EXPECT_NEAR(s.Cas[0], 3.78, 0.05);
  EXPECT_NEAR(s.Cas[1], 3.03, 0.05);
  EXPECT_NEAR(s.Cas[2], 1.92, 0.1);
  // Cas holds no hour here, so Nastava must be tested before it is used.
  EXPECT_LT(s.Cas[3], -1) << "without the event the cosine stays";
  // At the pole the sun keeps one height through the day, so it crosses none of the four limits.
  SpoctiSoumrakySlunce(90, 21, 6, s);
  EXPECT_EQ(s.Nastava, (std::array<Boolean, 4>{false, false, false, false}));
  EXPECT_THROW(SpoctiSoumrakySlunce(50, 31, 4, s), EConvertError);
}

TEST(PolohaSlunce, DelkaASmerStinu) {
  // Both factors are capped at 5, independently. The cotangent of 5 degrees is 11.43 and becomes
  // 5; at 11.4 degrees the cotangent 4.9594 still fits, but 1 / sin = 5.06 is cut to 5.
  const struct {
    Double VyskaStupne, Ctg, Del;
  } pripady[] = {{5, 5, 5}, {45, 1, std::sqrt(2.0)}, {90, 0, 1}, {11.4, 4.9594, 5}};
  for (const auto& p : pripady) {
    tSlunce s;
    s.VerUhel = p.VyskaStupne * std::numbers::pi / 180;
    NastavStinySlunce(s, 0);
    EXPECT_NEAR(s.CtgStinu, p.Ctg, 1e-3) << p.VyskaStupne;
    EXPECT_NEAR(s.DelStinu, p.Del, 1e-9) << p.VyskaStupne;
    EXPECT_TRUE(s.ZobrazitStiny);
  }
  // At noon the shadow points north: plan direction (0, 1) with north up.
  tSlunce s;
  s.VerUhel = 0.5;
  NastavStinySlunce(s, 0);
  EXPECT_NEAR(s.CosStiny, 0, 1e-12);
  EXPECT_NEAR(s.SinStiny, -1, 1e-12);
  s.VerUhel = -0.02;
  NastavStinySlunce(s, 0);
  EXPECT_FALSE(s.ZobrazitStiny);
}

TEST(DatumACas, CasSeTociDokolaDne) {
  tTestHlavniOkno hlavni;
  tProjekt p;
  // The change is in minutes and wraps at midnight both ways: 23:30 + 30 gives 0:00 and 0:00 - 30
  // gives 23:30.
  const struct {
    Word H, M;
    Integer Zmena;
    Word NoveH, NoveM;
  } pripady[] = {{23, 30, 30, 0, 0}, {0, 0, -30, 23, 30}, {10, 15, -30, 9, 45}, {10, 15, 120, 12, 15}};
  for (const auto& c : pripady) {
    p.Stiny.Cas = {c.H, c.M};
    ZmenCas(p, c.Zmena);
    EXPECT_EQ(Word(p.Stiny.Cas.Hodiny), c.NoveH) << c.H << ":" << c.M << " " << c.Zmena;
    EXPECT_EQ(Word(p.Stiny.Cas.Minuty), c.NoveM) << c.H << ":" << c.M << " " << c.Zmena;
  }
  EXPECT_EQ(hlavni.Casy.size(), 4);
  ZmenCas(p, 0);
  EXPECT_EQ(hlavni.Casy.size(), 4);
}

// A month stepped over the year's end carries the age along only for real sizes; years
// make the sizes real and stop at 500.
TEST(DatumACas, MesicAStariVykresu) {
  tTestHlavniOkno hlavni;
  const struct {
    Word Mesic, Stari;
    Boolean Realna;
    Integer ZmRok, ZmMesic;
    Word NovyMesic;
    SmallInt NoveStari;
    Boolean NovaRealna;
  } pripady[] = {
      {12, 10, true, 0, 1, 1, 11, true},   {12, 10, false, 0, 1, 1, 10, false}, {1, 10, true, 0, -1, 12, 9, true},
      {1, 10, false, 0, -1, 12, 10, false}, {6, 10, false, 600, 0, 6, 500, true}, {6, 0, true, 0, 0, 6, 0, true},
      {1, 0, true, 0, -1, 12, -1, true},
  };
  QStringList zaznam;
  for (const auto& c : pripady) {
    tProjekt p;
    tTestOknoProjektu okno(p, nullptr, toPudorys, zaznam, QStringLiteral("o"));
    p.Vykres->AktMesic = c.Mesic;
    p.Vykres->Stari = c.Stari;
    p.Vykres->Realna = c.Realna;
    ZmenDatum(p, c.ZmRok, c.ZmMesic);
    EXPECT_EQ(p.Vykres->AktMesic, c.NovyMesic) << c.Mesic << "/" << c.ZmMesic;
    // Compared as a signed value, since January at age 0 stepped back a month gives -1.
    EXPECT_EQ(static_cast<SmallInt>(p.Vykres->Stari), c.NoveStari) << c.Mesic << "/" << c.ZmMesic;
    EXPECT_EQ(p.Vykres->Realna, c.NovaRealna);
    EXPECT_EQ(okno.Prekresleni, c.ZmRok == 0 && c.ZmMesic == 0 ? 0 : 1) << "a change redraws the windows";
  }
  tProjekt p;
  // December, January and February count as winter; March and November are the nearest months that
  // do not.
  for (Word m : {12, 1, 2}) {
    p.Vykres->AktMesic = m;
    EXPECT_TRUE(JeZima(p)) << m;
  }
  for (Word m : {3, 11}) {
    p.Vykres->AktMesic = m;
    EXPECT_FALSE(JeZima(p)) << m;
  }
}
