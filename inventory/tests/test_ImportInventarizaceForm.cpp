// "Import podkladů z inventarizace" driven as a user would: a workbook opened, its columns
// proposed from the headings, the import run and its protocol shown, closing with OK;
// a missing, a damaged file or missing columns leave the plan as it was.
#include "core/tests/CeskeNastaveni.h"
#include "elements/MerickaPrimka.h"
#include "inventory/ImportInventarizaceForm.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/ModalniBeh.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the import dialog through its own widgets while it runs modally: a step is planned first,
// SpustModalne() then blocks, and the planned step fills in, clicks, checks and closes the dialog
// from inside. After that the test looks at the modal result and at the plan. The project begins
// with one measuring line named "A" at index 0, and the workbook from the set-up has two rows that
// can be imported and one with an unknown name.
class ImportInventarizaceForm : public CeskeNastaveni {
protected:
  void SetUp() override {
    CeskeNastaveni::SetUp();
    // Planned steps and recorded messages are shared beyond one test; leftovers would act on this
    // dialog or spoil the counts of messages.
    ZrusModalniKroky();
    ZaznamDialogu().Vymaz();
    auto mp = std::make_unique<tMerickaPrimka>(&Pr);
    mp->Nazev = QStringLiteral("A");
    Boolean ok = false;
    Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(mp), true, ok);
    Pr.SetZmeneno(false);
    Soubor = DocasnaSlozkaTestu() + QStringLiteral("inventura.xlsx");
    // Two headings speak of height, with 8 and 12 in the first row, so the stored height shows
    // which column was used.
    VytvorSesit(Soubor, {QJsonArray{"Poř. číslo", "Název", "Obvod kmene", "VÝŠKA", "Výška stromu", "Přímka",
                                    "Kolmice", "Staničení", "GPS N", "Zdrav. stav", "Doporučené ošetření"},
                         QJsonArray{"1", "Tilia cordata", 100, 8, 12, "A", 1, 2, "49.2", "dobrý", "řez"},
                         QJsonArray{"2", "Acer campestre", 90, 6, 9, "A", -1, 4, QJsonValue(), "", ""},
                         QJsonArray{"3", "Nic takového", 90, 6, 9, "A", -1, 4, QJsonValue(), "", ""}});
  }
  void TearDown() override {
    ZrusModalniKroky();
    CeskeNastaveni::TearDown();
  }
  void Otevri(TImportInventarizaceForm& o, const QString& aSoubor) {
    // The name has to come first: without one, opening is disabled, and Qt ignores click() on a
    // disabled button.
    o.eSoubor->setText(aSoubor);
    o.btnOtevrit->click();
  }

  tTestovaciDatabanka Databanka{StromyInventarizace()};
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};
  QString Soubor;
};

}  // namespace

TEST_F(ImportInventarizaceForm, OpensProposesColumnsImportsAndClosesWithOk) {
  TImportInventarizaceForm o;
  o.Nastav(&Okno);
  // Must be planned before SpustModalne(), which returns only once the dialog is closed.
  NaplanujModalniKrok([&](QDialog&) {
    EXPECT_EQ(o.AktKrok, 1);
    EXPECT_FALSE(o.aOtevrit->isEnabled()) << "no file name yet";
    EXPECT_FALSE(o.pKrok2->isEnabled());
    EXPECT_FALSE(o.eGpsVarovani->isHidden()) << "the project has no GPS position";
    EXPECT_FALSE(o.eGpsSirka->isEnabled());
    Otevri(o, Soubor);
    ASSERT_EQ(o.AktKrok, 2);
    EXPECT_FALSE(o.pKrok1->isEnabled());
    EXPECT_EQ(o.ePocetRadku->text(), QStringLiteral("3"));
    // The "GPS N" heading is there, yet nothing is proposed for it because the project has no GPS
    // position. No heading suits eVek, so it stays empty as well.
    const struct {
      QComboBox* Seznam;
      const char* Nadpis;
    } navrhy[] = {{o.eInvKod, "Poř. číslo"}, {o.eLat, "Název"},         {o.eKmen, "Obvod kmene"},
                  {o.eVyska, "Výška stromu"}, {o.ePrimka, "Přímka"},    {o.eSouradniceX, "Kolmice"},
                  {o.eSouradniceY, "Staničení"}, {o.eZdravotniStav, "Zdrav. stav"},
                  {o.eDoporucenyZasah, "Doporučené ošetření"}, {o.eGpsSirka, ""}, {o.eVek, ""}};
    for (const auto& n : navrhy) EXPECT_EQ(n.Seznam->currentText(), QString::fromUtf8(n.Nadpis)) << n.Seznam->objectName().toStdString();
    EXPECT_EQ(o.eVrstva->currentIndex(), Pr.PracovniVrstva);
    o.findChild<QPushButton*>(QStringLiteral("btnImportovat"))->click();
    EXPECT_EQ(o.AktKrok, 4);
    EXPECT_EQ(o.Stranky->currentIndex(), 1);
    EXPECT_EQ(o.btnStorno->text(), QStringLiteral("Zavřít"));
    // One line per data row, as none of them gives a warning; the third data row is row 4 of the
    // sheet.
    const QStringList protokol = o.eProtokol->toPlainText().split(u'\n');
    ASSERT_EQ(protokol.size(), 3);
    EXPECT_EQ(protokol[2], QStringLiteral("    4 - CHYBA - Název \"Nic takového\" nenalezen v databance"));
    StiskniEsc(o);
  });
  // Esc would normally cancel, but once an import has run the caller has to learn that the plan
  // changed.
  EXPECT_EQ(SpustModalne(o), mrOk) << "closing after an import";
  ASSERT_EQ(Pr.VsechnyPrvky->GetCount(), 3);
  const tRostlinaObj& lipa = *dynamic_cast<tRostlina*>(Pr.VsechnyPrvky->GetItem(1))->r;
  // 12 m from "Výška stromu"; the "VÝŠKA" column would have given 800.
  EXPECT_EQ(lipa.Vyska, 1200);
  EXPECT_EQ(lipa.ObvodKmene, QStringLiteral("100"));
  EXPECT_EQ(lipa.DoporucenyZasah, QStringLiteral("řez"));
}

TEST_F(ImportInventarizaceForm, MissingOrDamagedFilesAndMissingColumnsChangeNothing) {
  const QString poskozeny = DocasnaSlozkaTestu() + QStringLiteral("poskozeny.xlsx");
  {
    // The inner block closes the file, so its bytes are on disk before the dialog reads it. They
    // begin with the ZIP signature that an xlsx has too, so the first four bytes alone do not give
    // the damage away.
    QFile f(poskozeny);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 to je vše");
  }
  TImportInventarizaceForm o;
  o.Nastav(&Okno);
  NaplanujModalniKrok([&](QDialog&) {
    Otevri(o, DocasnaSlozkaTestu() + QStringLiteral("neni.xlsx"));
    EXPECT_EQ(o.AktKrok, 1);
    Otevri(o, poskozeny);
    EXPECT_EQ(o.AktKrok, 1);
    // One message per refused file, in the order they were tried. The dialog stays in step one and
    // can open a good workbook next.
    const QStringList zpravy = ZaznamDialogu().Texty();
    ASSERT_EQ(zpravy.size(), 2);
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("neni.xlsx\" nenalezen.")));
    EXPECT_TRUE(zpravy[1].contains(poskozeny));
    Otevri(o, Soubor);
    ASSERT_EQ(o.AktKrok, 2);
    o.eLat->setFocus();
    // Delete takes back a proposed column, leaving the list with no selection.
    QTest::keyClick(o.eLat, Qt::Key_Delete);
    EXPECT_EQ(o.eLat->currentIndex(), -1);
    // Without the name column the import is refused with a message and the dialog stays in step
    // two, where the column can be chosen again.
    o.findChild<QPushButton*>(QStringLiteral("btnImportovat"))->click();
    EXPECT_EQ(o.AktKrok, 2);
    EXPECT_TRUE(ZaznamDialogu().Texty().last().startsWith(QStringLiteral("Název taxonu a souřadnice")));
    o.btnStorno->click();
  });
  // Nothing was imported, so closing is a plain cancel, unlike Esc after an import.
  EXPECT_EQ(SpustModalne(o), mrCancel);
  EXPECT_EQ(Pr.VsechnyPrvky->GetCount(), 1);
  EXPECT_FALSE(Pr.Zmeneno());
}

TEST_F(ImportInventarizaceForm, AnOldXlsWorkbookImportsAndAnEncryptedOneStaysInStepOne) {
  const QJsonArray radky{QJsonArray{"Poř. číslo", "Název", "Obvod kmene", "Výška stromu", "Přímka", "Kolmice", "Staničení"},
                         QJsonArray{"1", "Tilia cordata", 100, 12, "A", 1, 2}};
  const QString xls = DocasnaSlozkaTestu() + QStringLiteral("inventura.xls");
  const QString heslo = DocasnaSlozkaTestu() + QStringLiteral("inventura-heslo.xls");
  // A fatal failure inside the helper ends only the helper; the wrapper ends the test too, so the
  // dialog never runs without its workbook.
  ASSERT_NO_FATAL_FAILURE(VytvorSesitXls(xls, radky));
  ASSERT_NO_FATAL_FAILURE(VytvorSesitXls(heslo, radky, true));
  TImportInventarizaceForm o;
  o.Nastav(&Okno);
  NaplanujModalniKrok([&](QDialog&) {
    Otevri(o, heslo);
    EXPECT_EQ(o.AktKrok, 1);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("chráněn heslem")));
    // The same dialog goes on after the refusal, so the protected file must leave nothing behind
    // that blocks the next one.
    Otevri(o, xls);
    ASSERT_EQ(o.AktKrok, 2);
    EXPECT_EQ(o.ePocetRadku->text(), QStringLiteral("1"));
    o.findChild<QPushButton*>(QStringLiteral("btnImportovat"))->click();
    EXPECT_EQ(o.AktKrok, 4);
    StiskniEsc(o);
  });
  EXPECT_EQ(SpustModalne(o), mrOk);
  ASSERT_EQ(Pr.VsechnyPrvky->GetCount(), 2);
  const tRostlinaObj& lipa = *dynamic_cast<tRostlina*>(Pr.VsechnyPrvky->GetItem(1))->r;
  // The old format must give the same values as xlsx: 12 m as 1200, and the trunk girth as the
  // text "100", without decimals.
  EXPECT_EQ(lipa.Vyska, 1200);
  EXPECT_EQ(lipa.ObvodKmene, QStringLiteral("100"));
}
