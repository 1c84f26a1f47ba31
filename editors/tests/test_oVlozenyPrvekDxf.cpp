// The dialog of a placed ready-made playground object, over a small catalogue of the
// maker Saternus made for the test.
#include "editors/oVlozenyPrvekDxf.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/VlozenyPrvekDxf.h"
#include "exchange/DxfHotoveObjekty.h"
#include "core/tests/ZaznamSpousteni.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests share one catalogue of three products, A-1, B-2 and C-3 in that order, and the
// stepping and filter counts depend on it.
class VlozenyPrvekDxfForm : public ::testing::Test, public tRostlinyTestu {
protected:
  static void SetUpTestSuite() {
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("katalog-saternus.dat");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Builds one catalogue line of 26 fields separated by tabs, each "0" unless set here. The code
    // is in field 11, the name in 12, the description in 20 and the properties, separated by
    // semicolons, in 22.
    auto radek = [](const char* aKod, const char* aNazev, const char* aVlastnosti) {
      QStringList s(26, QStringLiteral("0"));
      s[11] = QString::fromUtf8(aKod);
      s[12] = QString::fromUtf8(aNazev);
      s[20] = QStringLiteral("popis ") + QString::fromUtf8(aNazev);
      s[22] = QString::fromUtf8(aVlastnosti);
      s[23] = QStringLiteral("1");
      return s.join(u'\t') + u'\n';
    };
    // UTF-8 needs its byte-order mark; without one a catalogue is read in the Windows code page.
    f.write("\xEF\xBB\xBF" + (radek("A-1", "Houpačka", "dub;nerez;do 120 kg") + radek("B-2", "Skluzavka", "nerez") +
             radek("C-3", "Pískoviště", "smrk"))
                .toUtf8());
    // Closing writes out what is still buffered; the catalogue is loaded from the same file just
    // below.
    f.close();
    // The list of makers is shared by the whole program, so the maker is added only if it is not
    // there yet.
    if (!DxfHotoveObjekty().NajdiVyrobce(QStringLiteral("Saternus")))
      DxfHotoveObjekty().PridejVyrobce(QStringLiteral("Saternus"), DocasnaSlozkaTestu(), &DejWebVyrobce_Saternus);
    DxfHotoveObjekty().NactiKatalog(QStringLiteral("Saternus"), soubor);
  }

  // Stores the code exactly as given, which lets a test use lower case to check that the dialog
  // still finds the product.
  tVlozenyPrvekDxf_Saternus* Pridej(const char* aKod) {
    auto* p = PridejDoVyberu(new tVlozenyPrvekDxf_Saternus(Projekt));
    p->IdVyrobku = QString::fromUtf8(aKod);
    return p;
  }
};

}  // namespace

TEST_F(VlozenyPrvekDxfForm, TheProductShowsWithItsDetailsAndTheListMovesOnlyWhereItCan) {
  // Has to exist before OK is clicked, as it counts the requests to release drawings that the
  // change of product brings.
  tTestHlavniOkno hlavni;
  Pridej("a-1");
  TVlozenyPrvekDxfForm f(QStringLiteral("Saternus"));
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.windowTitle().contains(QStringLiteral("Herní prvky - Saternus")), true);
  EXPECT_EQ(f.eIdVyrobce->currentText(), QStringLiteral("Saternus"));
  EXPECT_EQ(f.VybranyKod(), QStringLiteral("A-1"));
  EXPECT_EQ(f.eIdVyrobku->currentText(), QStringLiteral("A-1 - Houpačka"));
  EXPECT_EQ(f.eNazev->text(), QStringLiteral("Houpačka"));
  // The semicolons of the catalogue's properties become line breaks.
  EXPECT_EQ(f.eVlastnosti->toPlainText(), QStringLiteral("dub\nnerez\ndo 120 kg"));
  EXPECT_TRUE(f.eWebVyrobce->text().contains(QStringLiteral("/cz/nabidka/,A-1")));
  EXPECT_EQ(f.eFiltrNalezeno->text(), QStringLiteral("3"));
  EXPECT_FALSE(f.bPredchozi->isEnabled());
  EXPECT_TRUE(f.bDalsi->isEnabled());
  // Two steps lead from A-1 over B-2 to C-3, the last product, where the button for the next one
  // is disabled.
  f.DalsiVyrobek();
  f.DalsiVyrobek();
  EXPECT_EQ(f.VybranyKod(), QStringLiteral("C-3"));
  EXPECT_FALSE(f.bDalsi->isEnabled());
  f.eDopadovaPlocha->setCurrentIndex(2);
  f.eZobrazit3D->setCheckState(Qt::Unchecked);
  // OK is clicked without running the dialog modally; the values are written to the selected
  // element all the same.
  f.OK->click();
  const auto* p = dynamic_cast<const tVlozenyPrvekDxf*>(Vyber.GetItem(0));
  EXPECT_EQ(p->IdVyrobku, QStringLiteral("C-3"));
  EXPECT_EQ(p->DopadovaPlocha, 2);
  EXPECT_FALSE(p->Zobrazit3D);
  EXPECT_EQ(hlavni.UvolneniDxfPocet, 1) << "A-1's drawings may be unused now";
}

TEST_F(VlozenyPrvekDxfForm, AFilterThatMatchesNothingKeepsTheProduct) {
  Pridej("B-2");
  TVlozenyPrvekDxfForm f(QStringLiteral("Saternus"));
  f.Nastav(&Vyber, &Okno, false);
  // A product must match both words. Only A-1 has "dub" as well as "nerez", so one product is
  // found and B-2 drops out of the list.
  f.eFiltr->setText(QStringLiteral("nerez dub"));
  // Refills the list directly, so the test does not depend on when typing in the filter would do
  // it.
  f.NaplnSeznamVyrobku();
  EXPECT_EQ(f.eFiltrNalezeno->text(), QStringLiteral("1"));
  EXPECT_TRUE(f.VybranyKod().isEmpty()) << "B-2 is no oak";
  f.eFiltr->setText(QStringLiteral("hrad"));
  f.NaplnSeznamVyrobku();
  EXPECT_EQ(f.eFiltrNalezeno->text(), QStringLiteral("0"));
  EXPECT_TRUE(f.eNazev->text().isEmpty());
  // The form is never shown in this test, so isVisible would be false in any case. isVisibleTo
  // tells whether the preview would appear along with the form.
  EXPECT_FALSE(f.imgNahled->isVisibleTo(&f));
  // With no product selected, OK leaves the element's code as it was instead of emptying it.
  f.OK->click();
  EXPECT_EQ(dynamic_cast<const tVlozenyPrvekDxf*>(Vyber.GetItem(0))->IdVyrobku, QStringLiteral("B-2"));

  f.eFiltr->clear();
  f.NaplnSeznamVyrobku();
  // Clearing the filter brings the products back but selects none, and this is the state from
  // which the step is tried.
  f.DalsiVyrobek();
  EXPECT_EQ(f.VybranyKod(), QStringLiteral("A-1")) << "next with nothing selected takes the first";
}

TEST_F(VlozenyPrvekDxfForm, DifferentElementsShowNoProductAndGreyChecks) {
  Pridej("A-1");
  // The two elements now differ in the product and in the printing tick but agree on the 3D one,
  // so only the first two show as undetermined.
  Pridej("B-2")->TisknoutVPudorysu = false;
  TVlozenyPrvekDxfForm f(QStringLiteral("Saternus"));
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.VybranyKod().isEmpty());
  EXPECT_EQ(f.eTisknoutVPudorysu->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(f.eZobrazit3D->checkState(), Qt::Checked);
  f.OK->click();
  // An empty product and a grey tick are not written, so the second element keeps its own code and
  // its false.
  EXPECT_EQ(dynamic_cast<const tVlozenyPrvekDxf*>(Vyber.GetItem(1))->IdVyrobku, QStringLiteral("B-2"));
  EXPECT_FALSE(dynamic_cast<const tVlozenyPrvekDxf*>(Vyber.GetItem(1))->TisknoutVPudorysu);
}

// The maker's logo and button open the maker's information window; a click on the
// preview opens the product's page; Enter in the filter goes on to the product list.
TEST_F(VlozenyPrvekDxfForm, TheMakerTheProductPageAndEnterInTheFilter) {
  Pridej("b-2");
  TVlozenyPrvekDxfForm f(QStringLiteral("Saternus"));
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.btnInformaceOVyrobci->text(), QStringLiteral("&Informace o výrobci..."));
  EXPECT_EQ(f.btnInformaceOVyrobci->toolTip(), QStringLiteral("Informace o výrobci, kontakt apod."));
  EXPECT_FALSE(f.imgLogo->icon().isNull());
  for (QPushButton* b : {f.btnInformaceOVyrobci, f.imgLogo}) {
    QString titulek;
    // Planned before the click, because the click opens a modal window and returns only after this
    // step has closed it. If no window opened, the title would stay empty and the comparison would
    // fail.
    NaplanujModalniKrok([&](QDialog& d) {
      titulek = d.windowTitle();
      StiskniEsc(d);
    });
    b->click();
    EXPECT_EQ(titulek, QStringLiteral("Informace o výrobci - Saternus"));
  }

  // Records what would be opened, and must exist before the first click on the preview.
  tZaznamSpousteniVeHre spousteni;
  // The form is really shown here because the checks on Enter below need a visible window.
  f.show();
  QTest::mouseClick(f.imgNahled, Qt::LeftButton);
  ASSERT_EQ(spousteni.Otevrene.size(), 1);
  EXPECT_TRUE(spousteni.Otevrene.constFirst().contains(QStringLiteral("B-2")));
  f.eFiltr->setText(QStringLiteral("zzz"));
  f.NaplnSeznamVyrobku();
  QTest::mouseClick(f.imgNahled, Qt::LeftButton);
  EXPECT_EQ(spousteni.Otevrene.size(), 1) << "no product, no page";

  f.eFiltr->setFocus();
  // In a Qt dialog, Enter in a line edit normally presses the default button, which could close
  // the form. The checks below make sure that it stays open and that only the focus moves on.
  QTest::keyClick(f.eFiltr, Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.focusWidget(), f.eIdVyrobku);
  f.hide();
}
