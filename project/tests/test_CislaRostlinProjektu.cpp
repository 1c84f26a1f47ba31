/*
 * Checks how a project numbers its plants, how label commands act on the selected plants, and how
 * names are shortened. The numbering test changes settings or plants, calls PrepocitejCislaRostlin
 * and then reads the project's list. The label test runs its commands in sequence on one selected
 * plant, so each step starts from what the previous one left, and the undo count is compared at
 * the end.
 */
#include "project/Projekt.h"

#include "databanks/CislovaniRostlin.h"
#include "elements/CislaRostlin.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/ZkratkyRostlin.h"
#include "project/tests/PlanSRostlinami.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A planting that stands for several plants of one kind.
class tSkupina : public tRostlina {
public:
  using tRostlina::tRostlina;
  Integer Pocet = 7;
  // The base method finds the plant; its count is then overwritten, so one drawn element counts as
  // Pocet plants.
  Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& aPocet) override {
    const Integer rost = tRostlina::DejRostlinu(Rostlina, aPocet);
    aPocet = Pocet;
    return rost;
  }
};

}  // namespace

TEST(CislaRostlinProjektu, VlastniCisloSkupinyAVyrazene) {
  tPlanSRostlinami t;
  t.Rostlina(C);
  t.Rostlina(A);
  t.Rostlina(B);
  t.Rostlina<tSkupina>(A);
  t.Rostlina(C)->r->Par |= rpMimoSeznamy;
  t.Pr.Cislovani->VlastniCislovani = true;
  t.Pr.CislaVlastni->PridejPolozku(B, 5);
  // B keeps its own number 5, and the others are numbered in order from 1, which gives A 1 and C
  // 2. The total for A is one single plant plus a group of 7, thus 8.
  t.Pr.PrepocitejCislaRostlin();
  const tCislaRostlin& c = *t.Pr.Cisla;
  EXPECT_EQ(c.DejCisloRostliny(A), 1);
  EXPECT_EQ(c.DejCisloRostliny(B), 5);
  EXPECT_EQ(c.DejCisloRostliny(C), 2);
  EXPECT_EQ(c.GetItem(c.NajdiPoradi_Setrideno(A))->PocetCelkem, 8);
  // The plant left out of lists counts only where it is not left out.
  EXPECT_EQ(c.GetItem(c.NajdiPoradi_Setrideno(C))->PocetCelkem, 1);
  EXPECT_EQ(c.DejZkratkuRostliny(B), QStringLiteral("Be p"));

  // Without own numbering B takes its place in the order.
  t.Pr.Cislovani->VlastniCislovani = false;
  t.Pr.Cislovani->CislovatOd = 10;
  // The reference c is read again below, so recalculation has to refill the same list object.
  t.Pr.PrepocitejCislaRostlin();
  EXPECT_EQ(c.DejCisloRostliny(A), 10);
  EXPECT_EQ(c.DejCisloRostliny(B), 11);
  EXPECT_EQ(c.DejCisloRostliny(C), 12);
}

TEST(CislaRostlinProjektu, PopiskyVybranychRostlin) {
  tPlanSRostlinami t;
  tRostlina* r = t.Rostlina(A);
  t.Pr.Select(r, &t.Okno, true);
  tRostlinaObj& d = *r->r;
  d.KotaUhel = 0;
  // The angle is given in degrees and stored in radians within one turn: from 0, -30 becomes 330
  // degrees, or 2π - π/6.
  t.Pr.CislovaniUhelKoty(&t.Okno, -30);
  EXPECT_NEAR(d.KotaUhel, 2 * M_PI - M_PI / 6, 1e-12);
  // Leader commands leave a label that is not offset alone, and store nothing.
  const Integer kroky = t.Pr.UndoData->Count();
  t.Pr.CislovaniVolbaVynaseciCaraDelka(&t.Okno, 3, false);
  EXPECT_EQ(t.Pr.UndoData->Count(), kroky);
  t.Pr.CislovaniVolbaVynesenaKota(&t.Okno, true, true);
  EXPECT_TRUE(d.Par & rpVynesenaKota);
  EXPECT_EQ(d.Kota.par & 3, 3);
  EXPECT_EQ(d.Kota.Zarovnani, 2);
  // A leader of 3 by 4 is 5 long. With true the length is a change, so -0.5 gives 4.5; with false
  // it is the new length, and 0.01 is raised to the minimum of 0.1.
  d.Kota = {0, 0, 3, 4};
  t.Pr.CislovaniVolbaVynaseciCaraDelka(&t.Okno, -0.5, true);
  EXPECT_NEAR(std::hypot(d.Kota.x2, d.Kota.y2), 4.5, 1e-12);
  t.Pr.CislovaniVolbaVynaseciCaraDelka(&t.Okno, 0.01, false);
  EXPECT_NEAR(std::hypot(d.Kota.x2, d.Kota.y2), 0.1, 1e-12);
  t.Pr.CislovaniVolbaVynaseciCara(&t.Okno, true);
  EXPECT_EQ(d.Kota.par & 1, 0);
  // Four commands changed the label and stored one step each; the first length command, which had
  // no effect, stored none.
  EXPECT_EQ(t.Pr.UndoData->Count(), kroky + 4);
  EXPECT_TRUE(t.Pr.Zmeneno());
}

TEST(CislaRostlinProjektu, ZkratkyNazvu) {
  tCislovaniRostlin c;
  // The lengths apply to the first, second and further words. "B p" fits both birches: with Pridat
  // 1 the clash is solved by a longer part, "pe" and "pa", with 0 by another letter, "e". The word
  // "var." and text in brackets are left out, so the two Acer names stay equal.
  const struct {
    Byte Delka1, Delka2, DelkaDalsi, Pridat;
    QStringList Nazvy, Zkratky;
  } pripady[] = {
      {3, 3, 0, 2, {"Betula pendula", "Betula pubescens"}, {"Bet pen", "Bet pub"}},
      {1, 1, 0, 0, {"Betula pendula", "Betula papyrifera"}, {"B e", "B p"}},
      {1, 1, 0, 1, {"Betula pendula", "Betula papyrifera"}, {"B pe", "B pa"}},
      {2, 1, 1, 2, {"Acer campestre", "Acer var. campestre (klon)"}, {"Ac c", "Ac c"}},
      {2, 1, 1, 0, {"Thuja occidentalis 'Smaragd'", "Thuja plicata"}, {"Th o 'S'", "Th p"}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazvy.join(QStringLiteral(", ")).toStdString());
    c.ZkratkyDelka1 = p.Delka1;
    c.ZkratkyDelka2 = p.Delka2;
    c.ZkratkyDelkaDalsi = p.DelkaDalsi;
    c.ZkratkyPridatZnaku = p.Pridat;
    EXPECT_EQ(ZkratkyNazvu(p.Nazvy, c), p.Zkratky);
  }
  c.ZkratkyPotlacitMezery = true;
  c.ZkratkyDelka1 = 3;
  c.ZkratkyDelka2 = 3;
  // Without spaces the capital marks where each word starts, whatever the case of the input.
  EXPECT_EQ(ZkratkyNazvu({QStringLiteral("betula PENDULA")}, c), QStringList{QStringLiteral("BetPen")});
}
