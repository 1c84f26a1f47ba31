/*
 * Tests the path from a CSV plant list to the databank, then the databank that the build ships.
 * The early tests work in memory: a map of cells becomes a CSV row, the header goes above it, and
 * the text is split and converted to records or refused with a message. The build tests go through
 * real files and check what is written, and that a faulty list changes nothing. The last group
 * opens a copy of the shipped databank and checks rules over all its plants.
 */
#include "tools/VychoziDreviny.h"

#include "databanks/Dreviny.h"
#include "databanks/NarodniNazvy.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

// The 43 columns in the order Radek writes them. A column added or removed here also changes the
// counts 44 and 43 expected by the case with an extra field.
const char* const Hlavicka =
    "Cislo,TypPolozky,NazevVedecky,NazevCesky,NazevSlovensky,Autor,Puvod,Puvod2,Sortiment,Typ,Stalezel,Vzrust,"
    "Vyska,Sirka,Vek,Koruna,Rust,Listy,ListyPodzim,Kvety,KvetyMesice,KvetyVune,Plody,PlodyMesice,Kura,Svetlo,"
    "Stanoviste,ZimniPrikr,Rez,HodneCa,Jedovatost,AtraktJed,Trnitost,Lecivy,Krehkost,Odnozovani,OdZasoleni,"
    "Pouziti,VyskaOd,VyskaDo,KsMOd,KsMDo,Okruhy";

using tBunky = std::map<QString, QString>;

// A valid woody plant that the fault cases spoil one cell at a time, so it must itself convert
// without error. Columns not listed here come out empty.
const tBunky Drevina = {{"Cislo", "1"},
                        {"TypPolozky", "0"},
                        {"NazevVedecky", "Acer palmatum 'Atropurpureum'"},
                        {"NazevCesky", "javor dlanitolistý"},
                        {"NazevSlovensky", "javor dlaňovitolistý"},
                        {"Autor", "Thunb."},
                        {"Puvod", "Japonsko"},
                        {"Typ", "1"},
                        {"Stalezel", "1"},
                        {"Vzrust", "1"},
                        {"Vyska", "400"},
                        {"Sirka", "350"},
                        {"Vek", "50"},
                        {"Koruna", "rozložitá"},
                        {"Rust", "pomalý"},
                        {"Listy", "tmavě purpurová"},
                        {"ListyPodzim", "červená"},
                        {"Kvety", "červená"},
                        {"KvetyMesice", "11-2"},
                        {"Svetlo", "3"},
                        {"Stanoviste", "2"},
                        {"Pouziti", "0 21"}};

// A valid perennial. It gives a height range and habitats where the woody plant gives one height,
// a crown, light and soil, and its id differs from the woody plant's so that both fit in one list.
const tBunky Trvalka = {{"Cislo", "2"},
                        {"TypPolozky", "10"},
                        {"NazevVedecky", "Iris sibirica"},
                        {"NazevCesky", "kosatec sibiřský"},
                        {"NazevSlovensky", "kosatec sibírsky"},
                        {"Typ", "0"},
                        {"Stalezel", "1"},
                        {"Listy", "zelená"},
                        {"Kvety", "modrá+bílá"},
                        {"KvetyMesice", "5-6"},
                        {"VyskaOd", "60"},
                        {"VyskaDo", "90"},
                        {"KsMOd", "5"},
                        {"KsMDo", "7"},
                        {"Okruhy", "Fr3 WR1"}};

// Walks the header rather than the map, so the cells land in column order whatever the map's own
// order. A key that is not a header column is silently left out: a misspelt name in a test would
// leave the row unchanged.
QString Radek(const tBunky& aBunky) {
  QStringList pole;
  for (const QString& sloupec : QString::fromLatin1(Hlavicka).split(u',')) {
    const auto b = aBunky.find(sloupec);
    QString hodnota = b == aBunky.end() ? QString() : b->second;
    // A comma would split the field and a bare quote would confuse the reader, so such a value is
    // wrapped and its quotes doubled: a "b" is written as "a ""b""".
    if (hodnota.contains(u',') || hodnota.contains(u'"')) 
      hodnota = QLatin1Char('"') + hodnota.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
    pole << hodnota;
  }
  return pole.join(u',');
}

// Takes the map by value and returns the changed copy, so the shared base rows stay as they are
// and calls can be nested to change several cells.
tBunky S(tBunky aBunky, const QString& aSloupec, const QString& aHodnota) {
  aBunky[aSloupec] = aHodnota;
  return aBunky;
}

std::vector<tVychoziDrevina> Preved(const QStringList& aRadky) {
  return PrevedVychoziDreviny(RozdelCsv(QString::fromLatin1(Hlavicka) + u'\n' + aRadky.join(u'\n')));
}

// The assertion leaves only this helper when the file cannot be opened; the calling test is marked
// as failed but runs on.
void ZapisSoubor(const QString& aSoubor, const QString& aText) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aText.toUtf8());
}

TEST(CsvSoubor, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
  const std::vector<tRadekCsv> r = RozdelCsv(
      QStringLiteral("a,\"b, c\",\"say \"\"hi\"\"\"\r\n\n\"two\nlines\",,x\nlast,"));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].Pole, (QStringList{"a", "b, c", "say \"hi\""}));
  EXPECT_EQ(r[1].Cislo, 3);
  EXPECT_EQ(r[1].Pole, (QStringList{"two\nlines", "", "x"}));
  EXPECT_EQ(r[2].Cislo, 5);
  // A comma at the very end of the text still opens one more, empty field.
  EXPECT_EQ(r[2].Pole, (QStringList{"last", ""}));
}

TEST(CsvSoubor, UnclosedQuoteNamesItsLine) {
  try {
    RozdelCsv(QStringLiteral("a,b\nc,\"open\nstill open"));
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("line 2: the quoted field is not closed"));
  }
}

TEST(VychoziDreviny, WoodyRowFillsTheRecord) {
  const std::vector<tVychoziDrevina> v = Preved({Radek(Drevina)});
  ASSERT_EQ(v.size(), 1u);
  const tDrevina& d = v[0].Drevina;
  EXPECT_EQ(d.Cislo, 1);
  EXPECT_EQ(d.Zadal, 0);
  EXPECT_EQ(d.DejNazevVedecky(), QStringLiteral("Acer palmatum 'Atropurpureum'"));
  EXPECT_EQ(d.DejNazevCesky(), QStringLiteral("javor dlanitolistý"));
  EXPECT_EQ(v[0].NazevSlovensky, QStringLiteral("javor dlaňovitolistý"));
  EXPECT_EQ(d.DejKategorii(), 1);
  EXPECT_EQ(d.Cha.Vyska, 400);
  EXPECT_EQ(d.Cha.Rust[9], 100);
  EXPECT_GE(d.Cha.Koruna.Pocet, 1);
  EXPECT_LE(d.Cha.Koruna.Pocet, 5);
  // Leaves April to October, October in the autumn colour; flowering over the new year.
  const Byte listy = d.Cha.kListy[3];
  EXPECT_NE(listy, 0);
  EXPECT_EQ(d.Cha.kListy[8], listy);
  EXPECT_NE(d.Cha.kListy[9], listy);
  EXPECT_EQ(d.Cha.kListy[10], 0);
  EXPECT_EQ(d.Cha.kListy[2], 0);
  // Flowering "11-2" wraps round the year: November, December, January and February are indices
  // 10, 11, 0 and 1.
  const std::array<bool, 12> kvete = {true, true, false, false, false, false,
                                      false, false, false, false, true, true};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(d.Cha.kKvety[m] != 0, kvete[m]) << "month " << m + 1;
  // The cell "0 21" lists use numbers. Each one listed is stored as 2, and one not listed, such as
  // 1, stays 0.
  EXPECT_EQ(d.Pou.Dej(0), 2);
  EXPECT_EQ(d.Pou.Dej(21), 2);
  EXPECT_EQ(d.Pou.Dej(1), 0);
}

TEST(VychoziDreviny, EvergreenKeepsItsFoliageAllYear) {
  // The autumn colour has to be emptied as well, because an evergreen that has one is refused. The
  // record is copied out, since the vector returned by Preved is gone at the end of the statement.
  const tDrevina d = Preved({Radek(S(S(S(Drevina, "Stalezel", "2"), "Typ", "0"), "ListyPodzim", ""))})[0].Drevina;
  EXPECT_EQ(d.DejKategorii(), 3);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(d.Cha.kListy[m], d.Cha.kListy[0]) << "month " << m + 1;
}

TEST(VychoziDreviny, PerennialRowFillsTheRecord) {
  const tDrevina d = Preved({Radek(Trvalka)})[0].Drevina;
  EXPECT_TRUE(d.JeTrvalka());
  EXPECT_EQ(d.DejKategorii(), 6);
  // Copies: the packed record's fields are not aligned for a reference.
  EXPECT_EQ(SmallInt{d.TrvCha.VyskaOd}, 60);
  EXPECT_EQ(SmallInt{d.TrvCha.VyskaDo}, 90);
  // Colours joined by a plus sign fill the slots from the front, so two colours leave the third
  // slot at 0.
  EXPECT_NE(d.TrvCha.KvetyBarvy[0], 0);
  EXPECT_NE(d.TrvCha.KvetyBarvy[1], 0);
  EXPECT_EQ(d.TrvCha.KvetyBarvy[2], 0);
  // KveteOdMesice counts months from 1, while KvetyMesice is indexed from 0: for "5-6" the first
  // gives 5 for May, and index 5 is June, the last month in flower.
  EXPECT_EQ(d.TrvCha.KveteOdMesice(), 5);
  EXPECT_TRUE(d.TrvCha.KvetyMesice[5]);
  EXPECT_FALSE(d.TrvCha.KvetyMesice[6]);
  EXPECT_EQ(d.TrvStan.OkruhyZkratkami(), QStringLiteral("Fr3, WR1"));
}

TEST(VychoziDreviny, FaultsNameTheLineAndColumn) {
  struct tPripad {
    const char* Popis;
    QStringList Radky;
    const char* Zprava;
  };
  // Several cases sit one step past a limit: 51 characters against 50, id 32768 against the 15-bit
  // maximum 32767, use 22 after the accepted 21. The message may name another column than the
  // changed one: making the plant evergreen faults its autumn colour. Repeats are reported at the
  // later row, and an id may not be shared even between a woody plant and a perennial.
  const tPripad pripady[] = {
      {"unknown colour", {Radek(S(Drevina, "Listy", "azurová"))}, "line 2, column Listy: unknown colour"},
      {"height 0", {Radek(S(Drevina, "Vyska", "0"))}, "line 2, column Vyska: \"0\" is not a whole number"},
      {"no crown", {Radek(S(Drevina, "Koruna", ""))}, "line 2, column Koruna: unknown crown shape"},
      {"month 13", {Radek(S(Drevina, "KvetyMesice", "5-13"))}, "line 2, column KvetyMesice:"},
      {"flowers without months", {Radek(S(Drevina, "KvetyMesice", ""))}, "line 2, column KvetyMesice:"},
      {"two woody flower colours", {Radek(S(Drevina, "Kvety", "bílá+růžová"))}, "line 2, column Kvety:"},
      {"use 22", {Radek(S(Drevina, "Pouziti", "3 22"))}, "line 2, column Pouziti: \"22\" is no use"},
      {"woody column on a perennial", {Radek(S(Trvalka, "Vyska", "50"))}, "line 2, column Vyska: does not apply"},
      {"perennial column on a woody plant", {Radek(S(Drevina, "Okruhy", "B"))}, "line 2, column Okruhy:"},
      {"unknown habitat", {Radek(S(Trvalka, "Okruhy", "Fr4"))}, "line 2, column Okruhy: unknown habitat"},
      {"perennial without habitat", {Radek(S(Trvalka, "Okruhy", ""))}, "line 2, column Okruhy: a value is required"},
      {"woody plant without light", {Radek(S(Drevina, "Svetlo", ""))}, "line 2, column Svetlo: a value is required"},
      {"woody plant without soil", {Radek(S(Drevina, "Stanoviste", ""))}, "line 2, column Stanoviste:"},
      {"evergreen with autumn colour", {Radek(S(Drevina, "Stalezel", "2"))}, "line 2, column ListyPodzim: an evergreen"},
      {"six flower colours", {Radek(S(Trvalka, "Kvety", "bílá+bílá+bílá+bílá+bílá+bílá"))}, "column Kvety:"},
      {"item type 2", {Radek(S(Drevina, "TypPolozky", "2"))}, "line 2, column TypPolozky:"},
      {"name of 51 characters", {Radek(S(Drevina, "NazevCesky", QString(51, u'a')))}, "longer than 50"},
      {"author of 21 characters", {Radek(S(Drevina, "Autor", QString(21, u'a')))}, "column Autor:"},
      {"outside the code page", {Radek(S(Drevina, "NazevCesky", "javor ∞"))}, "Windows-1250 cannot hold"},
      {"id 0", {Radek(S(Drevina, "Cislo", "0"))}, "line 2, column Cislo:"},
      {"id beyond 15 bits", {Radek(S(Drevina, "Cislo", "32768"))}, "line 2, column Cislo:"},
      {"id twice", {Radek(Drevina), Radek(S(Trvalka, "Cislo", "1"))}, "line 3, column Cislo: id 1 is used twice"},
      {"name twice",
       {Radek(Drevina), Radek(S(Drevina, "Cislo", "5"))},
       "line 3, column NazevVedecky: \"Acer palmatum 'Atropurpureum'\" is listed twice"},
      {"short row", {Radek(Drevina) + ",extra"}, "line 2: 44 fields where the header names 43"},
  };
  // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test at the
  // first one that throws nothing.
  for (const tPripad& p : pripady) {
    try {
      Preved(p.Radky);
      ADD_FAILURE() << p.Popis << ": no exception";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.contains(QString::fromUtf8(p.Zprava))) << p.Popis << ": " << e.Message.toStdString();
    }
  }
}

TEST(VychoziDreviny, HeaderMustNameEveryColumnOnce) {
  const QString hlavicka = QString::fromLatin1(Hlavicka);
  // replace changes the string it is called on, so the first case works on a copy and the later
  // ones still start from the full header.
  const std::pair<QString, const char*> pripady[] = {
      {QString(hlavicka).replace(QStringLiteral(",Okruhy"), QString()), "column \"Okruhy\" is missing"},
      {hlavicka + QStringLiteral(",Barva"), "unknown column \"Barva\""},
      {hlavicka + QStringLiteral(",Vek"), "column \"Vek\" given twice"},
      {QString(), "the plant list is empty"},
  };
  for (const auto& [text, zprava] : pripady) {
    try {
      PrevedVychoziDreviny(RozdelCsv(text));
      ADD_FAILURE() << zprava << ": no exception";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.contains(QString::fromUtf8(zprava))) << e.Message.toStdString();
    }
  }
}

TEST(VychoziDreviny, BuildWritesTheDatabankAndBothNameFiles) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString seznam = slozka + "seznam.csv";
  ZapisSoubor(seznam, QString::fromLatin1(Hlavicka) + u'\n' + Radek(Drevina) + u'\n' + Radek(Trvalka) + u'\n');
  const QString data = slozka + "Data/";
  EXPECT_EQ(VytvorVychoziDatabanku(seznam, data), 2);
  // Hidden entries are listed too, so a leftover working file would show up here. The names are in
  // sorted order, in which the hyphen comes before the full stop.
  EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"Dreviny-cs.dat", "Dreviny-sk.dat", "Dreviny.dat"}));

  tDreviny dreviny(data + "Dreviny.dat");
  ASSERT_EQ(dreviny.PocetPolozekCelkem(), 2);
  EXPECT_EQ(dreviny.Jazyk(), tvlCestina);
  EXPECT_EQ(int(dreviny.Hlavicka().RecordSize), VelikostDreviny);
  // RStrom_P takes a position counted from 0, so 1 is the second plant. DejUdaje below is asked
  // for the same plant by its id 2 and Zadal 0.
  EXPECT_EQ(dreviny.RStrom_P(1)->DejNazevCesky(), QStringLiteral("kosatec sibiřský"));
  tNarodniUdaje sk(data);
  sk.NastavJazyk(tvlSlovenstina);
  EXPECT_EQ(sk.DejUdaje(2, 0).Nazev_Win1250.Text(), QStringLiteral("kosatec sibírsky"));
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST(VychoziDreviny, FailedBuildLeavesTheOldFilesAlone) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString seznam = slozka + "seznam.csv";
  const QString data = slozka + "Data/";
  ZapisSoubor(seznam, QString::fromLatin1(Hlavicka) + u'\n' + Radek(Drevina) + u'\n');
  ASSERT_EQ(VytvorVychoziDatabanku(seznam, data), 1);
  const qint64 velikost = QFileInfo(data + "Dreviny.dat").size();

  ZapisSoubor(seznam, QString::fromLatin1(Hlavicka) + u'\n' + Radek(Drevina) + u'\n' +
                          Radek(S(Trvalka, "Kvety", "fuchsiová")) + u'\n');
  try {
    VytvorVychoziDatabanku(seznam, data);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    // A build from a file puts the list's path before the line and column.
    EXPECT_TRUE(e.Message.startsWith(seznam + ", line 3, column Kvety:")) << e.Message.toStdString();
  }
  // Compares the size only: the databank must still be as long as the one written for a single
  // plant.
  EXPECT_EQ(QFileInfo(data + "Dreviny.dat").size(), velikost);
  EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

// The databank the build ships, opened from a copy so that no test touches it.
class DodanaDatabanka : public ::testing::Test {
protected:
  // QFile::copy does not overwrite, so the folder must not hold these files yet. A failed
  // assertion here keeps the test's body from running, and the databank is opened only once all
  // three files are in place.
  void SetUp() override {
    fSlozka = DocasnaSlozkaTestu();
    for (const char* soubor : {"Dreviny.dat", "Dreviny-cs.dat", "Dreviny-sk.dat"})
      ASSERT_TRUE(QFile::copy(SlozkaDatSestaveni() + soubor, fSlozka + soubor)) << soubor;
    fDreviny = std::make_unique<tDreviny>(fSlozka + "Dreviny.dat");
  }

  // File names are appended directly, so the path has to end with a separator.
  QString fSlozka;
  // Held by pointer because the databank can be opened only after SetUp has copied its file.
  std::unique_ptr<tDreviny> fDreviny;
};

TEST_F(DodanaDatabanka, OpensWithoutMessageAndCoversEveryKindOfPlant) {
  // The databank was opened in SetUp, so this reads the messages that opening left behind.
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty()) << ZaznamDialogu().Texty().join(u' ').toStdString();
  const Integer n = fDreviny->PocetPolozekCelkem();
  EXPECT_GE(n, 500);
  EXPECT_FALSE(QFileInfo::exists(SlozkaDatSestaveni() + "Dreviny"));

  std::array<int, PocetKategoriiRostlin> kategorie{};
  // Counted through at(), which throws for a kind above 5 and so fails the test instead of writing
  // past the array.
  std::array<int, 6> druhyTrvalek{};
  int ziveploty = 0, ruze = 0, stalezeleListnate = 0;
  for (Integer i = 0; i < n; ++i) {
    const tDrevina& d = *fDreviny->RStrom_P(i);
    ++kategorie[d.DejKategorii()];
    if (d.JeTrvalka()) {
      ++druhyTrvalek.at(d.TrvCha.Typ);
    } else {
      // The comparisons add 0 or 1. A use counts when it holds 2, the value a listed use gets.
      ziveploty += d.Pou.Dej(2) == 2;
      // The space after the genus keeps out longer genus names that begin with the same letters.
      ruze += d.DejNazevVedecky().startsWith(QStringLiteral("Rosa "));
      stalezeleListnate += d.Cha.Typ == 1 && d.Cha.Stalezel == 2;
    }
  }
  for (int k = 0; k < PocetKategoriiRostlin; ++k) EXPECT_GT(kategorie[k], 0) << NazevKategorieRostlin(k).toStdString();
  for (int t = 0; t < 6; ++t) EXPECT_GT(druhyTrvalek[t], 0) << "perennial kind " << t;
  EXPECT_GT(ziveploty, 10);
  EXPECT_GT(ruze, 10);
  EXPECT_GT(stalezeleListnate, 5);
}

TEST_F(DodanaDatabanka, IdsAndNamesAreUniqueAndEveryPlantHasBothNationalNames) {
  // Two objects, each set to its own language, let both names of a plant be read in the same pass.
  tNarodniUdaje cs(fSlozka), sk(fSlozka);
  cs.NastavJazyk(tvlCestina);
  sk.NastavJazyk(tvlSlovenstina);
  // A national name with its cultivar must tell the plant apart as well as the
  // scientific name does.
  QSet<QString> kody, nazvy, ceske, slovenske;
  // Expects rather than asserts, so one run reports every repeated name and not just the first.
  auto jedinecny = [](QSet<QString>& aMnozina, const QString& aNazev) {
    EXPECT_FALSE(aMnozina.contains(aNazev)) << aNazev.toStdString();
    aMnozina.insert(aNazev);
  };
  for (Integer i = 0; i < fDreviny->PocetPolozekCelkem(); ++i) {
    const tDrevina& d = *fDreviny->RStrom_P(i);
    EXPECT_EQ(d.Zadal, 0);
    jedinecny(kody, d.DejKod());
    jedinecny(nazvy, d.DejNazevVedecky());
    const QString cesky = cs.DejUdaje(d.Cislo, d.Zadal).Nazev_Win1250.Text();
    const QString slovensky = sk.DejUdaje(d.Cislo, d.Zadal).Nazev_Win1250.Text();
    // The Czech name is stored twice, in the databank and in the Czech name file, and the two must
    // agree.
    EXPECT_EQ(cesky, d.DejNazevCesky());
    EXPECT_FALSE(slovensky.isEmpty()) << d.DejNazevVedecky().toStdString();
    jedinecny(ceske, DoplnKultivarKNarodnimuNazvu(d.DejNazevVedecky(), cesky));
    jedinecny(slovenske, DoplnKultivarKNarodnimuNazvu(d.DejNazevVedecky(), slovensky));
  }
  // The loop has looked up each plant, so equal counts also rule out names left over for plants
  // that the databank does not hold.
  EXPECT_EQ(cs.Pocet(), fDreviny->PocetPolozekCelkem());
  EXPECT_EQ(sk.Pocet(), fDreviny->PocetPolozekCelkem());
}

// What drawing and growth rely on: a size, a crown of 1 to 5 points, a curve that ends
// at the full height, and a perennial height range.
TEST_F(DodanaDatabanka, EveryPlantCanBeDrawnAndGrown) {
  for (Integer i = 0; i < fDreviny->PocetPolozekCelkem(); ++i) {
    const tDrevina& d = *fDreviny->RStrom_P(i);
    // Adds the plant's scientific name to any failure below, as the checks themselves print only
    // numbers.
    SCOPED_TRACE(d.DejNazevVedecky().toStdString());
    if (d.JeTrvalka()) {
      EXPECT_LE(SmallInt(d.TrvCha.VyskaOd), SmallInt(d.TrvCha.VyskaDo));
      continue;
    }
    EXPECT_GT(d.Cha.Vyska, 0);
    EXPECT_GT(d.Cha.Sirka, 0);
    EXPECT_GT(d.Cha.Vek, 0);
    EXPECT_GE(d.Cha.Koruna.Pocet, 1);
    EXPECT_LE(d.Cha.Koruna.Pocet, 5);
    EXPECT_EQ(d.Cha.Rust[9], 100);
    // Equal neighbours pass: growth may pause between two steps but must not go back.
    EXPECT_TRUE(std::is_sorted(std::begin(d.Cha.Rust), std::end(d.Cha.Rust)));
  }
}

}  // namespace
