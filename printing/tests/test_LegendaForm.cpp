// The settings of the project's plant legend driven as a user would, and the legend
// saved as a text file (name, backup, overwrite question, code page) and as a workbook.
#include "core/Slozky.h"
#include "core/tests/ZaznamSpousteni.h"
#include "elements/LegendaRostlin.h"
#include "platform/DialogovaSluzba.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "printing/LegendaForm.h"
#include "printing/UlozeniLegendy.h"
#include "printing/tests/ProjektSRostlinami.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringDecoder>
#include <QUrl>

namespace {

class LegendaForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    ZaznamDialogu().Vymaz();
    Slozka = DocasnaSlozkaTestu() + QStringLiteral("legenda/");
    QDir(Slozka).removeRecursively();
    QDir().mkpath(Slozka);
    t.Projekt.NazevSouboru = Slozka + QStringLiteral("zahrada.prj");
  }
  void TearDown() override { ZrusModalniKroky(); }

  QByteArray Obsah(const QString& aJmeno) const {
    QFile f(Slozka + aJmeno);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
  }
  void Zapis(const QString& aJmeno, const QByteArray& aObsah) const {
    QFile f(Slozka + aJmeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
  }

  tProjektSRostlinami t;
  tLegenda& Leg = *t.Projekt.Legenda;
  QString Slozka;
};

}  // namespace

TEST_F(LegendaForm, ShowsEveryFieldAndOkTakesThemBack) {
  Leg.Rostliny = rvlViditelne;
  Leg.Nazvoslovi = nlCeske;
  Leg.FotoTyp[tfKura] = false;
  Leg.FotoTypLimitu = 1;
  Leg.FotoMaxPocetFotek = 12;
  Leg.FotoVyskaMm = 27.5;
  Leg.Pismo = QStringLiteral("DejaVu Sans");
  TLegendaForm f;
  f.Nastav2(&Leg);
  EXPECT_TRUE(f.eRostliny1->isChecked());
  EXPECT_TRUE(f.eNazvoslovi1->isChecked());
  EXPECT_FALSE(f.eTyp[tfKura]->isChecked());
  EXPECT_TRUE(f.eTyp[tfPuvod]->isChecked());
  EXPECT_TRUE(f.eLimitPocetFotek->isChecked());
  EXPECT_EQ(f.eMaxPocetFotek->value(), 12);
  // In the user's notation, as the box reads it back.
  EXPECT_EQ(f.eFotkyVyskaMm->text(), QStringLiteral("27,5"));
  EXPECT_EQ(f.ePismo->currentText(), QStringLiteral("DejaVu Sans"));

  f.eRostliny2->setChecked(true);
  f.eNazvoslovi0->setChecked(true);
  f.ePopisy->setChecked(false);
  f.eTisknoutCelkem->setChecked(false);
  f.eFotkyTisknout->setChecked(true);
  f.eTyp[tfRuzne]->setChecked(false);
  f.eLimitPocetRadku->setChecked(true);
  f.eMaxPocetRadku->setValue(4);
  f.eFotkyVyskaMm->setText(QStringLiteral("2*15"));
  f.ePismo->setCurrentText(QString());
  f.aOkExecute();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(Leg.Rostliny, rvlPracovni);
  EXPECT_EQ(Leg.Nazvoslovi, nlVedecke);
  EXPECT_FALSE(Leg.Popisy);
  EXPECT_FALSE(Leg.TisknoutCelkem);
  EXPECT_TRUE(Leg.TisknoutNove);
  EXPECT_TRUE(Leg.TisknoutFotky);
  EXPECT_EQ(Leg.DejPovoleneTypyFotek().Bits(), 0x1FFu & ~(1u << tfKura) & ~(1u << tfRuzne));
  EXPECT_EQ(Leg.FotoTypLimitu, 2);
  EXPECT_EQ(Leg.FotoMaxPocetRadku, 4);
  EXPECT_EQ(Leg.FotoVyskaMm, 30);
  EXPECT_TRUE(Leg.Pismo.isEmpty());
}

TEST_F(LegendaForm, SwitchesEnableWhatDependsOnThem) {
  TLegendaForm f;
  f.Nastav2(&Leg);
  // A new legend prints no photos: none of their settings may be changed.
  for (QWidget* w : std::initializer_list<QWidget*>{f.eFotoVlastni, f.eFotoJehlicnany, f.eTyp[0], f.eTyp[8],
                                                     f.eLimitVsechny, f.eMaxPocetRadku, f.eFotkyVyskaMm})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(f.eNazevProjektuBezCesty->isEnabled());
  f.eNazev->click();
  EXPECT_FALSE(f.eNazevProjektuBezCesty->isEnabled());
  f.eFotkyTisknout->click();
  EXPECT_TRUE(f.eTyp[4]->isEnabled());
  EXPECT_TRUE(f.eFotkyVyskaMm->isEnabled());
  EXPECT_TRUE(f.eMaxPocetRadku->isEnabled()) << "rows are the limit of a new legend";
  EXPECT_FALSE(f.eMaxPocetFotek->isEnabled());
  f.eLimitPocetFotek->click();
  EXPECT_TRUE(f.eMaxPocetFotek->isEnabled());
  EXPECT_FALSE(f.eMaxPocetRadku->isEnabled());
  f.eLimitVsechny->click();
  EXPECT_FALSE(f.eMaxPocetFotek->isEnabled() || f.eMaxPocetRadku->isEnabled());
}

TEST_F(LegendaForm, PhotoHeightIsLimitedAndABadOneKeepsTheDialogOpen) {
  const struct {
    const char* Text;
    double Vyska;
  } pripady[] = {{"500", 150}, {"0.5", 2}, {"", 2}, {"45.25", 45.25}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Text);
    TLegendaForm f;
    f.Nastav2(&Leg);
    f.eFotkyVyskaMm->setText(QString::fromLatin1(c.Text));
    f.aOkExecute();
    EXPECT_EQ(Leg.FotoVyskaMm, c.Vyska);
  }
  TLegendaForm f;
  f.Nastav2(&Leg);
  f.eVykacene->setChecked(false);
  f.eFotkyVyskaMm->setText(QStringLiteral("vysoko"));
  try {
    f.aOkExecute();
    ADD_FAILURE() << "a height that is no number is refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
  }
  EXPECT_EQ(f.ModalResult(), mrNone);
  EXPECT_EQ(Leg.FotoVyskaMm, 45.25);
  EXPECT_FALSE(Leg.Vykacene) << "the fields before the height are already taken";
}

TEST_F(LegendaForm, UpravVlastnostiAnswersWhetherTheUserConfirmed) {
  NaplanujModalniKrok([](QDialog& d) {
    dynamic_cast<TLegendaForm&>(d).ePopisy->setChecked(false);
    StiskniEsc(d);
  });
  EXPECT_FALSE(UpravVlastnosti(Leg));
  EXPECT_TRUE(Leg.Popisy);
  NaplanujModalniKrok([](QDialog& d) {
    dynamic_cast<TLegendaForm&>(d).ePopisy->setChecked(false);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  EXPECT_TRUE(UpravVlastnosti(Leg));
  EXPECT_FALSE(Leg.Popisy);
}

TEST_F(LegendaForm, TextFileNameBackupAndOverwriteQuestion) {
  Leg.Sestav(t.Projekt, nullptr);
  const QByteArray stary("stary seznam");
  const struct {
    const char* Zvoleny;
    const char* Existuje;
    std::vector<tTlacitko> Odpovedi;
    const char* Zapsany;
    const char* Zaloha;
    int Otazek;
  } pripady[] = {
      {"seznam", nullptr, {}, "seznam.txt", nullptr, 0},
      // The chosen file goes to its backup first, so nothing is asked.
      {"seznam.txt", "seznam.txt", {}, "seznam.txt", "seznam.bak", 0},
      {"seznam", "seznam", {}, "seznam.txt", "seznam.bak", 0},
      {"seznam", "seznam.txt", {tTlacitko::Ano}, "seznam.txt", nullptr, 1},
      {"seznam", "seznam.txt", {tTlacitko::Ne}, nullptr, nullptr, 1},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(testing::Message() << c.Zvoleny << " / " << (c.Existuje ? c.Existuje : "-"));
    QDir(Slozka).removeRecursively();
    QDir().mkpath(Slozka);
    if (c.Existuje) Zapis(QString::fromLatin1(c.Existuje), stary);
    ZaznamDialogu().Vymaz();
    for (tTlacitko o : c.Odpovedi) ZaznamDialogu().NastavOdpovedi({o});
    const QString zapsany = ZapisLegenduDoSouboru(t.Projekt, Slozka + QString::fromLatin1(c.Zvoleny), 1);
    EXPECT_EQ(ZaznamDialogu().Texty().size(), c.Otazek);
    if (!c.Zapsany) {
      EXPECT_TRUE(zapsany.isEmpty());
      EXPECT_EQ(Obsah(QString::fromLatin1(c.Existuje)), stary);
      continue;
    }
    EXPECT_EQ(zapsany, Slozka + QString::fromLatin1(c.Zapsany));
    EXPECT_TRUE(Obsah(QString::fromLatin1(c.Zapsany)).startsWith("\xC4\x8C\xC3\xADslo\t")) << "Číslo in UTF-8";
    if (c.Zaloha) {
      EXPECT_EQ(Obsah(QString::fromLatin1(c.Zaloha)), stary);
    }
  }
}

// The save dialog proposes the project's name in its folder; the chosen filter decides
// the columns, and the text is written in UTF-8 with CR LF and no byte order mark.
TEST_F(LegendaForm, SaveAsTextThroughTheDialog) {
  QString slozka, navrh;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    slozka = dialog.directory().absolutePath();
    navrh = dialog.selectedFiles().value(0);
    dialog.selectNameFilter(dialog.nameFilters().value(1));
    dialog.selectFile(Slozka + QStringLiteral("pevne"));
    UkonciModalne(dialog, mrOk);
  });
  UlozLegendu_Txt(t.Projekt);
  EXPECT_EQ(slozka + u'/', Slozka);
  EXPECT_EQ(navrh, Slozka + QStringLiteral("zahrada"));
  const QByteArray soubor = Obsah(QStringLiteral("pevne.txt"));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(soubor);
  EXPECT_FALSE(utf8.hasError());
  EXPECT_EQ(text, Leg.GetAsString(t.Projekt, 2));
  EXPECT_TRUE(text.contains(QStringLiteral("    2 Tilia cordata")));
  EXPECT_TRUE(text.contains(QStringLiteral("lípa srdčitá")));
  EXPECT_FALSE(soubor.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(soubor.count("\r\n"), 4);
  EXPECT_EQ(soubor.count('\n'), 4);

  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  UlozLegendu_Txt(t.Projekt);
  EXPECT_EQ(QDir(Slozka).entryList(QDir::Files), QStringList{QStringLiteral("pevne.txt")});

  // A project not saved yet offers the projects' folder, not the one the program runs from.
  const QString slozkaProjektu = SlozkaProjektu;
  SlozkaProjektu = Slozka + QStringLiteral("projekty/");
  QDir(Slozka).mkdir(QStringLiteral("projekty"));
  t.Projekt.NazevSouboru.clear();
  NaplanujModalniKrok([&](QDialog& d) {
    slozka = dynamic_cast<QFileDialog&>(d).directory().absolutePath();
    StiskniEsc(d);
  });
  UlozLegendu_Txt(t.Projekt);
  EXPECT_EQ(slozka + u'/', SlozkaProjektu);
  SlozkaProjektu = slozkaProjektu;
}

// The plants are numbered on the way, as the plan's labels will show them.
TEST_F(LegendaForm, SaveAsWorkbookOpensItInTheSpreadsheetProgram) {
  tZaznamSpousteniVeHre spousteni;
  tProjekt p;
  tProjektSRostlinami::PridejRostliny(p);
  UlozLegendu_Xls(p);
  ASSERT_EQ(spousteni.Otevrene.size(), 1);
  const QString soubor = QUrl(spousteni.Otevrene.front()).toLocalFile();
  const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  QFile::remove(soubor);
  ASSERT_EQ(radky.size(), 5) << "the heading, three plants and their total";
  EXPECT_EQ(radky[2].toArray()[0].toArray(), (QJsonArray{QStringLiteral("n"), 2}));
  EXPECT_EQ(radky[2].toArray()[1].toArray()[1].toString(), QStringLiteral("Tilia cordata"));
  EXPECT_EQ(radky[2].toArray()[5].toArray()[1].toString(), QStringLiteral("=D3+E3"));
  const QJsonArray celkem = radky[4].toArray();
  EXPECT_EQ(celkem[1].toArray()[1].toString(), QStringLiteral("Celkový součet:"));
  EXPECT_EQ(celkem[3].toArray()[1].toString(), QStringLiteral("=SUM(D2:D4)"));
  EXPECT_EQ(celkem[4].toArray()[1].toString(), QStringLiteral("=SUM(E2:E4)"));
  EXPECT_EQ(celkem[5].toArray()[1].toString(), QStringLiteral("=SUM(F2:F4)"));
}
