// The flowering overview of a plan: one row per distinct plant, height and colour, the
// height text, the main colour, the three orders, and the month grid of the spreadsheet.
#include "project/PrehledKveteni.h"

#include "elements/CislaRostlin.h"
#include "elements/Kvetina.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using N = tPrehledKveteni_Nastaveni;

// A lime flowering in June and July (the July colour 255: flowering without a colour)
// 15 m high, and a perennial 30-60 cm flowering from March to May.
std::vector<tDrevina> Rostliny() {
  tDrevina lipa = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 1500, 800, 40}, 1);
  // The month arrays count from 0, so index 5 is June, while the overview's own month numbers
  // start at 1.
  lipa.Cha.kKvety[5] = 14;
  lipa.Cha.kKvety[6] = 255;
  tDrevina trvalka = RostlinaZeVzoru({"Aster amellus", tpTrvalka, 0, 0, 60, 0, 0}, 2);
  for (int m = 2; m <= 4; ++m) trvalka.TrvCha.KvetyMesice[m] = 1;
  return {lipa, trvalka};
}

class PrehledKveteni : public ::testing::Test {
protected:
  template <class T>
  T* Pridej(SmallInt aRost) {
    auto p = std::make_unique<T>(&Pr);
    // The plant is chosen by its index in the test databank, 0 for the lime and 1 for the
    // perennial, before the project takes ownership of the element.
    p->r->Rost = aRost;
    Boolean ok = false;
    return static_cast<T*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }
  // Five elements make three rows: the two limes merge, and so do the two perennials of the same
  // colour.
  void SetUp() override {
    Pridej<tRostlina>(0);
    Pridej<tRostlina>(0);
    Pridej<tKvetina>(1)->BarvaKvetuBgra = 0xFFFF0000u;
    Pridej<tKvetina>(1)->BarvaKvetuBgra = 0xFF0000FFu;
    Pridej<tKvetina>(1)->BarvaKvetuBgra = 0xFF0000FFu;
    // Numbers are worked out once all the elements are in, since the first test compares a row's
    // number with the project's.
    Pr.PrepocitejCislaRostlin();
  }

  // The databank is built before the project and outlives it, and the overview, which is given the
  // project's address, comes last.
  tTestovaciDatabanka Databanka{Rostliny()};
  tProjekt Pr;
  tPrehledKveteni Prehled{&Pr};
};

}  // namespace

TEST_F(PrehledKveteni, OneRowPerPlantHeightAndColourWithItsHeightTextAndColours) {
  N n;
  n.ZahrnoutDreviny = n.ZahrnoutKvetiny = true;
  // Ordered by the start of flowering, both perennial rows (March) come before the lime (June),
  // which is therefore at index 2.
  n.Razeni = N::rPodlePocatku;
  Prehled.SestavPrehled(&n);
  ASSERT_EQ(Prehled.Polozky.size(), 3u) << "the lime once, the perennial in two colours";
  const tPrehledKveteniZaznam& trvalka = Prehled.Polozky[0];
  EXPECT_EQ(trvalka.Lat, QStringLiteral("Aster amellus"));
  EXPECT_EQ(trvalka.KveteOdMesice, 3);
  EXPECT_EQ(trvalka.VyskaProExport(), QStringLiteral("30-60 cm"));
  EXPECT_EQ(trvalka.HlavniBarvaKvetuBgra(7), trvalka.TrvalkaBarvyKvetu[0]) << "the month does not matter";
  const tPrehledKveteniZaznam& lipa = Prehled.Polozky[2];
  EXPECT_EQ(lipa.KveteOdMesice, 6);
  // The colour is the palette entry the month refers to, made fully opaque.
  EXPECT_EQ(lipa.HlavniBarvaKvetuBgra(6), StandardniPaletaBgra[14] | 0xFF000000u);
  EXPECT_EQ(lipa.HlavniBarvaKvetuBgra(7), 0u) << "255 is flowering without a colour";
  // Month 13 is out of range and gives no colour instead of reading past the twelve.
  EXPECT_EQ(lipa.HlavniBarvaKvetuBgra(13), 0u);
  EXPECT_EQ(lipa.Cislo, Pr.Cisla->DejCisloRostliny(0));

  n.Razeni = N::rPodleAbecedy;
  n.ZahrnoutKvetiny = false;
  // Each call builds the rows anew, so the three from before do not remain.
  Prehled.SestavPrehled(&n);
  ASSERT_EQ(Prehled.Polozky.size(), 1u);
  EXPECT_EQ(Prehled.Polozky[0].Lat, QStringLiteral("Tilia cordata"));
  n.ZahrnoutDreviny = false;
  Prehled.SestavPrehled(&n);
  EXPECT_TRUE(Prehled.Polozky.empty());
}

TEST_F(PrehledKveteni, HeightTexts) {
  tPrehledKveteniZaznam z;
  z.TypPolozky = tpTrvalka;
  const struct {
    SmallInt Od, Do;
    // A range is written only when both limits are set and differ; otherwise the one that is set
    // stands alone, and two zeros give an empty text.
    const char* Text;
  } pripady[] = {{30, 60, "30-60 cm"}, {40, 0, "40 cm"}, {0, 50, "50 cm"}, {45, 45, "45 cm"}, {0, 0, ""}};
  for (const auto& p : pripady) {
    z.VyskaOdCm = p.Od;
    z.VyskaDoCm = p.Do;
    EXPECT_EQ(z.VyskaProExport(), QString::fromUtf8(p.Text));
  }
}

TEST_F(PrehledKveteni, TheSpreadsheetMarksTheFloweringMonths) {
  N n;
  n.ZahrnoutDreviny = n.ZahrnoutKvetiny = true;
  // With these two columns left out, the months start right after the number and the name, at
  // column 2, which the helper below relies on.
  n.UvadetVysku = n.UvadetStanovistniOkruhy = false;
  n.ZnakKveteni = QStringLiteral("X");
  Prehled.SestavPrehled(&n);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("kveteni.xlsx");
  Prehled.ExportDoExcelu(n, soubor);
  const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 4);
  // Turns a row into twelve characters, one for each month, so that a shifted or missing mark
  // shows at its place in the string.
  const auto radek = [&](int r) {
    QString znaky;
    const QJsonArray bunky = radky[r].toArray();
    for (int s = 2; s < bunky.size(); ++s) znaky += bunky[s].toArray()[1].toString() == QStringLiteral("X") ? u'X' : u'.';
    return znaky;
  };
  EXPECT_EQ(radky[0].toArray()[2].toArray()[1].toString(), QStringLiteral("1."));
  EXPECT_EQ(radky[1].toArray()[1].toArray()[1].toString(), QStringLiteral("Aster amellus"));
  EXPECT_EQ(radek(1), QStringLiteral("..XXX......."));
  EXPECT_EQ(radek(3), QStringLiteral(".....XX....."));
}
