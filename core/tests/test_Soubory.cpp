/*
 * Checks backups, renaming, name cleaning, free space and resource loading against real files in a
 * scratch folder. Tests write a file with Zapis, call the function and read the outcome with
 * Obsah. Failures show up in two ways, as dialogs recorded by ZaznamDialogu and as exceptions, and
 * the backup tests tell the two apart. One test also changes the signal handling and the file size
 * limit of the whole process.
 */
#include "core/Soubory.h"

#include "platform/Aplikace.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <new>
#include <sys/resource.h>

namespace {

void Zapis(const QString& aSoubor, const QByteArray& aObsah) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aObsah);
}

// A file that cannot be opened gives "<chybi>", so a missing file is not mistaken for an empty
// one.
QByteArray Obsah(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybi>");
}

TEST(Soubory, NazevZalohy) {
  struct Pripad {
    const char* soubor;
    bool vlnovka;
    const char* zaloha;
  };
  // With the tilde the extension is kept behind it, otherwise "bak" replaces it. The last dot of
  // the file name decides: "a.b.cfg" gives "a.b.~cfg", while the dot in folder "d.x" does not
  // count and "a" gets ".bak" appended.
  const Pripad pripady[] = {
      {"/d/a.prj", true, "/d/a.~prj"},   {"/d/a", true, "/d/a.~"},        {"/d/a.prj", false, "/d/a.bak"},
      {"/d.x/a", false, "/d.x/a.bak"},   {"/d/a.b.cfg", true, "/d/a.b.~cfg"},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(NazevZalohy(p.soubor, p.vlnovka), p.zaloha) << p.soubor;
}

TEST(Soubory, ZalohaKopirujeObsahAPrazdnySouborNechaStarou) {
  QString d = DocasnaSlozkaTestu();
  Zapis(d + "a.prj", "novy obsah");
  Zapis(d + "a.~prj", "stara zaloha");
  ZalohujSoubor(d + "a.prj", true, true);
  EXPECT_EQ(Obsah(d + "a.~prj"), "novy obsah");
  EXPECT_EQ(Obsah(d + "a.prj"), "novy obsah");

  // An empty source must not overwrite a backup that still holds something.
  Zapis(d + "b", "");
  Zapis(d + "b.bak", "stara");
  ZalohujSoubor(d + "b", true, false);
  EXPECT_EQ(Obsah(d + "b.bak"), "stara");

  // The backup of a ".bak" file would be itself.
  Zapis(d + "c.bak", "x");
  ZalohujSoubor(d + "c.bak", true, false);
  EXPECT_EQ(Obsah(d + "c.bak"), "x");

  // A missing source is no error: no backup, no dialog and no exception, even with the second
  // argument true.
  ZalohujSoubor(d + "neni.prj", true, true);
  EXPECT_FALSE(QFile::exists(d + "neni.~prj"));
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST(Soubory, ChybaZalohyJeHlasenaAPrerusiJenNaPozadani) {
  QString d = DocasnaSlozkaTestu();
  Zapis(d + "a.prj", "data");
  // A folder in the backup's place cannot be replaced by a file.
  QDir().mkpath(d + "a.~prj/x");
  // The second argument decides what follows the dialog: false returns normally, true throws
  // EAbort. Both calls report, so the count goes from 1 to 2.
  EXPECT_NO_THROW(ZalohujSoubor(d + "a.prj", false, true));
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_THROW(ZalohujSoubor(d + "a.prj", true, true), EAbort);
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 2u);
  EXPECT_EQ(Obsah(d + "a.prj"), "data");
}

// What the user reads when a backup fails names the cause in Czech: a write cut short
// by a full disk or a size limit once said only "Chyba souboru.".
TEST(Soubory, ChybaZalohyUvadiPricinuCesky) {
  const QString d = DocasnaSlozkaTestu();
  // 1 << 20 is 1048576 bytes, well over the limit of 300000 set below, so the copy is cut short
  // partway.
  Zapis(d + "velky.prj", QByteArray(1 << 20, 'x'));
  Zapis(d + "a.prj", "data");
  QDir().mkpath(d + "a.~prj/x");
  struct {
    const char* Nazev;
    QString Soubor;
    bool Limit;
    QString Pricina;
  } pripady[] = {
      {"a size limit", d + "velky.prj", true, QStringLiteral("Soubor by překročil největší povolenou velikost.")},
      {"a folder in the way", d + "a.prj", false, QStringLiteral("Je to složka, ne soubor.")},
  };
  // Past the limit a write fails instead of the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    rlimit puvodni{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &puvodni), 0);
    if (p.Limit) {
      rlimit male = puvodni;
      // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
      // limit back without special rights.
      male.rlim_cur = 300000;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &male), 0);
    }
    // The old limit returns right after this call and before the checks, because a failed ASSERT
    // leaves the test at once and later tests would inherit the small limit.
    ZalohujSoubor(p.Soubor, false, true);
    ::setrlimit(RLIMIT_FSIZE, &puvodni);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1) << p.Nazev;
    EXPECT_TRUE(ZaznamDialogu().Texty().front().endsWith(p.Pricina)) << ZaznamDialogu().Texty().front().toStdString();
  }
  // Memory running out is said in Czech too, not as "std::bad_alloc".
  ZaznamDialogu().Vymaz();
  ZpracujNezachycenouVyjimku(std::make_exception_ptr(std::bad_alloc()));
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Na dokončení operace není dost paměti.")});
}

// An empty file is simply deleted and leaves no ".bak", while a file with content replaces the
// older backup.
TEST(Soubory, PrejmenovaniNaZalohu) {
  QString d = DocasnaSlozkaTestu();
  Zapis(d + "prazdny.txt", "");
  PrejmenujNaZalohu(d + "prazdny.txt");
  EXPECT_FALSE(QFile::exists(d + "prazdny.txt"));
  EXPECT_FALSE(QFile::exists(d + "prazdny.bak"));

  Zapis(d + "plny.txt", "nove");
  Zapis(d + "plny.bak", "starsi");
  PrejmenujNaZalohu(d + "plny.txt");
  EXPECT_FALSE(QFile::exists(d + "plny.txt"));
  EXPECT_EQ(Obsah(d + "plny.bak"), "nove");
}

TEST(Soubory, CisteniNazvu) {
  // UpravNazevSouboru picks a substitute by character: a colon becomes "-", an asterisk "." and a
  // double quote an apostrophe, the others "_". NahradNepovoleneZnaky uses "_" throughout, also
  // for control characters such as tab and 0x1F, and leaves "Ž" alone.
  EXPECT_EQ(UpravNazevSouboru("a:b*c"), "a-b.c");
  EXPECT_EQ(UpravNazevSouboru("\\/:*?\"<>|"), "__-._'___");
  EXPECT_EQ(NahradNepovoleneZnaky("a:b?c"), "a_b_c");
  EXPECT_EQ(NahradNepovoleneZnaky(QString("x\ty\"*/<>\\|") + QChar(0x1F) + "Ž"), "x_y________Ž");
}

TEST(Soubory, VolneMistoAZdroje) {
  EXPECT_GT(VolneMistoNaDisku(DocasnaSlozkaTestu()), 0);
  EXPECT_EQ(VolneMistoNaDisku("relativni/cesta"), 0);

  TMemoryStream proud;
  EXPECT_THROW(NactiZdroj("neexistujici-zdroj", proud), Exception);
  EXPECT_EQ(proud.Size(), 0);
}

}  // namespace
