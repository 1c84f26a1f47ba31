// The small dialogs of a project: protection zones, find text, project notes and
// information, and the rounding frame.
#include "core/Format.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"
#include "widgets/InfoProjektuForm.h"
#include "widgets/NajitTextForm.h"
#include "widgets/OchrannaPasmaForm.h"
#include "widgets/frZaokrouhlovani.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The log of message boxes is shared by the whole process, so each test starts with an empty one.
// Steps that no dialog consumed are dropped afterwards, or they would run in a dialog of the next
// test.
class DialogyProjektu : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }
};

}  // namespace

// The boxes are indexed from 0 and the zones from 1, so eSit[0] holds the width of zone 1 and
// eSit[6] that of zone 7.
TEST_F(DialogyProjektu, OchrannaPasmaCteVseNezZmeni) {
  tOchrannaPasma pasma;
  TOchrannaPasmaForm f;
  f.Nastav(&pasma);
  EXPECT_EQ(f.eSit[5]->text(), FloatToStr(2.5));
  f.eSit[0]->setText(QStringLiteral("3"));
  f.eSit[6]->setText(QStringLiteral("x"));
  f.eZobrazitOchrannaPasma->setChecked(true);
  // The step has to be planned before ShowModal, which does not return until the dialog closes.
  NaplanujModalniKrok([&](QDialog&) {
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    // The bad last width leaves every zone as it was.
    EXPECT_DOUBLE_EQ(pasma.DejSirkuPasma(1), 1.5);
    EXPECT_TRUE(f.isVisible());
    // An empty box counts as 0, so the second OK passes and zone 7 ends with width 0.
    f.eSit[6]->clear();
    f.aOkExecute();
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_DOUBLE_EQ(pasma.DejSirkuPasma(1), 3);
  EXPECT_DOUBLE_EQ(pasma.DejSirkuPasma(7), 0);
  EXPECT_TRUE(pasma.ZobrazitOchrannaPasma);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
}

TEST_F(DialogyProjektu, NajitTextVraciKriteria) {
  TNajitTextForm f;
  f.vyb_Data.HledanyText = QStringLiteral("Buk");
  f.vyb_Data.HledatInventarizacniKody = false;
  NaplanujModalniKrok([&](QDialog&) {
    EXPECT_EQ(f.eNajit->text(), QStringLiteral("Buk"));
    EXPECT_FALSE(f.eHledatInventarizacniKody->isChecked());
    // With the old text selected, typing replaces it at once.
    EXPECT_EQ(f.eNajit->selectedText(), QStringLiteral("Buk"));
    f.eNajit->setText(QStringLiteral("dub"));
    f.eRozlisovatMalaAVelka->setChecked(true);
    f.aOkExecute();
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(f.vyb_Data.HledanyText, QStringLiteral("dub"));
  EXPECT_TRUE(f.vyb_Data.RozlisovatMalaAVelka);
  // The test never sets this option, so its default has to survive the way through the dialog.
  EXPECT_TRUE(f.vyb_Data.HledatText);
}

TEST_F(DialogyProjektu, InformaceAPoznamky) {
  // The version is in hundredths, 625 giving 6.25, and the sub-version is appended only when it is
  // not 0. The DOS mark is there at 250 and gone at 300.
  const struct {
    int Verze, Sub;
    const char* Text;
  } verze[] = {{625, 0, "6.25"}, {250, 0, "2.50 (DOS)"}, {625, 3, "6.25.3"}, {300, 0, "3.00"}};
  for (const auto& v : verze) EXPECT_EQ(PopisVerzeProjektu(v.Verze, v.Sub), QString::fromLatin1(v.Text));

  tProjekt pr;
  pr.NazevSouboru = QStringLiteral("/data/zahrady/Novak.prj");
  TInfoOProjektuForm info;
  info.Nastav(pr);
  EXPECT_EQ(info.xNazev->text(), QStringLiteral("Novak.prj"));
  EXPECT_EQ(info.xCesta->text(), QStringLiteral("/data/zahrady"));
  EXPECT_EQ(info.xPocetVrstev->text(), QStringLiteral("1"));

  pr.Vykres->Poznamky = QStringLiteral("Zalévat ráno.");
  TPoznamkyKProjektuForm poznamky;
  poznamky.Nastav(&pr);
  NaplanujModalniKrok([&](QDialog&) {
    EXPECT_EQ(poznamky.ePoznamky->toPlainText(), QStringLiteral("Zalévat ráno."));
    EXPECT_TRUE(poznamky.ePoznamky->isReadOnly());
    poznamky.btnKopirovat->click();
    poznamky.btnZavrit->click();
  });
  SpustModalne(poznamky);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Zalévat ráno."));
}

TEST_F(DialogyProjektu, ZaokrouhlovaniNasobekAZpusob) {
  TfrZaokrouhlovaniFrame f;
  // The multiple is held in ten-thousandths: 10 gives 100000 and 0.05 gives 500. Zero, a negative
  // number and an empty box fall back to 1, that is 10000. An expression is evaluated first, so
  // 2*5 counts as 10.
  const struct {
    QString Text;
    int64_t NaNasobky;
  } pripady[] = {{"0", 10000}, {"-5", 10000}, {"", 10000}, {"10", 100000}, {FloatToStr(0.05), 500}, {"2*5", 100000}};
  // With no direction selected, Dej answers szNaSudou, as checked after the loop.
  f.eSmer->setCurrentIndex(-1);
  for (const auto& p : pripady) {
    f.eNaNasobky->setEditText(p.Text);
    EXPECT_EQ(f.Dej().NaNasobky, p.NaNasobky) << p.Text.toStdString();
  }
  EXPECT_EQ(f.Dej().Smer, szNaSudou);
  f.Nastav({szNahoru, 200000});
  EXPECT_EQ(f.eNaNasobky->currentText(), QStringLiteral("20"));
  EXPECT_EQ(f.Dej().Smer, szNahoru);
}
