// "Seznam rostlin použitých v projektu": the window showing the legend's rows, its
// commands, and the printed list with its groups, sums and header by the settings.
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/tests/ZaznamSpousteni.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "elements/CislaRostlin.h"
#include "platform/ModalniBeh.h"
#include "printing/LegendaForm.h"
#include "printing/LegendaZobrazForm.h"
#include "printing/SeznamProDatabazi.h"
#include "printing/SeznamRostlinRep.h"
#include "testing/NastrojePdf.h"
#include "printing/tests/TabulkaTestu.h"
#include "printing/tests/ProjektSRostlinami.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRadioButton>
#include <QUrl>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// Checks the plant list from both sides: the window with its table and commands, and the printed
// report read back as text. The tests change the shared Legenda and Projekt, then call Otevri,
// which runs a step inside the modal window, or Vytiskni, which prints to a PDF and returns its
// text. The number format and the report language are global, so the fixture keeps the values
// found at construction and puts them back in TearDown. The test of ZapisSeznamProDatabazi works
// on plain files and does without the fixture.
class SeznamRostlin : public ::testing::Test, public tProjektSRostlinami {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    FormatSettings() = TFormatSettings::ZLokalu(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  }
  void TearDown() override {
    FormatSettings() = fFormat;
    Konfigurace().JazykSestavy = fJazyk;
  }

  // The window shown modally with the step in it; Esc closes it after the step.
  void Otevri(const std::function<void(TLegendaZobrazForm&)>& aKrok) {
    TLegendaZobrazForm okno;
    okno.Nastav(&Projekt, &Legenda);
    // The step is queued before SpustModalne, which returns only after the window closes. The cast
    // to a reference throws std::bad_cast if some other dialog comes up first, so a step never
    // runs on the wrong window.
    NaplanujModalniKrok([&](QDialog& d) { aKrok(dynamic_cast<TLegendaZobrazForm&>(d)); });
    EXPECT_EQ(SpustModalne(okno), mrCancel);
  }

  // The printed list as the PDF's text, the whitespace of its layout simplified.
  QString Vytiskni(const std::function<void(TSeznamRostlinRep&)>& aUprava = {}) {
    TSeznamRostlinRep report;
    report.Priprav(Legenda, Projekt);
    // An empty aUprava tests false and is skipped. The adjustment comes after the data are set and
    // before the pages are prepared, so it can still affect the output.
    if (aUprava) aUprava(report);
    report.frxSeznamRostlin.Priprav();
    Pdf = DocasnaSlozkaTestu() + QStringLiteral("seznam.pdf");
    report.frxSeznamRostlin.UlozPdf(Pdf);
    // With -layout a table row stays on one text line, and simplified() turns each run of spaces
    // and line ends into one space. Expected strings can therefore run across columns and rows, as
    // in "Picea abies - 1 1 smrk ztepilý".
    return Spust(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")}).simplified();
  }
  // The file Vytiskni wrote last.
  QString Pdf;

private:
  // These initialisers run when the fixture is constructed, before SetUp, so they hold the values
  // from before the test changed anything.
  TFormatSettings fFormat = FormatSettings();
  int16_t fJazyk = Konfigurace().JazykSestavy;
};

}  // namespace

TEST_F(SeznamRostlin, TheWindowShowsTheRowsByNumberOrAbbreviation) {
  Legenda.Nazvoslovi = nlVedecke;
  Otevri([](TLegendaZobrazForm& o) {
    // The cells are number, name, new, existing, total and an empty last one. A zero count is an
    // empty cell here, while the printed list shows a dash: the spruce has no new plant, 1
    // existing and 1 in total.
    EXPECT_EQ(RadkyTabulky(o.Grid), (QStringList{"1|Picea abies||1|1|", "2|Tilia cordata|2|1|3|", "3|Corylus avellana|3||3|"}));
    EXPECT_EQ(o.Grid->horizontalHeaderItem(0)->text(), QStringLiteral("Číslo"));
    EXPECT_TRUE(o.Grid->item(0, 0)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(o.aTisk->isEnabled());
  });
  // Numbers or abbreviations are the project's choice, not the legend's; the window opened next
  // picks it up.
  Projekt.Cislovani->PouzivatZkratky = true;
  Otevri([this](TLegendaZobrazForm& o) {
    EXPECT_EQ(o.Grid->horizontalHeaderItem(0)->text(), QStringLiteral("Zkratka"));
    EXPECT_EQ(o.Grid->item(1, 0)->text(), Projekt.Cisla->DejZkratkuRostliny(Lipa));
    EXPECT_TRUE(o.Grid->item(1, 0)->textAlignment() & Qt::AlignLeft);
  });
}

TEST_F(SeznamRostlin, AnEmptyLegendShowsTheHeaderOnlyAndOffersNoCommands) {
  Legenda.Radky.clear();
  Otevri([](TLegendaZobrazForm& o) {
    EXPECT_EQ(o.Grid->rowCount(), 0);
    EXPECT_EQ(o.Grid->horizontalHeaderItem(1)->text(), QStringLiteral("Název rostliny"));
    // The settings decide which rows the legend has, so this command stays available without rows,
    // unlike those that need something to output.
    EXPECT_TRUE(o.aVlastnosti->isEnabled());
    for (QAction* a : {o.aTisk, o.aUlozit, o.aExcel, o.aKopirovat, o.aPredatSeznam}) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  });
}

TEST_F(SeznamRostlin, TheNamesShownFollowTheNomenclature) {
  struct tPripad {
    tNazvosloviLegendy Nazvoslovi;
    const char* Nazev;
    int Radku;
  };
  // Carried from one case to the next: the one-line cases must come before nlOboji, whose row is
  // measured against the height they stored.
  int vyskaRadku = 0;
  for (const tPripad& p : {tPripad{nlVedecke, "Tilia cordata", 1}, tPripad{nlCeske, "lípa srdčitá", 1},
                           tPripad{nlOboji, "Tilia cordata\nlípa srdčitá", 2}}) {
    Legenda.Nazvoslovi = p.Nazvoslovi;
    Otevri([&](TLegendaZobrazForm& o) {
      EXPECT_EQ(o.Grid->item(1, 1)->text(), QString::fromUtf8(p.Nazev));
      if (p.Radku == 1) vyskaRadku = o.Grid->rowHeight(1);
      else EXPECT_EQ(o.Grid->rowHeight(1), vyskaRadku + o.VyskaTextuPx) << "a second line";
    });
  }
}

// The settings are the project's legend and are saved with it: OK is a change closing
// asks about, Storno none.
TEST_F(SeznamRostlin, TheSettingsDialogRebuildsTheRowsOnOkOnly) {
  Legenda.Nazvoslovi = nlVedecke;
  // Starts from an unchanged project, so that a later Zmeneno can come only from the settings
  // dialog.
  Projekt.SetZmeneno(false);
  // Both passes choose the national names; what differs in the first is that Esc throws the choice
  // away.
  const auto vyberNarodni = [](QDialog& d) { dynamic_cast<TLegendaForm&>(d).eNazvoslovi1->setChecked(true); };
  Otevri([&](TLegendaZobrazForm& o) {
    NaplanujModalniKrok([&](QDialog& d) {
      vyberNarodni(d);
      StiskniEsc(d);
    });
    o.aVlastnosti->trigger();
    EXPECT_EQ(o.Grid->item(1, 1)->text(), QStringLiteral("Tilia cordata"));
    EXPECT_FALSE(Projekt.Zmeneno());
    NaplanujModalniKrok([&](QDialog& d) {
      vyberNarodni(d);
      // With new and total off, the existing count decides which rows stay. The hazel has 3 new
      // and none existing, so its row goes; the lime has 1 existing and stays, and the window
      // still shows all its counts, 2, 1 and 3.
      dynamic_cast<TLegendaForm&>(d).eTisknoutNove->setChecked(false);
      dynamic_cast<TLegendaForm&>(d).eTisknoutCelkem->setChecked(false);
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    o.aVlastnosti->trigger();
    EXPECT_EQ(RadkyTabulky(o.Grid), (QStringList{"1|smrk ztepilý||1|1|", "2|lípa srdčitá|2|1|3|"}))
        << "the hazels, new only, are left out";
  });
  // Checked on the legend itself after the window has closed: the choice was written to the
  // caller's object, not just to the table.
  EXPECT_EQ(Legenda.Nazvoslovi, nlCeske);
  EXPECT_TRUE(Projekt.Zmeneno());
}

TEST_F(SeznamRostlin, TheProjectsLegendSavesAsTextOrAsAWorkbook) {
  // This test uses the legend the project owns, built here from its plants, instead of the
  // fixture's Legenda. Otevri always passes the latter, so the window is set up by hand.
  Projekt.Legenda->Sestav(Projekt, nullptr);
  TLegendaZobrazForm okno;
  okno.Nastav(&Projekt, Projekt.Legenda.get());
  QString dialog;
  tZaznamSpousteniVeHre spousteni;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& o = dynamic_cast<TLegendaZobrazForm&>(d);
    // Queued from within the outer step, just before the command that opens the dialog, because
    // trigger() does not return until that dialog is closed. Esc cancels the save, so just the
    // dialog's identity is checked.
    NaplanujModalniKrok([&](QDialog& u) {
      dialog = u.objectName();
      StiskniEsc(u);
    });
    o.aUlozit->trigger();
    o.aExcel->trigger();
  });
  SpustModalne(okno);
  EXPECT_EQ(dialog, QStringLiteral("SaveLegenda"));
  // Must stop the test here, as front() below needs an element.
  ASSERT_EQ(spousteni.Otevrene.size(), 1);
  const QString sesit = QUrl(spousteni.Otevrene.front()).toLocalFile();
  EXPECT_EQ(PrectiXlsx(sesit)[QStringLiteral("rows")].toArray().size(), 5) << "the heading, three plants, the total";
  // The workbook was left for a program to read, so the command does not delete it and the test
  // has to.
  QFile::remove(sesit);
}

// Where no program opens workbooks, "Excel..." asks where to save the workbook instead;
// declining leaves nothing behind and says nothing.
TEST_F(SeznamRostlin, WithoutASpreadsheetProgramTheWorkbookIsSavedWhereTheUserSays) {
  Legenda.Popisy = false;
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("bez-tabulkoveho-programu/");
  // A file left by an earlier run would spoil the comparison with the folder's whole listing
  // below.
  QDir(slozka).removeRecursively();
  QDir().mkpath(slozka);
  tZaznamSpousteniVeHre spousteni;
  spousteni.MaProgram = false;
  // Messages recorded earlier would break the check below that none was shown.
  ZaznamDialogu().Vymaz();
  QString titulek;
  Otevri([&](TLegendaZobrazForm& o) {
    NaplanujModalniKrok([&](QDialog& d) {
      titulek = d.windowTitle();
      // The name is given without a suffix; the listing below expects seznam.xlsx, so saving has
      // to add it.
      dynamic_cast<QFileDialog&>(d).selectFile(slozka + QStringLiteral("seznam"));
      UkonciModalne(d, mrOk);
    });
    o.aExcel->trigger();
    // The second run is declined. The folder must still hold the one file from the first run.
    NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
    o.aExcel->trigger();
  });
  EXPECT_TRUE(spousteni.Otevrene.isEmpty());
  EXPECT_TRUE(titulek.contains(QStringLiteral("tabulkový program není k dispozici"))) << titulek.toStdString();
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("seznam.xlsx")});
  const QJsonArray radky = PrectiXlsx(slozka + QStringLiteral("seznam.xlsx"))[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 5);
  const QJsonArray celkem = radky[4].toArray();
  EXPECT_EQ(celkem[1].toArray()[1].toString(), QStringLiteral("Celkový součet:"));
  // The heading is sheet row 1 and the three plants are rows 2 to 4, hence F2:F4. Index 5 counted
  // from zero is column F, the total count; the label sits at index 1, column B.
  EXPECT_EQ(celkem[5].toArray()[1].toString(), QStringLiteral("=SUM(F2:F4)"));
  struct stat udaje {};
  ASSERT_EQ(::stat(QFile::encodeName(slozka + QStringLiteral("seznam.xlsx")).constData(), &udaje), 0);
  // The mask can be read only by setting it, so it is zero for a moment and put back at once. With
  // a mask of 022 the expected mode is 0666 & ~022 = 0644.
  const mode_t maska = ::umask(0);
  ::umask(maska);
  EXPECT_EQ(udaje.st_mode & 0777, 0666 & ~maska) << "a file the user saves, not a private temporary one";
}

TEST_F(SeznamRostlin, CopyPutsTheTabSeparatedListOnTheClipboard) {
  Legenda.Popisy = false;
  Otevri([](TLegendaZobrazForm& o) { o.aKopirovat->trigger(); });
  const QStringList radky = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(radky.size(), 5) << "heading, three rows and the end of the last line";
  // The text has a column for each of the two names, where the window puts them into one.
  EXPECT_EQ(radky[0], QStringLiteral("Číslo\tVědecký název rostliny\tNárodní název rostliny\tNové\tStávající\tCelkem"));
  EXPECT_EQ(radky[2], QStringLiteral("2\tTilia cordata\tlípa srdčitá\t2\t1\t3"));
}

TEST_F(SeznamRostlin, ThePlantDatabaseFileHoldsTheScientificNamesOrSaysWhyNot) {
  Legenda.Popisy = false;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("ProjektTV.csv");
  Otevri([&](TLegendaZobrazForm& o) {
    EXPECT_TRUE(o.DodPath.endsWith(QStringLiteral("/ProjektTV.csv")));
    EXPECT_TRUE(o.aPredatSeznam->toolTip().contains(o.DodPath));
    // Redirected before the command runs, so the test does not write to the path the window
    // proposes.
    o.DodPath = soubor;
    o.aPredatSeznam->trigger();
  });
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray data = f.readAll();
  // Two bytes make one UTF-16 unit, hence the halved size. Without a byte-order mark fromUtf16
  // takes the machine's own order, so this comparison needs a little-endian machine; the check of
  // the first two bytes does not.
  EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2),
            QStringLiteral("Vědecký název rostliny\r\n\r\nPicea abies\r\n\r\nTilia cordata\r\n\r\nCorylus avellana\r\n\r\n"));
  EXPECT_EQ(data.left(2), QByteArray("V\0", 2)) << "little-endian without a byte-order mark";
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_TRUE(ZaznamDialogu().Texty().constFirst().contains(soubor));

  // Cleared so that the second command can again be expected to leave exactly one message.
  ZaznamDialogu().Vymaz();
  Otevri([&](TLegendaZobrazForm& o) {
    // A folder cannot be opened for writing as a file, which brings out the failure message.
    o.DodPath = DocasnaSlozkaTestu();
    o.aPredatSeznam->trigger();
  });
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_TRUE(ZaznamDialogu().Texty().constFirst().contains(QStringLiteral("má soubor stále otevřený")));
}

TEST_F(SeznamRostlin, ThePrintedListHasGroupsSumsAndTheTotal) {
  const QString text = Vytiskni();
  // The sums follow from the three plants: new 2 + 3 = 5, existing 1 + 1 = 2, total 1 + 3 + 3 = 7.
  // Each string also spans a group's heading, row and sum, so their order is checked too.
  for (const char* casti :
       {"Seznam rostlin použitých v projektu Projekt: zahrada.prj", "Číslo Název rostliny Nové Stávající Celkem",
        "Jehličnaté stromy 1 Picea abies - 1 1 smrk ztepilý Součet: - 1 1",
        "Listnaté stromy 2 Tilia cordata 2 1 3 lípa srdčitá Součet: 2 1 3",
        "Listnaté keře 3 Corylus avellana 3 - 3 líska obecná Součet: 3 - 3", "Celkový součet: 5 2 7", "Strana 1 z 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(casti))) << casti << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("/zahrady"))) << "the file name only";
}

TEST_F(SeznamRostlin, TheSettingsShapeThePrintedList) {
  struct tPripad {
    const char* Nazev;
    std::function<void(SeznamRostlin&)> Nastav;
    std::vector<const char*> Obsahuje, Neobsahuje;
  };
  // The comparison is case-sensitive: "Součet:" finds the group sums but not "Celkový součet:", so
  // a case can demand one without the other. The settings are changed without rebuilding the rows,
  // which is why the conifers still follow the heading when just new plants are printed, though
  // the spruce has none.
  const std::vector<tPripad> pripady = {
      {"numbered as one group",
       [](SeznamRostlin& t) { t.Projekt.Cislovani->PoSkupinach = false; },
       {"Picea abies - 1 1", "Celkový součet: 5 2 7"},
       {"Součet:", "Jehličnaté stromy"}},
      {"only the new plants",
       [](SeznamRostlin& t) { t.Legenda.TisknoutStavajici = t.Legenda.TisknoutCelkem = false; },
       {"Číslo Název rostliny Nové Jehličnaté", "2 Tilia cordata 2 Součet: 2", "Celkový součet: 5"},
       {"Stávající", "Celkem"}},
      {"no counts",
       [](SeznamRostlin& t) { t.Legenda.TisknoutNove = t.Legenda.TisknoutStavajici = t.Legenda.TisknoutCelkem = false; },
       {"Číslo Název rostliny", "2 Tilia cordata"},
       {"Součet:", "Nové"}},
      {"without the project line",
       [](SeznamRostlin& t) { t.Legenda.Nazev = false; },
       {"Seznam rostlin použitých v projektu Číslo"},
       {"Projekt:"}},
      {"with the project's folder",
       [](SeznamRostlin& t) { t.Legenda.NazevProjektuBezCesty = false; },
       {"Projekt: /zahrady/Novák/zahrada.prj"},
       {}},
      {"both names",
       [](SeznamRostlin& t) { t.Legenda.Nazvoslovi = nlOboji; },
       {"2 Tilia cordata 2 1 3 lípa srdčitá Součet"},
       {}},
      {"national names",
       [](SeznamRostlin& t) { t.Legenda.Nazvoslovi = nlCeske; },
       {"2 lípa srdčitá 2 1 3"},
       {"Tilia"}},
      {"abbreviations",
       [](SeznamRostlin& t) { t.Projekt.Cislovani->PouzivatZkratky = true; },
       {"Zkratka Název rostliny Nové"},
       {"Číslo"}},
      {"in Slovak",
       [](SeznamRostlin&) { Konfigurace().JazykSestavy = 1; },
       {"Zoznam rastlín použitých v projekte Projekt:", "Číslo Názov rastliny Nové Jestvujúce Celkom",
        "Ihličnaté stromy 1 Picea abies - 1 1 Suma: - 1 1", "Celková suma: 5 2 7"},
       {"Součet:", "Celkový"}},
  };
  for (const tPripad& p : pripady) {
    // All cases share one legend, project and configuration. Every setting a case may touch is
    // reset first, or it would leak into the next one; a case that changes another setting needs
    // its reset here.
    Konfigurace().JazykSestavy = 0;
    Projekt.Cislovani->PoSkupinach = true;
    Legenda.TisknoutNove = Legenda.TisknoutStavajici = Legenda.TisknoutCelkem = true;
    Legenda.Nazev = Legenda.NazevProjektuBezCesty = true;
    Legenda.Nazvoslovi = nlVedecke;
    Projekt.Cislovani->PouzivatZkratky = false;
    p.Nastav(*this);
    const QString text = Vytiskni();
    for (const char* c : p.Obsahuje) EXPECT_TRUE(text.contains(QString::fromUtf8(c))) << p.Nazev << ": " << c << "\n" << text.toStdString();
    for (const char* c : p.Neobsahuje) EXPECT_FALSE(text.contains(QString::fromUtf8(c))) << p.Nazev << ": " << c;
  }
}

TEST(SeznamProDatabazi, WritesUtf16LittleEndianOverTheFileAndRefusesLinks) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("ProjektTV.csv");
  // An unreadable file gives "?", which differs from the empty result of an empty file.
  const auto obsah = [](const QString& f) {
    QFile s(f);
    return s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray("?");
  };
  QFile stary(soubor);
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  // Longer than the 8 bytes written next, so a tail of the old content would show.
  stary.write(QByteArray(100, 'x'));
  stary.close();
  EXPECT_EQ(ZapisSeznamProDatabazi(soubor, QStringLiteral("Ač\r\n")), QString());
  // Four characters of two bytes each, low byte first: č is U+010D, stored as 0D 01. The length is
  // given because the data contain zero bytes. An empty returned string means success; otherwise
  // it is the reason for the failure.
  EXPECT_EQ(obsah(soubor), QByteArray("A\0\x0d\x01\r\0\n\0", 8)) << "no byte-order mark, the old file replaced";

  const QString cil = slozka + QStringLiteral("cizi.txt"), odkaz = slozka + QStringLiteral("odkaz.csv");
  QFile c(cil);
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  c.write("keep");
  c.close();
  ASSERT_TRUE(QFile::link(cil, odkaz));
  EXPECT_EQ(ZapisSeznamProDatabazi(odkaz, QStringLiteral("X")), QStringLiteral("Na místě souboru je symbolický odkaz."));
  // The refusal has to come before any write, or the link's target would have changed.
  EXPECT_EQ(obsah(cil), QByteArray("keep"));
  // mkdir fails if the folder already exists, so the temporary folder must not hold one from
  // before.
  ASSERT_TRUE(QDir(slozka).mkdir(QStringLiteral("slozka.csv")));
  EXPECT_FALSE(ZapisSeznamProDatabazi(slozka + QStringLiteral("slozka.csv"), QStringLiteral("X")).isEmpty());
  EXPECT_FALSE(ZapisSeznamProDatabazi(slozka + QStringLiteral("neni/ProjektTV.csv"), QStringLiteral("X")).isEmpty());
}

TEST_F(SeznamRostlin, TheChosenFontPrintsTheList) {
  Legenda.Pismo = QStringLiteral("DejaVu Serif");
  // The text is not needed here, just the file left in Pdf.
  Vytiskni();
  const QString pisma = Spust(QStringLiteral("pdffonts"), {Pdf});
  EXPECT_TRUE(pisma.contains(QStringLiteral("DejaVuSerif"))) << pisma.toStdString();
  EXPECT_FALSE(pisma.contains(QStringLiteral("LiberationSans"))) << "no Arial left";
}

TEST_F(SeznamRostlin, TheUsersNotesPrintUnderTheirPlantsWhenAsked) {
  // The notes are a global object. The original is moved aside and moved back at the end; the
  // checks between are EXPECT, which do not leave the test early, so the last line is reached even
  // when one fails.
  std::unique_ptr<tVlastniUdajeORostlinach> puvodni = std::move(VlastniUdajeORostlinach);
  VlastniUdajeORostlinach = std::make_unique<tVlastniUdajeORostlinach>();
  auto poznamka = std::make_unique<tVlastniUdajORostline>();
  poznamka->Cislo = 2;
  // The line break comes back as a space, because Vytiskni simplifies whitespace.
  poznamka->Popis = QStringLiteral("u plotu\r\nzalévat");
  VlastniUdajeORostlinach->WriteItem(std::move(poznamka));
  Legenda.Nazvoslovi = nlVedecke;
  EXPECT_TRUE(Vytiskni().contains(QStringLiteral("2 Tilia cordata 2 1 3 u plotu zalévat Součet")));
  Legenda.Popisy = false;
  EXPECT_FALSE(Vytiskni().contains(QStringLiteral("u plotu")));
  VlastniUdajeORostlinach = std::move(puvodni);
}
