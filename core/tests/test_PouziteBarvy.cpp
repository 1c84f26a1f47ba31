/*
 * Checks the list of recently used colours: its order and limit, its conversions from palette and
 * TColor values, and its binary file. Two helpers build file contents byte by byte and write them
 * to the test's temporary folder, so that valid, foreign and damaged files can be read back. A
 * missing or foreign file empties the list, while a truncated one throws EReadError. A failed
 * write returns false and shows one dialog.
 */
#include "core/PouziteBarvy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

namespace {

// Builds a 14-byte header (signature 4, version-like fields 2 + 1 + 3, count 4) followed by 4
// bytes for each colour. The stated count and the number of colours written are separate, so a
// file can promise more than it holds.
QByteArray SouborBarev(const QByteArray& aPodpis, int32_t aPocet, int32_t aZapsano) {
  TMemoryStream proud;
  proud.WriteBuffer(aPodpis.constData(), 4);
  proud.WriteValue<uint16_t>(625);
  proud.WriteValue<uint8_t>(0);
  const uint8_t nuly[3] = {};
  proud.WriteBuffer(nuly, 3);
  proud.WriteValue<int32_t>(aPocet);
  for (int32_t i = 0; i < aZapsano; ++i) proud.WriteValue<uint32_t>(0xFF000000u + static_cast<uint32_t>(i));
  return proud.DejByteArray();
}

// The local QFile closes on return, which flushes the data before the caller opens the path.
QString Zapis(const QString& aJmeno, const QByteArray& aObsah) {
  const QString soubor = DocasnaSlozkaTestu() + aJmeno;
  QFile f(soubor);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aObsah);
  return soubor;
}

const QByteArray Podpis("SBa\x1A", 4);

TEST(PouziteBarvy, NewestFirstEachOnceAtMostTwenty) {
  tPouziteBarvy seznam;
  // Colours 1 to 25 go in and the first five fall out, leaving 25 (0x19) at the front and 6 at the
  // end. An index outside the list gives 0.
  for (uint32_t i = 1; i <= 25; ++i) seznam.PridejBarvu(0xFF000000u + i);
  EXPECT_EQ(seznam.Count(), 20);
  EXPECT_EQ(seznam.Dej(0), 0xFF000019u);
  EXPECT_EQ(seznam.Dej(19), 0xFF000006u);
  EXPECT_EQ(seznam.Dej(20), 0u);
  EXPECT_EQ(seznam.Dej(-1), 0u);

  // A colour already in the list moves to the front instead of being added twice.
  const TAlphaColor paty = seznam.Dej(5);
  seznam.PridejBarvu(paty);
  EXPECT_EQ(seznam.Dej(0), paty);
  EXPECT_EQ(seznam.NajdiBarvu(paty), 0);
  EXPECT_EQ(seznam.Count(), 20);

  // Palette index 255 adds the colour value 0 as a real entry, which is found below at index 2
  // behind the two later colours. clRed keeps red in its lowest byte, so the conversion has to
  // swap channels and add full alpha.
  seznam.PridejBarvuPalety(255);
  EXPECT_EQ(seznam.Dej(0), 0u);
  seznam.PridejBarvuPalety(9);
  EXPECT_EQ(seznam.Dej(0), 0xFF0000FFu);
  seznam.PridejBarvuTColor(clRed);
  EXPECT_EQ(seznam.Dej(0), 0xFFFF0000u);
  EXPECT_EQ(seznam.NajdiBarvu(0), 2);
}

TEST(PouziteBarvy, FileRoundTripAndLimit) {
  tPouziteBarvy seznam;
  // Reading keeps the file's order and stops at twenty, so the first colours stay: index 19 is
  // 0x13. Adding 25 one by one keeps the last ones instead.
  seznam.TryToRead(Zapis(QStringLiteral("Barvy25.dat"), SouborBarev(Podpis, 25, 25)));
  ASSERT_EQ(seznam.Count(), 20);
  EXPECT_EQ(seznam.Dej(0), 0xFF000000u);
  EXPECT_EQ(seznam.Dej(19), 0xFF000013u);

  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Barvy.dat");
  ASSERT_TRUE(seznam.TryToWrite(soubor));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), SouborBarev(Podpis, 20, 20));
  tPouziteBarvy nacteny;
  nacteny.TryToRead(soubor);
  EXPECT_EQ(nacteny.Count(), 20);
  EXPECT_EQ(nacteny.Dej(7), seznam.Dej(7));
}

TEST(PouziteBarvy, MissingForeignAndDamagedFiles) {
  tPouziteBarvy seznam;
  // The list starts non-empty, so a count of 0 proves that reading cleared it.
  seznam.PridejBarvu(1);
  seznam.TryToRead(DocasnaSlozkaTestu() + QStringLiteral("neni.dat"));
  EXPECT_EQ(seznam.Count(), 0);

  seznam.PridejBarvu(1);
  seznam.TryToRead(Zapis(QStringLiteral("cizi.dat"), SouborBarev(QByteArray("SBb\x1A", 4), 3, 3)));
  EXPECT_EQ(seznam.Count(), 0);

  // A count beyond the data, a cut header and a negative count.
  EXPECT_THROW(seznam.TryToRead(Zapis(QStringLiteral("kratky.dat"), SouborBarev(Podpis, 5, 3))), EReadError);
  EXPECT_THROW(seznam.TryToRead(Zapis(QStringLiteral("hlavicka.dat"), Podpis)), EReadError);
  // The huge count has to end as a read error, not as an attempt to allocate room for it.
  EXPECT_THROW(seznam.TryToRead(Zapis(QStringLiteral("obrovsky.dat"), SouborBarev(Podpis, 0x7FFFFFFF, 1))),
               EReadError);
  // A negative count reads as an empty list, without an exception.
  seznam.TryToRead(Zapis(QStringLiteral("zaporny.dat"), SouborBarev(Podpis, -4, 0)));
  EXPECT_EQ(seznam.Count(), 0);
}

// Writing must not fail silently: a target that cannot be replaced, or a folder that
// does not exist, is reported naming the file.
TEST(PouziteBarvy, FailedWriteIsReported) {
  tPouziteBarvy seznam;
  seznam.PridejBarvu(0xFF112233u);
  const QString slozka = DocasnaSlozkaTestu();
  // A folder standing under the file's name makes the first target impossible to replace; the
  // second target lies in a folder that does not exist.
  const QString slozkaMistoSouboru = slozka + QStringLiteral("Barvy.dat/");
  ASSERT_TRUE(QDir().mkpath(slozkaMistoSouboru));
  for (const QString& soubor : {slozka + QStringLiteral("Barvy.dat"), slozka + QStringLiteral("neni/Barvy.dat")}) {
    // The dialog log is shared, so it is emptied before each attempt to make the count of 1 belong
    // to this one.
    ZaznamDialogu().Vymaz();
    EXPECT_FALSE(seznam.TryToWrite(soubor)) << soubor.toStdString();
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
    EXPECT_TRUE(ZaznamDialogu().Texty().front().contains(soubor));
  }
  EXPECT_TRUE(QFileInfo(slozkaMistoSouboru).isDir());
}

}  // namespace
