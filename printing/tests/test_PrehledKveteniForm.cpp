// "Přehled kvetení" driven as a user would: the project's settings shown, the choice of
// plants rebuilding the rows, columns that will not print greyed, OK keeping and Storno
// leaving the settings, and the printed overview.
#include "elements/Kvetina.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "platform/ModalniBeh.h"
#include "printing/PrehledKveteniForm.h"
#include "printing/PrehledKveteniReport.h"
#include "printing/Report.h"
#include "testing/NastrojePdf.h"
#include "project/NastaveniProjektu.h"
#include "project/PrehledKveteni.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <QHeaderView>

namespace {

using N = tPrehledKveteni_Nastaveni;

std::vector<tDrevina> Rostliny() {
  tDrevina lipa = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 1500, 800, 40}, 1);
  lipa.Cha.kKvety[5] = 14;
  tDrevina trvalka = RostlinaZeVzoru({"Aster amellus", tpTrvalka, 0, 0, 60, 0, 0}, 2);
  for (int m = 2; m <= 4; ++m) trvalka.TrvCha.KvetyMesice[m] = 1;
  return {lipa, trvalka};
}

class PrehledKveteniForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    for (SmallInt rost : {0, 1}) {
      std::unique_ptr<tObjektTV> p;
      if (rost == 0) {
        auto r = std::make_unique<tRostlina>(&Pr);
        r->r->Rost = rost;
        p = std::move(r);
      } else {
        auto k = std::make_unique<tKvetina>(&Pr);
        k->r->Rost = rost;
        k->BarvaKvetuBgra = 0xFFFFFFFFu;
        p = std::move(k);
      }
      Boolean ok = false;
      Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok);
    }
    Pr.PrehledKveteni->ZahrnoutDreviny = false;
  }
  TModalResult Otevri(const std::function<void(TPrehledKveteniForm&)>& aKrok) {
    TPrehledKveteniForm okno;
    okno.Nastav(&Pr);
    NaplanujModalniKrok([&](QDialog& d) { aKrok(dynamic_cast<TPrehledKveteniForm&>(d)); });
    return SpustModalne(okno);
  }

  tTestovaciDatabanka Databanka{Rostliny()};
  tProjekt Pr;
};

}  // namespace

TEST_F(PrehledKveteniForm, ThePlantChoiceRebuildsTheRowsAndOkKeepsTheSettings) {
  EXPECT_EQ(Otevri([](TPrehledKveteniForm& o) {
              EXPECT_FALSE(o.eZahrnoutDreviny->isChecked());
              EXPECT_TRUE(o.eZpracovatVsechny->isChecked());
              ASSERT_EQ(o.GrPrehledKveteni->rowCount(), 1);
              EXPECT_EQ(o.GrPrehledKveteni->item(0, 1)->text(), QStringLiteral("Aster amellus"));
              EXPECT_GE(o.eBarvaOhraniceni->width(), o.eBarvaOhraniceni->sizeHint().width()) << "the swatch's caption whole";
              // The headings show whole, "Stanovištní okruhy" too.
              for (int s = 0; s < 4; ++s)
                EXPECT_GE(o.GrPrehledKveteni->columnWidth(s), o.GrPrehledKveteni->horizontalHeader()->sectionSizeHint(s)) << s;
              o.eZahrnoutDreviny->click();
              EXPECT_EQ(o.GrPrehledKveteni->rowCount(), 2);
              o.eZahrnoutKvetiny->click();
              o.eZahrnoutDreviny->click();
              EXPECT_EQ(o.GrPrehledKveteni->rowCount(), 1) << "the header and one empty row";
              EXPECT_EQ(o.GrPrehledKveteni->item(0, 1), nullptr);
              o.eZahrnoutKvetiny->click();
              o.eUvadetVysku->click();
              EXPECT_EQ(o.GrPrehledKveteni->item(0, 2)->foreground().color(), QColor(Qt::gray));
              o.eZnakKveteni->setCurrentText(QStringLiteral("o"));
              o.GrPrehledKveteni->grab();
              StiskniTlacitko(o, QStringLiteral("btnStorno"));
            }),
            mrCancel);
  EXPECT_TRUE(Pr.PrehledKveteni->UvadetVysku) << "Storno keeps the project's settings";
  EXPECT_EQ(Pr.PrehledKveteni->ZnakKveteni, QStringLiteral("X"));
  EXPECT_EQ(Otevri([](TPrehledKveteniForm& o) {
              o.eUvadetVysku->click();
              o.eZnakKveteni->setCurrentText(QStringLiteral("o"));
              StiskniTlacitko(o, QStringLiteral("btnOk"));
            }),
            mrOk);
  EXPECT_FALSE(Pr.PrehledKveteni->UvadetVysku);
  EXPECT_EQ(Pr.PrehledKveteni->ZnakKveteni, QStringLiteral("o"));
}

TEST_F(PrehledKveteniForm, ThePrintedOverviewMarksTheFloweringMonths) {
  N n;
  n.ZahrnoutDreviny = n.ZahrnoutKvetiny = true;
  n.UvadetStanovistniOkruhy = false;
  n.ZnakKveteni = QStringLiteral("K");
  tPrehledKveteni prehled(&Pr);
  prehled.SestavPrehled(&n);
  tReport r;
  PripravReportKveteni(r, prehled, n, Pr);
  r.Priprav();
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("kveteni.pdf");
  r.UlozPdf(soubor);
  const QString text = Spust(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("Přehled kvetení rostlin")));
  EXPECT_FALSE(text.contains(QStringLiteral("Stan. okruhy")));
  EXPECT_EQ(text.count(QStringLiteral("K")), 4) << "three months of the perennial, one of the lime";
  EXPECT_EQ(DejPromennouReportu(r, QStringLiteral("Znak")), QStringLiteral("K"));
}
