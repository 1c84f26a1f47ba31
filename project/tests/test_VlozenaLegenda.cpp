// The plant legend over a real project: its rows from the plan's plants, the flow of the
// rows through its parts, its handles, drawing, and its record in a project file.
#include "project/Projekt.h"

#include "databanks/CislovaniRostlin.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "elements/CislaRostlin.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/ObrazekTestu.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/VlozenaLegenda.h"
#include "core/Proudy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/PlanSLegendou.h"
#include "project/tests/ProjektTestu.h"

#include <gtest/gtest.h>

namespace {

using P = tPolozkaRozvrhuLegendy;

// The parts and rows of the last layout, as "part:row" of each row, and the column
// headings' parts.
std::vector<Integer> CastiRadku(const tVlozenaLegenda& l, P::tDruh aDruh) {
  std::vector<Integer> v;
  for (const P& p : l.Rozvrh)
    if (p.Druh == aDruh) v.push_back(p.Cast);
  return v;
}

}  // namespace

TEST(VlozenaLegenda, TwentyFiveRowsFlowTenTenFiveWithTheHeadingsRepeated) {
  tPlanSLegendou t(25);
  tVlozenaLegenda* l = t.Legenda();
  EXPECT_EQ(l->Sirka(), 180) << "number, two names and new plants";
  l->SetPocetCasti(3);
  // Rows 4.8 high: heading 8.9 + column headings + ten rows = 61.7 (eleven 66.5); then
  // column headings + ten rows = 52.8 (eleven 57.6). The last part runs below its edge.
  l->Casti[0].Vyska = 64;
  l->Casti[1].Vyska = 55;
  l->Casti[2].Vyska = 10;
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  ASSERT_EQ(l->Leg()->Radky.size(), 25u);
  const std::vector<Integer> radky = CastiRadku(*l, P::dRadek);
  ASSERT_EQ(radky.size(), 25u);
  EXPECT_EQ(std::count(radky.begin(), radky.end(), 0), 10);
  EXPECT_EQ(std::count(radky.begin(), radky.end(), 1), 10);
  EXPECT_EQ(std::count(radky.begin(), radky.end(), 2), 5);
  EXPECT_EQ(CastiRadku(*l, P::dNadpisySloupcu), (std::vector<Integer>{0, 1, 2}));
  EXPECT_EQ(CastiRadku(*l, P::dHlavniNadpis), (std::vector<Integer>{0}));
  EXPECT_NEAR(l->Casti[2].SpocitanaVyska, 6 * 4.8, 1e-9);
  EXPECT_EQ(l->Leg()->Radky[20].Cislo, 21);
  EXPECT_EQ(l->TextBunky(l->Leg()->Radky[20], 2, false), QStringLiteral("Planta 21"));
  EXPECT_EQ(l->TextBunky(l->Leg()->Radky[20], 4, false), QStringLiteral("1 ks"));
  EXPECT_EQ(l->SpocitaneHodnotyPro, t.Pr.CisloPosledniOperace);

  // With grouped numbering every part starts with the category of its first row, and
  // the last plant opens its own category; a heading takes a row's room, so part 0 now
  // holds 9 rows, part 1 (53 high: headings and 9 rows of 4.8) 9 as well.
  t.Pr.Cislovani->PoSkupinach = true;
  l->Casti[1].Vyska = 53;
  l->ZrusPripravenouLegendu();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  EXPECT_EQ(CastiRadku(*l, P::dKategorie), (std::vector<Integer>{0, 1, 2, 2}));
  const std::vector<Integer> skupiny = CastiRadku(*l, P::dRadek);
  EXPECT_EQ(std::count(skupiny.begin(), skupiny.end(), 0), 9);
  EXPECT_EQ(std::count(skupiny.begin(), skupiny.end(), 1), 9);
  EXPECT_EQ(l->Rozvrh[l->Rozvrh.size() - 2].Druh, P::dKategorie);
  EXPECT_EQ(l->Rozvrh.back().Radek, 24);

  // Left-out categories take no room.
  l->ZahrnoutKategorie[1] = false;
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  EXPECT_EQ(CastiRadku(*l, P::dRadek).size(), 24u);
}

TEST(VlozenaLegenda, CountsFollowTheScopeAndEmptyListsShowOnlyTheHeading) {
  tPlanSLegendou t(2);
  t.Rostlina(0)->r->Par &= ~rpNovaVysadba;
  tVlozenaLegenda* l = t.Legenda();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  ASSERT_EQ(l->Leg()->Radky.size(), 2u);
  EXPECT_EQ(l->Leg()->Radky[0].Nove, 1);
  EXPECT_EQ(l->Leg()->Radky[0].Stavajici, 1);
  // Only existing plants shown, zero rows hidden: plant 2 has none.
  l->PovoleneSloupce[4] = false;
  l->PovoleneSloupce[5] = true;
  l->PripravObsahSloupcu();
  l->ZrusPripravenouLegendu();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  ASSERT_EQ(l->Leg()->Radky.size(), 1u);
  EXPECT_EQ(l->TextBunky(l->Leg()->Radky[0], 5, false), QStringLiteral("1 ks"));
  l->PotlacitNulove = false;
  l->ZrusPripravenouLegendu();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  EXPECT_EQ(l->Leg()->Radky.size(), 2u);
  // A plant placed since the plan was numbered is numbered as the legend shows.
  t.Rostlina(1);
  t.Pr.Cisla->OdstranRostlinu(1);
  l->ZrusPripravenouLegendu();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  ASSERT_EQ(l->Leg()->Radky.size(), 2u);
  EXPECT_EQ(l->TextBunky(l->Leg()->Radky[1], 1, false), QStringLiteral("2"));
  EXPECT_EQ(l->Leg()->Radky[1].Nove, 2);
  // Only the working layer, where no plant stands.
  l->RostlinyVLegende = rvlPracovni;
  t.Pr.PracovniVrstva = 3;
  l->ZrusPripravenouLegendu();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  EXPECT_TRUE(l->Leg()->Radky.empty());
  EXPECT_EQ(CastiRadku(*l, P::dHlavniNadpis).size(), 1u);
  EXPECT_TRUE(CastiRadku(*l, P::dNadpisySloupcu).empty());
}

// A plant placed since the plan was last numbered shows numbered and in its group as
// soon as the legend shows: each category's heading once, not again for the newcomer.
TEST(VlozenaLegenda, UnnumberedPlantsShowNumberedInTheirGroups) {
  tPlanSLegendou t(3);
  t.Pr.Cislovani->PoSkupinach = true;
  t.Pr.Cisla->OdstranRostlinu(1);
  tVlozenaLegenda* l = t.Legenda();
  l->TisknoutNazvyKategorii = true;
  l->ZrusPripravenouLegendu();
  l->RozvrhniAVykresli(nullptr, false, 0, 0);
  ASSERT_EQ(l->Leg()->Radky.size(), 3u);
  for (const tRadekLegendyObj& r : l->Leg()->Radky) EXPECT_GT(r.Cislo, 0) << r.Lat.toStdString();
  EXPECT_EQ(CastiRadku(*l, P::dKategorie).size(), 2u);
}

TEST(VlozenaLegenda, PartsHandlesAndTheFirstCornerThatCarriesThePosition) {
  tPlanSLegendou t(1);
  tVlozenaLegenda* l = t.Legenda();
  for (const auto& [zadano, vysledek] : {std::pair{0, 1}, {51, 50}, {3, 3}}) {
    l->SetPocetCasti(zadano);
    EXPECT_EQ(l->PocetCasti(), vysledek) << zadano;
  }
  EXPECT_EQ(l->Casti[1].PoziceX, 210);
  EXPECT_EQ(l->Casti[2].PoziceX, 420);
  EXPECT_EQ(l->Casti[2].PoziceY, 0);
  ASSERT_EQ(l->DejPocetCar(), 3);
  ASSERT_EQ(l->DejPocetBodu(0), 6);
  // Column edges on part 0 stand under the main heading.
  EXPECT_EQ(l->DejBodCary(0, 3).v.xx, 90);
  EXPECT_NEAR(l->DejBodCary(0, 3).v.yy, -8.9, 1e-12);
  EXPECT_EQ(l->DejBodCary(1, 3).v.yy, 0);

  l->ZmenBodCary(1, 1, {}, {0, 50, 0});
  EXPECT_EQ(l->Casti[1].Vyska, 1) << "dragged above the top";
  l->ZmenBodCary(2, 3, {}, {400, 0, 0});
  EXPECT_EQ(l->SirkySloupcu[2], 1) << "left of the column's start";
  EXPECT_EQ(l->DejBodCary(0, 3).v.xx, 21) << "shared by every part";

  l->Move(100, 100);
  l->ZmenBodCary(0, 0, {}, {-5, 7, 0});
  l->Changed(chPresunBodu, 0, 0);
  EXPECT_EQ(l->X, 95);
  EXPECT_EQ(l->Y, 107);
  EXPECT_EQ(l->Casti[0].PoziceX, 0);
  EXPECT_EQ(l->Casti[1].PoziceX + l->X, 310) << "the other parts stay on the sheet";
  EXPECT_EQ(l->Casti[1].PoziceY + l->Y, 100);
  EXPECT_NEAR(l->HowFar(95 + 3, 107 - 20), 9, 1e-9);
}

TEST(VlozenaLegenda, RoundTripThroughTheProjectFileAndCutRecordsRefused) {
  tPlanSLegendou t(3);
  tVlozenaLegenda* l = t.Legenda();
  l->SetPocetCasti(2);
  l->Casti[1].Vyska = 77;
  l->HlavniNadpisText = QStringLiteral("Výsadba 2025");
  l->PozadiBarvaBgra = 0x80FFEEDD;
  l->VnejsiOkrajSirka = 1.5;
  l->PoradiSloupcu = {0, 6, 1, 2, 3, 4, 5};
  l->PovoleneSloupce[6] = true;
  l->ZahrnoutKategorie[3] = false;
  l->RostlinyVLegende = rvlViditelne;
  l->PotlacitNulove = false;
  TMemoryStream s;
  ZapisProjekt(t.Pr, s);
  tProjekt n;
  TMemoryStream cteni(s.DejByteArray());
  NactiProjekt(n, cteni, false);
  tVlozenaLegenda* m = nullptr;
  for (tObjektTV* p : n.VsechnyPrvky->DejPrvky())
    if (auto* x = dynamic_cast<tVlozenaLegenda*>(p)) m = x;
  ASSERT_TRUE(m);
  EXPECT_EQ(m->PocetCasti(), 2);
  EXPECT_EQ(m->Casti[1].Vyska, 77);
  EXPECT_EQ(m->Casti[1].PoziceX, 210);
  EXPECT_EQ(m->HlavniNadpisText, l->HlavniNadpisText);
  EXPECT_EQ(m->PozadiBarvaBgra, 0x80FFEEDDu);
  EXPECT_EQ(m->VnejsiOkrajSirka, 1.5);
  EXPECT_EQ(m->PoradiSloupcu, l->PoradiSloupcu);
  EXPECT_EQ(m->ObsahSloupcu[1], 6);
  EXPECT_FALSE(m->ZahrnoutKategorie[3]);
  EXPECT_EQ(m->RostlinyVLegende, rvlViditelne);
  EXPECT_FALSE(m->PotlacitNulove);

  // The element's own record cut anywhere fails as a read error.
  TMemoryStream zaznam;
  l->Put(zaznam);
  const QByteArray cely = zaznam.DejByteArray();
  for (qsizetype delka = 0; delka < cely.size(); ++delka) {
    tVlozenaLegenda c(&t.Pr);
    TMemoryStream kratky(cely.left(delka));
    EXPECT_THROW(c.Get(kratky), Exception) << delka;
  }
}

TEST(VlozenaLegenda, AnOldRecordWithAWhiteBackgroundByteAndNoBorder) {
  tPlanSLegendou t(1);
  TMemoryStream s;
  ZapisZakladVeVerzi(s, 6000);
  s.WriteValue<int32_t>(1);
  for (Double d : {150.0, 0.0, 0.0}) s.WriteValue(d);
  const auto text = [&](const QString& t) { ZapisString(s, t); };
  text(QStringLiteral("Arial"));
  s.WriteValue(4.0);
  s.WriteValue(120.0);
  text(QStringLiteral("Seznam"));
  text(QStringLiteral("Arial"));
  s.WriteValue(6.4);
  s.WriteValue(2.5);
  s.WriteValue<uint8_t>(1);  // the background byte
  s.WriteValue<uint8_t>(0);
  s.WriteValue<int32_t>(7);  // one column more than known
  for (int i = 0; i < 7; ++i) s.WriteValue(10.0 + i);
  for (int i = 0; i < 7; ++i) text(QStringLiteral("S%1").arg(i));
  for (int i = 0; i < 7; ++i) s.WriteValue<uint8_t>(0);
  for (int i = 0; i < 7; ++i) s.WriteValue<uint8_t>(1);
  for (int i = 0; i < 7; ++i) s.WriteValue<int32_t>(i + 1);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<int32_t>(7);
  for (int i = 0; i < 7; ++i) s.WriteValue<uint8_t>(1);
  for (int i = 0; i < 4; ++i) s.WriteValue<uint8_t>(1);
  text(QStringLiteral("ks"));
  TMemoryStream cteni(s.DejByteArray());
  cteni.NastavVerziSouboru(6000);
  tVlozenaLegenda l(&t.Pr);
  l.Get(cteni);
  EXPECT_EQ(l.PozadiBarvaBgra, 0xFFFFFFFFu);
  EXPECT_EQ(l.VnejsiOkrajBarvaBgra, 0u);
  EXPECT_EQ(l.Casti[0].Vyska, 150);
  EXPECT_EQ(l.SirkySloupcu[6], 15);
  EXPECT_EQ(l.NadpisySloupcu[6], QStringLiteral("S5"));
  EXPECT_EQ(l.PocetSloupcu, 6);
  EXPECT_TRUE(l.PotlacitNulove) << "came later; the default stays";
  EXPECT_EQ(cteni.Position(), cteni.Size());
}

TEST(VlozenaLegenda, DrawsItsTableWithBackgroundAndFrames) {
  tPlanSLegendou t(4);
  tVlozenaLegenda* l = t.Legenda();
  l->TisknoutRamecky = true;
  l->PozadiBarvaBgra = 0xFFFFFF00;  // yellow
  l->Move(10, 90);
  QImage obraz(400, 200, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.Projekt = &t.Pr;
  PripravPlatnoObrazku(platno, obraz, 2);
  l->Zobraz(platno, l->X, l->Y, 0);
  platno.UniCanvas->EndDraw();
  // 8.9 heading + 5 rows of 4.8 = 32.9 tall, 180 wide from (10, 90).
  EXPECT_NEAR(l->Casti[0].SpocitanaVyska, 32.9, 1e-9);
  EXPECT_EQ(obraz.pixelColor(2 * 172, 200 - 2 * 74), QColor(Qt::yellow)) << "the background left of a count";
  EXPECT_EQ(obraz.pixelColor(2 * 195, 200 - 2 * 80), QColor(Qt::white)) << "nothing right of the table";
  EXPECT_GT(TmavychPixelu(obraz, 2, 10, 90 - 8.9 - 4.8, 1), 3) << "a frame line under the column headings";
  EXPECT_GT(TmavychPixelu(obraz, 2, 15, 86, 3), 10) << "the main heading";
}
