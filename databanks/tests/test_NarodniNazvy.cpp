/*
 * Checks how plant names in several languages are kept in files beside a databank. Each language
 * has its own file, a 10-byte header followed by 255-byte records found by a pair of numbers, and
 * a language must be chosen before anything is written. Switching a databank stores its current
 * names in the file of the language being left, then takes over those known in the new one. The
 * tests mostly compare raw file bytes with what the objects report, and the last one covers
 * shortening and combining names that hold a quoted cultivar.
 */
#include "databanks/NarodniNazvy.h"

#include "core/Slozky.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "databanks/tests/SouboryTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

tNarodniUdajeRec Udaje(Word aCislo, Word aZadal, const char* aNazev) {
  tNarodniUdajeRec u;
  // The record goes to disk as raw bytes, so what the name does not fill is zeroed too.
  std::memset(&u, 0, sizeof u);
  u.Cislo = aCislo;
  u.Zadal = aZadal;
  u.Nazev_Win1250.Nastav(QString::fromUtf8(aNazev));
  return u;
}

QString Nazev(const tDreviny& aDreviny, Integer aIndex) { return aDreviny.RStrom_P(aIndex)->DejNazevCesky(); }

}  // namespace

TEST(NarodniNazvy, SouborPodleId) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("Dreviny-sk.dat");
  {
    tNarodniUdaje udaje(slozka);
    udaje.NastavJazyk(tvlSlovenstina);
    ASSERT_EQ(udaje.NazevSouboru(tvlSlovenstina), soubor);
    // Choosing a language that has no file yet creates one at once, with the header alone.
    EXPECT_EQ(Obsah(soubor), QByteArray("D3\x1A\x71\x02\xFF\x00\x00\x00\x00", 10));

    // Four writes use three distinct keys, since (7, 3) comes twice; the file must end with three
    // records, not four.
    udaje.ZapisUdaje(Udaje(7, 0x8003, "jedľa biela"));
    udaje.ZapisUdaje(Udaje(7, 3, "smrek obyčajný"));
    udaje.ZapisUdaje(Udaje(2, 3, "borovica"));
    udaje.ZapisUdaje(Udaje(7, 3, "smrek obyčajný (Picea)"));
    // All 16 bits of both words count.
    EXPECT_EQ(udaje.DejUdaje(7, 0x8003).Nazev_Win1250.Text(), QStringLiteral("jedľa biela"));
    EXPECT_EQ(udaje.DejUdaje(7, 3).Nazev_Win1250.Text(), QStringLiteral("smrek obyčajný (Picea)"));
    // The order of the two numbers matters: (3, 7) is not (7, 3). For an unknown key the pointer
    // form gives null and the value form an empty record.
    EXPECT_EQ(udaje.DejUdajeP(3, 7), nullptr);
    const tNarodniUdajeRec chybi = udaje.DejUdaje(3, 7);
    EXPECT_EQ(chybi.Cislo, 0);
    EXPECT_EQ(chybi.Nazev_Win1250.Delka, 0);
  }
  // A known id is written over in place.
  const QByteArray obsah = Obsah(soubor);
  ASSERT_EQ(obsah.size(), 10 + 3 * 255);
  tNarodniUdajeRec druhy;
  // Records stay in the order they were first written, not sorted by key: (7, 3) came second, so
  // it starts at 10 + 255 = 265, ahead of (2, 3).
  std::memcpy(&druhy, obsah.constData() + 10 + 255, 255);
  EXPECT_EQ(druhy.Cislo, 7);
  EXPECT_EQ(druhy.Zadal, 3);
  EXPECT_EQ(druhy.Nazev_Win1250.Text(), QStringLiteral("smrek obyčajný (Picea)"));

  tNarodniUdaje znovu(slozka);
  znovu.ZajistiJazyk(tvlSlovenstina);
  EXPECT_EQ(znovu.Pocet(), 3);
  EXPECT_EQ(znovu.DejUdaje(2, 3).Nazev_Win1250.Text(), QStringLiteral("borovica"));
}

TEST(NarodniNazvy, PoskozenySouborANeplatnyJazyk) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("Dreviny-cs.dat");
  const tNarodniUdajeRec zaznam = Udaje(5, 0, "tis červený");
  // The first content is shorter than a header and gives no record. The second has 10 + 255 + 100
  // bytes: one whole record, and a tail too short for another.
  for (const QByteArray& obsah :
       {QByteArray("D3\x1A", 3), QByteArray(10, '\0') + QByteArray(reinterpret_cast<const char*>(&zaznam), 255) + QByteArray(100, 'x')}) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
    f.close();
    tNarodniUdaje udaje(slozka);
    udaje.NastavJazyk(tvlCestina);
    // Only whole records count.
    EXPECT_EQ(udaje.Pocet(), obsah.size() > 10 ? 1 : 0);
  }

  // No language is chosen on this object, so there is no file to take the record and the write
  // must throw.
  tNarodniUdaje udaje(slozka);
  try {
    udaje.ZapisUdaje(zaznam);
    ADD_FAILURE() << "writing with no language open";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Chyba při práci s národními údaji."));
  }
  EXPECT_THROW(udaje.NastavJazyk(static_cast<tTvlJazyk>(2)), Exception);
}

TEST(NarodniNazvy, PrepinaniJazykaDatabanky) {
  tCeskeRazeni cesky;
  auto dreviny = DatabankaSRostlinami({
      RostlinaHledani("Abies alba", "jedle bělokorá"),
      RostlinaHledani("Picea abies", "smrk ztepilý"),
      RostlinaHledani("Taxus baccata", "tis červený"),
  });
  const QString slozka = QFileInfo(dreviny->NazevSouboru()).absolutePath() + u'/';
  const QString cs = slozka + QStringLiteral("Dreviny-cs.dat"), sk = slozka + QStringLiteral("Dreviny-sk.dat");

  // Leaving Czech writes out all three names, 10 + 3 * 255 = 775 bytes. Slovak has none yet, so
  // its file is a bare header and the plants keep their Czech names.
  ZmenJazykDatabanky(*dreviny, tvlSlovenstina);
  EXPECT_EQ(Obsah(cs).size(), 10 + 3 * 255);
  EXPECT_EQ(Obsah(sk).size(), 10);
  EXPECT_EQ(Nazev(*dreviny, 0), QStringLiteral("jedle bělokorá"));
  EXPECT_EQ(dreviny->Jazyk(), tvlSlovenstina);
  EXPECT_EQ(dreviny->Hlavicka().Jazyk, tvlSlovenstina);
  EXPECT_FALSE(dreviny->Seradit());

  // The user gives Slovak names and changes another field meanwhile.
  tDrevina d;
  dreviny->RStrom(0, d);
  d.NastavNazevCesky(QStringLiteral("jedľa biela"));
  dreviny->WStrom(0, d);
  dreviny->RStrom(1, d);
  // Only names belong to a language; this height must survive the switch back to Czech.
  d.Cha.Vyska = 3500;
  dreviny->WStrom(1, d);

  ZmenJazykDatabanky(*dreviny, tvlCestina);
  EXPECT_EQ(Nazev(*dreviny, 0), QStringLiteral("jedle bělokorá"));
  EXPECT_EQ(Nazev(*dreviny, 1), QStringLiteral("smrk ztepilý"));
  EXPECT_EQ(dreviny->RStrom_P(1)->Cha.Vyska, 3500);
  EXPECT_EQ(dreviny->Jazyk(), tvlCestina);

  // Switching to the language already in use must leave both files byte for byte as they were.
  const QByteArray predtim = Obsah(cs) + Obsah(sk);
  ZmenJazykDatabanky(*dreviny, tvlCestina);
  EXPECT_EQ(Obsah(cs) + Obsah(sk), predtim);

  ZmenJazykDatabanky(*dreviny, tvlSlovenstina);
  EXPECT_EQ(Nazev(*dreviny, 0), QStringLiteral("jedľa biela"));
  // A plant never renamed in Slovak has the name it had when Slovak was left.
  EXPECT_EQ(Nazev(*dreviny, 2), QStringLiteral("tis červený"));
  // The path is taken before the databank is destroyed; its file is read only afterwards. The
  // language is stored at offset 9.
  const QString databanka = dreviny->NazevSouboru();
  dreviny.reset();
  EXPECT_EQ(Obsah(databanka).at(9), char(tvlSlovenstina));
}

// With the databank and its names installed read only, switching the language reads the
// installed names and keeps what it writes in the user's copies.
TEST(NarodniNazvy, PrepinaniJazykaNadDodanouDatabankou) {
  auto dreviny = DatabankaSRostlinami({RostlinaHledani("Abies alba", "jedle bělokorá")});
  const QString sestaveni = QFileInfo(dreviny->NazevSouboru()).absolutePath() + u'/';
  // The build gives the databank Slovak names beside the Czech ones.
  ZmenJazykDatabanky(*dreviny, tvlSlovenstina);
  tDrevina d;
  dreviny->RStrom(0, d);
  d.NastavNazevCesky(QStringLiteral("jedľa biela"));
  dreviny->WStrom(0, d);
  ZmenJazykDatabanky(*dreviny, tvlCestina);
  dreviny.reset();

  // Saves the three global folders before they are redirected below. The destructor puts them back
  // even when a failed ASSERT leaves the test early, so later tests see the original values.
  struct tObnovSlozky {
    QString Program = SlozkaProgramu, Dat = SlozkaDat, Uzivatel = SlozkaUzivatele;
    ~tObnovSlozky() {
      SlozkaProgramu = Program;
      SlozkaDat = Dat;
      SlozkaUzivatele = Uzivatel;
    }
  } obnov;
  const QString koren = DocasnaSlozkaTestu();
  SlozkaProgramu = koren + QStringLiteral("program/");
  SlozkaDat = SlozkaProgramu + QStringLiteral("Data/");
  SlozkaUzivatele = koren + QStringLiteral("uzivatel/");
  QDir().mkpath(SlozkaDat);
  QByteArray dodana;
  for (const char* n : {"Dreviny.dat", "Dreviny-cs.dat", "Dreviny-sk.dat"}) {
    ASSERT_TRUE(QFile::copy(sestaveni + QLatin1String(n), SlozkaDat + QLatin1String(n)));
    dodana += Obsah(SlozkaDat + QLatin1String(n));
  }

  // The default constructor finds its files through the global folders, so they must be set and
  // filled by now.
  auto instalovana = std::make_unique<tDreviny>();
  ZmenJazykDatabanky(*instalovana, tvlSlovenstina);
  EXPECT_EQ(Nazev(*instalovana, 0), QStringLiteral("jedľa biela"));
  EXPECT_EQ(instalovana->NazevSouboru(), SlozkaUzivatele + QStringLiteral("Dreviny.dat"));
  instalovana.reset();
  // Joined in the same order as the copies above, so any changed byte in the installed folder
  // shows.
  EXPECT_EQ(Obsah(SlozkaDat + QStringLiteral("Dreviny.dat")) + Obsah(SlozkaDat + QStringLiteral("Dreviny-cs.dat")) +
                Obsah(SlozkaDat + QStringLiteral("Dreviny-sk.dat")),
            dodana);
  // The next start opens the user's databank, Slovak now, and can switch back.
  instalovana = std::make_unique<tDreviny>();
  EXPECT_EQ(instalovana->Jazyk(), tvlSlovenstina);
  ZmenJazykDatabanky(*instalovana, tvlCestina);
  EXPECT_EQ(Nazev(*instalovana, 0), QStringLiteral("jedle bělokorá"));
}

TEST(NarodniNazvy, KratkeNazvy) {
  // The species is dropped by keeping the first word and the cultivar. A single-quoted part wins
  // over a double-quoted one, so "Smaragd" is lost beside 'x'. Removing the cultivar cuts at the
  // first quote of either kind, which leaves nothing when the name starts with one.
  const struct {
    const char *nazev, *bezDruhu, *bezKultivaru;
  } pripady[] = {
      {"Acer palmatum 'Atropurpureum'", "Acer 'Atropurpureum'", "Acer palmatum"},
      {"Acer palmatum", "Acer", "Acer palmatum"},
      {" Acer ", "Acer", "Acer"},
      {"Rosa \"Nevada\"", "Rosa \"Nevada\"", "Rosa"},
      {"Thuja occidentalis \"Smaragd\" 'x'", "Thuja 'x'", "Thuja occidentalis"},
      {"'Nevada' rosa", "'Nevada'", ""},
  };
  for (const auto& p : pripady) {
    const QString nazev = QString::fromUtf8(p.nazev);
    EXPECT_EQ(OdstranDruhovyNazev(nazev), QString::fromUtf8(p.bezDruhu)) << p.nazev;
    EXPECT_EQ(NazevBezKultivaru(nazev), QString::fromUtf8(p.bezKultivaru)) << p.nazev;
  }
  EXPECT_EQ(DoplnKultivarKNarodnimuNazvu(QStringLiteral("Acer palmatum 'Bloodgood'"), QStringLiteral(" javor dlanitolistý ")),
            QStringLiteral("javor dlanitolistý 'Bloodgood'"));
  // Here everything from the first quote on is appended, so both quoted parts stay.
  EXPECT_EQ(DoplnKultivarKNarodnimuNazvu(QStringLiteral("Rosa \"Nevada\" 'x'"), QStringLiteral("růže")),
            QStringLiteral("růže \"Nevada\" 'x'"));
  // Without a cultivar the national name comes back untouched, outer spaces included; it is
  // trimmed only when something is appended.
  EXPECT_EQ(DoplnKultivarKNarodnimuNazvu(QStringLiteral("Acer campestre"), QStringLiteral(" javor babyka ")),
            QStringLiteral(" javor babyka "));
}
