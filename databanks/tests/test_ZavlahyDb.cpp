// The sprinkler databank: its models, filter and order, its file read back, refused when
// foreign or damaged, and the irrigation summaries.
#include "core/VerzeSouboru.h"
#include "databanks/ZavlahyDb.h"
#include "databanks/ZavlahySouhrny.h"
#include "databanks/tests/SouboryTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<tZavlahyDbPostrikovac> Model(const QString& aVyrobce, const QString& aModel,
                                             const QString& aPopis = QString()) {
  auto p = std::make_unique<tZavlahyDbPostrikovac>();
  p->Vyrobce = aVyrobce;
  p->Model = aModel;
  p->Popis = aPopis;
  return p;
}

}  // namespace

TEST(ZavlahyDb, RangesGiveOneValueAndAnglesStopAtAFullTurn) {
  // A limit of -1 means not given. Two limits give their mean, so 8 and 12 make 10; one gives
  // itself, and none gives -1. Zero is a real limit, so 0 and 4 make 2 and not 4.
  const struct {
    Double Od, Do, Hodnota;
  } rozsahy[] = {{-1, 12, 12}, {8, -1, 8}, {8, 12, 10}, {-1, -1, -1}, {0, 4, 2}};
  for (const auto& r : rozsahy)
    EXPECT_EQ(tZavlahyDbPostrikovac::Reprezentant(r.Od, r.Do), r.Hodnota) << r.Od << " " << r.Do;
  tZavlahyDbPostrikovac p;
  EXPECT_EQ(p.UhelOd(), 0);
  p.SetUhelDo(400);
  EXPECT_EQ(p.UhelDo(), 360);
}

// The maker and the searched text must both match. The text is looked for in the model and in the
// description: "aqua" alone fits models 1 and 3, and "s05" or "výsuv" then leaves 3.
TEST(ZavlahyDb, FilterAndOrderIgnoreLetterCase) {
  tZavlahyDbPostrikovace db;
  db.Polozky.push_back(Model(QStringLiteral("ROSNICE"), QStringLiteral("rs-12"), QStringLiteral("Pevná tryska")));
  db.Polozky.push_back(Model(QStringLiteral("Aquaterra"), QStringLiteral("AT-R25"), QStringLiteral("Rotační")));
  db.Polozky.push_back(Model(QString(), QStringLiteral("bez výrobce")));
  db.Polozky.push_back(Model(QStringLiteral("aquaterra"), QStringLiteral("AT-S05"), QStringLiteral("Výsuvný")));
  const struct {
    const char *Vyrobce, *Hledat;
    std::vector<Integer> Indexy;
  } filtry[] = {{"", "", {0, 1, 2, 3}},
                {"rosn", "", {0}},
                {"", "TRYSKA", {0}},
                {"aqua", "s05", {3}},
                {"aqua", "výsuv", {3}},
                {"xyz", "", {}}};
  for (const auto& f : filtry) {
    std::vector<Integer> indexy;
    for (const tZavlahyDbPostrikovac* p : db.Vyber(QString::fromUtf8(f.Vyrobce), QString::fromUtf8(f.Hledat)))
      indexy.push_back(db.IndexOf(p));
    EXPECT_EQ(indexy, f.Indexy) << f.Vyrobce << "/" << f.Hledat;
  }
  std::vector<tZavlahyDbPostrikovac*> vyber = db.Vyber(QString(), QString());
  // The order is by maker, then by model, with the empty maker first. Compared by letter case,
  // "aquaterra" would fall after "ROSNICE" and the two models of that maker would be split.
  tZavlahyDbPostrikovace::SeradVyber(vyber);
  QStringList modely;
  for (const tZavlahyDbPostrikovac* p : vyber) modely << p->Model;
  EXPECT_EQ(modely, (QStringList{QStringLiteral("bez výrobce"), QStringLiteral("AT-R25"), QStringLiteral("AT-S05"),
                                 QStringLiteral("rs-12")}));
  // The two spellings of one maker make a single entry, here in the spelling that comes first in
  // the list.
  EXPECT_EQ(db.DejVyrobce(), (QStringList{QString(), QStringLiteral("Aquaterra"), QStringLiteral("ROSNICE")}));
}

TEST(ZavlahyDb, TheFileComesBackAndAForeignOrDamagedOneIsRefusedUntouched) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(SouborZavlahyDb);
  tZavlahyDbPostrikovace db;
  db.Nacti(soubor);
  EXPECT_EQ(db.Count(), 0) << "no file, no models, no message";

  auto p = Model(QStringLiteral("Kapka"), QStringLiteral("KD-4"), QStringLiteral("Kapkovač\n4 l/h"));
  p->Typ = tpPostrikovacObdelnik;
  p->Zavit = tzZavitVnejsi;
  p->TlakOd = 1;
  p->TlakDo = 4;
  p->SetUhelDo(270);
  p->Cena = 6.5;
  db.Polozky.push_back(std::move(p));
  db.Polozky.push_back(Model(QStringLiteral("Rosnice"), QStringLiteral("RS-15")));
  {
    // The block closes the stream before the file is read back, so all bytes are on disk by then.
    TFileStream s(soubor, TFileStream::fmCreate);
    db.ZapisSoubor(s);
  }
  const QByteArray data = Obsah(soubor);
  // After the mark comes the version with its low byte first: 0x71 0x02 is 0x0271, or 625.
  EXPECT_EQ(data.left(10), QByteArray("ZV1\x1A\x71\x02\x00\x00\x00\x00", 10));
  tZavlahyDbPostrikovace n;
  n.Nacti(soubor);
  ASSERT_EQ(n.Count(), 2);
  const tZavlahyDbPostrikovac& k = *n.Polozky[0];
  EXPECT_EQ(k.Popis, QStringLiteral("Kapkovač\n4 l/h"));
  EXPECT_EQ(k.Typ, tpPostrikovacObdelnik);
  EXPECT_EQ(k.Zavit, tzZavitVnejsi);
  // The pressure is derived from its limits, the mean of 1 and 4.
  EXPECT_EQ(k.Tlak(), 2.5);
  EXPECT_EQ(k.UhelDo(), 270);
  EXPECT_EQ(k.Cena, 6.5);

  QByteArray cizi = data;
  // Changing one byte of the mark makes the file foreign, which has its own message. The two cut
  // files share the other message, whether the cut is in the records or in the header.
  cizi[2] = '2';
  const struct {
    QByteArray Data;
    QString Zprava;
  } vadne[] = {{cizi, QStringLiteral("Soubor %1 neobsahuje databázi postřikovačů.").arg(soubor)},
               {data.left(data.size() - 3),
                QStringLiteral("Chyba při čtení souboru \"%1\": soubor je zkrácený nebo poškozený.").arg(soubor)},
               {data.left(6), QStringLiteral("Chyba při čtení souboru \"%1\": soubor je zkrácený nebo poškozený.").arg(soubor)}};
  for (const auto& v : vadne) {
    Zapis(soubor, v.Data);
    tZavlahyDbPostrikovace d;
    // A model is present before loading, so the count of 0 below proves that a failed read leaves
    // neither old nor half-read models behind.
    d.Polozky.push_back(Model(QStringLiteral("x"), QStringLiteral("y")));
    try {
      d.Nacti(soubor);
      ADD_FAILURE() << "read " << v.Data.size() << " bytes";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, v.Zprava);
    }
    EXPECT_EQ(d.Count(), 0);
    // The refused file must keep its bytes, so the user does not lose it by opening it.
    EXPECT_EQ(Obsah(soubor), v.Data);
  }
}

TEST(ZavlahyDb, OldFilesHoldEightBitTexts) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(SouborZavlahyDb);
  // The two versions stand on either side of the change of text: 489/9 still has one byte a
  // character, 490/0 has two.
  const struct {
    Byte Verze0, Verze1, Podverze;
    Boolean Ansi;
  } verze[] = {{0xE9, 0x01, 9, true}, {0xEA, 0x01, 0, false}};  // 489/9 and 490/0
  for (const auto& v : verze) {
    TMemoryStream s;
    for (const char c : {'Z', 'V', '1', '\x1A'}) s.WriteValue<char>(c);
    for (const Byte b : {v.Verze0, v.Verze1, v.Podverze, Byte{0}, Byte{0}, Byte{0}}) s.WriteValue<Byte>(b);
    s.WriteValue<Integer>(1);
    s.WriteValue<Byte>(0);
    for (const char* t : {"V\xe1", "M", ""}) {  // "Vá" in code page 1250
      const QByteArray b(t);
      // The length counts characters and not bytes. "Vá" is written as 2 in both versions,
      // although its UTF-16 form takes four bytes.
      s.WriteValue<Integer>(static_cast<Integer>(b.size()));
      for (const char c : b) {
        if (v.Ansi)
          s.WriteValue<char>(c);
        else
          s.WriteValue<char16_t>(c == '\xe1' ? u'á' : static_cast<char16_t>(c));
      }
    }
    // The rest of the record has to be complete even where values are not given, or the file would
    // be refused as cut.
    s.WriteValue<Double>(-1);
    s.WriteValue<Byte>(0);
    for (int i = 0; i < 13; ++i) s.WriteValue<Double>(-1);
    Zapis(soubor, s.DejByteArray());
    tZavlahyDbPostrikovace db;
    db.Nacti(soubor);
    ASSERT_EQ(db.Count(), 1);
    EXPECT_EQ(db.Polozky[0]->Vyrobce, QStringLiteral("Vá")) << v.Ansi;
  }
}

TEST(ZavlahySouhrny, SectionsCompareWithoutLetterCase) {
  // "A" and "a" are one section in both runs, giving counts of 2 and 1. Ignoring sections joins
  // "B" as well, which gives a single 3.
  for (const Boolean ignorovat : {false, true}) {
    tZavlahySouhrnPostrikovacu s;
    s.IgnorovatSekce = ignorovat;
    for (const char* sekce : {"A", "a", "B"}) s.Pridej(QString::fromUtf8(sekce), QStringLiteral("Kapka"), QStringLiteral("KD-4"), 6);
    std::vector<Integer> pocty;
    for (const tZavlahySouhrnPostrikovac& p : s.Polozky) pocty.push_back(p.Pocet);
    EXPECT_EQ(pocty, (ignorovat ? std::vector<Integer>{3} : std::vector<Integer>{2, 1}));
  }
  tZavlahySouhrnVsechPotrubi t;
  t.Pridej(QStringLiteral("A"), 0.75, -1, 3);
  // A difference of 1e-14 is rounding noise and must not open a new row. The lengths 3 and 2 add
  // up to 5, while the size 1 gets its own row.
  t.Pridej(QStringLiteral("a"), 0.75 + 1e-14, -1, 2);
  t.Pridej(QStringLiteral("A"), 1, -1, 4);
  ASSERT_EQ(t.Polozky.size(), 2u);
  EXPECT_EQ(t.Polozky[0].Delka, 5);

  tZavlahySouhrnVsechSekci sekce;
  EXPECT_EQ(sekce.DejMaxPrutok(), 0);
  // A flow of -1 or 0 counts the sprinkler as one without flow and adds nothing, so the total
  // stays 0 and does not drop to -1.
  sekce.PridejPostrikovac(QStringLiteral("B"), -1);
  sekce.PridejPostrikovac(QStringLiteral("B"), 0);
  // The pipe given for "b" joins section "B", so one section holds both sprinklers and the length.
  sekce.PridejPotrubi(QStringLiteral("b"), 7.5);
  ASSERT_EQ(sekce.Polozky.size(), 1u);
  EXPECT_EQ(sekce.Polozky[0].PrutokCelkem, 0);
  EXPECT_EQ(sekce.Polozky[0].PocetPostrikovacuCelkem, 2);
  EXPECT_EQ(sekce.Polozky[0].PocetPostrikovacuBezPrutoku, 2);
  EXPECT_EQ(sekce.Polozky[0].DelkaPotrubi, 7.5);
  EXPECT_EQ(sekce.DejMaxPrutok(), 0);
  // A flow below 1 must come back whole, not rounded to an integer.
  sekce.PridejPostrikovac(QStringLiteral("C"), 0.4);
  EXPECT_EQ(sekce.DejMaxPrutok(), 0.4);
}
