/*
 * Checks what one plant record derives from its stored bytes: the code, names cut to their fields,
 * category and sorting key, main flower colour, habitat classes, packed uses and the XML export.
 * The tests start from an empty record and set only the fields that matter, so the remaining ones
 * also show how unset values behave. The item type decides which part of the record is read, since
 * woody plants and perennials keep their characteristics apart. Category names depend on the
 * report language in the global configuration, which a guard object changes for the length of one
 * test.
 */
#include "databanks/Drevina.h"

#include "core/Barvy.h"
#include "core/Konfigurace.h"

#include <QXmlStreamWriter>
#include <gtest/gtest.h>

namespace {

tDrevina Drevina(Byte aTyp, Byte aListy, Byte aVzrust) {
  tDrevina d = PrazdnaDrevina();
  d.TypPolozky = aTyp;
  d.Cha.Typ = aListy;
  d.Cha.Vzrust = aVzrust;
  return d;
}

// The record writes only its child elements, so the enclosing element is opened and closed here.
// The result has no XML declaration or indentation, which lets the tests compare whole strings.
QString Xml(const tDrevina& aDrevina) {
  QString text;
  QXmlStreamWriter xml(&text);
  xml.writeStartElement(QStringLiteral("Rostlina"));
  aDrevina.SaveToXml(xml);
  xml.writeEndElement();
  return text;
}

struct tJazykSestavy {
  // The initialiser saves the old language before the body overwrites it, and the destructor puts
  // it back even when a failed assertion leaves the test early. Later tests depend on that, as the
  // configuration is shared.
  explicit tJazykSestavy(int16_t aJazyk) : fPuvodni(Konfigurace().JazykSestavy) { Konfigurace().JazykSestavy = aJazyk; }
  ~tJazykSestavy() { Konfigurace().JazykSestavy = fPuvodni; }
  int16_t fPuvodni;
};

}  // namespace

TEST(Drevina, CodeUsesTheLow15BitsOfAuthorAndNumber) {
  tDrevina d = PrazdnaDrevina();
  d.Cislo = 0x8005;
  d.Zadal = 3;
  // The author comes first, then the number, each as four hexadecimal digits. 0x8005 loses its top
  // bit and becomes 0005.
  EXPECT_EQ(d.DejKod(), "00030005");
  EXPECT_EQ(DejKodRostliny(0xFFFF, 0x2ABC), "7FFF2ABC");
}

TEST(Drevina, NamesAreCutToTheirFieldAndKeepCzechLetters) {
  tDrevina d = PrazdnaDrevina();
  d.NastavNazevCesky(QStringLiteral("Jírovec maďal"));
  d.NastavNazevVedecky(QString(60, u'a') + QStringLiteral("Ω"));
  d.NastavAutora(QStringLiteral("Příliš žluťoučký kůň úpěl"));
  d.NastavPuvod(QStringLiteral("Evropa"));
  EXPECT_EQ(d.DejNazevCesky(), QStringLiteral("Jírovec maďal"));
  // The length counts one byte per letter in the 8-bit field, accented ones included; UTF-8 would
  // need more than 13.
  EXPECT_EQ(d.Ces_Win1250.Delka, 13);
  // The scientific name holds 50 characters, so ten of the letters and the omega behind them are
  // dropped.
  EXPECT_EQ(d.DejNazevVedecky(), QString(50, u'a'));
  // The first three words with their spaces take exactly the 20 characters of the field.
  EXPECT_EQ(d.DejAutora(), QStringLiteral("Příliš žluťoučký kůň"));
  EXPECT_EQ(d.DejPuvod(), QStringLiteral("Evropa"));

  // A damaged length byte never reads past the field.
  d.Puvod_Win1250.Delka = 255;
  EXPECT_EQ(d.DejPuvod().size(), 20);
}

TEST(Drevina, CategoryAndOrderingKeyFollowLeafTypeAndGrowthForm) {
  struct tPripad {
    Byte Typ, Listy, Vzrust;
    // The expected keys follow a pattern: growth forms 0, 1, 2 and other give 47, 55, 59 and 63,
    // and the leaf type adds 32 for each step up to 2. Leaf type 1 with growth 1 gives 32 + 55 =
    // 87; leaf type 3 counts as 2, so with growth 1 it gives 64 + 55 = 119. Perennials come after
    // these with 128.
    Integer Kategorie, Klic;
    const char* Nazev;
  };
  const tPripad pripady[] = {
      {0, 1, 0, 0, 79, "Listnaté stromy"},    {1, 1, 1, 1, 87, "Listnaté keře"},
      {0, 0, 0, 2, 47, "Jehličnaté stromy"},  {0, 0, 1, 3, 55, "Jehličnaté keře"},
      {0, 1, 2, 4, 91, "Popínavé rostliny"},  {0, 0, 2, 4, 59, "Popínavé rostliny"},
      {0, 2, 0, 5, 111, "Jiné rostliny"},     {0, 1, 7, 5, 95, "Jiné rostliny"},
      {0, 0, 9, 5, 63, "Jiné rostliny"},      {0, 3, 1, 5, 119, "Jiné rostliny"},
      {10, 0, 0, 6, 128, "Trvalky a trávy"},
  };
  for (const tPripad& p : pripady) {
    const tDrevina d = Drevina(p.Typ, p.Listy, p.Vzrust);
    SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(p.Typ).arg(p.Listy).arg(p.Vzrust).toStdString());
    EXPECT_EQ(d.DejKategorii(), p.Kategorie);
    EXPECT_EQ(d.DejKlicKategorie(), p.Klic);
    EXPECT_EQ(d.DejNazevKategorie(), QString::fromUtf8(p.Nazev));
  }
  // Categories run from 0 to 6; a number outside gives an empty name.
  EXPECT_EQ(NazevKategorieRostlin(7), QString());
  EXPECT_EQ(NazevKategorieRostlin(-1), QString());
}

TEST(Drevina, SlovakReportLanguageNamesTheCategoriesInSlovak) {
  tJazykSestavy sk(1);
  EXPECT_EQ(Drevina(1, 0, 1).DejNazevKategorie(), QStringLiteral("Ihličnaté kry"));
  EXPECT_EQ(NazevKategorieRostlin(5), QStringLiteral("Iné rastliny"));
  EXPECT_EQ(NazevKategorieRostlin(6), QStringLiteral("Trvalky a trávy"));
}

TEST(Drevina, MainFlowerColour) {
  tDrevina d = Drevina(0, 1, 1);
  EXPECT_EQ(d.DejHlavniBarvuKvetuBgra(), 0u);
  EXPECT_EQ(d.Cha.DejHlavniBarvuKveteniBgra(), 0u);
  EXPECT_EQ(d.Cha.KveteOdMesice(), 0);

  d.Cha.kKvety[3] = 255;  // "no colour" in April
  d.Cha.kKvety[4] = 14;
  d.Cha.kKvety[5] = 14;
  d.Cha.kKvety[6] = 30;
  EXPECT_EQ(d.DejHlavniBarvuKvetuBgra(), StandardniPaletaBgra[14]);
  // The array counts months from 0 and the result from 1, so index 4 is month 5. April's 255 must
  // not count as the start of flowering.
  EXPECT_EQ(d.Cha.KveteOdMesice(), 5);
  // This variant adds full opacity to the palette colour, but with no flowers it still returned 0
  // above.
  EXPECT_EQ(d.Cha.DejHlavniBarvuKveteniBgra(), StandardniPaletaBgra[14] | 0xFF000000u);

  // Equally frequent: the one that flowers first, even when the other completes its
  // count earlier; more frequent: that one, even when it starts later.
  tDrevina remiza = Drevina(0, 1, 1);
  for (int m : {1, 6}) remiza.Cha.kKvety[m] = 20;
  for (int m : {2, 3}) remiza.Cha.kKvety[m] = 21;
  // Colours 20 and 21 both occur twice. Colour 21 reaches two already at index 3, but 20 begins at
  // index 1 and wins.
  EXPECT_EQ(remiza.DejHlavniBarvuKvetuBgra(), StandardniPaletaBgra[20]);
  d.Cha.kKvety[7] = 30;
  d.Cha.kKvety[8] = 30;
  // Colour 30 now has three months against two of colour 14.
  EXPECT_EQ(d.DejHlavniBarvuKvetuBgra(), StandardniPaletaBgra[30]);

  tDrevina t = Drevina(tpTrvalka, 0, 0);
  const Byte barvy[5] = {0, 0, 57, 3, 0};
  std::memcpy(t.TrvCha.KvetyBarvy, barvy, 5);
  // A perennial has five colour slots instead of months. The empty ones at the front are skipped
  // and 57 is taken before the 3 behind it.
  EXPECT_EQ(t.DejHlavniBarvuKvetuBgra(), StandardniPaletaBgra[57]);
  t.TrvCha.KvetyMesice[6] = 1;
  t.TrvCha.KvetyMesice[7] = 1;
  EXPECT_EQ(t.TrvCha.KveteOdMesice(), 7);

  tDrevina jina = Drevina(5, 1, 1);
  jina.Cha.kKvety[4] = 14;
  // Type 5 is neither woody nor perennial, so the colour is 0 although a month is filled in.
  EXPECT_EQ(jina.DejHlavniBarvuKvetuBgra(), 0u);
}

TEST(Drevina, HabitatCodesAndEquality) {
  tStanovisteTrvalky s{}, t{};
  EXPECT_EQ(s.OkruhyZkratkami(), QString());
  s.Fr2 = 1;
  s.A = 1;
  s.W3 = 7;  // any non-zero byte counts as set
  EXPECT_EQ(s.OkruhyZkratkami(), QStringLiteral("Fr2, A, W3"));
  EXPECT_FALSE(s.IsEqual(t));
  t.NastavOkruh(3, true);
  t.NastavOkruh(10, true);
  t.NastavOkruh(16, true);
  // The indexes 3, 10 and 16 are the classes Fr2, A and W3. The 7 stored directly in W3 equals a
  // class switched on by index, because only zero and non-zero are compared.
  EXPECT_TRUE(s.IsEqual(t));
  t.Nepouzito[0] = 1;  // bytes after the classes do not count
  EXPECT_TRUE(s.IsEqual(t));
}

TEST(Drevina, UsesArePackedTwoBitsEach) {
  tPouziti p{};
  p.Nastav(0, 2);
  p.Nastav(5, 1);
  p.Nastav(21, 2);
  // Use 5 already holds 1, so its two bits must be cleared first; merely adding 2 would leave 3
  // there and make the byte 0x0C instead of 0x08. Four uses share a byte, which puts use 5 in byte
  // 1 and use 21 in byte 5, both at bits 2 and 3.
  p.Nastav(5, 2);
  EXPECT_EQ(p.p[0], 0x02);
  EXPECT_EQ(p.p[1], 0x08);
  EXPECT_EQ(p.p[5], 0x08);
  EXPECT_EQ(p.Dej(21), 2);
  EXPECT_EQ(p.Dej(4), 0);
}

TEST(Drevina, XmlOfWoodyPlantLeavesOutUnknownValues) {
  tDrevina d = Drevina(1, 1, 0);
  d.NastavNazevVedecky(QStringLiteral("Acer platanoides"));
  d.NastavNazevCesky(QStringLiteral("Javor mléč"));
  d.Cha.Vyska = 250;
  d.Cha.Sirka = 1234;
  d.Cha.Vek = -1;
  d.Nar.MinT = -2500;
  d.Nar.PhOd = 550;
  d.Vla.Jedovatost = 2;
  d.Pou.Nastav(0, 2);
  // Height and width are divided by 100, so 250 becomes 2.5, while the pH stays 550. The age of -1
  // and the temperature of -2500 are left out as unknown. Empty author and origin still get their
  // elements, and so does the section of uses.
  EXPECT_EQ(Xml(d),
            QStringLiteral("<Rostlina><TypPolozky>1</TypPolozky><NazevVedecky>Acer platanoides</NazevVedecky>"
                           "<NazevCesky>Javor mléč</NazevCesky><Autor></Autor><Puvod></Puvod>"
                           "<Charakteristika><Typ>1</Typ><Vyska>2.5</Vyska><Sirka>12.34</Sirka></Charakteristika>"
                           "<Naroky><PhOd>550</PhOd></Naroky>"
                           "<Vlastnosti><Jedovatost>2</Jedovatost></Vlastnosti><Pouziti/></Rostlina>"));
}

TEST(Drevina, XmlOfPerennial) {
  tDrevina t = Drevina(tpTrvalka, 0, 0);
  t.NastavNazevVedecky(QStringLiteral("Iris sibirica"));
  t.TrvCha.Typ = 0;  // "trvalka": no element
  t.TrvCha.VyskaDo = 80;
  t.TrvCha.KvetyBarvy[2] = 57;
  t.TrvCha.KvetyMesice[5] = 1;
  t.TrvCha.KvetyIntenzita = -3;
  t.TrvStan.WR1 = 1;
  // Colour elements are numbered from 0 like the array, but month elements from 1, so index 5
  // becomes KvetyMesice6. The negative intensity is left out, and none of the woody plant sections
  // appear.
  EXPECT_EQ(Xml(t),
            QStringLiteral("<Rostlina><TypPolozky>10</TypPolozky><NazevVedecky>Iris sibirica</NazevVedecky>"
                           "<NazevCesky></NazevCesky><Autor></Autor><Puvod></Puvod>"
                           "<TrvalkyCharakteristika><VyskaDo>80</VyskaDo><KvetyBarvy2>57</KvetyBarvy2>"
                           "<KvetyMesice6>Ano</KvetyMesice6></TrvalkyCharakteristika>"
                           "<TrvalkyStanoviste><OkruhWR1>Ano</OkruhWR1></TrvalkyStanoviste></Rostlina>"));
}
