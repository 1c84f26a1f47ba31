/*
 * Checks the clean-up of the cache folders Http-c, Img-c and Snimky-c. Most tests write files, set
 * their age, let TdmUdrzba start the clean-up threads, wait for them and then look at which files
 * are left and which runs the ini file records; two drive tHttpCacheUklid directly to pin down its
 * size and age limits. The fixture replaces shared global state, namely the data folder, the
 * configuration and the folder the power state is read from, and puts it back after each test.
 * Files may be checked only after the threads have ended.
 */
#include "core/Datumy.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "testing/TestSupport.h"
#include "web/DmUdrzba.h"
#include "web/UklidCache.h"
#include "web/tests/SouboryTestu.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Times here are counted in days, and a day has 1440 minutes.
constexpr double Minuta = 1.0 / 1440;

// A data folder of its own, a start one day ago (so every kind is due) and mains power.
class UdrzbaCache : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodniSlozkaDat = SlozkaDat;
    fPuvodniKonfigurace = Konfigurace();
    SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("udrzba%1/").arg(++fCitac);
    QDir().mkpath(SlozkaDat);
    Konfigurace().ProgramSpusten = TedJakoTDateTime() - 1;
    // Must follow the change of SlozkaDat, because the power files are written below it.
    NastavNapajeni(false);
  }
  void TearDown() override {
    SlozkaDat = fPuvodniSlozkaDat;
    Konfigurace() = fPuvodniKonfigurace;
    // The folder used before was not saved, so the system's own one is set by its path.
    NastavSlozkuNapajeni(QStringLiteral("/sys/class/power_supply"));
  }

  // Imitates the power supply folder of Linux: a subfolder per supply with small text files. Mains
  // and battery are switched together, so the two never contradict each other. A test may call it
  // again to change the state midway.
  void NastavNapajeni(bool aBaterie) {
    const QString slozka = SlozkaDat + QStringLiteral("napajeni/");
    ZapisSoubor(slozka + QStringLiteral("AC/type"), "Mains\n");
    ZapisSoubor(slozka + QStringLiteral("AC/online"), aBaterie ? "0\n" : "1\n");
    ZapisSoubor(slozka + QStringLiteral("BAT0/type"), "Battery\n");
    ZapisSoubor(slozka + QStringLiteral("BAT0/status"), aBaterie ? "Discharging\n" : "Charging\n");
    NastavSlozkuNapajeni(slozka);
  }

  // Lets the started clean-ups end and their ends be recorded.
  static void PockejNaUklidy(TdmUdrzba& aUdrzba) {
    // A kind whose clean-up started no thread gives nullptr and is passed over.
    for (int d = 0; d < TdmUdrzba::PocetDruhu; ++d)
      if (tUklidCacheVlakno* v = aUdrzba.Uklid(static_cast<TdmUdrzba::tDruh>(d))) v->wait();
    // wait() only sees the thread end; what is queued for this thread about that end is handled
    // when events run, and without this the record could still be missing.
    QCoreApplication::processEvents();
  }

  // The recorded time of the last run as text; empty means that no run was recorded.
  static QString Zaznam(const char* aSekce) {
    return QSettings(SouborUdrzby(), QSettings::IniFormat).value(QLatin1String(aSekce) + QStringLiteral("/MinulyUklid")).toString();
  }

  // 800 days is past the two years (about 730 days) that thumbnails and snapshots may stay.
  QString Stary(const QString& aRelativne) {
    const QString cesta = SlozkaDat + aRelativne;
    ZapisSoubor(cesta, "x");
    Zestarni(cesta, 800);
    return cesta;
  }

private:
  QString fPuvodniSlozkaDat;
  tConfig fPuvodniKonfigurace;
  static inline int fCitac = 0;
};

// A digest of every name, size and content below a folder, links included as links.
QByteArray OtiskSlozky(const QString& aSlozka) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  QDirIterator it(aSlozka, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  QStringList cesty;
  while (it.hasNext()) cesty << it.next();
  // QDirIterator promises no order, so without sorting the same folder could give two different
  // digests.
  cesty.sort();
  for (const QString& c : cesty) {
    const QFileInfo i(c);
    h.addData(c.toUtf8());
    // With the time of change included, even a file rewritten with the same bytes alters the
    // digest.
    h.addData(QByteArray::number(i.lastModified().toMSecsSinceEpoch()));
    if (i.isFile() && !i.isSymLink()) h.addData(NactiSoubor(c));
  }
  return h.result();
}

}  // namespace

TEST_F(UdrzbaCache, DueTimesFollowTheLastRunsAndTheStart) {
  const double start = Konfigurace().ProgramSpusten;
  Konfigurace().HttpCacheIntervalUkliduHodiny = 30;
  {
    // No Udrzba.ini: 5, 5 and 6 minutes after the start.
    TdmUdrzba u;
    EXPECT_NEAR(u.HttpCachePristiUklid(), start + 5 * Minuta, 1e-9);
    EXPECT_NEAR(u.MaleObrazkyCachePristiUklid(), start + 5 * Minuta, 1e-9);
    EXPECT_NEAR(u.ModelStromuSnimkyCachePristiUklid(), start + 6 * Minuta, 1e-9);
  }
  // The first case is due at -10 h + 30 h = 20 h after the start. Text that is no date, or empty,
  // counts as no record and falls back to 5 minutes after the start.
  const struct {
    const char* Hodnota;
    double OdStartu;  // the expected due time less the start, in days
  } pripady[] = {
      // Ten hours before a start a day ago, with a 30 h interval: last + 30 h.
      {"posledni", -10.0 / 24 + 30.0 / 24},
      {"nesmysl", 5 * Minuta},
      {"", 5 * Minuta},
  };
  for (const auto& p : pripady) {
    QSettings ini(SouborUdrzby(), QSettings::IniFormat);
    const QDateTime posledni = DnyNaDatumCas(start - 10.0 / 24);
    ini.setValue(QStringLiteral("Http/MinulyUklid"), std::string(p.Hodnota) == "posledni"
                                                         ? posledni.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                                                         : QString::fromLatin1(p.Hodnota));
    ini.sync();
    TdmUdrzba u;
    // The file keeps whole seconds only, so the tolerance is 2e-5 day, about 1.7 seconds.
    EXPECT_NEAR(u.HttpCachePristiUklid(), start + p.OdStartu, 2e-5) << p.Hodnota;
  }
}

TEST_F(UdrzbaCache, OnBatteryTheTimerCleansOnlyWhatTheSettingsAllowAndCleanNowCleansAll) {
  const QString http = Stary(QStringLiteral("Http-c/server/a.dat"));
  const QString obrazek = Stary(QStringLiteral("Img-c/b.bmp"));
  const QString snimek = Stary(QStringLiteral("Snimky-c/strom/c.png"));
  NastavNapajeni(true);
  Konfigurace().HttpCacheUklidPriPraciNaBaterii = false;
  TdmUdrzba u;
  u.ProvedUdrzbu(false);
  PockejNaUklidy(u);
  EXPECT_TRUE(QFile::exists(http) && QFile::exists(obrazek) && QFile::exists(snimek));
  // A run held back by the battery leaves no record, so it stays due and the next call can make it
  // up.
  EXPECT_FALSE(QFile::exists(SouborUdrzby()));

  Konfigurace().HttpCacheUklidPriPraciNaBaterii = true;
  u.ProvedUdrzbu(false);
  PockejNaUklidy(u);
  EXPECT_FALSE(QFile::exists(http));
  // The setting lets only the HTTP cache be cleaned on battery; the other two kinds still wait.
  EXPECT_TRUE(QFile::exists(obrazek) && QFile::exists(snimek));
  EXPECT_FALSE(Zaznam("Http").isEmpty());
  EXPECT_TRUE(Zaznam("ObrazkyCache").isEmpty());

  // True asks for a clean-up now: still on battery, it reaches the two kinds that the timer left
  // out.
  u.ProvedUdrzbu(true);
  PockejNaUklidy(u);
  EXPECT_FALSE(QFile::exists(obrazek));
  EXPECT_FALSE(QFile::exists(snimek));
  EXPECT_FALSE(Zaznam("ObrazkyCache").isEmpty());
  EXPECT_FALSE(Zaznam("ModelStromuSnimkyCache").isEmpty());
  // Recorded runs are not due again soon.
  EXPECT_GT(u.MaleObrazkyCachePristiUklid(), TedJakoTDateTime() + 13);
}

TEST_F(UdrzbaCache, AMissingFolderRecordsARunWithoutAThread) {
  TdmUdrzba u;
  u.ProvedUdrzbu(false);
  // SetUp makes none of the cache folders, so there is nothing to clean. No waiting is needed, as
  // the record is written within the call itself.
  for (int d = 0; d < TdmUdrzba::PocetDruhu; ++d) EXPECT_EQ(u.Uklid(static_cast<TdmUdrzba::tDruh>(d)), nullptr);
  for (const char* sekce : {"Http", "ObrazkyCache", "ModelStromuSnimkyCache"}) EXPECT_FALSE(Zaznam(sekce).isEmpty()) << sekce;
  // Nothing is due right after.
  EXPECT_GT(u.HttpCachePristiUklid(), TedJakoTDateTime());
}

TEST_F(UdrzbaCache, ThumbnailsGoAfterTwoYearsAtTheTopOnlySnapshotsAlsoBelow) {
  const QString obrazekNahore = Stary(QStringLiteral("Img-c/a.bmp"));
  const QString obrazekDole = Stary(QStringLiteral("Img-c/pod/b.bmp"));
  const QString snimekDole = Stary(QStringLiteral("Snimky-c/pod/c.png"));
  const QString novy = SlozkaDat + QStringLiteral("Img-c/novy.bmp");
  ZapisSoubor(novy, "x");
  // 700 days is just short of two years, so this file must stay while those of 800 days go.
  Zestarni(novy, 700);
  TdmUdrzba u;
  u.ProvedUdrzbu(true);
  PockejNaUklidy(u);
  EXPECT_FALSE(QFile::exists(obrazekNahore));
  EXPECT_TRUE(QFile::exists(obrazekDole));
  EXPECT_TRUE(QFile::exists(novy));
  EXPECT_FALSE(QFile::exists(snimekDole));
  // Folders stay.
  EXPECT_TRUE(QFileInfo(SlozkaDat + QStringLiteral("Snimky-c/pod")).isDir());
}

TEST_F(UdrzbaCache, TheHttpCacheKeepsTheNewestDaysThatFitTheLimit) {
  // Six days of 500 MB each (sparse files): 3000 MB under a 2500 MB limit keeps the
  // newest five days; the limit is above what 32 bits of bytes could hold.
  const QString slozka = SlozkaDat + QStringLiteral("Http-c/");
  for (int den = 0; den < 6; ++den) {
    const QString soubor = slozka + QStringLiteral("server/den%1.dat").arg(den);
    ZapisSoubor(soubor, {});
    QFile f(soubor);
    ASSERT_TRUE(f.resize(500LL * 1000000));
    // Comes after the resize, which renews the time of the file. The extra 0.2 keeps each age
    // clear of the border between two days.
    Zestarni(soubor, den + 0.2);
  }
  // No file comes near the age limit of 500 days, so the size alone decides.
  tHttpCacheUklid uklid(slozka, 2500, 500);
  uklid.start();
  uklid.wait();
  EXPECT_TRUE(uklid.VseHotovo() && uklid.Ukonceno());
  for (int den = 0; den < 6; ++den)
    EXPECT_EQ(QFile::exists(slozka + QStringLiteral("server/den%1.dat").arg(den)), den < 5) << den;
  // The table is indexed by age in days and still holds the size of day 5, although that file has
  // been deleted.
  EXPECT_EQ(uklid.VelikostiDleStari()[5], 500LL * 1000000);
}

TEST_F(UdrzbaCache, TheAgeLimitOfTheHttpCache) {
  // The results fit an age rounded to the nearest day and kept while it is not above the limit:
  // 0.4 counts as 0 and stays under limit 0, 1.6 counts as 2 and goes under limit 1, 2.6 counts as
  // 3 and stays under limit 3. With -1 even a file of today goes.
  const struct {
    int MaxStari;
    double StariSouboru;
    bool Zustane;
  } pripady[] = {
      {0, 0.4, true},  {0, 1.6, false}, {1, 0.4, true},   {1, 1.6, false},
      {-1, 0.4, false}, {3, 2.6, true},  {3, 3.6, false},
  };
  for (const auto& p : pripady) {
    const QString slozka = SlozkaDat + QStringLiteral("Http-c/");
    const QString soubor = slozka + QStringLiteral("s/soubor.dat");
    ZapisSoubor(soubor, "data");
    Zestarni(soubor, p.StariSouboru);
    Zestarni(slozka + QStringLiteral("s"), 0);
    tHttpCacheUklid uklid(slozka, 2000, p.MaxStari);
    uklid.start();
    uklid.wait();
    EXPECT_EQ(QFile::exists(soubor), p.Zustane) << p.MaxStari << " " << p.StariSouboru;
    // A folder touched within 2.4 hours stays even when emptied; the top folder always.
    EXPECT_TRUE(QFileInfo(slozka + QStringLiteral("s")).isDir());
    EXPECT_TRUE(QFileInfo(slozka).isDir());
  }
  // An emptied server folder older than 0.1 day goes.
  const QString stara = SlozkaDat + QStringLiteral("Http-c/stara/");
  ZapisSoubor(stara + QStringLiteral("x.dat"), "x");
  Zestarni(stara + QStringLiteral("x.dat"), 40);
  // Set after the file is made, since a new file renews the time of its folder. 0.2 day is 4.8
  // hours, past the border of 2.4.
  Zestarni(stara, 0.2);
  tHttpCacheUklid uklid(SlozkaDat + QStringLiteral("Http-c/"), 2000, 10);
  uklid.start();
  uklid.wait();
  EXPECT_FALSE(QFileInfo::exists(stara));
}

TEST_F(UdrzbaCache, ACleanUpDeletesOnlyRegularFilesInsideItsOwnFolder) {
  const QString venku = DocasnaSlozkaTestu() + QStringLiteral("venku%1/").arg(QDateTime::currentMSecsSinceEpoch());
  ZapisSoubor(venku + QStringLiteral("stary.dat"), "cizi");
  ZapisSoubor(venku + QStringLiteral("slozka/stary.dat"), "cizi");
  // At 900 days these files are old enough for any of the clean-ups, so only their place outside
  // the caches keeps them.
  Zestarni(venku + QStringLiteral("stary.dat"), 900);
  Zestarni(venku + QStringLiteral("slozka/stary.dat"), 900);
  const QByteArray otisk = OtiskSlozky(venku);

  const struct {
    const char* Nazev;
    // Given the cache folder's name in the data folder.
    std::function<void(const QString& aDruh)> Priprav;
  } pripady[] = {
      {"a link to an old file outside",
       [&](const QString& d) {
         // A failed ASSERT_TRUE leaves only this lambda, not the whole test.
         ASSERT_TRUE(QFile::link(venku + QStringLiteral("stary.dat"), SlozkaDat + d + QStringLiteral("/odkaz.dat")));
       }},
      {"a link to a folder outside",
       [&](const QString& d) {
         ASSERT_TRUE(QFile::link(venku + QStringLiteral("slozka"), SlozkaDat + d + QStringLiteral("/odkaz")));
       }},
      {"a name with dots", [&](const QString& d) { Stary(d + QStringLiteral("/..x/..dat")); }},
      {"an unreadable subfolder",
       [&](const QString& d) {
         Stary(d + QStringLiteral("/zamcena/a.dat"));
         // The file must be made first: without the right to enter the folder, nothing more could
         // be put in it.
         QFile::setPermissions(SlozkaDat + d + QStringLiteral("/zamcena"), QFileDevice::WriteOwner);
       }},
      {"a read-only file",
       [&](const QString& d) {
         const QString s = Stary(d + QStringLiteral("/ro.dat"));
         QFile::setPermissions(s, QFileDevice::ReadOwner);
       }},
  };
  for (const auto& p : pripady) {
    for (const char* druh : {"Http-c", "Img-c", "Snimky-c"}) {
      const QString cache = SlozkaDat + QLatin1String(druh) + u'/';
      QDir(cache).removeRecursively();
      QDir().mkpath(cache);
      p.Priprav(QLatin1String(druh));
    }
    TdmUdrzba u;
    u.ProvedUdrzbu(true);
    PockejNaUklidy(u);
    EXPECT_EQ(OtiskSlozky(venku), otisk) << p.Nazev;
    EXPECT_FALSE(Zaznam("Http").isEmpty()) << p.Nazev;
    for (const char* druh : {"Http-c", "Img-c", "Snimky-c"}) {
      // Gives the rights back so that removeRecursively can empty the folder for the next case. In
      // the other cases there is no such folder and the call simply fails.
      QFile::setPermissions(SlozkaDat + QLatin1String(druh) + QStringLiteral("/zamcena"),
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
  }

  // Cache folders that are links, or a data folder that is empty: nothing outside moves.
  for (const char* druh : {"Http-c", "Img-c", "Snimky-c"}) {
    // The folder has to go first, as QFile::link does not replace an existing name.
    QDir(SlozkaDat + QLatin1String(druh)).removeRecursively();
    ASSERT_TRUE(QFile::link(venku, SlozkaDat + QLatin1String(druh)));
  }
  {
    TdmUdrzba u;
    u.ProvedUdrzbu(true);
    PockejNaUklidy(u);
  }
  const QString data = SlozkaDat;
  SlozkaDat.clear();
  {
    TdmUdrzba u;
    u.ProvedUdrzbu(true);
    PockejNaUklidy(u);
  }
  SlozkaDat = data;
  // One comparison covers both passes above, the one through links and the one with an empty data
  // folder.
  EXPECT_EQ(OtiskSlozky(venku), otisk);
}

TEST_F(UdrzbaCache, ExitStopsARunningCleanUpAndStillRecordsIt) {
  // Spreads the files over 50 folders: i = 137 gives s37/f.dat137. The number of files is there to
  // keep the thread busy when the block below ends.
  for (int i = 0; i < 2000; ++i) ZapisSoubor(SlozkaDat + QStringLiteral("Http-c/s%1/f.dat").arg(i % 50) + QString::number(i), "x");
  {
    TdmUdrzba u;
    u.ProvedUdrzbu(true);
  }
  // Nobody waited for the thread, so the record must have been made by the time the destructor of
  // TdmUdrzba returned.
  EXPECT_FALSE(Zaznam("Http").isEmpty());
  // Img-c does not exist here, so this run is recorded without a thread.
  EXPECT_FALSE(Zaznam("ObrazkyCache").isEmpty());
}
