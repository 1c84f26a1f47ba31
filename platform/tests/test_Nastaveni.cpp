/*
 * Writes settings through one store object, opens the same file with another, and checks that what
 * comes back matches. Keys are addressed by a backslash or slash path and values by a name under
 * it; nothing is expected on disk until the store is saved. The remaining tests look at the save
 * itself, both when it succeeds and when it must raise, and at where the program's own store lies.
 */
#include "platform/Nastaveni.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

ino_t Inode(const QString& aSoubor) {
  // Zeroed first because a failed stat only records a test failure and goes on, so the result is
  // then 0 and not garbage.
  struct stat st {};
  EXPECT_EQ(stat(aSoubor.toLocal8Bit().constData(), &st), 0);
  return st.st_ino;
}

}  // namespace

TEST(Nastaveni, RegistryPathsSurviveReopeningWithEitherDelimiter) {
  QString soubor = DocasnaSlozkaTestu() + "tvl.conf";
  {
    // The inner scope ends this store before the second one opens the file, so the values checked
    // below were read from disk.
    tNastaveni n(soubor);
    n.ZapisCislo("SOFTWARE\\TVL\\RecentFiles", "Count", 2);
    n.ZapisRetezec("SOFTWARE\\TVL\\RecentFiles", "File1", QStringLiteral("/home/x/zahrada ž.prj"));
    n.Uloz();
  }
  tNastaveni n(soubor);
  EXPECT_TRUE(n.ExistujeKlic("SOFTWARE/TVL/RecentFiles/"));
  EXPECT_FALSE(n.ExistujeKlic("SOFTWARE\\TVL\\Jine"));
  EXPECT_EQ(n.CtiCislo("SOFTWARE/TVL/RecentFiles", "Count"), 2);
  EXPECT_EQ(n.CtiRetezec("SOFTWARE\\TVL\\RecentFiles", "File1"), QStringLiteral("/home/x/zahrada ž.prj"));
  EXPECT_EQ(n.CtiCislo("SOFTWARE\\TVL\\RecentFiles", "File1", -7), -7) << "text that is no number gives the default";
  EXPECT_EQ(n.CtiRetezec("SOFTWARE\\TVL\\RecentFiles", "File9", "x"), "x");
  // Still Count and File1: asking for the absent File9 with a default did not create it.
  EXPECT_EQ(n.Hodnoty("SOFTWARE\\TVL\\RecentFiles").size(), 2);

  n.SmazHodnotu("SOFTWARE\\TVL\\RecentFiles", "File1");
  EXPECT_FALSE(n.ExistujeHodnota("SOFTWARE\\TVL\\RecentFiles", "File1"));
  n.SmazKlic("SOFTWARE\\TVL\\RecentFiles");
  EXPECT_FALSE(n.ExistujeKlic("SOFTWARE\\TVL\\RecentFiles"));
}

// Each save writes a new file and renames it over the old one, so a crash in the
// middle leaves the previous store whole.
TEST(Nastaveni, SaveReplacesTheFileInsteadOfRewritingIt) {
  QString soubor = DocasnaSlozkaTestu() + "tvl.conf";
  tNastaveni n(soubor);
  n.ZapisCislo("SOFTWARE\\TVL", "A", 1);
  n.Uloz();
  ino_t prvni = Inode(soubor);
  n.ZapisCislo("SOFTWARE\\TVL", "A", 2);
  n.Uloz();
  EXPECT_NE(Inode(soubor), prvni);
}

TEST(Nastaveni, SaveThatCannotWriteRaises) {
  QString slozka = DocasnaSlozkaTestu();
  QFile blokuje(slozka + "soubor");
  ASSERT_TRUE(blokuje.open(QIODevice::WriteOnly));
  blokuje.close();
  // The path runs through a regular file, so its folder cannot be made whatever rights the test
  // runs with.
  tNastaveni n(slozka + "soubor/tvl.conf");
  n.ZapisCislo("SOFTWARE\\TVL", "A", 1);
  EXPECT_THROW(n.Uloz(), EWriteError);
}

TEST(Nastaveni, ProgramStoreLivesInTheUsersConfigFolder) {
  EXPECT_TRUE(SouborNastaveniProgramu().endsWith("/TVL/Tvl.conf"));
  EXPECT_TRUE(SouborNastaveniProgramu().startsWith(QDir::homePath()));
}
