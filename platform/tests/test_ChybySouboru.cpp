// The cause a failed file names in Czech: what the failed call left in errno when it
// tells of the disk or the system, so a file that was to be made on a read-only or full
// disk is not "not found".
#include "platform/ChybySouboru.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

TEST(ChybySouboru, AFailedOpenNamesTheCauseTheSystemGave) {
  const QString slozka = DocasnaSlozkaTestu();
  QFile novy(slozka + QStringLiteral("novy.dat"));
  ASSERT_FALSE(novy.open(QIODevice::ReadOnly | QIODevice::ExistingOnly));
  QFile vSlozceNeni(slozka + QStringLiteral("neni/novy.dat"));
  ASSERT_FALSE(vSlozceNeni.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QDir().mkpath(slozka + QStringLiteral("slozka.dat")));
  QFile slozkaMistoSouboru(slozka + QStringLiteral("slozka.dat"));
  ASSERT_FALSE(slozkaMistoSouboru.open(QIODevice::WriteOnly));
  const struct {
    QFile* Soubor;
    int Errno;
    const char* Pricina;
  } pripady[] = {
      {&novy, ENOENT, "Soubor nebyl nalezen."},
      {&novy, 0, "Soubor nebyl nalezen."},
      {&novy, EROFS, "Disk je jen pro čtení."},
      {&novy, ENOSPC, "Na disku není dost místa."},
      {&novy, EDQUOT, "Byla překročena disková kvóta."},
      {&novy, EMFILE, "Je otevřeno příliš mnoho souborů."},
      {&vSlozceNeni, EROFS, "Složka neexistuje."},
      {&slozkaMistoSouboru, EISDIR, "Je to složka, ne soubor."},
  };
  for (const auto& p : pripady) {
    errno = p.Errno;
    EXPECT_EQ(PopisChybySouboru(*p.Soubor), QString::fromUtf8(p.Pricina)) << p.Errno;
  }
}
