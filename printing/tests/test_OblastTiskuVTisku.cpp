#include "platform/Proud.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

namespace {

// A project with a frame in the plan and a layout holding one area bound to it.
struct tOblastVRozvrzeni {
  tProjekt Projekt;
  tRamec* Ramec;
  tRozvrzeniTisku* RT;
  tOblastTiskuVTisku* Oblast;

  tOblastVRozvrzeni(Double aSirkaM, Double aVyskaM) {
    auto r = std::make_unique<tRamec>(&Projekt);
    r->Sirka = aSirkaM;
    r->Vyska = aVyskaM;
    r->SetIdPrvku(Projekt.VsechnyPrvky->DejVolneIdPrvku());
    Ramec = static_cast<tRamec*>(Projekt.VsechnyPrvky->Pridej(std::move(r)));
    RT = static_cast<tRozvrzeniTisku*>(Projekt.Rozvrzeni->Pridej(std::make_unique<tRozvrzeniTisku>(&Projekt)));
    Oblast = static_cast<tOblastTiskuVTisku*>(RT->Prvky->Pridej(std::make_unique<tOblastTiskuVTisku>(&Projekt)));
    Oblast->CisloRamce = Ramec->IdPrvku();
  }
};

}  // namespace

TEST(OblastTiskuVTisku, RoundedScaleStepsUpByOrder) {
  const std::pair<Double, Double> pripady[] = {{20, 20},   {24.2, 25},  {80.5, 85}, {237, 240},
                                               {313.3, 350}, {1234, 1300}, {100, 100}};
  for (const auto& [s, ocekavane] : pripady)
    EXPECT_DOUBLE_EQ(tOblastTiskuVTisku::DejMaximalniMeritko(s, s, 1000, 1000, true), ocekavane) << s;
  EXPECT_DOUBLE_EQ(tOblastTiskuVTisku::DejMaximalniMeritko(313.3, 1, 1000, 1000, false), 313.3);
  EXPECT_EQ(tOblastTiskuVTisku::DejMaximalniMeritko(10, 10, 0, 150, true), 0);
}

TEST(OblastTiskuVTisku, SizeFollowsTheScaleOrTheScaleTheSize) {
  tOblastVRozvrzeni t(47, 31);
  Double w, h, m;
  t.Oblast->TypMeritka = tmAutomatickyZaokrouhlene;
  t.Oblast->DejRozmeryVRozvrzeniMm(w, h);
  t.Oblast->DejMeritkoVRozvrzeni(m);
  EXPECT_DOUBLE_EQ(m, 350);
  EXPECT_NEAR(w, 134.29, 0.005);
  EXPECT_NEAR(h, 88.57, 0.005);
  t.Oblast->TypMeritka = tmAutomatickyMaximalni;
  t.Oblast->DejRozmeryVRozvrzeniMm(w, h);
  EXPECT_NEAR(w, 150, 1e-9);
  EXPECT_NEAR(h, 98.94, 0.005);

  t.Oblast->TypMeritka = tmZadane;
  t.Oblast->Meritko = 200;
  t.Ramec->Sirka = 30;
  t.Ramec->Vyska = 20;
  t.Oblast->DejRozmeryVRozvrzeniMm(w, h);
  EXPECT_DOUBLE_EQ(w, 150);
  EXPECT_DOUBLE_EQ(h, 100);
  EXPECT_DOUBLE_EQ(t.RT->DejMeritkoNejvetsiOblasti(), 200);

  // The frame gone from the plan: a 10 × 10 m stand-in; outside a list 10 × 10 mm.
  t.Oblast->CisloRamce = 999;
  t.Oblast->Meritko = 100;
  t.Oblast->DejRozmeryVRozvrzeniMm(w, h);
  EXPECT_DOUBLE_EQ(w, 100);
  tOblastTiskuVTisku volna(nullptr);
  volna.DejRozmeryVRozvrzeniMm(w, h);
  EXPECT_DOUBLE_EQ(w, 10);
}

TEST(OblastTiskuVTisku, CornerDragKeepsAtLeastOneMillimetre) {
  tOblastTiskuVTisku o(nullptr);
  o.TypMeritka = tmAutomatickyZaokrouhlene;
  EXPECT_EQ(o.DejPocetCar(), 1);
  o.ZmenBodCary(0, 2, {}, {-5, 3, 0});
  EXPECT_EQ(o.SirkaMm, 1);
  EXPECT_EQ(o.VyskaMm, 1);
  o.TypMeritka = tmZadane;
  EXPECT_EQ(o.DejPocetCar(), 0);
}

TEST(OblastTiskuVTisku, OutlineMapsTheFrameOntoTheArea) {
  tOblastVRozvrzeni t(20, 10);
  t.Oblast->Meritko = 100;  // 200 × 100 mm
  t.Oblast->X = -50;
  t.Oblast->Y = 40;
  const tArrayOfDoublePoint obrys = t.Oblast->DejObrysOblasti(-50, 40);
  ASSERT_EQ(obrys.size(), 4u);
  EXPECT_EQ(obrys[0], (tDoublePoint{-50, 40}));
  EXPECT_EQ(obrys[2], (tDoublePoint{150, -60}));
  t.Oblast->PripravObalku();
  EXPECT_DOUBLE_EQ(t.Oblast->Obalka.x2, 150);
}

TEST(OblastTiskuVTisku, StreamBefore5221HasNoModeBoxOrOwnLayers) {
  tOblastTiskuVTisku o(nullptr);
  o.Meritko = 250;
  o.CisloRamce = 12;
  TMemoryStream s;
  // The record of version 5220: base, scale, frame, colour and the switches of then.
  s.NastavVerziSouboru(5220);
  s.WriteValue<Integer>(3);
  s.WriteValue<SmallInt>(0);
  s.WriteValue<Byte>(0);
  for (int i = 0; i < 3; ++i) s.WriteValue<Double>(0);
  s.WriteValue<Byte>(0);
  s.WriteValue<TAlphaColor>(0xFF000000);
  s.WriteValue<Double>(0);
  s.WriteValue<Double>(0);
  s.WriteValue<Double>(250);
  s.WriteValue<Integer>(12);
  s.WriteValue<TAlphaColor>(0xFF0000FF);
  s.WriteValue<Byte>(0);  // grid
  s.WriteValue<Byte>(1);  // WMS
  s.WriteValue<Byte>(0);  // content
  s.SetPosition(0);
  tOblastTiskuVTisku prectena(nullptr);
  prectena.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(prectena.TypMeritka, tmZadane);
  EXPECT_EQ(prectena.SirkaMm, 150);
  EXPECT_EQ(prectena.Meritko, 250);
  EXPECT_EQ(prectena.CisloRamce, 12);
  EXPECT_EQ(prectena.BarvaRameckuBgra, 0xFF0000FFu);
  EXPECT_FALSE(prectena.TisknoutRastr);
  EXPECT_FALSE(prectena.ViditelneVrstvyPouzit);
}

TEST(Ramec, DraggedCornerPastTheOppositeSideGivesAPositiveSize) {
  tRamec r(nullptr);
  r.ZmenBodCary(0, 0, {}, {12, -3, 0});
  r.ZmenilBod(nullptr, 0, 0);
  EXPECT_EQ(r.X, 10);
  EXPECT_EQ(r.Sirka, 2);
  EXPECT_EQ(r.Y, -3);
  EXPECT_EQ(r.Vyska, 7);
  r.ZmenBodCary(0, 1, {}, {100, 0, 0});
  EXPECT_EQ(r.Sirka, 2);  // a middle handle moves one side only
  EXPECT_EQ(r.HowFar(11, -8), 1);  // the inside is no hit
  EXPECT_FALSE(r.JeVlozeniPovoleno(toRozvrzeniTisku));
}

TEST(Ramec, IrregularFrameReportsTheBoxOfItsTurnedOutline) {
  tRamecNepravidelny r(nullptr);
  r.X = 100;
  r.Y = 50;
  EXPECT_EQ(r.DejSirkuRamce(), 10);
  EXPECT_EQ(r.DejLevyHorniRohRamceX(), 95);
  EXPECT_EQ(r.DejLevyHorniRohRamceY(), 55);
  r.Uhel = 0.3;
  EXPECT_NEAR(r.DejSirkuRamce(), 10 * (std::cos(0.3) + std::sin(0.3)), 1e-9);
  EXPECT_EQ(r.DejBodyHranice().size(), 4u);
  EXPECT_TRUE(r.JeVlozeniPovoleno(toRozvrzeniTisku));
}
