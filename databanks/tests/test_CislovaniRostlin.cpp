/*
 * Checks how plant numbering settings are read, written, reset and laid over one another. Old
 * streams are built byte by byte by the helpers, because the current writer produces only the
 * newest layout, and their version is attached to the stream separately before reading. Other
 * tests write with Put and read back with Get, comparing the bytes or cutting the stream short.
 * The rest work in memory: an element's settings are laid over a style, two elements are combined,
 * and a reset is checked for what it must leave alone. A stream has to be rewound after writing.
 */
#include "databanks/CislovaniRostlin.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

void PisBajty(TStream& s, std::initializer_list<int> aBajty) {
  for (int b : aBajty) s.WriteValue<Byte>(static_cast<Byte>(b));
}

// Writes a length byte and then a field of constant width padded with zeros: "S*" with capacity 15
// becomes the byte 2, the two characters and thirteen zeros, 16 bytes together. The text must fit
// the capacity, because the length byte is taken before the text is cut.
void PisShortString(TStream& s, const QByteArray& aText, int aKapacita) {
  s.WriteValue<Byte>(static_cast<Byte>(aText.size()));
  QByteArray pole = aText.leftJustified(aKapacita, '\0', true);
  s.WriteBuffer(pole.constData(), aKapacita);
}

// A numbering stream as an old program version wrote it (old patterns and shared
// font, no styles of their own), up to the abbreviation switches.
TMemoryStream StaryProud(int32_t v, Byte aDruh) {
  // The number v joins version and sub-version, so 465 and 0 give 4650. Below 4651 texts are fixed
  // fields, from there on they are 8-bit strings of their own length. The caller gets the stream
  // positioned at its end and must rewind it.
  TMemoryStream s;
  PisBajty(s, {1, 0});  // visible first, not by groups
  ZapisInteger(s, 7);
  if (v < 4651) {
    PisShortString(s, "S*", 15);
    PisShortString(s, "N*", 15);
  } else {
    ZapisAnsiString(s, "S*");
    ZapisAnsiString(s, "N*");
  }
  PisBajty(s, {1, aDruh});   // own numbering, kind
  PisBajty(s, {12, 9, 4, 2});  // palette: text existing, new; line existing, new
  s.WriteValue<Double>(0.8);
  if (v < 4651) {
    PisShortString(s, "Tahoma", 30);
  } else {
    ZapisAnsiString(s, "Tahoma");
  }
  PisBajty(s, {1, 1, 5, 4, 3, 1, 0});  // quantities, abbreviations, lengths 5 4, add 3, apostrophes, whole
  PisBajty(s, {1, 0});                 // national names (or two skipped bytes)
  return s;
}

}  // namespace

TEST(NullableBoolean, ValuesAndConversions) {
  struct {
    Byte Hodnota;
    bool Nastaveno, Pravda;
  } const pripady[] = {{0, true, false}, {1, true, true}, {2, false, false}, {254, false, false}, {255, false, false}};
  // Only 0 and 1 count as set. Any other byte tried here reads as unset and converts to false, yet
  // the raw value is kept, so 254 does not turn into 255.
  for (const auto& p : pripady) {
    TMemoryStream s;
    s.WriteValue<Byte>(p.Hodnota);
    s.SetPosition(0);
    tNullableBoolean n;
    n.Get(s);
    EXPECT_EQ(n.IsSet(), p.Nastaveno) << int(p.Hodnota);
    EXPECT_EQ(static_cast<Boolean>(n), p.Pravda) << int(p.Hodnota);
    EXPECT_EQ(n.Hodnota(), p.Hodnota);
  }
  tNullableBoolean n;
  EXPECT_TRUE(n.IsNull());
  n.SetBoolean(false);
  EXPECT_TRUE(n.IsFalse());
  EXPECT_EQ(tNullableBoolean::ZHodnoty(1).Hodnota(), 1);
  // A negative number becomes the unset value 255; plain narrowing of -3 would have given 253.
  EXPECT_EQ(tNullableBoolean::ZHodnoty(-3).Hodnota(), 255);
}

TEST(CislovaniRostlinStyl, ElementSettingsLaidOverStyle) {
  tCislovaniRostlinUpresneni0 zaklad;
  // This fills in the defaults that the checks below rely on: the pattern *'s, size 0.5, Arial and
  // no bold.
  zaklad.Vynuluj(true, false);
  ASSERT_EQ(zaklad.Oznaceni, "*'s");

  // Switched on but setting nothing: the style stays, sizes not above 0 included.
  for (Double velikost : {0.0, -1.0}) {
    tCislovaniRostlinUPrvku prvek;
    prvek.Zapnuto = true;
    prvek.VelikostPisma = velikost;
    tCislovaniRostlinUpresneni0 styl = zaklad;
    styl.UpravPodleCislovaniUPrvku(&prvek);
    EXPECT_EQ(styl.Oznaceni, zaklad.Oznaceni);
    EXPECT_EQ(styl.VelikostPisma, 0.5);
    EXPECT_EQ(styl.Pismo, "Arial");
    EXPECT_FALSE(styl.Tucne);
  }

  tCislovaniRostlinUPrvku prvek;
  prvek.Oznaceni = "(*)";
  prvek.BarvaPismaBgra = 0xFF0000FF;
  prvek.Tucne.SetBoolean(true);
  // False is a setting of its own here, different from unset. It has to switch off the italics
  // that the style turns on below.
  prvek.Kurziva.SetBoolean(false);
  prvek.VelikostPisma = 1.25;
  prvek.Pismo = "Liberation Sans";
  tCislovaniRostlinUpresneni0 styl = zaklad;
  styl.Kurziva = true;
  styl.UpravPodleCislovaniUPrvku(&prvek);  // switched off: ignored
  EXPECT_EQ(styl.Oznaceni, "*'s");
  prvek.Zapnuto = true;
  styl.UpravPodleCislovaniUPrvku(&prvek);
  EXPECT_EQ(styl.Oznaceni, "(*)");
  EXPECT_EQ(styl.BarvaPismaBgra, 0xFF0000FFu);
  // The element sets no line colour, so the style keeps its own opaque black.
  EXPECT_EQ(styl.BarvaCaryBgra, 0xFF000000u);
  EXPECT_TRUE(styl.Tucne);
  EXPECT_FALSE(styl.Kurziva);
  // Underline was left unset in the element and therefore stays as the style had it, while the
  // explicit false above did change the italics.
  EXPECT_FALSE(styl.Podtrzene);
  EXPECT_EQ(styl.VelikostPisma, 1.25);
  EXPECT_EQ(styl.Pismo, "Liberation Sans");
  // The element's own switch decides only whether it is applied; it is not copied into the style.
  EXPECT_FALSE(styl.Zapnuto);
  // A null element is allowed and changes nothing.
  styl.UpravPodleCislovaniUPrvku(nullptr);
  EXPECT_EQ(styl.Oznaceni, "(*)");
}

TEST(CislovaniRostlinStyl, CombineTakesOnlyDifferingFields) {
  tCislovaniRostlinUPrvku prvni, dalsi;
  prvni.Oznaceni = "*";
  prvni.Tucne.SetBoolean(true);
  dalsi = prvni;
  tCislovaniRostlinUPrvku kopie = prvni;
  // The two sources are equal here, so the target must come out unchanged.
  kopie.Kombinuj(prvni, dalsi);
  EXPECT_EQ(kopie.Oznaceni, "*");
  EXPECT_TRUE(kopie.Tucne.IsTrue());

  dalsi.Tucne.Clear();
  dalsi.VelikostPisma = 2;
  // Now bold and size differ between the sources, and the target takes both from the second one.
  // Being unset is a difference too, so bold goes from true to null. The pattern is equal in both
  // and stays.
  kopie.Kombinuj(prvni, dalsi);
  EXPECT_TRUE(kopie.Tucne.IsNull());
  EXPECT_EQ(kopie.VelikostPisma, 2);
  EXPECT_EQ(kopie.Oznaceni, "*");
}

TEST(CislovaniRostlinTest, RoundTripIsByteIdentical) {
  tCislovaniRostlin c;
  c.NejprveViditelne = true;
  c.CislovatOd = 100;
  c.PovolitZobrazeni = true;
  c.DruhCislovani = dcKodACislo;
  c.ZkratkyNezkracovat = true;
  c.PotlacitDruhoveNazvy = true;
  c.CislovaniNove.Oznaceni = "N-*";
  c.CislovaniNove.Skrtnute = true;
  c.CislovaniNove.Pismo = "Žluťoučký";
  // The categories are added out of numeric order, and only 3 is switched off. Each size is a
  // tenth of its category, so 81 must come back with 8.1, which shows that a style is still tied
  // to its own key.
  for (SmallInt kat : {SmallInt(81), SmallInt(3), SmallInt(34)}) {
    auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
    styl->Zapnuto = kat != 3;
    styl->VelikostPisma = kat / 10.0;
    c.CislovaniUpresneni.ZapisPolozku(kat, std::move(styl));
  }
  TMemoryStream s1;
  c.Put(s1);

  tCislovaniRostlin d;
  s1.SetPosition(0);
  d.Get(s1);
  // Get must use up exactly what Put wrote; a leftover byte would shift whatever is stored after
  // the numbering in a longer stream.
  EXPECT_EQ(s1.Zbyva(), 0);
  EXPECT_TRUE(d.NejprveViditelne);
  EXPECT_EQ(d.CislovatOd, 100);
  EXPECT_EQ(d.DruhCislovani, dcKodACislo);
  EXPECT_TRUE(d.JeCislovaniAktivni());
  EXPECT_EQ(d.CislovaniStavajici.Oznaceni, "*'s");
  EXPECT_EQ(d.CislovaniNove.Pismo, "Žluťoučký");
  ASSERT_EQ(d.CislovaniUpresneni.Pocet(), 3);
  ASSERT_NE(d.CislovaniUpresneni.DejCislovaniProKategorii(81), nullptr);
  EXPECT_DOUBLE_EQ(d.CislovaniUpresneni.DejCislovaniProKategorii(81)->VelikostPisma, 8.1);
  EXPECT_FALSE(d.CislovaniUpresneni.DejCislovaniProKategorii(3)->Zapnuto);
  EXPECT_EQ(d.CislovaniUpresneni.DejCislovaniProKategorii(5), nullptr);

  TMemoryStream s2;
  d.Put(s2);
  // Comparing the bytes of a second write also covers fields that have no check of their own
  // above.
  EXPECT_EQ(s1.Data(), s2.Data());
}

TEST(CislovaniRostlinTest, OldStreamsBuildBothStylesFromSharedFields) {
  struct {
    uint16_t Verze;
    uint8_t Podverze;
    Byte Druh;
    Boolean Zobrazit;
    Byte Delka1, PridatZnaku;
    Boolean NarodniNazvy;
  } const pripady[] = {
      {353, 2, 2, true, 2, 2, false},   // before the abbreviation defaults were stored
      {465, 0, 0, false, 5, 3, false},  // kind 0 becomes 1 with the display off
      {469, 3, 3, true, 5, 3, true},
  };
  for (const auto& p : pripady) {
    // The rows give 3532, 4650 and 4693. The first two use fixed text fields, and 4650 is the last
    // version that does; the third uses strings.
    const int32_t v = p.Verze * 10 + p.Podverze;
    TMemoryStream s = StaryProud(v, p.Druh);
    s.SetPosition(0);
    // The bytes carry no version of their own, so the reader learns the layout only from what is
    // attached here.
    NastavVerziSouboru(s, p.Verze, p.Podverze);
    tCislovaniRostlin c;
    c.Get(s);
    SCOPED_TRACE(v);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_TRUE(c.NejprveViditelne);
    EXPECT_FALSE(c.PoSkupinach);
    EXPECT_EQ(c.CislovatOd, 7);
    EXPECT_EQ(c.DruhCislovani, p.Druh == 0 ? dcCisla : p.Druh);
    EXPECT_EQ(c.PovolitZobrazeni, p.Zobrazit);
    // The stream holds 5 and 3 in each row. Version 3532 must still give 2 and 2, so for it the
    // stored numbers do not count.
    EXPECT_EQ(c.ZkratkyDelka1, p.Delka1);
    EXPECT_EQ(c.ZkratkyPridatZnaku, p.PridatZnaku);
    EXPECT_EQ(c.ZkratkyDelkaDalsi, 1);
    // The byte written for national names is 1 in each row, but only 4693 takes it as the setting.
    // The older two must skip it and stay at false.
    EXPECT_EQ(c.ZkratkyNarodniNazvy, p.NarodniNazvy);
    EXPECT_EQ(c.CislovaniStavajici.Oznaceni, "S*");
    EXPECT_EQ(c.CislovaniNove.Oznaceni, "N*");
    // The four palette bytes 12, 9, 4, 2 go in pairs: text colour of the existing and the new
    // style, then line colour of the existing and the new. Size and font occur once and go to both
    // styles.
    EXPECT_EQ(c.CislovaniStavajici.BarvaPismaBgra, StandardniPaletaBgra[12]);
    EXPECT_EQ(c.CislovaniNove.BarvaPismaBgra, StandardniPaletaBgra[9]);
    EXPECT_EQ(c.CislovaniStavajici.BarvaCaryBgra, StandardniPaletaBgra[4]);
    EXPECT_EQ(c.CislovaniNove.BarvaCaryBgra, StandardniPaletaBgra[2]);
    EXPECT_EQ(c.CislovaniNove.VelikostPisma, 0.8);
    EXPECT_EQ(c.CislovaniStavajici.Pismo, "Tahoma");
    EXPECT_EQ(c.CislovaniUpresneni.Pocet(), 0);
  }
}

TEST(CislovaniRostlinTest, StyleColoursWerePaletteIndexesBefore5084And5086) {
  struct {
    uint16_t Verze;
    uint8_t Podverze;
    // Version 5083 stores both colours as one-byte indexes, 5085 only the line colour, and 5086
    // neither. A wrong width would shift the fields behind it, which the check for leftover bytes
    // would notice.
    bool TextIndexem, CaraIndexem;
  } const pripady[] = {{508, 3, true, true}, {508, 5, false, true}, {508, 6, false, false}};
  for (const auto& p : pripady) {
    TMemoryStream s;
    NastavVerziSouboru(s, p.Verze, p.Podverze);
    PisBajty(s, {1});
    ZapisString(s, "*");
    if (p.TextIndexem) PisBajty(s, {255}); else s.WriteValue<uint32_t>(0xFF112233);
    PisBajty(s, {0, 1, 0, 0});
    if (p.CaraIndexem) PisBajty(s, {9}); else s.WriteValue<uint32_t>(0xFF445566);
    s.WriteValue<Double>(0.3);
    ZapisString(s, "Arial");
    s.SetPosition(0);
    tCislovaniRostlinUpresneni0 styl;
    styl.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    // Index 255 stands for no colour and must give 0, not an entry of the palette.
    EXPECT_EQ(styl.BarvaPismaBgra, p.TextIndexem ? 0u : 0xFF112233u);
    EXPECT_EQ(styl.BarvaCaryBgra, p.CaraIndexem ? StandardniPaletaBgra[9] : 0xFF445566u);
    EXPECT_TRUE(styl.Kurziva);
    EXPECT_EQ(styl.Pismo, "Arial");
  }
}

TEST(CislovaniRostlinTest, DamagedRefinementsKeepWhatWasRead) {
  tCislovaniRostlinUpresneni u;
  for (SmallInt kat : {SmallInt(1), SmallInt(2)}) {
    u.ZapisPolozku(kat, std::make_unique<tCislovaniRostlinUpresneni0>());
  }
  TMemoryStream s;
  u.Put(s);
  const auto plne = s.Data();

  // Cut inside the second entry: the first stays, the error passes on.
  TMemoryStream zkraceny(std::vector<uint8_t>(plne.begin(), plne.end() - 5));
  tCislovaniRostlinUpresneni v;
  // This entry for category 9 must disappear: a load starts from an empty set, so after the
  // failure only category 1 from the stream is left.
  v.ZapisPolozku(9, std::make_unique<tCislovaniRostlinUpresneni0>());
  EXPECT_THROW(v.Get(zkraceny), EReadError);
  EXPECT_EQ(v.Pocet(), 1);
  EXPECT_NE(v.DejCislovaniProKategorii(1), nullptr);

  // A count far beyond the stream is refused before anything is read.
  TMemoryStream obri;
  ZapisInteger(obri, 0x7FFFFFFF);
  obri.SetPosition(0);
  EXPECT_THROW(v.Get(obri), EReadError);
  // The entry from the previous load is gone as well, so the set is emptied even when the count is
  // refused.
  EXPECT_EQ(v.Pocet(), 0);

  // A count of 0 or less reads nothing more.
  TMemoryStream zaporny;
  ZapisInteger(zaporny, -4);
  PisBajty(zaporny, {1, 2, 3});
  zaporny.SetPosition(0);
  v.Get(zaporny);
  // Only the count was consumed. The three bytes behind it belong to whatever follows in the
  // stream.
  EXPECT_EQ(zaporny.Zbyva(), 3);
}

TEST(CislovaniRostlinNulovani, ResetKeepsOrderAndRefinements) {
  tCislovaniRostlin c;
  c.NejprveViditelne = true;
  c.PouzivatZkratky = true;
  c.PovolitZobrazeni = true;
  c.DruhCislovani = dcInventarniKody;
  c.CislovaniNove.Oznaceni = "x";
  c.ZkratkyNarodniDoplnitOKultivary = false;
  c.CislovaniUpresneni.ZapisPolozku(5, std::make_unique<tCislovaniRostlinUpresneni0>());
  // The reset returns the display, the kind of numbering, the patterns and the national name
  // option to their defaults. The order of visible plants, the use of abbreviations and the styles
  // by category must survive it.
  c.NulujCislovani();
  EXPECT_TRUE(c.NejprveViditelne);
  EXPECT_TRUE(c.PouzivatZkratky);
  EXPECT_FALSE(c.JeCislovaniAktivni());
  EXPECT_EQ(c.DruhCislovani, dcCisla);
  EXPECT_EQ(c.CislovaniNove.Oznaceni, "*");
  EXPECT_TRUE(c.ZkratkyNarodniDoplnitOKultivary);
  EXPECT_EQ(c.CislovaniUpresneni.Pocet(), 1);
}
