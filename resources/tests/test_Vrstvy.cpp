/*
 * Checks layer records and lists of them: defaults, copying, writing and reading, older file
 * versions, damaged streams and layer names. PlnaVrstva supplies a record whose fields all differ
 * from the defaults, so a field lost on the way shows up in OcekavejStejne. For versions that can
 * no longer be written, Bajty puts the record together by hand. The version is set on the stream
 * before reading, since the record itself does not carry it.
 */
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Vrstvy.h"

#include <gtest/gtest.h>

namespace {

// Little-endian bytes of a hand-made old record.
class Bajty {
public:
  // Each call appends and returns the object, so a chain spells out the record in file order.
  Bajty& B(uint8_t v) { fProud.WriteValue<uint8_t>(v); return *this; }
  Bajty& I(int32_t v) { fProud.WriteValue<int32_t>(v); return *this; }
  Bajty& U(uint32_t v) { fProud.WriteValue<uint32_t>(v); return *this; }
  Bajty& F(float v) { fProud.WriteValue<float>(v); return *this; }
  Bajty& S(const QString& v) { ZapisString(fProud, v); return *this; }
  Bajty& A(const QString& v) { ZapisAnsiString(fProud, v); return *this; }
  // Writes a length byte and then a field of fixed size. "Dum" with capacity 30 becomes the byte
  // 3, the three letters and 27 times 'x', 31 bytes in all. The filler is not zero, so a reader
  // that ignores the length gets a visibly wrong name. The text must not be longer than aKapacita.
  Bajty& Short(const QByteArray& v, int aKapacita) {
    B(static_cast<uint8_t>(v.size()));
    QByteArray pole = v.leftJustified(aKapacita, 'x');
    fProud.WriteBuffer(pole.constData(), aKapacita);
    return *this;
  }
  QByteArray Data() const { return fProud.DejByteArray(); }

private:
  TMemoryStream fProud;
};

// Compares field by field without stopping, so one run reports every difference. A new field must
// be added here and in PlnaVrstva, otherwise the tests that use them will not notice its loss.
void OcekavejStejne(const tVrstvaObj& a, const tVrstvaObj& b) {
  EXPECT_EQ(a.Nazev, b.Nazev);
  EXPECT_EQ(a.Vis, b.Vis);
  EXPECT_EQ(a.Zamcena, b.Zamcena);
  EXPECT_EQ(a.Uspana, b.Uspana);
  EXPECT_EQ(a.CaraBgra.BarvaBgra, b.CaraBgra.BarvaBgra);
  EXPECT_EQ(a.CaraBgra.TypCary, b.CaraBgra.TypCary);
  EXPECT_EQ(a.CaraBgra.TypCaryMeritko, b.CaraBgra.TypCaryMeritko);
  EXPECT_EQ(a.CaraBgra.Tloustka, b.CaraBgra.Tloustka);
  EXPECT_EQ(a.Poradi, b.Poradi);
  EXPECT_EQ(a.BarevneOdliseni, b.BarevneOdliseni);
}

tVrstvaObj PlnaVrstva() {
  tVrstvaObj v;
  // Accented letters show whether the text survives the round trip, and the negative order below
  // shows that the sign does.
  v.Nazev = QString::fromUtf8("Záhony a trávník");
  v.Vis = false;
  v.Zamcena = true;
  v.Uspana = true;
  v.CaraBgra = {0xFF336699u, 17, 2.5f, 6};
  v.Poradi = -3;
  v.BarevneOdliseni = 12;
  return v;
}

}  // namespace

TEST(Vrstvy, NovaVrstvaMaVychoziHodnoty) {
  const tVrstvaObj v;
  EXPECT_TRUE(v.Nazev.isEmpty());
  EXPECT_TRUE(v.Vis);
  EXPECT_FALSE(v.Zamcena);
  EXPECT_FALSE(v.Uspana);
  // The version table below leans on these values: where an old record lacks line type, scale,
  // order or highlight, it expects 2, 1.0, 0 and 255.
  EXPECT_EQ(v.CaraBgra.BarvaBgra, 2u);
  EXPECT_EQ(v.CaraBgra.TypCary, 2);
  EXPECT_EQ(v.CaraBgra.TypCaryMeritko, 1.0f);
  EXPECT_EQ(v.CaraBgra.Tloustka, 253);
  EXPECT_EQ(v.Poradi, 0);
  EXPECT_EQ(v.BarevneOdliseni, 255);
}

TEST(Vrstvy, AssignKopirujeVseANullNemeni) {
  const tVrstvaObj zdroj = PlnaVrstva();
  tVrstvaObj cil;
  cil.Assign(&zdroj);
  OcekavejStejne(cil, zdroj);
  // Null must leave the values copied just before, not reset them.
  cil.Assign(nullptr);
  OcekavejStejne(cil, zdroj);
}

TEST(Vrstvy, SeznamZapsanyAPrectenyDrziVsechnaPole) {
  tVrstvySeznam seznam;
  seznam.Add(std::make_unique<tVrstvaObj>(PlnaVrstva()));
  seznam.Add(std::make_unique<tVrstvaObj>());
  TMemoryStream proud;
  seznam.Put(proud);

  tVrstvySeznam precteny;
  precteny.Add(std::make_unique<tVrstvaObj>());  // reading replaces what was there
  proud.SetPosition(0);
  precteny.Get(proud);
  // Ending exactly at the end shows that Get consumes as many bytes as Put wrote; a mismatch would
  // shift whatever follows in a larger file.
  EXPECT_EQ(proud.Position(), proud.Size());
  ASSERT_EQ(precteny.Count(), 2);
  OcekavejStejne(*precteny[0], *seznam[0]);
  OcekavejStejne(*precteny[1], *seznam[1]);
}

// Older files lack the newer fields; what they lack keeps its creation default, and
// each reader must stop exactly at the end of the record.
TEST(Vrstvy, StarsiVerzeSouboru) {
  // The version is split as the stream wants it: 6224 is verze 622 with podverze 4.
  struct Pripad {
    const char* popis;
    uint16_t verze;
    uint8_t podverze;
    QByteArray data;
    tVrstvaObj ocekavana;
  };
  // Builds the expected layer from all its fields, so each row also states the defaults it counts
  // on.
  auto vrstva = [](const char* nazev, bool vis, bool zamcena, bool uspana, tCaraBgra cara, int32_t poradi,
                   uint8_t odliseni) {
    tVrstvaObj v;
    v.Nazev = QString::fromUtf8(nazev);
    v.Vis = vis;
    v.Zamcena = zamcena;
    v.Uspana = uspana;
    v.CaraBgra = cara;
    v.Poradi = poradi;
    v.BarevneOdliseni = odliseni;
    return v;
  };
  // In the file the thickness comes before the colour, while tCaraBgra lists colour, type, scale,
  // thickness. In the first row B(4) is therefore the last number in the braces. Older colours are
  // single bytes: 254 becomes 1, 253 becomes 2, and 4 is looked up in the standard palette. In the
  // last row 254 appears twice: as thickness it stays 254, as colour it turns into 1.
  const Pripad pripady[] = {
      {"6224 all seven fields", 622, 4,
       Bajty().S("Nova").B(1).B(1).B(1).B(4).U(0xFF010203u).I(40).F(0.5f).I(9).B(7).Data(),
       vrstva("Nova", true, true, true, {0xFF010203u, 40, 0.5f, 4}, 9, 7)},
      {"6100 has no sleeping flag", 610, 0,
       Bajty().S("Cesty").B(1).B(0).B(5).U(0xFF112233u).I(3).F(2.0f).I(7).B(12).Data(),
       vrstva("Cesty", true, false, false, {0xFF112233u, 3, 2.0f, 5}, 7, 12)},
      {"6000 has no line type yet", 600, 0, Bajty().S("Cesty").B(0).B(1).B(5).U(0xFF112233u).I(7).B(12).Data(),
       vrstva("Cesty", false, true, false, {0xFF112233u, 2, 1.0f, 5}, 7, 12)},
      {"5050 has no order and highlight, the colour is a palette index", 505, 0,
       Bajty().S("Voda").B(1).B(0).B(2).B(254).Data(), vrstva("Voda", true, false, false, {1, 2, 1.0f, 2}, 0, 255)},
      {"4000 stores 8-bit text", 400, 0, Bajty().A(QString::fromUtf8("Zeleň")).B(0).B(0).B(0).B(4).Data(),
       vrstva("Zeleň", false, false, false, {StandardniPaletaBgra[4], 2, 1.0f, 0}, 0, 255)},
      {"250 has a 31-byte name and four code bytes", 250, 0,
       Bajty().Short(PrevedNa1250(QString::fromUtf8("Plot")), 30).B(0).B(1).B(3).B(253).Data(),
       vrstva("Plot", false, true, false, {2, 2, 1.0f, 3}, 0, 255)},
      {"250 colour code by layer", 250, 0, Bajty().Short("Dum", 30).B(1).B(0).B(254).B(254).Data(),
       vrstva("Dum", true, false, false, {1, 2, 1.0f, 254}, 0, 255)},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    TMemoryStream proud(p.data);
    tVrstvaObj precteno;
    // Must come before Get, which has no other way to learn which fields the bytes contain.
    NastavVerziSouboru(proud, p.verze, p.podverze);
    precteno.Get(proud);
    OcekavejStejne(precteno, p.ocekavana);
    EXPECT_EQ(proud.Position(), proud.Size());
  }
}

TEST(Vrstvy, ZkracenyNeboPoskozenyProudSelzeCiste) {
  tVrstvySeznam seznam;
  seznam.Add(std::make_unique<tVrstvaObj>(PlnaVrstva()));
  seznam.Add(std::make_unique<tVrstvaObj>(PlnaVrstva()));
  TMemoryStream proud;
  seznam.Put(proud);
  const QByteArray cele = proud.DejByteArray();
  // Tries each proper prefix, from the empty stream to one byte short, so the cut falls inside
  // every field of both layers and inside the count.
  for (qsizetype delka = 0; delka < cele.size(); ++delka) {
    TMemoryStream zkraceny(cele.left(delka));
    tVrstvySeznam precteny;
    EXPECT_THROW(precteny.Get(zkraceny), EReadError) << "length " << delka;
  }

  // A count far beyond what the stream holds is refused before anything is read.
  TMemoryStream prehnany(Bajty().I(50'000'000).S("A").B(1).B(0).Data());
  tVrstvySeznam precteny;
  EXPECT_THROW(precteny.Get(prehnany), EReadError);
  EXPECT_EQ(precteny.Count(), 0);

  // Zero and a negative count both mean an empty list. A layer is added first each time to show
  // that reading still clears the old content.
  for (int32_t pocet : {0, -5}) {
    TMemoryStream prazdny(Bajty().I(pocet).Data());
    precteny.Add(std::make_unique<tVrstvaObj>());
    precteny.Get(prazdny);
    EXPECT_EQ(precteny.Count(), 0);
  }
}

TEST(Vrstvy, NazvyVrstev) {
  tVrstvySeznam seznam;
  // The last two names differ only in case, which the search ignores.
  for (const char* nazev : {"Základní vrstva", "Stromy", "stromy"}) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QString::fromUtf8(nazev);
    seznam.Add(std::move(v));
  }
  EXPECT_EQ(seznam.NazevVrstvy(1), "Stromy");
  // An index just outside either end gives an empty name instead of failing.
  EXPECT_EQ(seznam.NazevVrstvy(-1), "");
  EXPECT_EQ(seznam.NazevVrstvy(seznam.Count()), "");
  EXPECT_EQ(seznam.NajdiPodleNazvu(QString::fromUtf8("ZÁKLADNÍ VRSTVA")), 0);
  EXPECT_EQ(seznam.NajdiPodleNazvu("STROMY"), 1);  // the first of two equal names
  // Case is ignored but accents are not, so the unaccented spelling finds nothing.
  EXPECT_EQ(seznam.NajdiPodleNazvu(QString::fromUtf8("Zakladni vrstva")), -1);
  EXPECT_EQ(seznam.NajdiPodleNazvu(""), -1);
}

TEST(Vrstvy, JedinecneNazvy) {
  const QString kopie = QStringLiteral(" - kopie");
  tVrstvySeznam seznam;
  auto pridej = [&](const QString& nazev) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = nazev;
    seznam.Add(std::move(v));
  };

  // Copying the same layer again and again.
  pridej("A");
  // "A" is taken, so the suffix is added; once that name is taken too, numbering goes on from 2.
  const char* const kopieA[] = {"A - kopie", "A - kopie 2", "A - kopie 3"};
  for (const char* ocekavany : kopieA) {
    const QString nazev = seznam.VytvorJedinecnyNazev("A", kopie);
    EXPECT_EQ(nazev, ocekavany);
    pridej(nazev);
  }
  // A copy of a copy does not get the suffix twice.
  EXPECT_EQ(seznam.VytvorJedinecnyNazev("A - kopie", kopie), "A - kopie 4");
  // The suffix test is exact: another case counts as not holding it.
  EXPECT_EQ(seznam.VytvorJedinecnyNazev("a - KOPIE 2", kopie), "a - KOPIE 2 - kopie");
  // A free name comes back unchanged; the suffix is used only on a clash.
  EXPECT_EQ(seznam.VytvorJedinecnyNazev("B", kopie), "B");

  // Without a suffix the trailing number is replaced by the lowest free one from 2.
  pridej("Vrstva 5");
  // "Vrstva 5" is taken, so its number is dropped and the count starts at 2, not at 6.
  EXPECT_EQ(seznam.VytvorJedinecnyNazev("Vrstva 5", ""), "Vrstva 2");
  pridej("Vrstva 2");
  pridej("vrstva 3");
  // 2 is now taken and so is 3, since "vrstva 3" differs only in case; 4 is the first free number.
  EXPECT_EQ(seznam.VytvorJedinecnyNazev("Vrstva 5", ""), "Vrstva 4");
  EXPECT_EQ(seznam.VytvorJedinecnyNazev("Vrstva 7", ""), "Vrstva 7");
}
