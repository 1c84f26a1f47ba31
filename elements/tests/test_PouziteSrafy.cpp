/*
 * Checks a list of used hatchings, its order, its limit and its file. New entries go to the front,
 * an equal one moves instead of repeating, and the oldest drop off the end. TryToRead replaces the
 * previous content: a foreign or missing file gives an empty list without an error, while a
 * damaged one throws EReadError.
 */
#include "elements/PouziteSrafy.h"

#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Hatchings made with the same number compare as equal; between numbers only the name differs.
tSrafovaniVPudoryseObj Vzor(int i) {
  tSrafovaniVPudoryseObj s;
  s.Typ = srVzor;
  s.NazevSrafy = QString("V%1").arg(i);
  return s;
}

// Writes 10 bytes: signature, version, subversion and three zeros. The zeros need the explicit
// length, as they would otherwise end the string.
void Hlavicka(TStream& s, uint16_t aVerze, uint8_t aPodverze) {
  s.WriteBuffer("SSr\x1A", 4);
  s.WriteValue<uint16_t>(aVerze);
  s.WriteValue<uint8_t>(aPodverze);
  s.WriteBuffer("\0\0\0", 3);
}

}  // namespace

TEST(PouziteSrafy, NewestFirstWithoutRepeatsAndAtMost41) {
  tPouziteSrafy p;
  for (int i = 0; i < 10; ++i) {
    const auto s = Vzor(i);
    // s dies with each pass but the list is read later, so the list must keep its own copy.
    p.PridejPouziteSrafy(&s);
  }
  // Index 5 holds V4.
  const auto znovu = Vzor(4);
  p.PridejPouziteSrafy(&znovu);
  EXPECT_EQ(p.Count(), 10);
  EXPECT_EQ(p.GetItem(0)->NazevSrafy, "V4");
  // V9 to V5 moved down one place to fill the gap V4 left; V3 and older stay put.
  EXPECT_EQ(p.GetItem(5)->NazevSrafy, "V5");
  EXPECT_EQ(p.GetItem(6)->NazevSrafy, "V3");

  tSrafovaniVPudoryseObj prazdne;
  p.PridejPouziteSrafy(&prazdne);
  p.PridejPouziteSrafy(&prazdne);
  EXPECT_EQ(p.Count(), 12) << "empty hatchings never count as equal";
  p.PridejPouziteSrafy(nullptr);
  EXPECT_EQ(p.Count(), 12);

  tPouziteSrafy plny;
  for (int i = 0; i < 42; ++i) {
    const auto s = Vzor(i);
    plny.PridejPouziteSrafy(&s);
  }
  EXPECT_EQ(plny.Count(), 41);
  EXPECT_EQ(plny.GetItem(0)->NazevSrafy, "V41");
  // Index i holds V(41 - i); V0, the first added, was dropped.
  EXPECT_EQ(plny.GetItem(40)->NazevSrafy, "V1");
}

TEST(PouziteSrafy, FileRoundTripAndOlderHeaders) {
  const QString soubor = DocasnaSlozkaTestu() + "Srafy.dat";
  tPouziteSrafy p;
  for (int i = 0; i < 3; ++i) {
    auto s = Vzor(i);
    s.PodlozeniPouzit = true;
    p.PridejPouziteSrafy(&s);
  }
  p.TryToWrite(soubor);
  tPouziteSrafy n;
  n.TryToRead(soubor);
  ASSERT_EQ(n.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(n.GetItem(i)->JeOdlisne(p.GetItem(i))) << i;

  // Version 600.5: a 16-bit angle, no opacity and no background fields.
  {
    TMemoryStream m;
    Hlavicka(m, 600, 5);
    m.WriteValue<int32_t>(1);
    m.WriteValue<uint8_t>(srPlna);
    m.WriteValue<int16_t>(30);
    m.WriteValue<double>(1);
    m.WriteValue<uint8_t>(1);
    m.WriteValue<uint32_t>(0xFF445566u);
    m.WriteValue<uint8_t>(2);
    m.WriteValue<int32_t>(0);
    m.SaveToFile(soubor);
    n.TryToRead(soubor);
    ASSERT_EQ(n.Count(), 1);
    EXPECT_EQ(n.GetItem(0)->UhelSrafDeg, 30);
    EXPECT_EQ(n.GetItem(0)->BarvaBgra, 0xFF445566u);
    EXPECT_EQ(n.GetItem(0)->Cara, 2);
    // Opacities that the old layout lacks must read as fully opaque, not as 0.
    EXPECT_EQ(n.GetItem(0)->Kryti, 1.0f);
    EXPECT_EQ(n.GetItem(0)->PodlozeniKryti, 1.0f);
  }
  {
    TMemoryStream m;
    Hlavicka(m, 625, 0);
    m.WriteValue<int32_t>(0);
    m.SaveToFile(soubor);
    n.TryToRead(soubor);
    EXPECT_EQ(n.Count(), 0);
  }
  // Another kind of file and a missing file give an empty list silently.
  for (const QByteArray& obsah : {QByteArray("XYZ\x1A\x71\x02\0\0\0\0", 10), QByteArray("SS")}) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    f.close();
    // Gives the list an entry, so the zero below proves that the read emptied it.
    n.PridejPouziteSrafy(p.GetItem(0));
    n.TryToRead(soubor);
    EXPECT_EQ(n.Count(), 0);
  }
  n.TryToRead(soubor + ".chybi");
  EXPECT_EQ(n.Count(), 0);
}

TEST(PouziteSrafy, DamagedFileRaisesAndKeepsWhatWasRead) {
  const QString soubor = DocasnaSlozkaTestu() + "Srafy.dat";
  tPouziteSrafy p;
  for (int i = 0; i < 3; ++i) {
    const auto s = Vzor(i);
    p.PridejPouziteSrafy(&s);
  }
  p.TryToWrite(soubor);
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // Cuts into the last entry only; the two before it are complete and stay in the list.
  f.resize(f.size() - 3);
  f.close();
  tPouziteSrafy n;
  EXPECT_THROW(n.TryToRead(soubor), EReadError);
  EXPECT_EQ(n.Count(), 2);

  // A count far beyond the data fails before reading entries.
  TMemoryStream m;
  Hlavicka(m, 625, 0);
  m.WriteValue<int32_t>(0x7FFFFFFF);
  m.SaveToFile(soubor);
  EXPECT_THROW(n.TryToRead(soubor), EReadError);
  EXPECT_EQ(n.Count(), 0);
}

TEST(PouziteSrafy, FailedWriteIsReportedAndLeavesTheOldFile) {
  tPouziteSrafy p;
  const auto s = Vzor(1);
  p.PridejPouziteSrafy(&s);
  EXPECT_THROW(p.TryToWrite(DocasnaSlozkaTestu() + "chybi/Srafy.dat"), Exception);

  // A file that cannot be replaced stays as it was.
  const QString slozka = DocasnaSlozkaTestu() + "jenCteni/";
  QDir().mkpath(slozka);
  p.TryToWrite(slozka + "Srafy.dat");
  const QByteArray puvodni = [&] {
    QFile f(slozka + "Srafy.dat");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  // Only the folder loses its write permission. The file itself stays writable, so the expected
  // failure shows that writing needs to change the folder's entries.
  QFile::setPermissions(slozka, QFile::ReadOwner | QFile::ExeOwner);
  const auto jiny = Vzor(2);
  p.PridejPouziteSrafy(&jiny);
  // Accounts such as root can write regardless of the permissions, and then no failure can be
  // expected.
  if (!QFileInfo(slozka).isWritable()) {
    EXPECT_THROW(p.TryToWrite(slozka + "Srafy.dat"), Exception);
    QFile f(slozka + "Srafy.dat");
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), puvodni);
  }
  // Lets later runs write and remove files in the folder again.
  QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
