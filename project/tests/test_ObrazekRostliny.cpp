// Twenty plants of several kinds, taken from the shipped databank (or from a small one
// written here when the build has none), placed on a plan and drawn through the painter
// canvas; the picture is left in the test folder for a look.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/CislaRostlin.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr Integer PocetRostlin = 20;
constexpr Double Bunka = 10;        // metres a plant has on the plan
constexpr Double PixeluNaMetr = 20;

const std::vector<tVzorRostliny> VlastniVzory = {
    {"Acer platanoides", tpDrevina, 1, 0, 2000, 1500, 80},   {"Quercus robur", tpDrevina, 1, 0, 3000, 2000, 100},
    {"Betula pendula", tpDrevina, 1, 0, 2000, 1000, 60},     {"Tilia cordata", tpDrevina, 1, 0, 2500, 1500, 100},
    {"Fagus sylvatica", tpDrevina, 1, 0, 3000, 2000, 100},   {"Picea abies", tpDrevina, 0, 0, 3000, 800, 100},
    {"Pinus sylvestris", tpDrevina, 0, 0, 2500, 1000, 100},  {"Abies koreana", tpDrevina, 0, 0, 800, 400, 50},
    {"Taxus baccata", tpDrevina, 0, 1, 600, 500, 80},        {"Pinus mugo", tpDrevina, 0, 1, 300, 400, 50},
    {"Juniperus sabina", tpDrevina, 0, 1, 100, 300, 30},     {"Thuja occidentalis 'Smaragd'", tpDrevina, 0, 1, 500, 150, 40},
    {"Cornus alba", tpDrevina, 1, 1, 300, 300, 20},          {"Syringa vulgaris", tpDrevina, 1, 1, 500, 400, 40},
    {"Rosa canina", tpDrevina, 1, 1, 250, 250, 20},          {"Forsythia x intermedia", tpDrevina, 1, 1, 300, 300, 25},
    {"Hydrangea arborescens", tpDrevina, 1, 1, 150, 150, 15}, {"Hedera helix", tpDrevina, 1, 2, 1500, 500, 40},
    {"Parthenocissus quinquefolia", tpDrevina, 1, 2, 1500, 600, 40}, {"Clematis vitalba", tpDrevina, 1, 2, 1000, 400, 30},
};

QString SlozkaDatBuildu() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../Data/"); }

// Round the kinds of woody plants (conifer or deciduous, tree, shrub or climber) in turn,
// twenty plants that have a size.
std::vector<Integer> VyberRostliny(const tDreviny& aDreviny) {
  std::map<Integer, std::vector<Integer>> podleDruhu;
  for (Integer i = 0; i < aDreviny.PocetPolozekCelkem(); ++i) {
    const tDrevina* d = aDreviny.RStrom_P(i);
    if (d->JeDrevina() && d->Cha.Vyska > 0 && d->Cha.Sirka > 0 && d->Cha.Vzrust <= 2)
      podleDruhu[(d->Cha.Typ != 0) * 3 + d->Cha.Vzrust].push_back(i);
  }
  std::vector<Integer> vyber;
  for (size_t k = 0; vyber.size() < PocetRostlin; ++k) {
    Boolean dalsi = false;
    for (const auto& [druh, indexy] : podleDruhu)
      if (k < indexy.size() && vyber.size() < PocetRostlin) {
        vyber.push_back(indexy[k]);
        dalsi = true;
      }
    if (!dalsi) break;
  }
  std::sort(vyber.begin(), vyber.end());
  vyber.erase(std::unique(vyber.begin(), vyber.end()), vyber.end());
  return vyber;
}

std::vector<tDrevina> VlastniRostliny() {
  std::vector<tDrevina> r;
  for (size_t i = 0; i < VlastniVzory.size(); ++i) r.push_back(RostlinaZeVzoru(VlastniVzory[i], Word(i + 1)));
  return r;
}

// Anything drawn in the rectangle (inclusive, clipped to the picture).
Boolean JeKresleno(const QImage& aObraz, int x1, int y1, int x2, int y2) {
  for (int x = std::max(x1, 0); x <= std::min(x2, aObraz.width() - 1); ++x)
    for (int y = std::max(y1, 0); y <= std::min(y2, aObraz.height() - 1); ++y)
      if (aObraz.pixel(x, y) != 0xFFFFFFFFu) return true;
  return false;
}

}  // namespace

TEST(ObrazekRostliny, TwentyPlantsOfSeveralKindsOnThePlan) {
  std::unique_ptr<tTestovaciDatabanka> vlastni;
  const QString dodana = SlozkaDatBuildu() + QStringLiteral("Dreviny.dat");
  std::unique_ptr<tDreviny> puvodni = std::move(Dreviny);
  std::vector<Integer> vyber;
  if (QFileInfo::exists(dodana)) {
    Dreviny = std::make_unique<tDreviny>(dodana);
    vyber = VyberRostliny(*Dreviny);
  }
  if (vyber.size() < PocetRostlin) {
    Dreviny.reset();
    vlastni = std::make_unique<tTestovaciDatabanka>(VlastniRostliny());
    vyber = VyberRostliny(*Dreviny);
  }
  ASSERT_EQ(vyber.size(), size_t(PocetRostlin));

  tProjekt pr;
  pr.Vykres->Realna = true;
  pr.Vykres->Stari = 0;
  // Numbers 1 to 19 in the project's table; the last plant has none and shows "?".
  pr.Cislovani->PovolitZobrazeni = true;
  pr.Cislovani->CislovaniNove.VelikostPisma = pr.Cislovani->CislovaniStavajici.VelikostPisma = 0.8;
  for (Integer i = 0; i + 1 < PocetRostlin; ++i) pr.Cisla->PridejPolozku(SmallInt(vyber[size_t(i)]), i + 1);
  QImage obraz(int(5 * Bunka * PixeluNaMetr), int(4 * Bunka * PixeluNaMetr), QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.Projekt = &pr;
  platno.fKX = PixeluNaMetr;
  platno.fKY = -PixeluNaMetr;
  platno.BezierNLQ1 = platno.TransPrj(1) * platno.TransPrj(1);
  platno.TransPrjXy(0, obraz.height(), platno.LimX1, platno.LimY1);
  platno.TransPrjXy(obraz.width(), 0, platno.LimX2, platno.LimY2);
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  c.Clear(0xFFFFFFFFu);

  std::vector<std::unique_ptr<tRostlina>> rostliny;
  std::map<Integer, Integer> kategorie;
  for (Integer i = 0; i < PocetRostlin; ++i) {
    auto r = std::make_unique<tRostlina>(&pr);
    r->r->Rost = static_cast<SmallInt>(vyber[size_t(i)]);
    const tDrevina& d = *Dreviny->RStrom_P(r->r->Rost);
    // The oldest age at which the crown still fits its cell.
    for (SmallInt vek = 30; vek >= 1; --vek) {
      Single v = 0, s = 0;
      SpoctiRozmery(d, vek, 0, 0, 0, 100, &pr, v, s);
      r->r->Vek = vek;
      if (s <= Bunka * 0.9) break;
    }
    r->X = (i % 5 + 0.5) * Bunka;
    r->Y = (i / 5 + 0.5) * Bunka;
    if (i % 2) r->r->Par &= ~rpNovaVysadba;
    r->CaraBgra.BarvaBgra = d.Cha.Typ != 0 ? 0xFF2E7D32u : 0xFF1B4F72u;
    r->CaraBgra.TypCary = 0;
    r->CaraBgra.Tloustka = 0;
    if (i % 7 == 3) r->Srafovani->NastavPlnouBarvuRGB(0x9C, 0xCC, 0x65, 0.5f);
    if (i % 6 == 5) {
      // A label on a leader up and to the right of the plant.
      r->r->Par |= rpVynesenaKota;
      r->r->Kota = {0.5, 0.5, 3, 3.5, 0, 0};
    }
    kategorie[DejKategoriiRostliny(&pr, &d, *r->r, false)]++;
    r->Zobraz(platno, r->X, r->Y, 0);
    rostliny.push_back(std::move(r));
  }
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "rostliny.png");

  EXPECT_GE(kategorie.size(), 4u);
  for (const auto& r : rostliny) {
    SCOPED_TRACE(r->r->Rost);
    Integer px = 0, py = 0;
    platno.TransMonXy(r->X, r->Y, px, py);
    Single v = 0, s = 0;
    SpoctiRozmery(*r->DejDrevinu(), r->r->Vek, 0, 0, 0, 100, &pr, v, s);
    const int okraj = int(s / 2 * PixeluNaMetr);
    // The crown's edge to the left (the outlines run between 0.7 and 1.25 of the
    // radius), the centre mark, and nothing half-way between unless hatched.
    EXPECT_TRUE(JeKresleno(obraz, px - okraj * 5 / 4 - 2, py - 1, px - okraj * 7 / 10, py + 1)) << okraj;
    EXPECT_TRUE(JeKresleno(obraz, px - okraj / 6 - 1, py - okraj / 6 - 1, px + okraj / 6 + 1, py + okraj / 6 + 1));
    if (r->Srafovani->Typ == srNic && okraj > 20) {
      EXPECT_FALSE(JeKresleno(obraz, px - okraj / 2, py + okraj / 4, px - okraj / 2, py + okraj / 4));
    }
  }
  rostliny.clear();
  vlastni.reset();
  Dreviny = std::move(puvodni);
}
