/*
 * Checks the table that carries plant references from one databank to another. Writing collects
 * old indexes with PridejRostlinu and stores them with Put; reading needs Get, then
 * NajdiNoveIndexy, and only then does DejNoveCislo give new indexes. Plants are recognised by
 * Cislo and Zadal, and those the databank lacks are taken from copies in the small list, whose
 * indexes start at 20000.
 */
#include "databanks/PrevodDrevin.h"

#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "databanks/DrevinyMale.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

tDrevina Rostlina(Word aCislo, Word aZadal = 1) {
  tDrevina d = PrazdnaDrevina();
  d.Cislo = aCislo;
  d.Zadal = aZadal;
  // The name is built from the number, so a test can tell which record it got back.
  d.NastavNazevVedecky(QStringLiteral("Rostlina %1").arg(aCislo));
  return d;
}

// A databank holding the plants with the given numbers, in that order.
std::unique_ptr<tDreviny> Databanka(const std::vector<Word>& aCisla) {
  const QString soubor = DocasnaSlozkaTestu() + "Dreviny.dat";
  ZalozDatabankuDrevin(soubor, 0);
  auto db = std::make_unique<tDreviny>(soubor);
  // Writing at the current count appends, so the plant aCisla[i] ends up at index i.
  for (Word c : aCisla) db->WStrom(db->PocetPolozekCelkem(), Rostlina(c));
  return db;
}

}  // namespace

TEST(PrevodDrevin, PlantsFindTheirRecordsAgainOrComeFromTheCarriedCopies) {
  // Where the project was written: plant 500 at index 17, plant 900 at 30, and one from
  // the project's own small list.
  std::vector<Word> puvodni;
  // Number 500 also stays at index 20 (480 + 20), which does no harm because the table is filled
  // by index, not by number.
  for (Word i = 0; i < 40; ++i) puvodni.push_back(i + 480);
  puvodni[17] = 500;
  puvodni[30] = 900;
  auto zdroj = Databanka(puvodni);
  tDrevinyMale maleZdroje;
  maleZdroje.PridejPolozku(Rostlina(7000, 5));

  tPrevodDrevin zapis(*zdroj, &maleZdroje);
  for (Integer i : {17, 30, 17, 20000, -1}) zapis.PridejRostlinu(i);
  ASSERT_EQ(zapis.Count(), 3) << "each index once, no entry for 'no plant'";
  TMemoryStream proud;
  zapis.Put(proud);
  // A version word, a 4-byte count and three entries: 8 bytes of old index, Cislo and Zadal, then
  // 305 bytes of the carried plant. Together 945 bytes.
  EXPECT_EQ(proud.Size(), 2 + 4 + 3 * (8 + 305));

  // Where it is read: plant 500 now at 204, plant 900 missing.
  std::vector<Word> nove;
  for (Word i = 0; i < 210; ++i) nove.push_back(i + 1000);
  nove[204] = 500;
  auto cil = Databanka(nove);
  tDrevinyMale male;
  male.PridejPolozku(Rostlina(1));  // whatever the project held before is dropped
  tPrevodDrevin cteni(*cil, &male);
  proud.SetPosition(0);
  cteni.Get(proud);
  ASSERT_EQ(cteni.Count(), 3);
  EXPECT_EQ(cteni.Polozka(0).NovyIndex, 0) << "unknown until looked up";
  cteni.NajdiNoveIndexy();

  // Found in the databank, so the databank index wins over the carried copy.
  EXPECT_EQ(cteni.DejNoveCislo(17), 204);
  // Missing plants get 20000 plus the position of their copy: 900 was the second entry, 7000 the
  // third.
  EXPECT_EQ(cteni.DejNoveCislo(30), 20001);
  EXPECT_EQ(cteni.DejNoveCislo(20000), 20002);
  EXPECT_EQ(cteni.DejNoveCislo(5), NeznamaRostlina);
  // All three copies are kept, also that of plant 500, so positions in the small list follow the
  // entries of the table.
  ASSERT_EQ(male.Count(), 3);
  tDrevina d;
  cil->RStrom(20001, d, &male);
  EXPECT_EQ(d.DejNazevVedecky(), QStringLiteral("Rostlina 900"));
  EXPECT_EQ(cil->RStrom_P(20002, &male)->Zadal, 5);

  // Without a small list the missing plants stay unconverted.
  tPrevodDrevin bezMale(*cil, nullptr);
  proud.SetPosition(0);
  bezMale.Get(proud);
  bezMale.NajdiNoveIndexy();
  EXPECT_EQ(bezMale.DejNoveCislo(17), 204);
  EXPECT_EQ(bezMale.DejNoveCislo(30), NeznamaRostlina);
}

TEST(PrevodDrevin, OlderProjectsCarryNoCopies) {
  auto db = Databanka({10, 11});
  TMemoryStream proud;
  proud.WriteValue<Word>(903);
  proud.WriteValue<Integer>(2);
  // The old index is simply set equal to the plant number here: 11 is at index 1 of the databank,
  // 12 is not there.
  for (Word c : {11, 12}) {
    proud.WriteValue<Integer>(c);
    proud.WriteValue<Word>(c);
    proud.WriteValue<Word>(1);
  }
  tDrevinyMale male;
  tPrevodDrevin prevod(*db, &male);
  proud.SetPosition(0);
  // With this file version Get must take the 8-byte entries alone; looking for copies would run
  // past the end of the stream.
  NastavVerziSouboru(proud, 339, 3);
  prevod.Get(proud);
  prevod.NajdiNoveIndexy();
  EXPECT_EQ(proud.Zbyva(), 0);
  EXPECT_EQ(male.Count(), 0);
  EXPECT_EQ(prevod.DejNoveCislo(11), 1);
  EXPECT_EQ(prevod.DejNoveCislo(12), NeznamaRostlina);
}

TEST(PrevodDrevin, DamagedTablesAreRefused) {
  auto db = Databanka({10});
  tPrevodDrevin prevod(*db, nullptr);
  {
    TMemoryStream proud;
    proud.WriteValue<Word>(902);
    proud.WriteValue<Integer>(0);
    proud.SetPosition(0);
    // Caught by hand because the message is checked too, not just the type.
    try {
      prevod.Get(proud);
      FAIL();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance."));
    }
  }
  // Only 8 bytes follow the count, so a negative, a slightly high and a huge count must all end in
  // a read error.
  for (Integer pocet : {-1, 2, 1000000}) {
    TMemoryStream proud;
    proud.WriteValue<Word>(903);
    proud.WriteValue<Integer>(pocet);
    proud.WriteValue<Integer>(0);  // one entry without its record
    proud.WriteValue<Integer>(0);
    proud.SetPosition(0);
    EXPECT_THROW(prevod.Get(proud), EReadError) << pocet;
  }
}

TEST(PrevodDrevin, OldFormatTable) {
  auto db = Databanka({10, 11});
  tPrevodDrevin prevod(*db, nullptr);
  TMemoryStream prazdna;
  prazdna.WriteValue<Word>(0);
  prazdna.SetPosition(0);
  prevod.ImportZeStareVerze_Get(prazdna);
  EXPECT_EQ(prevod.Count(), 0);

  TMemoryStream proud;
  // The old format starts with the length in bytes, not a count: 16 is two entries of 8 bytes.
  proud.WriteValue<Word>(16);
  for (Word c : {10, 11}) {
    proud.WriteValue<SmallInt>(static_cast<SmallInt>(c - 10));
    // The top bit is not part of the number: 0x800B must be read as 11. The same holds for the
    // next word, where 0x8001 means 1.
    proud.WriteValue<Word>(0x8000 | c);
    proud.WriteValue<Word>(0x8001);
    proud.WriteValue<Word>(0xFFFF);
  }
  proud.SetPosition(0);
  prevod.ImportZeStareVerze_Get(proud);
  ASSERT_EQ(prevod.Count(), 2);
  EXPECT_EQ(prevod.Polozka(1).Cislo, 11);
  EXPECT_EQ(prevod.Polozka(1).Zadal, 1);
  prevod.NajdiNoveIndexy();
  EXPECT_EQ(prevod.DejNoveCislo(0), 0);
  EXPECT_EQ(prevod.DejNoveCislo(1), 1);

  TMemoryStream kratka;
  kratka.WriteValue<Word>(16);
  // Four bytes where sixteen are announced.
  kratka.WriteValue<Integer>(0);
  kratka.SetPosition(0);
  EXPECT_THROW(prevod.ImportZeStareVerze_Get(kratka), EReadError);
}

TEST(PrevodDrevin, SmallListPositionsBeyondTheSixteenBitIndexAreNotFound) {
  // 20000 + k must stay a 16-bit plant index: k up to 12767.
  tDrevinyMale male;
  // Plant number n lies at position n - 1, so 12768 gets 20000 + 12767 = 32767, the largest signed
  // 16-bit value. Number 12769 would need 32768 and must be reported as not found.
  for (int k = 0; k <= 12768; ++k) male.PridejPolozku(Rostlina(static_cast<Word>(k + 1)));
  EXPECT_EQ(male.Najdi2(1, 12768), 32767);
  EXPECT_EQ(male.Najdi2(1, 12769), -1);
  EXPECT_EQ(male.RMStromP(32767)->Cislo, 12768);
}
