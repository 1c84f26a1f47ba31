// Price lists and specifications: their files with the older layouts, the price lookup,
// and what a missing, foreign or damaged file leaves.
#include "core/Proudy.h"
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

void Uloz(const QString& aSoubor, TMemoryStream& s) { s.SaveToFile(aSoubor); }

// A list record's header of the version and sub-version.
void HlavickaCeniku(TStream& s, Word aVerze, Byte aPodverze) {
  // The header takes ten bytes: four of signature, a Word of version, a zero Word, a Byte of
  // sub-version and a zero Byte. The loader is expected to read exactly this much for an old list,
  // so a changed width here would shift whatever follows it.
  s.WriteBuffer("CEN\x1A", 4);
  s.WriteValue<Word>(aVerze);
  s.WriteValue<Word>(0);
  s.WriteValue<Byte>(aPodverze);
  s.WriteValue<Byte>(0);
}

tPolozkaCeniku Polozka(SmallInt aRost, SmallInt aSpec, SmallInt aOd, SmallInt aDo, Integer aCena) {
  tPolozkaCeniku p;
  p.Rost = aRost;
  p.Spec = aSpec;
  p.vOd = aOd;
  p.vDo = aDo;
  p.Cena = aCena;
  return p;
}

}  // namespace

TEST(Ceniky, ListsComeBackFromTheirFileAndTheLookupTakesTheLastMatch) {
  tCeniky ceniky;
  auto c = std::make_unique<tCenik>(&ceniky);
  c->Jmeno = QStringLiteral("Školka Žďár");
  c->Zkratka = QStringLiteral("ŠŽ");
  c->PorizNaklady = 1500;
  c->MinOdber = 12345678;
  c->Pridej(Polozka(7, 1, 100, 150, 39900));
  c->Pridej(Polozka(7, 1, 125, 200, 45000));
  c->Pridej(Polozka(7, 2, 0, 10, 100));
  TMemoryStream s;
  // The file starts with an Integer count, and the lists follow it directly. It says 2 because the
  // real list and the bare old header both count as lists.
  s.WriteValue<Integer>(2);
  c->Put(s);
  HlavickaCeniku(s, 300, 0);  // an old list: nothing more is read
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Ceniky.dat");
  Uloz(soubor, s);

  tCeniky nactene;
  nactene.NactiCeniky(soubor);
  // A clean load leaves nothing to save, whereas a missing file raises this flag.
  EXPECT_FALSE(nactene.Ulozit);
  ASSERT_EQ(nactene.Count(), 2);
  const tCenik& n = *nactene.GetItem(0);
  EXPECT_EQ(n.Jmeno, QStringLiteral("Školka Žďár"));
  EXPECT_EQ(n.MinOdber, 12345678);
  ASSERT_EQ(n.Count(), 3);
  // The old list still takes its place in the collection, empty and nameless, so later lists would
  // keep their positions.
  EXPECT_EQ(nactene.GetItem(1)->Count(), 0);
  EXPECT_TRUE(nactene.GetItem(1)->Jmeno.isEmpty());

  tPolozkaCeniku p;
  // Height 130 lies in both 100 to 150 and 125 to 200, so the item at index 1 wins and its price
  // of 45000 is copied out. Height 110 lies only in the first range and gives index 0.
  EXPECT_EQ(n.Vyhledej(7, 1, 130, false, p), 1) << "the later of two overlapping items";
  EXPECT_EQ(p.Cena, 45000);
  EXPECT_EQ(n.Vyhledej(7, 1, 110, false, p), 0);
  EXPECT_EQ(n.Vyhledej(7, 2, 500, true, p), 2) << "a perennial ignores the height";
  // The marker price shows that a failed lookup returns -1 without writing to the caller's item.
  p.Cena = -1;
  EXPECT_EQ(n.Vyhledej(7, 1, 99, false, p), -1);
  EXPECT_EQ(p.Cena, -1) << "untouched";
  // Unlike the lookup by height, this search wants both bounds to be equal: 125 to 200 finds index
  // 1, while 125 to 201 finds nothing.
  EXPECT_EQ(n.Najdi(7, 1, 125, 200), 1);
  EXPECT_EQ(n.Najdi(7, 1, 125, 201), -1);
}

TEST(Ceniky, OlderStringsMissingAndDamagedFiles) {
  // Version 480 stores 8-bit strings and 490 the newer form. Both must give the same name,
  // accented letters included.
  for (const auto& [verze, podverze, ansi] : {std::tuple{480, 0, true}, {490, 0, false}}) {
    TMemoryStream s;
    HlavickaCeniku(s, static_cast<Word>(verze), static_cast<Byte>(podverze));
    if (ansi) {
      ZapisAnsiString(s, QStringLiteral("Růže"));
      ZapisAnsiString(s, QStringLiteral("R"));
    } else {
      ZapisString(s, QStringLiteral("Růže"));
      ZapisString(s, QStringLiteral("R"));
    }
    s.WriteValue<SmallInt>(0);
    s.WriteValue<int64_t>(0);
    s.WriteValue<Integer>(0);
    // Writing left the position at the end, so the stream has to be rewound before the list can
    // read its own header.
    s.SetPosition(0);
    tCenik c;
    c.Get(s);
    EXPECT_EQ(c.Jmeno, QStringLiteral("Růže")) << verze;
  }

  tCeniky ceniky;
  ceniky.NactiCeniky(DocasnaSlozkaTestu() + QStringLiteral("chybi.dat"));
  EXPECT_EQ(ceniky.Count(), 0);
  // With no file there is nothing to load, and the raised flag makes the next save create one.
  EXPECT_TRUE(ceniky.Ulozit);

  // The second list has a foreign header; the first stays. A count no file can hold.
  tCenik c;
  TMemoryStream s;
  s.WriteValue<Integer>(2);
  c.Put(s);
  s.WriteBuffer("XXXX0000000000", 14);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Ceniky.dat");
  Uloz(soubor, s);
  // The same object still has its save flag raised from the missing file. The failed load must
  // lower it, or a later save could replace the damaged file with the one list that was readable.
  EXPECT_THROW(ceniky.NactiCeniky(soubor), EReadError);
  EXPECT_EQ(ceniky.Count(), 1);
  EXPECT_FALSE(ceniky.Ulozit);
  TMemoryStream obrovsky;
  // The file holds only these four bytes, so a loader that believed the count would ask for over
  // two billion lists.
  obrovsky.WriteValue<Integer>(0x7FFFFFFF);
  Uloz(soubor, obrovsky);
  EXPECT_THROW(ceniky.NactiCeniky(soubor), EReadError);
}

TEST(Specifikace, CurrentAndOlderLayouts) {
  const QString slozka = DocasnaSlozkaTestu();
  tSpecifikaceList l;
  // A new list is never empty: it already contains the default entry BS.
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l.GetItem(0)->Zkratka, QStringLiteral("BS"));
  auto s = std::make_unique<tSpecifikaceObj>();
  s->Zkratka = QStringLiteral("K9");
  s->Nazev = QStringLiteral("kontejner 9 l");
  s->Ztratne = 500;
  l.Pridej(std::move(s));
  l.Ulozit = true;
  l.Uloz(slozka + QStringLiteral("Specifikace.dat"));
  EXPECT_FALSE(l.Ulozit);
  tSpecifikaceList n;
  n.Nacti(slozka + QStringLiteral("Specifikace.dat"));
  // Two entries, not three: the default that the new list started with is not kept in addition to
  // those from the file.
  ASSERT_EQ(n.Count(), 2);
  EXPECT_EQ(n.GetItem(1)->Nazev, QStringLiteral("kontejner 9 l"));
  EXPECT_EQ(n.GetItem(1)->Ztratne, 500);

  // Fixed 49-byte entries up to 4872, 8-bit strings from 4873; below version 300 the
  // count is one short.
  const auto stary = [&](Word aVerze, Byte aPodverze, SmallInt aPocet, const std::function<void(TStream&)>& aZaznam,
                         int aZaznamu) {
    TMemoryStream f;
    f.WriteBuffer("SPC\x1A", 4);
    f.WriteValue<Word>(aVerze);
    f.WriteValue<SmallInt>(aPocet);
    f.WriteValue<Byte>(aPodverze);
    f.WriteValue<Byte>(0);
    // The number of records written is separate from the count in the header, which lets a case
    // declare 4 and supply 5.
    for (int i = 0; i < aZaznamu; ++i) aZaznam(f);
    const QString soubor = slozka + QStringLiteral("stara.dat");
    f.SaveToFile(soubor);
    tSpecifikaceList v;
    v.Nacti(soubor);
    // The answer joins the last abbreviation with the count, such as AB|2. A list of one entry
    // gives an empty string, so a file that fell back to the default cannot pass for a loaded one.
    return v.Count() > 1 ? v.GetItem(v.Count() - 1)->Zkratka + u'|' + QString::number(v.Count()) : QString();
  };
  // The fields add up to the fixed size: 1 + 8 for the abbreviation, 2 unused here, 1 + 35 for the
  // name and 2 for the last number, 49 in total. The length bytes 2 and 3 tell the text from its
  // padding.
  const auto pevny = [](TStream& f) {
    f.WriteValue<Byte>(2);
    f.WriteBuffer("AB      ", 8);
    f.WriteValue<Word>(0);
    f.WriteValue<Byte>(3);
    f.WriteBuffer("abc                                ", 35);
    f.WriteValue<SmallInt>(0);
  };
  const auto ansi = [](TStream& f) {
    ZapisAnsiString(f, QStringLiteral("Kč"));
    ZapisAnsiString(f, QStringLiteral("x"));
    f.WriteValue<SmallInt>(0);
  };
  // Version 487 with sub-version 2 is the last fixed layout and sub-version 3 the first with
  // strings, so these two cases stand on either side of the change.
  EXPECT_EQ(stary(487, 2, 2, pevny, 2), QStringLiteral("AB|2"));
  EXPECT_EQ(stary(487, 3, 2, ansi, 2), QStringLiteral("Kč|2"));
  EXPECT_EQ(stary(299, 0, 4, pevny, 5), QStringLiteral("AB|5"));

  // Missing and foreign files: the default alone, to be written at the next save.
  for (const char* nazev : {"chybi.dat", "cizi.dat"}) {
    QFile cizi(slozka + QStringLiteral("cizi.dat"));
    ASSERT_TRUE(cizi.open(QIODevice::WriteOnly));
    cizi.write("SPX\x1A\x71\x02\x01\x00\x00\x00");
    cizi.close();
    tSpecifikaceList v;
    v.Nacti(slozka + QString::fromLatin1(nazev));
    ASSERT_EQ(v.Count(), 1) << nazev;
    EXPECT_EQ(v.GetItem(0)->Zkratka, QStringLiteral("BS"));
    EXPECT_TRUE(v.Ulozit);
  }
  // None of the loads above may have shown a dialog, not even those of the missing and the foreign
  // file.
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}
