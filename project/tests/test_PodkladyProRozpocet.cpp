// The budget base: new plants looked up in their price lists and merged into rows,
// the mulch summed per material, and the clipboard text with allowances and costs.
#include "project/PodkladyProRozpocet.h"

#include "core/Format.h"
#include "databanks/CislovaniRostlin.h"
#include "project/tests/PlanSRozpoctem.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A planting that stands for twelve plants of one kind.
class tSkupina12 : public tRostlina {
public:
  using tRostlina::tRostlina;
  // The base class does the lookup first, so the plant object and the returned index are real
  // ones. The count is overwritten only afterwards; set before the call, it could be replaced by
  // the base's own.
  Integer DejRostlinu(tRostlinaObj*& Rostlina, Integer& aPocet) override {
    const Integer rost = tRostlina::DejRostlinu(Rostlina, aPocet);
    aPocet = 12;
    return rost;
  }
};

// Members are built in this order and destroyed in reverse. Podklad is handed the address of Pr,
// so it has to stay declared after Pr to be gone before the project is.
struct tRozpocet {
  tDataRozpoctu Data;
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  tPolozkyPodkladu Podklad;

  tRozpocet() { Pr.Cislovani->PoSkupinach = false; }

  template <class T = tRostlina>
  T* Rostlina(SmallInt aRost, SmallInt aVyska, Boolean aNova = true) {
    return PridejRostlinuRozpoctu<T>(Pr, aRost, aVyska, aNova);
  }

  // Settings are made anew on each call, so a second call in one test starts from the defaults and
  // differs only in CenikoveVelikosti.
  void Priprav(Boolean aCenikoveVelikosti) {
    tPodkladyProRozpocet_Nastaveni n;
    n.CenikoveVelikosti = aCenikoveVelikosti;
    Podklad.Nastav(&Pr, n);
    Podklad.Priprav();
  }
};

}  // namespace

TEST(PodkladyProRozpocet, RowsMergeByPriceRangeOnlyWhenAsked) {
  tRozpocet t;
  t.Rostlina(0, 120);
  t.Rostlina(0, 140);
  t.Rostlina(1, 300);  // not in the list: unpriced
  t.Rostlina(1, 500);
  t.Rostlina(0, 130, false);  // existing plant: not bought
  t.Priprav(false);
  // Heights 120, 140, 300 and 500 each keep a row of their own; the existing plant at 130 gives
  // none.
  ASSERT_EQ(t.Podklad.Count(), 4);
  EXPECT_TRUE(t.Podklad.Dej(0).Ocenen);
  EXPECT_EQ(t.Podklad.Dej(0).ZCeniku.Cena, 20000);
  // Rows 0 and 1 are the two Acer heights, so row 2 is the first Betula, at 300.
  EXPECT_FALSE(t.Podklad.Dej(2).Ocenen);

  // The same object is prepared again without being emptied here: two rows, not six, show that a
  // new run replaces the rows of the previous one.
  t.Priprav(true);
  ASSERT_EQ(t.Podklad.Count(), 2) << "both Acer in 100-150, both unpriced Betula ranges zero";
  EXPECT_EQ(t.Podklad.Dej(0).Pocet, 2);
  EXPECT_EQ(t.Podklad.Dej(0).r().Rost, 0);
  EXPECT_EQ(t.Podklad.Dej(1).Pocet, 2);
}

TEST(PodkladyProRozpocet, TextAddsAllowanceAndAcquisitionCosts) {
  tRozpocet t;
  t.Rostlina<tSkupina12>(0, 160);
  t.Rostlina(1, 300);
  tPodkladyProRozpocet_Nastaveni n;
  n.Ztratne = true;
  n.PorizNaklady = true;
  // Priprav is not called here: the text has to come out complete after Nastav alone.
  t.Podklad.Nastav(&t.Pr, n);
  const QStringList radky = t.Podklad.GetAsString().split(QStringLiteral("\r\n"));
  // Numbers in the system's notation, for the spreadsheet the text is pasted into.
  const TFormatSettings system = FormatSettingsSystemu();
  // Header, two plants and an empty string: the text ends with a line break, so the split yields
  // one part more than there are lines.
  ASSERT_EQ(radky.size(), 4);
  EXPECT_EQ(radky[0].split(u'\t').size(), 11);
  const QStringList acer = radky[1].split(u'\t');
  ASSERT_EQ(acer.size(), 11);
  EXPECT_EQ(acer[1], QStringLiteral("Acer campestre"));
  EXPECT_EQ(acer[2], QStringLiteral("javor babyka"));
  EXPECT_EQ(acer[3], QStringLiteral("160"));
  EXPECT_EQ(acer[4], QStringLiteral("K10"));
  EXPECT_EQ(acer[5], FloatToStr(12.6, system)) << "12 plants and 5 %";
  EXPECT_EQ(acer[6], QStringLiteral("ŠL"));
  EXPECT_EQ(acer[7], FloatToStr(330, system)) << "300 and 10 % costs";
  // 300 × 1.1 = 330 for one, times 12 × 1.05 = 12.6 pieces, gives 4158.
  EXPECT_EQ(acer[8], FloatToStr(330 * 12.6, system));
  EXPECT_EQ(acer[9], FloatToStr(2.5, system));
  const QStringList bez = radky[2].split(u'\t');
  // An unpriced row keeps all its tabs, so its empty cells do not shift the columns after them.
  ASSERT_EQ(bez.size(), 11);
  EXPECT_TRUE(bez[6].isEmpty() && bez[10].isEmpty());
  EXPECT_TRUE(radky[3].isEmpty());
}

TEST(PodkladyProRozpocet, MulchIsSummedPerMaterialOfEveryElement) {
  tRozpocet t;
  const struct {
    const char* Material;
    // Two of the materials come from existing plants. They are still expected among the sums,
    // unlike in the priced rows, where only new plants count.
    Boolean Nova;
  } mulc[] = {{"kůra", true}, {"KŮRA", false}, {"Kůra", true}, {"štěrk", false}};
  for (const auto& m : mulc) {
    tRostlina* r = t.Rostlina(0, 120, m.Nova);
    r->r->MulcovaniNazevMaterialu = QString::fromUtf8(m.Material);
    // Thickness is in millimetres and the radius in metres: 0.1 m × π × 1² is about 0.314 m³ for
    // each plant.
    r->r->MulcovaniTloustka = 100;
    r->r->MulcovaniPolomer = 1;
  }
  // No thickness means no mulch: this plant must not add a fourth entry.
  t.Rostlina(1, 120)->r->MulcovaniTloustka = 0;
  t.Priprav(false);
  // "kůra" and "Kůra" differ only in K, an ASCII letter, and merge. "KŮRA" also differs in Ů,
  // which is outside a to z, so it stays separate.
  ASSERT_EQ(t.Podklad.Mulcovani.Count(), 3) << "only a to z compare regardless of case";
  // The merged entry keeps the spelling met first.
  EXPECT_EQ(t.Podklad.Mulcovani[0].Material(), QStringLiteral("kůra"));
  EXPECT_EQ(t.Podklad.Mulcovani[0].Pocet(), 2);
  EXPECT_NEAR(t.Podklad.Mulcovani[0].Objem(), 2 * 0.1 * 3.14159265, 1e-6);
  EXPECT_EQ(t.Podklad.Mulcovani[1].Material(), QStringLiteral("KŮRA"));
}

TEST(PodkladyProRozpocet, ValuesAddTheAllowanceAndCostsOnlyWhenAsked) {
  tRozpocet t;
  for (int i = 0; i < 10; ++i) t.Rostlina(1, 220);  // 250.00 and 2.5 kg apiece
  t.Rostlina(1, 300);                                // unpriced
  const struct {
    Boolean Ztratne, PorizNaklady;
    // With both settings on: 10 × 1.05 = 10.5 pieces, 250 × 1.1 = 275 each, 10.5 × 275 = 2887.5 in
    // all. The weight follows the allowance but not the costs: 10.5 × 2.5 = 26.25.
    Double Pocet, JednCena, Cena, Hmotnost;
  } pripady[] = {
      {true, true, 10.5, 275, 2887.5, 26.25},
      {false, true, 10, 275, 2750, 25},
      {true, false, 10.5, 250, 2625, 26.25},
      {false, false, 10, 250, 2500, 25},
  };
  for (const auto& p : pripady) {
    tPodkladyProRozpocet_Nastaveni n;
    n.Ztratne = p.Ztratne;
    n.PorizNaklady = p.PorizNaklady;
    t.Podklad.Nastav(&t.Pr, n);
    t.Podklad.Priprav();
    ASSERT_EQ(t.Podklad.Count(), 2);
    // With true the values come rounded as printed and can be compared exactly; with false they
    // carry the floating-point error, hence the tolerance further down.
    const tHodnotyPolozky h = t.Podklad.Hodnoty(0, true);
    EXPECT_EQ(h.Pocet, p.Pocet);
    // Printed values are exact to the ten-thousandth: 250 × 1.1 is not in floating point.
    EXPECT_EQ(h.JednCena, p.JednCena);
    EXPECT_EQ(h.Cena, p.Cena);
    EXPECT_EQ(h.JednHmotnost, 2.5);
    EXPECT_EQ(h.Hmotnost, p.Hmotnost);
    EXPECT_NEAR(t.Podklad.Hodnoty(0, false).Cena, p.Cena, 1e-9);
    const tHodnotyPolozky bez = t.Podklad.Hodnoty(1, true);
    // The allowance applies to the count even without a price: 1 × 1.05.
    EXPECT_EQ(bez.Pocet, p.Ztratne ? 1.05 : 1);
    EXPECT_EQ(bez.JednCena + bez.Cena + bez.Hmotnost, 0) << "an unpriced row costs and weighs nothing";
  }
}

TEST(PodkladyProRozpocet, TheWorkbookTotalsEachRowByFormulaAndSumsThemBelow) {
  // A cell is read back as an array with its type at index 0 and its value at index 1.
  const auto bunka = [](const QJsonArray& r, int s) -> QJsonValue { return r[s].toArray()[1]; };
  const auto typ = [](const QJsonArray& r, int s) { return r[s].toArray()[0].toString(); };
  {
    tRozpocet t;
    for (int i = 0; i < 10; ++i) t.Rostlina(1, 220);
    t.Rostlina(1, 300);
    tPodkladyProRozpocet_Nastaveni n;
    n.Ztratne = n.PorizNaklady = n.CenikoveVelikosti = true;
    t.Podklad.Nastav(&t.Pr, n);
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("rozpocet.xlsx");
    EXPECT_EQ(t.Podklad.ExportujDoExcelu(soubor), soubor);
    const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
    ASSERT_EQ(radky.size(), 5) << "header, two rows, an empty row and the sums";
    EXPECT_EQ(bunka(radky[0].toArray(), 10).toString(), QStringLiteral("Hmotnost celkem"));
    const QJsonArray briza = radky[1].toArray();
    EXPECT_EQ(typ(briza, 0), QStringLiteral("n"));
    EXPECT_EQ(bunka(briza, 1).toString(), QStringLiteral("Betula pendula"));
    EXPECT_EQ(bunka(briza, 2).toString(), QStringLiteral("bříza bělokorá"));
    EXPECT_EQ(bunka(briza, 3).toString(), QStringLiteral("200-250")) << "the price list's range";
    EXPECT_EQ(bunka(briza, 4).toString(), QStringLiteral("K10"));
    EXPECT_DOUBLE_EQ(bunka(briza, 5).toDouble(), 10.5);
    EXPECT_EQ(bunka(briza, 6).toString(), QStringLiteral("ŠL"));
    EXPECT_NEAR(bunka(briza, 7).toDouble(), 275, 1e-9);
    // Array index 1 is sheet row 2, and columns 5, 7 and 9 are F, H and J, so a changed column
    // order has to be carried into the formulas too.
    EXPECT_EQ(bunka(briza, 8).toString(), QStringLiteral("=F2*H2"));
    EXPECT_DOUBLE_EQ(bunka(briza, 9).toDouble(), 2.5);
    EXPECT_EQ(bunka(briza, 10).toString(), QStringLiteral("=F2*J2"));
    const QJsonArray bez = radky[2].toArray();
    EXPECT_EQ(bunka(bez, 3).toString(), QStringLiteral("300")) << "unpriced: its own height";
    // The cells without a price are left empty, yet the formulas stay; a spreadsheet counts an
    // empty cell as zero in a product.
    EXPECT_TRUE(bunka(bez, 6).isNull() && bunka(bez, 7).isNull() && bunka(bez, 9).isNull());
    EXPECT_EQ(bunka(bez, 8).toString(), QStringLiteral("=F3*H3"));
    const QJsonArray soucet = radky[4].toArray();
    EXPECT_EQ(bunka(soucet, 1).toString(), QStringLiteral("Součet"));
    // The range covers the item rows 2 and 3 only; the empty row 4 separates them from the sums in
    // row 5.
    EXPECT_EQ(bunka(soucet, 8).toString(), QStringLiteral("=SUM(I2:I3)"));
    EXPECT_EQ(bunka(soucet, 10).toString(), QStringLiteral("=SUM(K2:K3)"));
  }
  tRozpocet prazdny;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("prazdny.xlsx");
  prazdny.Podklad.Nastav(&prazdny.Pr, {});
  prazdny.Podklad.ExportujDoExcelu(soubor);
  const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  // Without plants the header, the empty row and the sums are still written.
  ASSERT_EQ(radky.size(), 3);
  EXPECT_EQ(bunka(radky[2].toArray(), 8).toString(), QStringLiteral("=SUM(I2:I1)")) << "no item: the range ends in row 1";
}
