/*
 * Tests line types read from text definitions, where a header line starting with an asterisk gives
 * the name and description and a later data line gives the dashes. The cases go from a single
 * definition, through lists with categories and numeric codes, to files in a temporary folder and
 * the shipped file. File tests redirect the shared SlozkaTextur and put it back. Errors met while
 * loading a file are read from the record of shown dialogs instead of being caught.
 */
#include "resources/DruhyCar.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct tPripadDefinice {
  const char* Hlavicka;
  const char* Data;
  double Nasobit;
  const char* Jmeno;
  const char* Komentar;
  std::vector<float> Carky;
  float Delka;
};

// The user's number format for the length of a test.
class tCeskeCislo {
public:
  tCeskeCislo() : fPuvodni(FormatSettings()) {
    FormatSettings() = TFormatSettings::ZLokalu(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  }
  // Restoring in the destructor keeps the Czech format from reaching later tests, even when a
  // failed ASSERT or an exception ends this one early.
  ~tCeskeCislo() { FormatSettings() = fPuvodni; }

private:
  TFormatSettings fPuvodni;
};

QStringList Radky(std::initializer_list<const char*> aRadky) {
  QStringList radky;
  for (const char* r : aRadky) radky << QString::fromUtf8(r);
  return radky;
}

// Names in list order, so one comparison checks both the content and the sorting.
QStringList Jmena(const tDruhyCarSeznam& aSeznam) {
  QStringList jmena;
  for (Integer i = 0; i < aSeznam.Count(); ++i) jmena << aSeznam.GetItem(i)->Jmeno();
  return jmena;
}

}  // namespace

TEST(DruhyCarDefinice, ReadsNameDescriptionAndScaledDashes) {
  // A factor of 0 counts as 1, a missing description repeats the name, and a second comma ends the
  // description. Spaces vanish even inside numbers, so "1 0" reads as 10, and an empty item reads
  // as 0. Dots alone gain a closing gap of -1. The length adds absolute values after scaling: 0.5
  // and -0.25 times 2 give 1 + 0.5 = 1.5.
  const tPripadDefinice pripady[] = {
      {"*DVA,Dvojí", "A,0.5,-0.25", 2, "DVA", "Dvojí", {1.0f, -0.5f}, 1.5f},
      {"*TECKY,Jen tečky", "A,0,0", 1, "TECKY", "Jen tečky", {0, 0, -1}, 1},
      {"*MALE", "a,1,-1", 1, "MALE", "MALE", {1, -1}, 2},
      {"  *NULA , Nula jako jedna ,navíc", "A, 2 ,-1", 0, "NULA", "Nula jako jedna", {2, -1}, 3},
      {"*MEZERY,M", "A,1 0,- 2", 1, "MEZERY", "M", {10, -2}, 12},
      {"*PRAZDNE,P", "A,,-1", 1, "PRAZDNE", "P", {0, -1}, 1},
  };
  for (const auto& p : pripady) {
    tDruhyCar_Zaklad druh;
    druh.NactiDefinici(QString::fromUtf8(p.Hlavicka), QString::fromUtf8(p.Data), p.Nasobit);
    EXPECT_EQ(druh.Jmeno(), QString::fromUtf8(p.Jmeno)) << p.Hlavicka;
    EXPECT_EQ(druh.Komentar(), QString::fromUtf8(p.Komentar)) << p.Hlavicka;
    EXPECT_EQ(druh.Carky(), p.Carky) << p.Hlavicka;
    EXPECT_FLOAT_EQ(druh.DelkaCarek(), p.Delka) << p.Hlavicka;
  }
}

TEST(DruhyCarDefinice, BadDataLineNamesTheLineType) {
  // The last two: a dash beyond a Single, and dashes whose length overflows one; the
  // preview would look for a scale for an infinite pattern for ever.
  for (const char* data : {"A,5", "B,1,2", "", "A", "A,1e39,-1", "A,3e38,-3e38"}) {
    tDruhyCar_Zaklad druh;
    try {
      // The largest float is about 3.4e38, so 1e39 fails by itself, while 3e38 and -3e38 both fit
      // and fail by their absolute sum of 6e38.
      druh.NactiDefinici(QStringLiteral("*CHYBA,Komentář"), QString::fromUtf8(data), 1);
      ADD_FAILURE() << data << " was accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Chybná definice druhu čáry (CHYBA).")) << data;
    }
  }
  tDruhyCar_Zaklad druh;
  // Text that is no number surfaces as the conversion error, not as the message about a bad
  // definition.
  EXPECT_THROW(druh.NactiDefinici(QStringLiteral("*X"), QStringLiteral("A,1,x"), 1), EConvertError);
}

TEST(DruhyCarDefinice, PointReadsAsDecimalSeparatorInCzechSettings) {
  // The Czech decimal separator is a comma, which in a data line separates the items, so parsing
  // must not follow the user's format.
  tCeskeCislo cesky;
  tDruhyCar_Zaklad druh;
  druh.NactiDefinici(QStringLiteral("*X"), QStringLiteral("A,0.5,-1.5"), 1);
  EXPECT_EQ(druh.Carky(), (std::vector<float>{0.5f, -1.5f}));
}

TEST(DruhyCarSeznam, GroupsLinesIntoDefinitionsAndSortsByName) {
  // Blank lines between a header and its data are skipped. A header that follows a waiting one
  // replaces it, so BEZDAT is lost and beta gets the data. The indented line starts no definition,
  // so the data line after it has no header and is ignored as well.
  tDruhyCarSeznam seznam;
  const QStringList radky = Radky({
      ";; comment",
      "*GAMA,Poslední",
      "",
      "   ",
      "A,1,-1",
      "this line after the data is ignored",
      "*BEZDAT,Header followed by a header",
      "*beta,malá",
      "A,2,-1",
      " *ODSAZENA,not a header: its first character is a space",
      "A,3,-1",
      "*ALFA,A",
      "A,0,-1",
      "*KONEC,A header at the end",
  });
  seznam.NactiDefinice(&radky, QStringLiteral("Moje"), 1, false);
  EXPECT_EQ(Jmena(seznam), Radky({"ALFA", "beta", "GAMA"}));
  EXPECT_EQ(seznam.DejPocetKategorii(), 1);
  EXPECT_EQ(seznam.DejKategorii(0), QStringLiteral("Moje"));
  // One category exists, so 1 and -1 are just outside the range on either side; both give a
  // question mark instead of an error.
  EXPECT_EQ(seznam.DejKategorii(1), QStringLiteral("?"));
  EXPECT_EQ(seznam.DejKategorii(-1), QStringLiteral("?"));
  EXPECT_EQ(seznam.DejIdKategorie(QStringLiteral("Jiná")), -1);

  // Loading again appends, keeps the category once and makes it the default when asked.
  const QStringList dalsi = Radky({"*BÉŽOVÁ", "A,1,-2"});
  seznam.NactiDefinice(&dalsi, QStringLiteral("Moje"), 1, true);
  // The new name is sorted in among the old ones. Case plays no part: by character code, beta
  // would stand behind GAMA.
  EXPECT_EQ(Jmena(seznam), Radky({"ALFA", "beta", "BÉŽOVÁ", "GAMA"}));
  EXPECT_EQ(seznam.DejPocetKategorii(), 1);
  EXPECT_EQ(seznam.IdVychoziKategorie(), 0);
  // A null list is accepted and leaves the four line types as they were.
  seznam.NactiDefinice(nullptr, QStringLiteral("Moje"), 1, false);
  EXPECT_EQ(seznam.Count(), 4);
}

TEST(DruhyCarSeznam, ErrorEndsLoadingAndKeepsSortedLineTypes) {
  tDruhyCarSeznam seznam;
  const QStringList radky = Radky({"*ZZ", "A,1,-1", "*BB", "A,1,-1", "*VADNA", "A,5", "*CC", "A,1,-1"});
  // VADNA has a single dash, which is no valid pattern, so CC behind it is not read. ZZ was read
  // before BB, yet the list must come out sorted despite the exception, so that lookups by name
  // still work.
  EXPECT_THROW(seznam.NactiDefinice(&radky, QString(), 1, false), Exception);
  EXPECT_EQ(Jmena(seznam), Radky({"BB", "ZZ"}));
  EXPECT_EQ(seznam.NajdiIndexPodleJmena(QStringLiteral("zz")), 1);
  EXPECT_EQ(seznam.DejPocetKategorii(), 0) << "an empty category name adds none";
}

TEST(DruhyCarSeznam, FindsNamesCaseInsensitivelyAndByCode) {
  tDruhyCarSeznam seznam;
  QStringList radky;
  for (const char* jmeno : {"ČÁRKOVANÁ-1-1", "ČÁRKOVANÁ-2-1", "ČERCHOVANÁ-1", "TEČKOVANÁ", "ŘADA", "A"})
    radky << QStringLiteral("*") + QString::fromUtf8(jmeno) << QStringLiteral("A,1,-1");
  seznam.NactiDefinice(&radky, QString(), 1, false);

  // Searching for the lower-case name must lead back to the index where sorting put it, so both
  // have to agree on case and accents.
  for (Integer i = 0; i < seznam.Count(); ++i) {
    const QString jmeno = seznam.GetItem(i)->Jmeno();
    EXPECT_EQ(seznam.NajdiIndexPodleJmena(jmeno.toLower()), i) << jmeno.toStdString();
  }
  EXPECT_EQ(seznam.NajdiPodleJmena(QStringLiteral("čárkovaná-1-1"))->Jmeno(), QStringLiteral("ČÁRKOVANÁ-1-1"));
  // A beginning shared by two names is not a match; the whole name has to agree.
  EXPECT_EQ(seznam.NajdiIndexPodleJmena(QStringLiteral("ČÁRKOVANÁ")), -1);
  EXPECT_EQ(seznam.NajdiPodleJmena(QStringLiteral("žádná")), nullptr);

  seznam.PriradCiselnyKod(10, QStringLiteral("čárkovaná-1-1"));
  seznam.PriradCiselnyKod(60, QStringLiteral("TEČKOVANÁ"));
  // A code for an absent name is dropped without an error: 70 shows up neither in the lookups nor
  // in the list of codes below.
  seznam.PriradCiselnyKod(70, QStringLiteral("NENÍ"));
  EXPECT_EQ(seznam.NajdiPodleCiselnehoKodu(10), seznam.NajdiPodleJmena(QStringLiteral("ČÁRKOVANÁ-1-1")));
  EXPECT_EQ(seznam.NajdiPodleCiselnehoKodu(60)->Jmeno(), QStringLiteral("TEČKOVANÁ"));
  for (Integer kod : {0, 1, 2, 3, 70, 11}) EXPECT_EQ(seznam.NajdiPodleCiselnehoKodu(kod), nullptr) << kod;
  auto kody = seznam.DejCiselneKody();
  std::sort(kody.begin(), kody.end());
  EXPECT_EQ(kody, (std::vector<Integer>{10, 60}));
  // Code 10 is already taken, so giving it to a second line type must throw.
  EXPECT_THROW(seznam.PriradCiselnyKod(10, QStringLiteral("ŘADA")), Exception);

  // Codes keep pointing at their line types when later loads re-sort the list.
  const QStringList dalsi = Radky({"*AAA", "A,1,-1"});
  // AAA lands near the front and shifts the line types behind it, so a code kept as a bare index
  // would now hit a neighbour.
  seznam.NactiDefinice(&dalsi, QString(), 1, false);
  EXPECT_EQ(seznam.NajdiPodleCiselnehoKodu(60)->Jmeno(), QStringLiteral("TEČKOVANÁ"));

  seznam.OdstranCiselneKody();
  EXPECT_TRUE(seznam.DejCiselneKody().empty());
  EXPECT_EQ(seznam.NajdiPodleCiselnehoKodu(10), nullptr);
}

TEST(DruhyCarSeznam, VynasobCarkyScalesInPlace) {
  tDruhyCarCarky carky{1, -0.5f, 0};
  EXPECT_EQ(VynasobCarky(carky, 3), 3);
  EXPECT_EQ(carky, (tDruhyCarCarky{3, -1.5f, 0}));
  // The gap loses its sign, -1.5 becoming 1.5, and the dot of length 0 gets DelkaTecky.
  PrevedCarkyNaDelky(carky);
  EXPECT_EQ(carky, (tDruhyCarCarky{3, 1.5f, DelkaTecky}));
  // Two repetitions fit: 1.5 * 24 * 2 = 72 > 60, 1.5 * 16 * 2 = 48.
  EXPECT_DOUBLE_EQ(FaktorUkazkyCarek(1.5f, 60), 16);
  // The scale starts at 24 and one step divides it by 1.5, which gave the 16 above. In 200 pixels
  // the 72 fit at once, and a pattern of length 0 stays at 24 too.
  EXPECT_DOUBLE_EQ(FaktorUkazkyCarek(1.5f, 200), 24);
  EXPECT_DOUBLE_EQ(FaktorUkazkyCarek(0, 10), 24);
}

// Points the shared SlozkaTextur at a temporary folder with the Cary subfolder that the loader
// reads from. The old value is put back after each test because later tests use the same variable.
class DruhyCarSoubor : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodniSlozka = SlozkaTextur;
    SlozkaTextur = DocasnaSlozkaTestu();
    QDir().mkpath(SlozkaTextur + QStringLiteral("Cary"));
  }
  void TearDown() override { SlozkaTextur = fPuvodniSlozka; }
  // Encodes the text as Windows-1250, which is what the loader expects; Czech names written as
  // UTF-8 would come back changed.
  void Zapis(const QString& aSoubor, const QString& aText) {
    QFile f(SlozkaTextur + QStringLiteral("Cary/") + aSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PrevedNa1250(aText));
  }

  QString fPuvodniSlozka;
};

TEST_F(DruhyCarSoubor, MissingFileChangesNothingSilently) {
  tDruhyCarSeznam seznam;
  // The last argument asks for K as the default category, yet a missing file must not even add it.
  seznam.NactiDefiniceZeSouboru(QStringLiteral("neni.lin"), QStringLiteral("K"), 1, true);
  EXPECT_EQ(seznam.Count(), 0);
  EXPECT_EQ(seznam.DejPocetKategorii(), 0);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(DruhyCarSoubor, ErrorIsShownOnceNamingTheFileAndKeepsWhatWasRead) {
  Zapis(QStringLiteral("vadny.lin"),
        QStringLiteral("*ŠEDÁ,Šedá\r\nA,0.5,-0.25\r\n*VADNÁ,Krátká\r\nA,5\r\n*POZDĚ\r\nA,1,-1\r\n"));
  tDruhyCarSeznam seznam;
  seznam.NactiDefiniceZeSouboru(QStringLiteral("vadny.lin"), QStringLiteral("K"), 2, false);
  EXPECT_EQ(Jmena(seznam), QStringList{QStringLiteral("ŠEDÁ")}) << "Windows-1250 text";
  // The factor 2 is applied while loading: 0.5 and -0.25 become 1 and -0.5.
  EXPECT_EQ(seznam.GetItem(0)->Carky(), (std::vector<float>{1.0f, -0.5f}));
  // The dialog wraps the message of the failed definition, so the text names both the full path
  // and the line type.
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Při načítání čar ze souboru ") + SlozkaTextur +
                        QStringLiteral("Cary/vadny.lin došlo k chybě: Chybná definice druhu čáry (VADNÁ)..")});
}

TEST_F(DruhyCarSoubor, CutOrDamagedFilesEndWithTheMessage) {
  // The first file is cut inside a number: A stays and one message appears. In the third no line
  // begins with an asterisk, so there is no header and nothing to fail. Explicit lengths keep the
  // zero bytes in the data, and the literal is split after \x90 because the A would otherwise be
  // read as another hex digit.
  const struct {
    QByteArray Obsah;
    int Zprav;
    int Nacteno;
  } pripady[] = {
      {"*A\r\nA,1,-1\r\n*B,cut\r\nA,0.5,-", 1, 1},
      {QByteArray("*A\r\nA,1,\x00\x01\r\n", 13), 1, 0},
      {QByteArray("\xff\xfe\x00*\x81\x98\n\x90" "A,1", 11), 0, 0},
      {QByteArray(), 0, 0},
  };
  for (const auto& p : pripady) {
    // The record of dialogs is shared, so it is emptied to count just those of the current file.
    ZaznamDialogu().Vymaz();
    QFile f(SlozkaTextur + QStringLiteral("Cary/poskozeny.lin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(p.Obsah);
    // Closing flushes the buffered bytes; the loader opens the file by name and would otherwise
    // find it incomplete.
    f.close();
    tDruhyCarSeznam seznam;
    seznam.NactiDefiniceZeSouboru(QStringLiteral("poskozeny.lin"), QString(), 1, false);
    EXPECT_EQ(static_cast<int>(ZaznamDialogu().Zobrazene.size()), p.Zprav) << p.Obsah.toHex().toStdString();
    EXPECT_EQ(seznam.Count(), p.Nacteno) << p.Obsah.toHex().toStdString();
  }
}

TEST(DruhyCarZakladni, ShippedFileLoadsWithEveryCode) {
  const QString puvodni = SlozkaTextur;
  // The closing slash is needed because subfolder and file names are appended directly.
  SlozkaTextur = QDir(SlozkaTestovacichDat() + QStringLiteral("../../../data")).absolutePath() + u'/';
  tDruhyCarSeznam seznam;
  NactiZakladniDruhyCar(seznam);
  SlozkaTextur = puvodni;

  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join(u'\n').toStdString();
  EXPECT_EQ(seznam.DejKategorii(0), QStringLiteral("Základní čáry"));
  auto kody = seznam.DejCiselneKody();
  std::sort(kody.begin(), kody.end());
  // A code whose name is absent from the list is dropped silently, so comparing the full set is
  // what reveals a renamed or lost line type.
  EXPECT_EQ(kody, (std::vector<Integer>{10, 11, 12, 20, 21, 30, 40, 41, 42, 43, 44, 45, 46, 47, 48, 60}));
  for (Integer kod : kody) {
    const tDruhyCar_Zaklad* druh = seznam.NajdiPodleCiselnehoKodu(kod);
    EXPECT_GE(druh->PocetCarek(), 2) << kod;
    EXPECT_GT(druh->DelkaCarek(), 0) << kod;
    // A missing description would repeat the name, so a difference shows that the file describes
    // the type.
    EXPECT_NE(druh->Komentar(), druh->Jmeno()) << kod;
  }
}
