/*
 * Runs the plant databank against real files: opening, upgrading, repairing, reading, appending
 * and refusing damaged ones. Most files are written by a helper that lets the header disagree with
 * the data, and opening them does the work, since version upgrades, duplicate repair and the
 * dialogs happen in the constructor. Answers to questions must therefore be queued before the
 * databank is created, and the dialog record shows afterwards what was reported. Inner blocks
 * close the databank or a stream before the file is examined or opened again. The fixture protects
 * the two globals that the tests change, the user number and the program folder.
 */
#include "databanks/Dreviny.h"

#include "core/Datumy.h"
#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "databanks/DrevinyMale.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

tDrevina Rostlina(Word aCislo, Word aZadal = 0, const char* aNazev = "Acer campestre") {
  tDrevina d = PrazdnaDrevina();
  d.Cislo = aCislo;
  d.Zadal = aZadal;
  d.TypPolozky = tpDrevina1;
  d.Cha.Typ = 1;
  d.NastavNazevVedecky(QString::fromUtf8(aNazev));
  return d;
}

// A databank file written byte by byte, as an older program or a damaged disk left it.
// aJmeno: a name in a fresh folder, or a whole path.
QString ZapisSoubor(const QString& aJmeno, Word aVerze, const std::vector<tDrevina>& aZaznamy,
                    Word aVelikostZaznamu = VelikostDreviny, int aNavic = 0) {
  const QString soubor = aJmeno.startsWith('/') ? aJmeno : DocasnaSlozkaTestu() + aJmeno;
  TFileStream s(soubor, TFileStream::fmCreate);
  // The header is ten bytes: signature 3, user number 2, version 2, record size 2 and a final
  // byte. Records start right behind it, so record n lies at 10 + n * 305.
  s.WriteBuffer("D2\x1A", 3);
  s.WriteValue<Word>(77);
  s.WriteValue<Word>(aVerze);
  s.WriteValue<Word>(aVelikostZaznamu);
  s.WriteValue<Byte>(0);
  // Records are written at their true size whatever the header claims, which is how a file with a
  // wrong record size is made.
  for (const tDrevina& d : aZaznamy) s.WriteBuffer(&d, VelikostDreviny);
  // The surplus bytes imitate a last record that was only partly written.
  const std::vector<uint8_t> navic(aNavic, 0xAB);
  if (aNavic) s.WriteBuffer(navic.data(), aNavic);
  return soubor;
}

tSDrevin Hlavicka(const QString& aSoubor) {
  tSDrevin h{};
  TFileStream s(aSoubor, TFileStream::fmOpenRead);
  s.ReadBuffer(&h, sizeof h);
  return h;
}

// The numbers run from 1 without repeating, so opening such a file does not set off the repair of
// duplicates.
std::vector<tDrevina> Rada(int aPocet) {
  std::vector<tDrevina> v;
  for (int i = 0; i < aPocet; ++i) v.push_back(Rostlina(static_cast<Word>(i + 1)));
  return v;
}

class Dreviny_ : public ::testing::Test {
protected:
  // The user number and the program folder are global. They are saved before a test changes them,
  // so that TearDown can give the following tests the old values.
  void SetUp() override {
    fUzivatel = Konfigurace().usernr;
    fSlozkaProgramu = SlozkaProgramu;
    // No supplied plant or drawing files unless a test puts them there.
    SlozkaProgramu = DocasnaSlozkaTestu();
  }
  void TearDown() override {
    Konfigurace().usernr = fUzivatel;
    SlozkaProgramu = fSlozkaProgramu;
  }
  uint16_t fUzivatel = 0;
  QString fSlozkaProgramu;
};

}  // namespace

TEST_F(Dreviny_, WritesStampACopyAppendInPlaceAndSurviveReopening) {
  // Bit 15 is set on purpose: the stamp expected in the record below is 7, without that bit.
  Konfigurace().usernr = 0x8007;
  const QString soubor = DocasnaSlozkaTestu() + "Dreviny.dat";
  ZalozDatabankuDrevin(soubor, 1);
  {
    tDreviny db(soubor);
    EXPECT_EQ(db.PocetPolozekCelkem(), 0);
    EXPECT_EQ(db.Jazyk(), 1);
    tDrevina d = Rostlina(5, 2);
    // Writing at the index equal to the count appends. The three records share one id, which the
    // write itself does not object to.
    for (int i = 0; i < 3; ++i) db.WStrom(db.PocetPolozekCelkem(), d);
    d.NastavNazevVedecky("Fagus sylvatica");
    db.WStrom(1, d);
    EXPECT_EQ(d.Zmenil, 0) << "the caller's record stays as it was";

    try {
      // The databank holds three records, so index 3 would append, but 4 would leave a gap and
      // must be refused.
      db.WStrom(4, d);
      FAIL() << "n + 1 accepted";
    } catch (const eSpatnaDrevina& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Chybný pokus o zápis rostliny."));
    }
    EXPECT_THROW(db.WStrom(-1, d), eSpatnaDrevina);
    EXPECT_EQ(db.PocetPolozekCelkem(), 3);
    EXPECT_TRUE(db.Seradit());
  }
  // The size is 10 + 915 = 925 bytes, so the second write of record 1 replaced it in place and the
  // refused writes added nothing.
  EXPECT_EQ(QFileInfo(soubor).size(), 10 + 3 * 305);
  EXPECT_EQ(Word{Hlavicka(soubor).VerzeDatabanky}, 6250);  // a copy: the packed field is not aligned

  tDreviny db(soubor);
  ASSERT_EQ(db.PocetPolozekCelkem(), 3);
  tDrevina d;
  db.RStrom(1, d);
  EXPECT_EQ(d.DejNazevVedecky(), QStringLiteral("Fagus sylvatica"));
  // The user number and today's date were stamped on the stored copy, not on the caller's record.
  EXPECT_EQ(d.Zmenil, 7);
  EXPECT_EQ(d.ZmenilDne, DnesniDatum());
  EXPECT_EQ(db.RStrom_P(0)->DejNazevVedecky(), QStringLiteral("Acer campestre"));
}

TEST_F(Dreviny_, AtMost6000PlantsAndTheSurplusIsCutOnYes) {
  const QString plny = ZapisSoubor("plny.dat", 6250, Rada(6000));
  {
    tDreviny db(plny);
    EXPECT_EQ(db.PocetPolozekCelkem(), 6000);
    EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
    // Appending the 6001st would overrun the sort arrays.
    EXPECT_THROW(db.WStrom(6000, Rostlina(9000)), eMnohoDrevin);
    EXPECT_EQ(db.PocetPolozekCelkem(), 6000);
  }

  const QString prilis = ZapisSoubor("prilis.dat", 6250, Rada(6001));
  // With the answer No the opening fails. Two dialogs are expected: the question about the surplus
  // and then the message that the program will end.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  // Braces are needed here: with parentheses the statement would declare a variable named prilis
  // instead of opening the file.
  EXPECT_THROW(tDreviny{prilis}, eMnohoDrevin);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 2);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith("Databanka může obsahovat nejvýše 6000 rostlin, při načítání "
                                                    "jich však bylo nalezeno 6001."));
  EXPECT_EQ(ZaznamDialogu().Texty()[1],
            QStringLiteral("Nepodařilo se otevřít databanku rostlin (Databanka obsahuje příliš mnoho rostlin (více "
                           "než 6000).), program bude ukončen."));
  // After a refusal the file must still hold all 6001 records.
  EXPECT_EQ(QFileInfo(prilis).size(), 10 + 6001 * 305);

  // The recorded texts and the answer are set up afresh, because the same file is now opened a
  // second time.
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  {
    tDreviny db(prilis);
    EXPECT_EQ(db.PocetPolozekCelkem(), 6000);
  }
  // The cut reaches the file itself: 10 + 6000 * 305 = 1830010.
  EXPECT_EQ(QFileInfo(prilis).size(), 1830010);
}

TEST_F(Dreviny_, DuplicateIdsAreRenumberedAndCounted) {
  Konfigurace().usernr = 9;
  // Without bit 15 the second record is also author 1, number 5, like the first and the fourth.
  // The last has another author and is no duplicate. The largest number is 40, so new ones start
  // at 41.
  std::vector<tDrevina> v = {Rostlina(5, 1), Rostlina(0x8005, 0x8001), Rostlina(40, 1), Rostlina(5, 1),
                             Rostlina(5, 2)};
  const QString soubor = ZapisSoubor("duplicity.dat", 6250, v);
  tDreviny db(soubor);
  ASSERT_EQ(db.PocetPolozekCelkem(), 5);
  // Records 0, 1 and 3 share the id 1/5 (bit 15 does not count): 0 and then 1 move above
  // the largest number, 3 keeps it.
  EXPECT_EQ(db.RStrom_P(0)->Cislo, 41);
  // The new number is 42, and the top bit that this record carried is preserved.
  EXPECT_EQ(db.RStrom_P(1)->Cislo, 0x8000 | 42);
  EXPECT_EQ(db.RStrom_P(3)->Cislo, 5);
  EXPECT_EQ(db.RStrom_P(4)->Cislo, 5);
  EXPECT_EQ(db.RStrom_P(2)->Cislo, 40);
  // Renumbering counts as a change, so both repaired records carry the user and today's date,
  // while the one that kept its number is not stamped.
  for (int i : {0, 1}) {
    EXPECT_EQ(db.RStrom_P(i)->Zmenil, 9);
    EXPECT_EQ(db.RStrom_P(i)->ZmenilDne, DnesniDatum());
  }
  EXPECT_EQ(db.RStrom_P(3)->Zmenil, 0);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains("Duplicity (celkem 2) byly nyní odstraněny."));

  // The repair is in the file too.
  TFileStream s(soubor, TFileStream::fmOpenRead);
  // The first record begins behind the ten-byte header, and its first field is the number.
  s.SetPosition(10);
  EXPECT_EQ(s.ReadValue<Word>(), 41);
}

TEST_F(Dreviny_, UpgradeStepsFollowTheVersionRead) {
  // Drawing list: plant 1/0 gets drawing 9; the second row for the same plant finds it
  // filled and is left over.
  {
    TFileStream s(SlozkaProgramu + "Dreviny3.dat", TFileStream::fmCreate);
    s.WriteBuffer("DB3\x1A", 4);
    s.WriteValue<Word>(1);
    s.WriteValue<Word>(40);  // longer records: the rest is skipped
    s.WriteValue<Word>(0);
    for (Byte kresba : {9, 11}) {
      // Number and author take two bytes each with the lower one first, so 1, 0, 0, 0 is plant 1
      // of author 0, and the drawing is the fifth byte. The remaining 35 bytes are padding up to
      // the record size of 40.
      uint8_t zaznam[40] = {1, 0, 0, 0, kresba};
      s.WriteBuffer(zaznam, sizeof zaznam);
    }
  }
  struct tPripad {
    Word Verze;
    Word VerzePotom;
    Byte Kresba;
  };
  // Below 4702 both drawing steps run; the second finds the drawing set and leaves it.
  const tPripad pripady[] = {{300, 6250, 9}, {4800, 6250, 9}, {5000, 5000, 0}};
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Verze);
    const QString soubor = ZapisSoubor("verze.dat", p.Verze, {Rostlina(1), Rostlina(2)});
    {
      tDreviny db(soubor);
      // Plant 1 gets drawing 9 from the first row, and 11 from the second row must not overwrite
      // it. Version 5000 is past these steps, so there the drawing stays 0.
      EXPECT_EQ(db.RStrom_P(0)->Tva.NovyLetni3D, p.Kresba);
      EXPECT_EQ(db.RStrom_P(1)->Tva.NovyLetni3D, 0);
    }
    // Only a file that went through an upgrade gets the version 6250; the one with 5000 keeps its
    // number. The user number in the header survives in each case.
    EXPECT_EQ(Word{Hlavicka(soubor).VerzeDatabanky}, p.VerzePotom);
    EXPECT_EQ(Word{Hlavicka(soubor).UserNr}, 77);
  }

  {
    TFileStream poskozeny(SlozkaProgramu + "Dreviny3.dat", TFileStream::fmCreate);
    // The length is given explicitly because the text contains zero bytes, at which a plain string
    // would end.
    poskozeny.WriteBuffer("DB3\x1A\0\0\0\0\0\0", 10);  // record size 0
  }
  const QString soubor = ZapisSoubor("poskozene.dat", 4000, {Rostlina(1)});
  // The databank file itself is sound, but its version 4000 needs the drawing list, so the damaged
  // list makes the opening fail.
  EXPECT_THROW(tDreviny{soubor}, Exception);
  EXPECT_TRUE(ZaznamDialogu().Texty().last().contains("pro doplnění nových kreseb do databanky rostlin je poškozený"));
}

TEST_F(Dreviny_, OldDataRepairsAndTextConversion) {
  // The repairs look for particular plants of author 0. The second 1143 belongs to author 3 and
  // must keep its height of 3000, while the first is corrected to 50.
  std::vector<tDrevina> v = {Rostlina(1327), Rostlina(1334), Rostlina(1143), Rostlina(1143, 3), Rostlina(372)};
  v[2].Cha.Vyska = 3000;
  v[3].Cha.Vyska = 3000;  // another author's plant is not the one meant
  // An age of 80 on plant 372 must survive the repairs.
  v[4].Cha.Vek = 80;
  const QByteArray kamenicky("\x80\x87\x9F\xA0", 4);
  v[0].Ces_Win1250.Delka = 4;
  // The bytes go straight into the field, since the setter for names would store them in the newer
  // encoding and leave nothing to convert.
  std::memcpy(v[0].Ces_Win1250.Znaky, kamenicky.constData(), 4);

  const QString soubor = ZapisSoubor("stara.dat", 200, v);
  tDreviny db(soubor);
  EXPECT_EQ(db.RStrom_P(0)->Cha.Vek, 50);
  EXPECT_EQ(db.RStrom_P(1)->Cha.Vek, 100);
  EXPECT_EQ(db.RStrom_P(2)->Cha.Vyska, 50);
  EXPECT_EQ(db.RStrom_P(3)->Cha.Vyska, 3000);
  EXPECT_EQ(db.RStrom_P(4)->Cha.Vek, 80);
  EXPECT_EQ(db.RStrom_P(0)->DejNazevCesky(), PrevedKamenickyNaString(kamenicky));
  // Plain ASCII letters read the same before and after the conversion.
  EXPECT_EQ(db.RStrom_P(1)->DejNazevVedecky(), QStringLiteral("Acer campestre"));
}

TEST_F(Dreviny_, SuppliedPlantsAreOfferedAndOnlyMissingOnesAdded) {
  // The path is absolute, so the helper puts the file into the program folder, where the databank
  // looks for supplied plants.
  ZapisSoubor(SlozkaProgramu + "Dreviny2.dat", 6250, {Rostlina(1), Rostlina(2, 0, "Tilia cordata"), Rostlina(3)});
  const QString soubor = ZapisSoubor("doplneni.dat", 300, {Rostlina(1), Rostlina(3)});
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  tDreviny db(soubor);
  ASSERT_EQ(db.PocetPolozekCelkem(), 3);
  // Plants 1 and 3 are already present, so only plant 2 is added, at the end and not in numeric
  // order.
  EXPECT_EQ(db.RStrom_P(2)->DejNazevVedecky(), QStringLiteral("Tilia cordata"));
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 2);
  EXPECT_EQ(ZaznamDialogu().Texty()[1],
            QStringLiteral("Doplnění dokončeno.\rPočet přidaných rostlin: 1.\rPočet přeskočených, již existujících "
                           "rostlin: 2"));

  // A file of another record size is reported and adds nothing.
  const QString jina = ZapisSoubor("jina.dat", 6250, {Rostlina(50)}, 300);
  // Starting from -1 shows that both counters are set to 0 even when the file is rejected.
  Integer pridano = -1, existujicich = -1;
  db.PridejRostlinyZeSouboru(jina, pridano, existujicich);
  EXPECT_EQ(pridano, 0);
  EXPECT_EQ(existujicich, 0);
  EXPECT_TRUE(ZaznamDialogu().Texty().last().contains("poškozený nebo v nekompatibilním formátu"));
  EXPECT_EQ(db.PocetPolozekCelkem(), 3);
}

TEST_F(Dreviny_, DamagedFilesAreRefusedOrReadAsFarAsTheyGo) {
  struct tPripad {
    const char* Nazev;
    Word VelikostZaznamu;
  };
  // A foreign record size would overrun the 305-byte records, 0 would divide by zero.
  for (const tPripad& p : {tPripad{"304", 304}, tPripad{"0", 0}, tPripad{"610", 610}}) {
    // Each size must produce exactly one message, so texts from the previous round have to go
    // first. Size 610 is twice the true one and is refused like the others.
    ZaznamDialogu().Vymaz();
    const QString soubor = ZapisSoubor(QStringLiteral("velikost%1.dat").arg(p.Nazev), 6250, Rada(3), p.VelikostZaznamu);
    EXPECT_THROW(tDreviny{soubor}, EReadError) << p.Nazev;
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith("Nepodařilo se otevřít databanku rostlin (chybná velikost "
                                                      "záznamu"));
  }

  ZaznamDialogu().Vymaz();
  const QString kratka = DocasnaSlozkaTestu() + "kratka.dat";
  QFile f(kratka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Five bytes are half a header, so the reading fails before any record size is known.
  f.write("D2\x1A\0\0", 5);
  f.close();
  EXPECT_THROW(tDreviny{kratka}, EReadError);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
  const QString neni = DocasnaSlozkaTestu() + "neni.dat";
  EXPECT_THROW(tDreviny{neni}, EFOpenError);
  // Trying to open a missing databank must not leave an empty file behind.
  EXPECT_FALSE(QFileInfo::exists(neni));

  ZaznamDialogu().Vymaz();
  const QString zkracena = ZapisSoubor("zkracena.dat", 6250, Rada(2), VelikostDreviny, 100);
  tDreviny db(zkracena);
  // Two whole records are read and the remaining 100 bytes, too few for a third, are reported but
  // not loaded.
  EXPECT_EQ(db.PocetPolozekCelkem(), 2);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains("načteno 2 celých záznamů"));
  // The next plant goes where the incomplete one began.
  db.WStrom(2, Rostlina(3));
  // The append has to go to 10 + 2 * 305 = 620 and not to the end of the file, otherwise the
  // leftover bytes would shift the new record.
  EXPECT_EQ(db.RStrom_P(2)->Cislo, 3);
}

TEST_F(Dreviny_, EmptyDatabankReadsNothing) {
  const QString soubor = ZapisSoubor("prazdna.dat", 6250, {});
  tDreviny db(soubor);
  EXPECT_EQ(db.PocetPolozekCelkem(), 0);
  tDrevina d = Rostlina(9);
  db.RStrom(5, d);
  // Reading from an empty databank clears the caller's record, so the 9 from before the call must
  // not remain.
  EXPECT_EQ(d.Cislo, 0);
  EXPECT_EQ(d.DejNazevVedecky(), QString());
  // The pointer variant returns null where the copying one gives an empty record.
  EXPECT_EQ(db.RStrom_P(0), nullptr);
  EXPECT_EQ(db.Najdi2(0, 0), -1);
  EXPECT_FALSE(db.ExistujeDrevina(0));
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(Dreviny_, IndexesBeyondTheDatabankGoToTheSmallList) {
  const QString soubor = ZapisSoubor("male.dat", 6250, {Rostlina(1, 0x8002), Rostlina(2)});
  tDreviny db(soubor);
  tDrevinyMale male;
  male.PridejPolozku(Rostlina(0x8010, 0x8004, "Pinus mugo"));
  male.PridejPolozku(Rostlina(11, 4));

  tDrevina d;
  // Indexes from 20000 up address the small list: 20000 is its first plant and 20001 its second.
  db.RStrom(20000, d, &male);
  EXPECT_EQ(d.DejNazevVedecky(), QStringLiteral("Pinus mugo"));
  db.RStrom(20003, d, &male);
  EXPECT_EQ(d.Cislo, 0) << "outside the small list: an all-zero record";
  db.RStrom(20003, d);
  EXPECT_EQ(d.Cislo, 1) << "no small list: record 0";
  // A negative index also falls back to record 0 in the copying variant.
  db.RStrom(-1, d);
  EXPECT_EQ(d.Cislo, 1);
  EXPECT_EQ(db.RStrom_P(20001, &male)->Cislo, 11);
  EXPECT_EQ(db.RStrom_P(20002, &male), nullptr);
  // The pointer variant has no fallback to record 0: a negative index or one past the end gives
  // null.
  EXPECT_EQ(db.RStrom_P(-1, &male), nullptr);
  EXPECT_EQ(db.RStrom_P(2), nullptr);

  // The databank compares all 16 bits, the small list the low 15.
  EXPECT_EQ(db.Najdi2(0x8002, 1), 0);
  // The stored author is 0x8002, so searching for 2 fails here.
  EXPECT_EQ(db.Najdi2(2, 1), -1);
  // In the small list 0x8004 and 0x8010 match 4 and 0x10. The result already includes the 20000,
  // so it can be passed on to the reading methods as it is.
  EXPECT_EQ(male.Najdi2(4, 0x10), 20000);
  EXPECT_EQ(male.Najdi2(4, 11), 20001);
  EXPECT_EQ(male.Najdi2(4, 12), -1);
  EXPECT_TRUE(male.ExistujeDrevina(20001));
  EXPECT_FALSE(male.ExistujeDrevina(20002));
  // Position 1 exists in the small list, but an index without the added 20000 is not one of its
  // own.
  EXPECT_FALSE(male.ExistujeDrevina(1));
}

TEST_F(Dreviny_, PerennialDrawingId) {
  tDrevina t = Rostlina(0x0102, 3);
  t.TypPolozky = tpTrvalka;
  // Without a drawing of its own the id is built from the author in the upper 16 bits and the
  // number in the lower: 3 and 0x0102 give 0x00030102.
  EXPECT_EQ(tDreviny::IdKresbyTrvalek(t), 0x00030102u);
  t.TrvKresba.IdKresby = 77;
  // An id stored in the record takes precedence over the composed one.
  EXPECT_EQ(tDreviny::IdKresbyTrvalek(t), 77u);
  // A woody plant gets 0 here, even though it has a number.
  EXPECT_EQ(tDreviny::IdKresbyTrvalek(Rostlina(5)), 0u);
}
