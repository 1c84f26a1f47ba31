// The dialogs of flower beds and solitary flowers: what a perennial's record proposes,
// the limits of the density and the width, the mulched circle's radius and question,
// and values in which several edited elements differ.
#include "editors/oKvetina.h"
#include "editors/oZahon.h"

#include "core/Barvy.h"
#include "editors/frMulcovani.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/Kvetina.h"
#include "elements/Zahon.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QComboBox>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

// A perennial record: heights and plants per m² from and to, flower-share shift,
// leaf and flower colour indexes.
tDrevina Trvalka(SmallInt aVyskaOd, SmallInt aVyskaDo, SmallInt aKsOd, SmallInt aKsDo, int8_t aPosun,
                 std::array<Byte, 5> aKvety, Boolean aKombinovat = false) {
  tDrevina d = RostlinaZeVzoru({"Aster amellus", tpTrvalka, 0, 0, aVyskaDo, 0, 0}, 3);
  d.TrvCha.VyskaOd = aVyskaOd;
  d.TrvCha.VyskaDo = aVyskaDo;
  d.TrvCha.KsMOd = aKsOd;
  d.TrvCha.KsMDo = aKsDo;
  d.TrvCha.KvetyIntenzita = aPosun;
  d.TrvCha.BarvaOlisteni = 2;
  d.TrvCha.Stalezel = 2;
  d.TrvCha.KvetyKombinovatBarvy = aKombinovat;
  std::copy(aKvety.begin(), aKvety.end(), d.TrvCha.KvetyBarvy);
  return d;
}

class Trvalky : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  template <class T>
  T* PridejPrvek() { return PridejDoVyberu(new T(Projekt)); }
};

}  // namespace

TEST(NavrhTrvalky, TheRecordProposesColoursWeightsHeightAndDensity) {
  const struct {
    int8_t Posun;
    std::array<Byte, 5> Kvety;
    Boolean Kombinovat;
    std::array<Byte, 2> VahyListu;
    std::array<Byte, 5> VahyKvetu;
  } pripady[] = {
      {0, {12, 0, 0, 0, 0}, false, {55, 5}, {40, 0, 0, 0, 0}},
      {10, {12, 14, 0, 15, 0}, true, {46, 4}, {16, 16, 0, 16, 0}},
      {10, {12, 14, 0, 15, 0}, false, {46, 4}, {50, 0, 0, 0, 0}},
      {-70, {12, 14, 0, 0, 0}, false, {92, 8}, {0, 0, 0, 0, 0}},
      {80, {0, 14, 0, 0, 0}, false, {0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(int(p.Posun));
    const tNavrhTrvalky n = NavrhTrvalky(Trvalka(30, 50, 5, 8, p.Posun, p.Kvety, p.Kombinovat));
    EXPECT_EQ(n.VahyListu, p.VahyListu);
    EXPECT_EQ(n.VahyKvetu, p.VahyKvetu);
    EXPECT_EQ(n.BarvyKvetu[0], StandardniPaletaBgra[p.Kvety[0]]);
    EXPECT_DOUBLE_EQ(n.Vyska, 0.4);
    // (5 + 8) / 2 = 6.5 rounds to the even 6.
    EXPECT_EQ(n.KsNaM2, 6);
    EXPECT_TRUE(n.Stalezeleny);
  }
  EXPECT_EQ(NavrhTrvalky(Trvalka(30, 50, 7, 8, 0, {})).KsNaM2, 8);
  EXPECT_EQ(NavrhTrvalky(Trvalka(30, 50, 3, 0, 0, {})).KsNaM2, 3);
}

TEST_F(Trvalky, ABedKeepsItsDensityBetweenAHundredthAndAThousand) {
  tZahon* z = PridejPrvek<tZahon>();
  TZahonForm f;
  const struct {
    const char* Text;
    Double KsNaM2;
  } pripady[] = {{"0", 0.01}, {"5000", 1000}, {"2*3", 6}, {"", 6}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Text);
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      d.findChild<QComboBox*>(QStringLiteral("eKsNaM2"))->setEditText(QString::fromLatin1(p.Text));
                      KlikniOk(d);
                    }),
              mrOk);
    EXPECT_DOUBLE_EQ(z->KsNaM2, p.KsNaM2);
  }
}

TEST_F(Trvalky, BedsThatDifferInOneWeightKeepItAndTakeTheRest) {
  tZahon* a = PridejPrvek<tZahon>();
  tZahon* b = PridejPrvek<tZahon>();
  b->KvetyV[1] = 30;
  TZahonForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(JePosuvnikSkryty(f.eVahy[3]));
  EXPECT_FALSE(JePosuvnikSkryty(f.eVahy[2]));
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    d.findChild<QSlider*>(QStringLiteral("eKvetyV0"))->setValue(70);
                    Edit(d, "eVyska")->setText(Cislo("0.3"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(a->KvetyV[1], 5);
  EXPECT_EQ(b->KvetyV[1], 30);
  EXPECT_EQ(a->KvetyV[0], 70);
  EXPECT_EQ(b->KvetyV[0], 70);
  EXPECT_EQ(b->r->Vyska, 30);
}

TEST_F(Trvalky, AFlowerWidthStaysWithinFiveMetresAndTheRadiusIsPositive) {
  const tDesetinnaCarka carka;
  tKvetina* k = PridejPrvek<tKvetina>();
  TKvetinaForm f;
  const struct {
    const char* Sirka;
    const char* Polomer;
    Double Prumer, Kruh;
  } pripady[] = {{"7", "-0,4", 5, 0.4}, {"-1", "0,25", 0, 0.25}, {"1,5", "", 1.5, 0.25}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Sirka);
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      Edit(d, "ePrumerRostliny")->setText(QString::fromLatin1(p.Sirka));
                      f.frMulc->eMulcovaniPolomer->setText(QString::fromUtf8(p.Polomer));
                      KlikniOk(d);
                    }),
              mrOk);
    EXPECT_DOUBLE_EQ(k->PrumerRostliny, p.Prumer);
    EXPECT_DOUBLE_EQ(k->r->MulcovaniPolomer, p.Kruh);
  }
}

TEST_F(Trvalky, AMulchWithoutARadiusIsQuestionedForOneFlowerOnly) {
  const tDesetinnaCarka carka;
  tKvetina* k = PridejPrvek<tKvetina>();
  TKvetinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // Yes (correct it) keeps the dialog open with nothing written; No goes on.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ne});
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    f.frMulc->eMulcovaniTloustka->setText(QStringLiteral("0,05"));
                    f.frMulc->eMulcovaniPolomer->setText(QStringLiteral("0"));
                    KlikniOk(d);
                    EXPECT_TRUE(d.isVisible());
                    EXPECT_EQ(k->r->MulcovaniTloustka, 0);
                    KlikniOk(d);
                  }),
            mrOk);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 2);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Chcete-li zadat mulčování")));
  EXPECT_EQ(k->r->MulcovaniTloustka, 50);
  EXPECT_EQ(k->r->MulcovaniPolomer, 0);

  ZaznamDialogu().Vymaz();
  tKvetina* druha = PridejPrvek<tKvetina>();
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    f.frMulc->eMulcovaniTloustka->setText(QStringLiteral("0,08"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  EXPECT_EQ(druha->r->MulcovaniTloustka, 80);
}

TEST_F(Trvalky, TheFlowerTakesTheDatabankColourThatAClickPicks) {
  TKvetinaForm f;
  f.eKvety[0]->NastavBarvaBgra(BarvaIndexuDb(12));
  f.eKvety[1]->NastavBarvaBgra(BarvaIndexuDb(0));
  f.eBarvaKvetu->NastavBarvaBgra(0xFF010203);
  f.eKvetyClick(1);
  EXPECT_EQ(f.eBarvaKvetu->BarvaBgra(), 0xFF010203u);
  f.eKvetyClick(0);
  EXPECT_EQ(f.eBarvaKvetu->BarvaBgra(), StandardniPaletaBgra[12]);
}
