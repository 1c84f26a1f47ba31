// The dialogs of ways, water and ground, driven as a user would.
#include "editors/oCesty.h"
#include "editors/oLavky.h"
#include "editors/oVodaATeren.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/Cesta.h"
#include "elements/Kamen.h"
#include "elements/Krizovatka.h"
#include "elements/Mustek.h"
#include "elements/Plocha0.h"
#include "elements/PrvkySOkrajem.h"
#include "elements/Schody.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Shares the plan helpers and adds Potvrd, through which most tests fill in and confirm a dialog.
class CestyAVoda : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  template <class T>
  T* Pridej() { return PridejDoVyberu(new T(Projekt)); }

  // Fills the boxes by name and confirms.
  template <class F>
  TModalResult Potvrd(F& f, std::initializer_list<std::pair<const char*, const char*>> aHodnoty,
                      std::function<void(QDialog&)> aDalsi = nullptr) {
    // The boxes are filled first, then the extra step runs, then OK is pressed, so the extra step
    // sees the typed texts. An empty list confirms the dialog untouched, which the tests of mixed
    // selections use.
    return Spust(f, [&](QDialog& d) {
      for (const auto& [jmeno, text] : aHodnoty) Edit(d, jmeno)->setText(Cislo(text));
      if (aDalsi) aDalsi(d);
      KlikniOk(d);
    });
  }
};

TEST_F(CestyAVoda, SandpitSizesAreClampedToTheWalls) {
  struct {
    const char *Vyska, *OdKraje;
    Double NovaVyska, NoveOdKraje;
  } const pripady[] = {{"0.15", "0.25", 0.15, 0.15}, {"-1", "0.1", 0, 0}, {"   ", "0.5", 0.2, 0.2}};
  for (const auto& p : pripady) {
    Vyber.Clear();
    tPiskoviste* s = Pridej<tPiskoviste>();
    TPiskovisteForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(f.eVyska->text(), Cislo("0.2"));
    ASSERT_EQ(Potvrd(f, {{"eVyska", p.Vyska}, {"eOdKraje", p.OdKraje}}), mrOk);
    EXPECT_DOUBLE_EQ(s->Vyska, p.NovaVyska) << p.Vyska;
    EXPECT_DOUBLE_EQ(s->OdKraje, p.NoveOdKraje) << p.Vyska;
  }
  // Three sandpits of two heights: the box is empty and OK leaves each height.
  Vyber.Clear();
  tPiskoviste* a = Pridej<tPiskoviste>();
  tPiskoviste* b = Pridej<tPiskoviste>();
  a->Vyska = 0.3;
  TPiskovisteForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.eVyska->text().isEmpty());
  ASSERT_EQ(Potvrd(f, {}), mrOk);
  EXPECT_EQ(a->Vyska, 0.3);
  EXPECT_EQ(b->Vyska, 0.2);
}

// Takes one stream with an axis and one with two banks through three dialogs: untouched, both to
// banks, both back to an axis.
TEST_F(CestyAVoda, StreamsSwitchBetweenAnAxisAndTwoBanks) {
  tPotok* osa = Pridej<tPotok>();
  tPotok* brehy = Pridej<tPotok>();
  brehy->ZMENASTRAN(true);
  {
    TPotokForm f;
    f.Nastav(&Vyber, &Okno, false);
    // No button is checked for a mixed selection, and OK must then convert neither stream.
    EXPECT_EQ(f.eStrany->checkedId(), -1);
    ASSERT_EQ(Potvrd(f, {}), mrOk);
    EXPECT_FALSE(osa->DveStrany);
    EXPECT_TRUE(brehy->DveStrany);
  }
  TPotokForm f;
  f.Nastav(&Vyber, &Okno, false);
  ASSERT_EQ(Potvrd(f, {{"eSirka", "2"}},
                   [](QDialog& d) { d.findChild<QRadioButton*>(QStringLiteral("eStrany2"))->setChecked(true); }),
            mrOk);
  // Both take the width first, then the banks half of it aside.
  ASSERT_TRUE(osa->DveStrany && brehy->DveStrany);
  // A width of 2 puts this bank 2 / 2 = 1 to the side of the axis, hence -1.
  EXPECT_DOUBLE_EQ(osa->DejBodCary(1, 0).v.xx, -1);
  TPotokForm g;
  g.Nastav(&Vyber, &Okno, false);
  ASSERT_EQ(Potvrd(g, {{"eSirka", "5"}},
                   [](QDialog& d) { d.findChild<QRadioButton*>(QStringLiteral("eStrany1"))->setChecked(true); }),
            mrOk);
  // Back on the axis the width is the banks' distance, whatever was typed.
  EXPECT_FALSE(osa->DveStrany);
  EXPECT_DOUBLE_EQ(osa->Sirka, 2);
}

TEST_F(CestyAVoda, TheRockSeedIsClampedAndAHiddenSliderLeavesItsValues) {
  struct {
    const char* Seminko;
    Integer Ocekavane;
  } const pripady[] = {{"1234567", 999999}, {"-5", 0}, {"", 77}};
  for (const auto& p : pripady) {
    Vyber.Clear();
    tKamen* k = Pridej<tKamen>();
    k->RndSeed = 77;
    TKamenForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(f.eRelUmisteniStredu->value(), 70);
    ASSERT_EQ(Spust(f,
                    [&](QDialog& d) {
                      Edit(d, "eRndSeed")->setText(QString::fromLatin1(p.Seminko));
                      KlikniOk(d);
                    }),
              mrOk);
    EXPECT_EQ(k->RndSeed, p.Ocekavane) << p.Seminko;
  }
  Vyber.Clear();
  tKamen* a = Pridej<tKamen>();
  tKamen* b = Pridej<tKamen>();
  b->Vyhlazeni = 40;
  TKamenForm f;
  f.Nastav(&Vyber, &Okno, false);
  // With 20 and 40 selected the slider counts as not entered, so OK leaves both values.
  EXPECT_FALSE(f.eVyhlazeni->JeZadan());
  ASSERT_EQ(Potvrd(f, {}), mrOk);
  EXPECT_EQ(a->Vyhlazeni, 20);
  EXPECT_EQ(b->Vyhlazeni, 40);
  TKamenForm g;
  g.Nastav(&Vyber, &Okno, false);
  ASSERT_EQ(Potvrd(g, {},
                   [](QDialog& d) {
                     auto* s = d.findChild<tSkryvanyPosuvnik*>(QStringLiteral("eVyhlazeni"));
                     // The click comes before the value, as a user has to bring up the hidden
                     // slider first; the value entered then goes to both rocks.
                     QTest::mouseClick(s, Qt::LeftButton);
                     s->setValue(30);
                   }),
            mrOk);
  EXPECT_EQ(a->Vyhlazeni, 30);
  EXPECT_EQ(b->Vyhlazeni, 30);
}

TEST_F(CestyAVoda, AStoneSpacingOfZeroIsRefusedAndNothingChanges) {
  tCesta* c = Pridej<tCesta>();
  TCestaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.eTyp0->isChecked());
  EXPECT_TRUE(f.PanelSouvisla->isEnabled());
  // Planned before Zobraz, which runs the dialog and returns only after the step has rejected it.
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QRadioButton*>(QStringLiteral("eTyp2"))->setChecked(true);
    EXPECT_FALSE(d.findChild<QWidget*>(QStringLiteral("PanelSouvisla"))->isEnabled());
    EXPECT_FALSE(d.findChild<QRadioButton*>(QStringLiteral("eTyp0"))->isChecked());
    Edit(d, "eSirka")->setText(Cislo("3"));
    // Zero and a negative spacing are each refused with their own message, and the dialog stays
    // open for another try.
    for (const char* roztec : {"0", "-0.5"}) {
      Edit(d, "eSlapRoztec")->setText(Cislo(roztec));
      KlikniOk(d);
    }
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  EXPECT_NE(f.Zobraz(), mrOk);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList({QStringLiteral("Rozteč šlapáků musí být větší než 0."),
                         QStringLiteral("Rozteč šlapáků musí být větší než 0.")}));
  // The width of 3 was valid, yet it must not be stored either: a refused OK writes none of the
  // boxes, so the width and the type keep their old values.
  EXPECT_EQ(c->Sirka, 1);
  EXPECT_EQ(c->Typ, tcSouvisla);

  TCestaForm g;
  g.Nastav(&Vyber, &Okno, false);
  ASSERT_EQ(Potvrd(g, {{"eSlapRoztec", "0.8"}},
                   [](QDialog& d) { d.findChild<QRadioButton*>(QStringLiteral("eTyp1"))->setChecked(true); }),
            mrOk);
  EXPECT_EQ(c->SlapRoztec, 0.8);
  EXPECT_EQ(c->Typ, tcSlapakyObdelnikove);
}

TEST_F(CestyAVoda, FootbridgeAndStepSizesAreStoredAtTheirLimits) {
  tMustek* m = Pridej<tMustek>();
  TMustekForm f;
  f.Nastav(&Vyber, &Okno, false);
  // Each entry lies beyond one limit and is stored at it without a message: 500 becomes 200, 0.01
  // becomes 0.05, 3 becomes 1 and -1 becomes 0.
  ASSERT_EQ(Potvrd(f, {{"eSirkaMustku", "500"}, {"eSirkaPrkna", "0.01"}, {"eSirkaMezery", "3"}, {"eVyskaZabradli", "-1"}}),
            mrOk);
  EXPECT_EQ(m->SirkaMustku, 200);
  EXPECT_EQ(m->SirkaPrkna, 0.05);
  EXPECT_EQ(m->SirkaMezery, 1);
  EXPECT_EQ(m->VyskaZabradli, 0);
  TMustekForm g;
  g.Nastav(&Vyber, &Okno, false);
  // The two sides may not be wider than the bridge together, so 0.3 is cut to half of the new
  // width, 0.1 / 2 = 0.05.
  ASSERT_EQ(Potvrd(g, {{"eSirkaMustku", "0.1"}, {"eSirkaPostranic", "0.3"}}), mrOk);
  EXPECT_DOUBLE_EQ(m->SirkaPostranic, 0.05);

  Vyber.Clear();
  tSchody* s = Pridej<tSchody>();
  TSchodyForm h;
  h.Nastav(&Vyber, &Okno, false);
  // For steps the narrower end sets the limit of the sides: half of 0.4 is 0.2, although the start
  // is 1.2 wide. The step length of 5 is cut to 3, while the landing after 4 steps is stored as
  // typed.
  ASSERT_EQ(Potvrd(h, {{"eSirkaSchoduNaZacatku", "1.2"}, {"eSirkaSchoduNaKonci", "0.4"}, {"eSirkaPostranic", "0.3"},
                       {"eDelkaKroku", "5"}, {"ePodestaPo0", "4"}}),
            mrOk);
  EXPECT_DOUBLE_EQ(s->SirkaPostranic, 0.2);
  EXPECT_EQ(s->DelkaKroku, 3);
  EXPECT_EQ(s->PodestaPo, 4);
}

TEST_F(CestyAVoda, PavedAreaMulchingControlsFollowTheCheckBoxAndAKindSetsTheSurface) {
  tZpevnenaPlocha* p = Pridej<tZpevnenaPlocha>();
  // With no material remembered, the action that reuses the last one must stay disabled even after
  // mulching is switched on.
  Projekt->MinulyMulcovaciMaterial.clear();
  TZpevnenaPlochaForm f;
  f.Nastav(&Vyber, &Okno, true);
  EXPECT_FALSE(f.eMulcovaniNazevMaterialu->isEnabled());
  EXPECT_FALSE(f.aTexturaMulcovani->isEnabled());
  f.eMulcovani->setCheckState(Qt::Checked);
  EXPECT_TRUE(f.eMulcovaniNazevMaterialu->isEnabled());
  EXPECT_FALSE(f.aPouzitMinuleMulcovani->isEnabled());
  const int sterk = f.eMulcovaniNazevMaterialu->findText(QStringLiteral("štěrk"));
  ASSERT_GE(sterk, 0);
  f.eMulcovaniNazevMaterialu->setCurrentIndex(sterk);
  // Setting the index from code does not emit activated, so the signal is sent by hand to act as
  // the user's choice, which also picks the surface.
  emit f.eMulcovaniNazevMaterialu->activated(sterk);
  EXPECT_EQ(f.Material->Typ, tmTextInt);
  EXPECT_EQ(f.Material->TextInt, 104);
  ASSERT_EQ(Potvrd(f, {{"eVyska", "0.1"}}), mrOk);
  EXPECT_TRUE(p->Mulcovani);
  EXPECT_EQ(p->MulcovaniNazevMaterialu, QStringLiteral("štěrk"));
  // OK also remembers the material in the project, where the next dialog can offer it.
  EXPECT_EQ(Projekt->MinulyMulcovaciMaterial, QStringLiteral("štěrk"));
  // A confirmed new area leaves its surface as the default of the next path.
  EXPECT_EQ(Projekt->Cesta_Material->TextInt, 104);
}

}  // namespace
