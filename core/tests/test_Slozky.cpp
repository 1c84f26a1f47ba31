/*
 * Checks how configured folder names become full paths, first for single names and then for the
 * whole set that NastavSlozkyProgramu works out. That function takes its input from process-wide
 * state: the base folders, the INI record, the configuration and the command line. The fixture
 * points all of it at a scratch tree, so a test creates folders on disk, sets names, calls
 * NastavSlozkyProgramu and then reads the resulting globals. Warnings to the user are read back
 * from ZaznamDialogu.
 */
#include "core/Konfigurace.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A program folder, shared data, local data, Documents and a temporary folder of its
// own, with the INI, the configuration and the command line emptied.
class Slozky : public ::testing::Test {
protected:
  void SetUp() override {
    // Names are appended straight to koren here and in the tests, so it has to end with a slash.
    koren = DocasnaSlozkaTestu();
    for (const char* s : {"prog", "shared/TVL", "local/TVL", "docs", "tmp"}) QDir().mkpath(koren + s);
    SlozkaProgramu = koren + "prog/";
    SlozkaSpolecnychDat = koren + "shared/TVL/";
    SlozkaUzivateleMistni = koren + "local/TVL/";
    SlozkaDokumentu = koren + "docs/";
    SlozkaDocasna = koren + "tmp/";
    // The configuration below names this folder. Without it NastavSlozkyProgramu would report
    // missing textures, and the tests that expect no dialog would fail.
    QDir().mkpath(SlozkaProgramu + "Textury");
    // The configuration is one object for the whole process, so its content is copied here and put
    // back in TearDown.
    puvodni.Assign(&Konfigurace());
    Konfigurace().Slozka_Textury = "Textury";
    Konfigurace().Slozka_Data = "Data";
    Konfigurace().Slozka_AutoSave = "Autosave";
    Konfigurace().Slozka_Projekty = "Projekty";
    puvodniIni = NastaveniIni;
    NastaveniIni = tTvlIni();
    ParametryProgramu.clear();
  }
  // The command line is emptied, not restored. The folder globals keep their last values, since
  // SetUp assigns them anew.
  void TearDown() override {
    Konfigurace().Assign(&puvodni);
    NastaveniIni = puvodniIni;
    ParametryProgramu.clear();
  }
  // An empty Post403.dat in the program folder moves the search for data to the shared folder:
  // "Data" then means shared/TVL/Data/ instead of prog/Data/.
  void Znacka() {
    QFile f(SlozkaProgramu + "Post403.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  QString koren;
  tConfig puvodni;
  tTvlIni puvodniIni;
};

}  // namespace

TEST_F(Slozky, FullPathsOfFoldersAndFiles) {
  // Spaces are cut at both ends but kept inside, an empty base means the program folder, and an
  // absolute input ignores the base. "Data" with base "/srv/x" gives "/srv/x/Data/" as a folder
  // and "/srv/x/Data" as a file, with or without a slash after the base.
  struct {
    QString Vstup;
    QString Zaklad;
    QString Slozka;
    QString Soubor;
  } pripady[] = {
      {"  a b.prj  ", "", "prog/a b.prj/", "prog/a b.prj"},
      {"Data", "/srv/x", "/srv/x/Data/", "/srv/x/Data"},
      {"Data", "/srv/x/", "/srv/x/Data/", "/srv/x/Data"},
      {" /abs/y ", "/srv/x", "/abs/y/", "/abs/y"},
      {"/abs/y/", "", "/abs/y/", "/abs/y/"},
      {"", "", "prog/", "prog/"},
  };
  for (const auto& p : pripady) {
    // Expected paths without a leading slash lie in the scratch folder, whose name is known only
    // at run time.
    auto s = [&](const QString& x) { return x.startsWith('/') ? x : koren + x; };
    EXPECT_EQ(UplnaCestaKeSlozce(p.Vstup, p.Zaklad), s(p.Slozka)) << p.Vstup.toStdString();
    EXPECT_EQ(UplnaCestaKSouboru(p.Vstup, p.Zaklad), s(p.Soubor)) << p.Vstup.toStdString();
  }
  EXPECT_EQ(UplnaCestaKSouboru("x.dat", "sub"), SlozkaProgramu + "sub/x.dat") << "a relative base lies in the program folder";
}

TEST_F(Slozky, DataFolderRules) {
  // The rows fix the order of precedence: command line switch, then INI, then configuration. In
  // "switch wins" the folder X from the INI exists too, yet jinde is taken. In the last row no
  // candidate exists, and the result is still prog/Data/, this time with a warning.
  struct {
    const char* Nazev;
    bool Znacka;
    QStringList Parametry;  // "@" stands for the test's root folder
    QString Ini;
    QString Konfigurace;
    QStringList Existuji;
    QString Vysledek;
    bool Zprava;
  } pripady[] = {
      {"marker: shared data", true, {}, "", "Data", {"shared/TVL/Data"}, "shared/TVL/Data/", false},
      {"no marker: program data", false, {}, "", "Data", {"prog/Data"}, "prog/Data/", false},
      {"switch wins", true, {"/D", "@/jinde"}, "X", "Data", {"jinde", "shared/TVL/X"}, "jinde/", false},
      {"switch with colon, relative", false, {"-d:dd"}, "", "Data", {"prog/dd", "prog/Data"}, "prog/dd/", false},
      {"missing switch folder ignored quietly", false, {"/D", "@/chybi"}, "", "Data", {"prog/Data"}, "prog/Data/", false},
      {"INI before configuration", false, {}, "IniData", "Data", {"prog/IniData", "prog/Data"}, "prog/IniData/", false},
      {"absolute configured folder", true, {}, "", "@/abs", {"abs"}, "abs/", false},
      {"missing configured folder", true, {}, "", "Chybi", {}, "prog/Data/", true},
  };
  for (const auto& p : pripady) {
    // TearDown has to come first: it puts the original configuration back before SetUp copies it
    // again. The other way round, the settings of the previous row would be saved as the original.
    TearDown();
    SetUp();
    if (p.Znacka) Znacka();
    for (const QString& e : p.Existuji) QDir().mkpath(koren + e);
    // koren brings its own slash, so "@/jinde" becomes the scratch path plus "jinde", while "/D"
    // passes unchanged.
    for (const QString& a : p.Parametry) ParametryProgramu << QString(a).replace("@/", koren);
    NastaveniIni.DirData = p.Ini;
    Konfigurace().Slozka_Data = QString(p.Konfigurace).replace("@/", koren);
    ZaznamDialogu().Vymaz();

    NastavSlozkyProgramu();
    EXPECT_EQ(SlozkaDat, koren + p.Vysledek) << p.Nazev;
    if (p.Zprava) {
      // Comparing the whole list also proves that one dialog was shown, not several. The missing
      // path is quoted with a closing slash, the replacement without one.
      EXPECT_EQ(ZaznamDialogu().Texty(),
                QStringList{"V nastavení programu je zadaná složka s daty \"" + SlozkaSpolecnychDat +
                            "Chybi/\". Nemohu ji najít, použiji proto \"" + SlozkaProgramu +
                            "Data\". Zkontrolujte prosím nastavení."})
          << p.Nazev;
    } else {
      EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << p.Nazev << ": " << ZaznamDialogu().Texty().join("|").toStdString();
    }
  }
}

TEST_F(Slozky, MissingTextureFolderFallsBackToProgramFolder) {
  // With the data folder in place, the missing textures are the one thing left to report, which
  // the count of 1 below relies on.
  QDir().mkpath(SlozkaProgramu + "Data");
  Konfigurace().Slozka_Textury = "Nic";
  NastavSlozkyProgramu();
  EXPECT_EQ(SlozkaTextur, SlozkaProgramu);
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains("složka s texturami \"" + SlozkaProgramu + "Nic/\""));
}

TEST_F(Slozky, AutosaveAndProjectFoldersAreCreated) {
  QDir().mkpath(SlozkaProgramu + "Data");
  NastavSlozkyProgramu();
  EXPECT_EQ(SlozkaAutomatickehoUkladani, SlozkaUzivateleMistni + "Autosave/");
  EXPECT_EQ(SlozkaProjektu, SlozkaDokumentu + "Projekty/") << "the program folder gets no projects";
  EXPECT_TRUE(QFileInfo(SlozkaAutomatickehoUkladani).isDir());
  EXPECT_TRUE(QFileInfo(SlozkaProjektu).isDir());

  Znacka();
  // The marker written above moves the data folder, so it must exist in the shared place or a
  // warning would spoil the last check. The project name "a/b" then needs two levels of folders
  // created.
  QDir().mkpath(SlozkaSpolecnychDat + "Data");
  Konfigurace().Slozka_Projekty = "a/b";
  NastavSlozkyProgramu();
  EXPECT_EQ(SlozkaProjektu, SlozkaDokumentu + "a/b/") << "with the marker, too, projects live in Documents";
  EXPECT_TRUE(QFileInfo(SlozkaProjektu).isDir());
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join("|").toStdString();
}

TEST_F(Slozky, AutosaveFolderThatCannotBeCreatedFallsBackToTemporary) {
  QDir().mkpath(SlozkaProgramu + "Data");
  // A plain file stands where a parent folder would be needed, so "soubor/Autosave" cannot be
  // created whatever the access rights.
  QFile prekazka(koren + "soubor");
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  prekazka.close();
  NastaveniIni.DirAutoSave = koren + "soubor/Autosave";
  NastavSlozkyProgramu();
  EXPECT_EQ(SlozkaAutomatickehoUkladani, SlozkaDocasna);
  QStringList texty = ZaznamDialogu().Texty();
  ASSERT_EQ(texty.size(), 2) << texty.join("|").toStdString();
  EXPECT_FALSE(texty[0].contains("Autosave")) << "first the system's own error text";
  EXPECT_EQ(texty[1], "V nastavení programu je zadaná složka pro automatické ukládání \"" + koren +
                          "soubor/Autosave/\". Nemohu ji najít, použiji proto \"" + SlozkaDocasna +
                          "\". Zkontrolujte prosím nastavení.");
}
