// Price lists and specifications: the price lookup, the item list's bookkeeping, the
// files written and read back (also in their older forms), refused when damaged
// without anything saved being changed.
#include "core/Proudy.h"
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "databanks/tests/SouboryTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An item with plant, specification, height range and price set; the other fields keep the
// defaults of tPolozkaCeniku.
tPolozkaCeniku Polozka(SmallInt aRost, SmallInt aSpec, SmallInt aOd, SmallInt aDo, Integer aCena = 0) {
  tPolozkaCeniku p;
  p.Rost = aRost;
  p.Spec = aSpec;
  p.vOd = aOd;
  p.vDo = aDo;
  p.Cena = aCena;
  return p;
}

// A header of the given signature, version and sub-version; aSlovo: bytes 6 and 7.
void Hlavicka(TMemoryStream& s, const char* aPodpis, Word aVerze, Byte aPodverze, SmallInt aSlovo = 0) {
  // Ten bytes in all: three of signature, 0x1A, two of version, the word, the sub-version and a
  // zero. Specifications keep their item count in the word, price lists leave it 0.
  s.WriteBuffer(aPodpis, 3);
  s.WriteValue<Byte>(0x1A);
  s.WriteValue<Word>(aVerze);
  s.WriteValue<SmallInt>(aSlovo);
  s.WriteValue<Byte>(aPodverze);
  s.WriteValue<Byte>(0);
}

QByteArray Data(const TMemoryStream& s) { return s.DejByteArray(); }

}  // namespace

TEST(Ceniky, LookupTakesTheLastMatchAndLeavesTheItemAloneWithoutOne) {
  tCenik c;
  c.Pridej(Polozka(7, 1, 100, 150, 1000));
  c.Pridej(Polozka(7, 1, 125, 200, 2000));
  c.Pridej(Polozka(7, 2, 0, 999, 3000));
  c.Pridej(Polozka(8, 1, 100, 150, 4000));
  const struct {
    SmallInt Rost, Spec, Vyska;
    Boolean Ignorovat;
    Integer Index, Cena;
  } pripady[] = {
      {7, 1, 130, false, 1, 2000},  // in both ranges: the later item
      {7, 1, 100, false, 0, 1000},  // both ends inclusive
      {7, 1, 200, false, 1, 2000},
      {7, 1, 99, false, -1, -5},
      {7, 1, 5000, true, 1, 2000},  // any height: the last of plant and specification
      {7, 3, 130, true, -1, -5},
      {9, 1, 130, false, -1, -5},
  };
  for (const auto& p : pripady) {
    // The price of -5 is a marker no list item has, so finding it afterwards proves that a failed
    // lookup did not write to the caller's item.
    tPolozkaCeniku nalezena = Polozka(0, 0, 0, 0, -5);
    EXPECT_EQ(c.Vyhledej(p.Rost, p.Spec, p.Vyska, p.Ignorovat, nalezena), p.Index) << p.Rost << " " << p.Vyska;
    EXPECT_EQ(nalezena.Cena, p.Cena) << p.Rost << " " << p.Vyska;
  }
  // Unlike the lookup by height, Najdi wants both ends of the range exactly: 125 to 200 is item 1,
  // and 201 as the upper end finds nothing.
  EXPECT_EQ(c.Najdi(7, 1, 125, 200), 1);
  EXPECT_EQ(c.Najdi(7, 1, 125, 201), -1);
}

TEST(Ceniky, ChangesMarkTheCatalogueAndBadIndexesChangeNothing) {
  tCeniky ceniky;
  ceniky.Pridej(std::make_unique<tCenik>());
  EXPECT_TRUE(ceniky.Ulozit);
  tCenik& c = ceniky[0];
  // Adding a list ties it to its catalogue; through this link later changes to the list's items
  // reach the catalogue's Ulozit.
  EXPECT_EQ(c.Rodic, &ceniky);
  c.Pridej(Polozka(1, 0, 0, 10));
  // Cleared before each step, so that a flag raised earlier cannot hide a change that fails to
  // raise it.
  ceniky.Ulozit = false;
  // Removal ignores an index just below or just past the list, whereas Dej and Nahrad throw for
  // one.
  c.Odstran(-1);
  c.Odstran(c.Count());
  EXPECT_FALSE(ceniky.Ulozit);
  EXPECT_EQ(c.Count(), 1);
  EXPECT_THROW(c.Dej(1), Exception);
  EXPECT_THROW(c.Nahrad(-1, Polozka(1, 0, 0, 10)), Exception);
  c.Nahrad(0, Polozka(2, 0, 0, 10));
  EXPECT_TRUE(ceniky.Ulozit);
  EXPECT_EQ(c.Dej(0).Rost, 2);
  ceniky.Ulozit = false;
  c.Odstran(0);
  EXPECT_TRUE(ceniky.Ulozit);
  EXPECT_EQ(c.Count(), 0);

  tCenik samostatny;  // no catalogue: nothing outside changes
  samostatny.Pridej(Polozka(1, 0, 0, 10));
  EXPECT_EQ(samostatny.Count(), 1);
}

TEST(Ceniky, SortsByPlantThenHeightThenSpecificationCode) {
  tSpecifikaceList& spec = Specifikace();
  // The specification list is shared by the whole program, so the index of the new entry is taken
  // from its present length instead of being assumed.
  const Integer puvodne = spec.Count();
  spec.Pridej({QStringLiteral("AA"), QStringLiteral("první"), 0});
  const SmallInt aa = static_cast<SmallInt>(puvodne);
  tCenik c;
  c.Pridej(Polozka(9, 0, 0, 10));
  c.Pridej(Polozka(3, 0, 50, 60));
  c.Pridej(Polozka(3, 0, 20, 90));
  c.Pridej(Polozka(3, 0, 20, 40));
  c.Pridej(Polozka(3, aa, 20, 40));
  c.Pridej(Polozka(-4, 0, 0, 0));
  c.Serad();
  // Within plant 3 the lower height decides first, then the upper, then the code text: 20-40 with
  // "AA", 20-40 with specification 0, 20-90, 50-60. "AA" comes first although its index is the
  // higher one, which shows that codes are compared and not indexes. The negative plant number
  // goes last, after 9.
  const std::pair<SmallInt, SmallInt> ocekavane[] = {{3, aa}, {3, 0}, {3, 0}, {3, 0}, {9, 0}, {-4, 0}};
  const SmallInt doVysky[] = {40, 40, 90, 60, 10, 0};
  for (Integer i = 0; i < c.Count(); ++i) {
    EXPECT_EQ(c.Dej(i).Rost, ocekavane[i].first) << i;
    EXPECT_EQ(c.Dej(i).Spec, ocekavane[i].second) << i;
    EXPECT_EQ(c.Dej(i).vDo, doVysky[i]) << i;
  }
  // Loading a file that does not exist puts the shared list back to its default, so "AA" does not
  // leak into other tests.
  spec.Nacti(QDir::temp().filePath(QStringLiteral("neexistujici-specifikace.dat")));
}

TEST(Ceniky, FileRoundTripsInItsByteLayoutAndKeepsABackup) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("Ceniky.dat"));
  tCeniky ceniky;
  auto c = std::make_unique<tCenik>();
  c->Jmeno = QStringLiteral("Školka Žluťoučký kůň");
  c->Zkratka = QStringLiteral("ŠŽK");
  c->PorizNaklady = 1500;
  c->MinOdber = 2500 * 10000LL;
  tPolozkaCeniku p = Polozka(1234, 2, 100, 125, 45050);
  p.Hmotnost = 125;
  p.PocetKulu = 3;
  p.DelkaKulu = 7;
  p.Jama = 250;
  c->Pridej(p);
  ceniky.Pridej(std::move(c));
  ceniky.Pridej(std::make_unique<tCenik>());
  ceniky.UlozCeniky(soubor);
  EXPECT_FALSE(ceniky.Ulozit);

  const QByteArray data = Obsah(soubor);
  // Count, header, two strings of 20 and 3 code units, costs, order, item count, item.
  const qsizetype prvni = 4 + 10 + 4 + 40 + 4 + 6 + 2 + 8 + 4 + 18;
  // The second list is empty but still takes 32 bytes: header, two zero string lengths, costs,
  // order and item count. The file is therefore 132 bytes long.
  ASSERT_EQ(data.size(), prvni + 10 + 8 + 2 + 8 + 4);
  EXPECT_EQ(data.mid(4, 10), QByteArray("CEN\x1A\x71\x02\0\0\0\0", 10));
  // The item is stored low byte first: D2 04 is plant 1234, 64 00 and 7D 00 are the heights 100
  // and 125, FA AF 00 00 is the price 45050, and the last pair, FA 00, is 250 for Jama.
  EXPECT_EQ(data.mid(prvni - 18, 18), QByteArray("\xD2\x04\x02\0\x64\0\x7D\0\xFA\xAF\0\0\x7D\0\x03\x07\xFA\0", 18));

  tCeniky nactene;
  nactene.NactiCeniky(soubor);
  EXPECT_FALSE(nactene.Ulozit);
  ASSERT_EQ(nactene.Count(), 2);
  const tCenik& n = nactene[0];
  EXPECT_EQ(n.Jmeno, QStringLiteral("Školka Žluťoučký kůň"));
  EXPECT_EQ(n.Zkratka, QStringLiteral("ŠŽK"));
  EXPECT_EQ(n.PorizNaklady, 1500);
  EXPECT_EQ(n.MinOdber, 2500 * 10000LL);
  ASSERT_EQ(n.Count(), 1);
  const tPolozkaCeniku precteno = n.Dej(0);
  // Comparing the raw bytes covers each field of the item at once, including the ones not checked
  // by name.
  EXPECT_EQ(std::memcmp(&p, &precteno, sizeof p), 0);
  EXPECT_EQ(nactene[1].Count(), 0);
  // Loaded lists must point to the catalogue that loaded them, or their later changes would mark
  // nothing.
  EXPECT_EQ(&nactene[0].Rodic->Ulozit, &nactene.Ulozit);

  nactene[1].Pridej(p);
  nactene.UlozCeniky(soubor);
  // The second save has to leave the exact bytes of the first one in the backup, and no working
  // file beside it.
  EXPECT_EQ(Obsah(slozka.filePath(QStringLiteral("Ceniky.~dat"))), data);
  EXPECT_FALSE(QFile::exists(slozka.filePath(QStringLiteral("Ceniky.tmp"))));
  EXPECT_FALSE(QDir(slozka.path()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*Ceniky.dat.*")}).size());
}

TEST(Ceniky, OlderListsReadTheirOwnStrings) {
  const struct {
    Word Verze;
    // The two versions lie on either side of the change from 8-bit to wide strings; the rest of
    // the layout is the same for both.
    Boolean Ansi;
  } verze[] = {{480, true}, {490, false}};
  for (const auto& v : verze) {
    TMemoryStream s;
    s.WriteValue<Integer>(2);
    // Version 300 has no body at all, so the next header follows directly. A reader that expected
    // names here would swallow the second list.
    Hlavicka(s, "CEN", 300, 0);  // the header alone: an empty list
    Hlavicka(s, "CEN", v.Verze, 0);
    for (const QString& t : {QStringLiteral("Dřeviny"), QStringLiteral("DŘ")})
      if (v.Ansi)
        ZapisAnsiString(s, t);
      else
        ZapisString(s, t);
    s.WriteValue<SmallInt>(-200);
    s.WriteValue<Int64>(0);
    s.WriteValue<Integer>(1);
    tPolozkaCeniku p = Polozka(5, 0, 1, 2, 300);
    // The file holds an item as its plain memory image, so the layout of tPolozkaCeniku is part of
    // the format.
    s.WriteBuffer(&p, sizeof p);
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("Ceniky.dat"));
    Zapis(soubor, Data(s));
    tCeniky ceniky;
    ceniky.NactiCeniky(soubor);
    ASSERT_EQ(ceniky.Count(), 2) << v.Verze;
    EXPECT_TRUE(ceniky[0].Jmeno.isEmpty());
    EXPECT_EQ(ceniky[0].Count(), 0);
    EXPECT_EQ(ceniky[1].Jmeno, QStringLiteral("Dřeviny")) << v.Verze;
    EXPECT_EQ(ceniky[1].Zkratka, QStringLiteral("DŘ")) << v.Verze;
    EXPECT_EQ(ceniky[1].PorizNaklady, -200);
    EXPECT_EQ(ceniky[1].Dej(0).Cena, 300);
  }
}

TEST(Ceniky, ADamagedFileIsToldAndLeftAsItIs) {
  TMemoryStream dobry;
  dobry.WriteValue<Integer>(0);
  tCenik c;
  c.Jmeno = QStringLiteral("první");
  c.Pridej(Polozka(1, 0, 0, 10));
  c.Put(dobry);
  // The leading count was only a placeholder; cutting its four bytes leaves one complete list to
  // build the damaged files from.
  const QByteArray prvni = Data(dobry).mid(4);
  // Each case begins with its own count and one intact list, so the damage is met only after
  // something good has been read.
  auto soubor = [&](Integer aPocet, const QByteArray& aZbytek) {
    TMemoryStream s;
    s.WriteValue<Integer>(aPocet);
    return Data(s) + prvni + aZbytek;
  };
  const struct {
    const char* Popis;
    QByteArray Data;
  } pripady[] = {
      {"cut in the second list", soubor(2, prvni.left(prvni.size() - 5))},
      {"foreign second header", soubor(2, QByteArray("XYZ\x1A\x71\x02\0\0\0\0", 10) + prvni.mid(10))},
      {"more lists than bytes", soubor(2000000000, {})},
      {"an item count beyond the file", soubor(2, prvni.left(prvni.size() - 22) + QByteArray("\xFF\xFF\xFF\x7F", 4))},
  };
  for (const auto& p : pripady) {
    QTemporaryDir slozka;
    const QString nazev = slozka.filePath(QStringLiteral("Ceniky.dat"));
    Zapis(nazev, p.Data);
    tCeniky ceniky;
    try {
      ceniky.NactiCeniky(nazev);
      ADD_FAILURE() << p.Popis;
    } catch (const EReadError& e) {
      EXPECT_TRUE(e.Message.contains(nazev)) << p.Popis;
    }
    // A raised flag would let the next save replace the damaged file, which the user may still
    // want to recover.
    EXPECT_FALSE(ceniky.Ulozit) << p.Popis;
    // The catalogue may keep the list read before the damage or nothing, but no half-read second
    // one.
    EXPECT_LE(ceniky.Count(), 1) << p.Popis;
    if (ceniky.Count() == 1) EXPECT_EQ(ceniky[0].Jmeno, QStringLiteral("první")) << p.Popis;
    EXPECT_EQ(Obsah(nazev), p.Data) << p.Popis;
  }

  QTemporaryDir slozka;
  tCeniky zadne;
  zadne.NactiCeniky(slozka.filePath(QStringLiteral("Ceniky.dat")));
  EXPECT_EQ(zadne.Count(), 0);
  EXPECT_TRUE(zadne.Ulozit);  // a missing file is written at the next save
}

TEST(Specifikace, MissingFileGivesTheDefaultAndIsWrittenAtTheNextSave) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("Specifikace.dat"));
  tSpecifikaceList s;
  // Loading must drop this entry; the single default row expected below shows that it replaces and
  // does not append.
  s.Pridej({QStringLiteral("X"), QStringLiteral("y"), 5});
  s.Nacti(soubor);
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s[0].Zkratka, QStringLiteral("BS"));
  EXPECT_EQ(s[0].Nazev, QStringLiteral("(Bez specifikace)"));
  EXPECT_TRUE(s.Ulozit);
  s.Pridej({QStringLiteral("K10"), QStringLiteral("kontejner 10 l"), 500});
  s.Uloz(soubor);
  EXPECT_FALSE(s.Ulozit);
  // The two bytes after the version hold the item count, here 2.
  EXPECT_EQ(Obsah(soubor).left(10), QByteArray("SPC\x1A\x71\x02\x02\0\0\0", 10));
  tSpecifikaceList n;
  n.Nacti(soubor);
  ASSERT_EQ(n.Count(), 2);
  EXPECT_EQ(n[1].Zkratka, QStringLiteral("K10"));
  EXPECT_EQ(n[1].Nazev, QStringLiteral("kontejner 10 l"));
  EXPECT_EQ(n[1].Ztratne, 500);
  EXPECT_FALSE(n.Ulozit);
  // With two entries, 2 is just past the end and -1 just before the start; both give an empty code
  // and no exception.
  EXPECT_EQ(n.DejZkratku(2), QString());
  EXPECT_EQ(n.DejZkratku(-1), QString());
}

TEST(Specifikace, OlderFilesReadInTheirOwnLayout) {
  const struct {
    Word Verze;
    Byte Podverze;
    SmallInt Pocet;
    Integer Ocekavano;
    Boolean Pevne;  // else 8-bit strings
  } pripady[] = {
      {299, 0, 4, 5, true},  // the count held one less
      {487, 2, 2, 2, true},
      {487, 3, 2, 2, false},
  };
  for (const auto& p : pripady) {
    TMemoryStream s;
    Hlavicka(s, "SPC", p.Verze, p.Podverze, p.Pocet);
    for (Integer i = 0; i < p.Ocekavano; ++i) {
      const QString kod = QStringLiteral("Š%1").arg(i), nazev = QStringLiteral("velikost č. %1").arg(i);
      if (p.Pevne) {
        for (const auto& [text, delka] : {std::pair{kod, 8}, std::pair{nazev, 35}}) {
          QByteArray b = PrevedNa1250(text);
          s.WriteValue<Byte>(static_cast<Byte>(b.size()));
          // The unused part of the field is filled with x: the code "Š0" takes two bytes and six x
          // follow. A reader that ignored the length byte would show them in the text.
          b.resize(delka, 'x');
          s.WriteBuffer(b.constData(), delka);
          // The fixed layout has two more bytes after the code. A reader that did not step over
          // them would take 0x77 for the length of the name.
          if (delka == 8) s.WriteValue<SmallInt>(0x7777);
        }
      } else {
        ZapisAnsiString(s, kod);
        ZapisAnsiString(s, nazev);
      }
      s.WriteValue<SmallInt>(static_cast<SmallInt>(100 * i));
    }
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("Specifikace.dat"));
    Zapis(soubor, Data(s));
    tSpecifikaceList n;
    n.Nacti(soubor);
    ASSERT_EQ(n.Count(), p.Ocekavano) << p.Verze;
    for (Integer i = 0; i < p.Ocekavano; ++i) {
      EXPECT_EQ(n[i].Zkratka, QStringLiteral("Š%1").arg(i)) << p.Verze << "." << int(p.Podverze);
      EXPECT_EQ(n[i].Nazev, QStringLiteral("velikost č. %1").arg(i)) << p.Verze << "." << int(p.Podverze);
      EXPECT_EQ(n[i].Ztratne, 100 * i);
    }
  }
}

TEST(Specifikace, ADamagedFileGivesTheDefaultWithAMessageAndIsNotWrittenOver) {
  TMemoryStream dobry;
  // The header promises three items, but the data ends after the first code.
  Hlavicka(dobry, "SPC", 625, 0, 3);
  ZapisString(dobry, QStringLiteral("A"));
  // The three cases are a foreign signature, a file that stops inside the first item and one
  // shorter than its header.
  const QByteArray pripady[] = {QByteArray("SPX\x1A\x71\x02\x01\0\0\0", 10) + QByteArray(10, '\0'), Data(dobry),
                                QByteArray("SP")};
  for (const QByteArray& data : pripady) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("Specifikace.dat"));
    Zapis(soubor, data);
    tSpecifikaceList n;
    n.Pridej({QStringLiteral("X"), QString(), 0});
    EXPECT_THROW(n.Nacti(soubor), EReadError);
    ASSERT_EQ(n.Count(), 1);
    EXPECT_EQ(n[0].Zkratka, QStringLiteral("BS"));
    // Here the default does not ask to be saved, unlike after a missing file, so the damaged file
    // keeps its bytes.
    EXPECT_FALSE(n.Ulozit);
    EXPECT_EQ(Obsah(soubor), data);
  }
}
