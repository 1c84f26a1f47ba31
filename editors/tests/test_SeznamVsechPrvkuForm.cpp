// "Seznam prvků v projektu" driven as a user would: the choice taken from the project,
// the rows and their number formats, an empty selection, OK keeping the choice and
// Storno leaving it, and the spreadsheet handed to the desktop.
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/tests/ZaznamSpousteni.h"
#include "editors/SeznamVsechPrvkuForm.h"
#include "exchange/SeznamVsechPrvku.h"
#include "platform/ModalniBeh.h"
#include "printing/tests/ProjektSeZavlahou.h"
#include "project/NastaveniProjektu.h"
#include "testing/TestSupport.h"

#include <QJsonArray>
#include <QLocale>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using N = tSeznamPrvku_Nastaveni;

// Every test starts from its own garden project with a preset choice, szVsechnyVProjektu and
// srPodleSouradnic, which the Storno test compares against once the window has closed.
class SeznamVsechPrvkuForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    VytvorZavlahuZahrady(Projekt);
    Projekt.SeznamPrvku->Zpracovat = N::szVsechnyVProjektu;
    Projekt.SeznamPrvku->Razeni = N::srPodleSouradnic;
  }
  // Shows the window, lets aKrok play the user and answers how it closed.
  TModalResult Otevri(const std::function<void(TSeznamVsechPrvkuForm&)>& aKrok) {
    TSeznamVsechPrvkuForm okno;
    okno.Nastav(&Projekt);
    // The step must be queued first, because SpustModalne returns only after the window has
    // closed. For the same reason aKrok has to end by closing the window itself, with Esc or a
    // button. The cast to a reference throws if the dialog on screen is of another type.
    NaplanujModalniKrok([&](QDialog& d) { aKrok(dynamic_cast<TSeznamVsechPrvkuForm&>(d)); });
    return SpustModalne(okno);
  }

  tProjekt Projekt;
};

// A cell without an item and a cell with an empty item both read as an empty string, so a check
// for emptiness accepts either.
QString Text(const QTableWidget* t, int r, int s) { return t->item(r, s) ? t->item(r, s)->text() : QString(); }

}  // namespace

// The numbers in the user's format, like the elements' descriptions beside them.
TEST_F(SeznamVsechPrvkuForm, ShowsTheRowsOfTheProjectsChoiceWithTheirFormats) {
  // The decimal places and the format settings are global, so both are copied here and put back
  // after the loop; otherwise later tests would format in the last language tried.
  const uint8_t mista = Konfigurace().DesMistaSouradnic;
  const TFormatSettings puvodni = FormatSettings();
  Konfigurace().DesMistaSouradnic = 2;
  // A value above a thousand brings out the group separator: with two places, 1234.5 becomes 1
  // 234,50 with a no-break space in Czech and 1,234.50 in English. The element lands in the second
  // row.
  Projekt.VsechnyPrvky->GetItem(4)->SetX(1234.5);
  const struct {
    QLocale Jazyk;
    const char *X, *Skupiny, *Delka;
  } jazyky[] = {{QLocale(QLocale::Czech, QLocale::CzechRepublic), "200,00", "1\u00a0234,50", "3,000"},
                {QLocale(QLocale::English, QLocale::UnitedStates), "200.00", "1,234.50", "3.000"}};
  for (const auto& j : jazyky) {
    SCOPED_TRACE(j.Jazyk.name().toStdString());
    // Set before the window is built, since each language gets a new window that is filled under
    // the settings then in force. The length keeps three places although coordinates are set to
    // two.
    FormatSettings() = TFormatSettings::ZLokalu(j.Jazyk);
    Otevri([&](TSeznamVsechPrvkuForm& o) {
      EXPECT_TRUE(o.eZpracovatVsechny->isChecked());
      EXPECT_TRUE(o.eRazeniPodleSouradnic->isChecked());
      const QTableWidget* t = o.GrSeznamVsechPrvku;
      ASSERT_EQ(t->rowCount(), 6);
      // Top down: the two pipes lie 100 m up; the left one first.
      EXPECT_EQ(Text(t, 0, 0), QStringLiteral("Závlahové potrubí"));
      EXPECT_EQ(Text(t, 0, 1), QString::fromUtf8(j.X));
      EXPECT_EQ(Text(t, 1, 1), QString::fromUtf8(j.Skupiny));
      EXPECT_EQ(Text(t, 0, 12), QString::fromUtf8(j.Delka));
      EXPECT_TRUE(Text(t, 2, 11).isEmpty()) << "a sprinkler has no area";
      EXPECT_TRUE(Text(t, 0, 5).isEmpty()) << "no geographic position";
      EXPECT_EQ(t->item(0, 1)->textAlignment() & Qt::AlignRight, Qt::AlignRight);
      // Every heading shows whole, "X (lokální)" and "Zeměpisná šířka" too.
      for (int s = 0; s < t->columnCount(); ++s)
        EXPECT_GE(t->columnWidth(s), t->horizontalHeader()->sectionSizeHint(s)) << t->horizontalHeaderItem(s)->text().toStdString();
      StiskniEsc(o);
    });
  }
  FormatSettings() = puvodni;
  Konfigurace().DesMistaSouradnic = mista;
}

TEST_F(SeznamVsechPrvkuForm, OkKeepsTheChoiceStornoLeavesItAndAnEmptySelectionShowsOneEmptyRow) {
  EXPECT_EQ(Otevri([](TSeznamVsechPrvkuForm& o) {
              o.eZpracovatVybrane->click();
              EXPECT_EQ(o.GrSeznamVsechPrvku->rowCount(), 1);
              // Compared with nullptr directly, because Text() could not tell a missing item from
              // an empty one.
              EXPECT_EQ(o.GrSeznamVsechPrvku->item(0, 0), nullptr);
              o.eRazeniPodleAbecedy->click();
              StiskniTlacitko(o, QStringLiteral("btnStorno"));
            }),
            mrCancel);
  // Both radio buttons were clicked before Storno, so unchanged values here show that clicks alone
  // do not write to the project.
  EXPECT_EQ(Projekt.SeznamPrvku->Zpracovat, N::szVsechnyVProjektu);
  EXPECT_EQ(Projekt.SeznamPrvku->Razeni, N::srPodleSouradnic);
  EXPECT_EQ(Otevri([](TSeznamVsechPrvkuForm& o) {
              o.eZpracovatPracovniVrstva->click();
              o.eRazeniPodleAbecedy->click();
              // Read before OK is pressed, so the click alone must have re-sorted the table: P
              // comes ahead of the Z of the pipes that lead by coordinates.
              EXPECT_EQ(o.GrSeznamVsechPrvku->item(0, 0)->text(), QStringLiteral("Postřikovač"));
              StiskniTlacitko(o, QStringLiteral("btnOk"));
            }),
            mrOk);
  EXPECT_EQ(Projekt.SeznamPrvku->Zpracovat, N::szPracovniVrstva);
  EXPECT_EQ(Projekt.SeznamPrvku->Razeni, N::srPodleAbecedy);
}

TEST_F(SeznamVsechPrvkuForm, ExcelHandsTheRowsToTheDesktop) {
  // Has to exist before the button is pressed, so that the opening is recorded in Otevrene.
  tZaznamSpousteniVeHre zaznam;
  Otevri([](TSeznamVsechPrvkuForm& o) {
    StiskniTlacitko(o, QStringLiteral("btnExcel"));
    StiskniEsc(o);
  });
  ASSERT_EQ(zaznam.Otevrene.size(), 1);
  const QString soubor = QUrl(zaznam.Otevrene[0]).toLocalFile();
  // One row more than the six the table shows for the same garden and choice.
  EXPECT_EQ(PrectiXlsx(soubor)[QStringLiteral("rows")].toArray().size(), 7);
  QFile::remove(soubor);
}
