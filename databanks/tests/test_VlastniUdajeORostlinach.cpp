// The user's notes on plants: one note per plant, the file written and read back, the
// 8-bit text of old files, the cap on the number of notes, and damaged files reported
// with the notes before the damage kept.
#include "databanks/VlastniUdajeORostlinach.h"

#include "core/Proudy.h"
#include "platform/DialogovaSluzba.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

std::unique_ptr<tVlastniUdajORostline> Udaj(Byte aSkupina, SmallInt aCislo, SmallInt aZadal, const QString& aPopis) {
  auto u = std::make_unique<tVlastniUdajORostline>();
  u->Skupina = aSkupina;
  u->Cislo = aCislo;
  u->Zadal = aZadal;
  u->Popis = aPopis;
  return u;
}

// The header of a notes file of that version, then the count.
TMemoryStream Hlavicka(Word aVerze, int32_t aPocet) {
  // The mark, the version and four zero bytes make a header of ten bytes, and the count follows at
  // byte 10. The count is written as given, so it may promise more notes than come after it.
  TMemoryStream s;
  s.WriteBuffer("VOR\x1A", 4);
  s.WriteValue<Word>(aVerze);
  for (int i = 0; i < 4; ++i) s.WriteValue<Byte>(0);
  s.WriteValue<int32_t>(aPocet);
  return s;
}

// One note of a woody plant by author 0, its text in 8 bits with aAnsi.
void ZapisUdaj(TStream& s, SmallInt aCislo, const QString& aPopis, bool aAnsi = false) {
  // The order is the order of reading: group, number, author, text. A record has no length of its
  // own, so a wrong width in one field would shift all that follows.
  s.WriteValue<Byte>(0);
  s.WriteValue<SmallInt>(aCislo);
  s.WriteValue<SmallInt>(0);
  if (aAnsi)
    ZapisAnsiString(s, aPopis);
  else
    ZapisString(s, aPopis);
}

class VlastniUdaje : public ::testing::Test {
protected:
  void SetUp() override {
    // The log of dialogs is shared between tests, so messages of an earlier test would be counted
    // here.
    ZaznamDialogu().Vymaz();
    Slozka = DocasnaSlozkaTestu();
    Soubor = Slozka + QStringLiteral("Poznamky.dat");
  }
  void Uloz(const TMemoryStream& s) const { s.SaveToFile(Soubor); }
  QString Slozka, Soubor;
};

}  // namespace

// A note is keyed by group, number and author together. The third write replaces the first, while
// group 10 with the same number stays apart, so two notes remain.
TEST_F(VlastniUdaje, OneNotePerPlantWrittenAndReadBack) {
  tVlastniUdajeORostlinach u;
  u.WriteItem(Udaj(0, 12, 3, QStringLiteral("stará")));
  u.WriteItem(Udaj(10, 12, 3, QStringLiteral("trvalka")));
  u.WriteItem(Udaj(0, 12, 3, QStringLiteral("Ke zdi,\r\nstín snáší")));
  EXPECT_TRUE(u.Zmeneno());
  ASSERT_EQ(u.Count(), 2);
  EXPECT_EQ(u.GetItem(0, 12, 3)->Popis, QStringLiteral("Ke zdi,\r\nstín snáší"));
  EXPECT_EQ(u.GetItem(0, 12, 4), nullptr);
  u.Zapis(Soubor);
  EXPECT_FALSE(u.Zmeneno());

  tVlastniUdajeORostlinach n;
  n.Nacti(Soubor);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  EXPECT_FALSE(n.Zmeneno());
  ASSERT_EQ(n.Count(), 2);
  EXPECT_EQ(n.GetItem(10, 12, 3)->Popis, QStringLiteral("trvalka"));
  EXPECT_EQ(n.GetItem(0, 12, 3)->Popis, QStringLiteral("Ke zdi,\r\nstín snáší"));
  n.DeleteItem(10, 12, 3);
  EXPECT_EQ(n.GetItem(10, 12, 3), nullptr);
  // This save finds the file written above, which becomes the .bak.
  n.Zapis(Soubor);
  EXPECT_TRUE(QFile::exists(Slozka + QStringLiteral("Poznamky.bak"))) << "the old file is kept";
}

// The version in the header decides how text is read: 480 has 8-bit strings, 625 the present ones.
TEST_F(VlastniUdaje, OldFilesHoldEightBitTextAndAtMostTenThousandNotesAreRead) {
  TMemoryStream s = Hlavicka(480, 1);
  ZapisUdaj(s, 5, QStringLiteral("kvete žlutě"), true);
  Uloz(s);
  tVlastniUdajeORostlinach u;
  u.Nacti(Soubor);
  ASSERT_NE(u.GetItem(0, 5, 0), nullptr);
  EXPECT_EQ(u.GetItem(0, 5, 0)->Popis, QStringLiteral("kvete žlutě"));

  TMemoryStream velky = Hlavicka(625, 12000);
  // The numbers 0 to 11999 differ, so no note replaces another and the count shows the cap itself.
  // Going over it is not reported.
  for (int i = 0; i < 12000; ++i) ZapisUdaj(velky, static_cast<SmallInt>(i), QStringLiteral("x"));
  Uloz(velky);
  u.Nacti(Soubor);
  EXPECT_EQ(u.Count(), 10000);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST_F(VlastniUdaje, DamagedFilesAreReportedKeepTheNotesBeforeAndAreWrittenAnew) {
  TMemoryStream dve = Hlavicka(625, 2);
  ZapisUdaj(dve, 1, QStringLiteral("první"));
  // The header promises two notes, but the second ends after its group byte, so reading fails with
  // one note complete.
  dve.WriteValue<Byte>(0);
  const QByteArray useknuty = dve.DejByteArray();
  // The cases are a foreign mark, a cut inside the second note and a cut inside the header, just
  // after the version.
  const struct {
    QByteArray Obsah;
    int Poznamek;
  } pripady[] = {{QByteArray("PRJ\x1A", 4) + useknuty.mid(4), 0}, {useknuty, 1}, {useknuty.left(6), 0}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Obsah.size());
    ZaznamDialogu().Vymaz();
    Uloz(TMemoryStream(c.Obsah));
    tVlastniUdajeORostlinach u;
    // A note held before loading must go even when loading fails; otherwise the counts below would
    // be higher by one.
    u.WriteItem(Udaj(0, 99, 0, QStringLiteral("před načtením")));
    u.Nacti(Soubor);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty().front().startsWith(
        QStringLiteral("Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (")));
    EXPECT_EQ(u.Count(), c.Poznamek);
    // A damaged file leaves the notes marked as changed, so they count as needing to be saved.
    EXPECT_TRUE(u.Zmeneno());
  }

  // A first start has no file yet: nothing to report, nothing to write.
  ZaznamDialogu().Vymaz();
  QFile::remove(Soubor);
  tVlastniUdajeORostlinach u;
  u.Nacti(Soubor);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  EXPECT_EQ(u.Count(), 0);
  EXPECT_FALSE(u.Zmeneno());
}
