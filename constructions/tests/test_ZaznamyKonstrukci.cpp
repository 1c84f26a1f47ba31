// What every construction owes the project file: a record that reads back as written,
// a cut record that fails as a read error, and the older forms read as they were.
#include "constructions/Hriste.h"
#include "constructions/JinaStavba.h"
#include "constructions/Konstrukce.h"
#include "constructions/Mobiliar.h"
#include "constructions/ObloukProRostliny.h"
#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/Stavby.h"
#include "constructions/TrelazHranice.h"
#include "constructions/ZahradniDoplnky.h"
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/StareZaznamyTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"

#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// One row of the round-trip table. The code goes to the factory and must come back from WhoAmI;
// the change is applied after the default record has been taken, so the two records can be
// compared.
struct tPripad {
  Word Kod;
  // Moves the element away from its defaults, so that each field counts.
  std::function<void(tObjektTV&)> Zmen;
};

// The cast is to a reference, so a row whose code and type disagree throws std::bad_cast instead
// of writing into an object of another class.
template <class T>
T& Jako(tObjektTV& p) {
  return dynamic_cast<T&>(p);
}

// Puts one wall object with a non-empty list of bar positions into a building, so that the
// building's record also has to carry its nested objects. The list takes over the ownership.
void PridejOkno(tObjektyNaZdi& s) {
  auto o = std::make_unique<tObjektNaZdi>();
  o->Bod = 1, o->PrickyPoziceSvisle = {40};
  s.Pridej(std::move(o), 0);
}

// A row must change at least one stored field, or the comparison with the default record fails.
// Fields that a row leaves alone are still written and read, but with their default values, where
// a reader that skipped them could go unnoticed; a newly stored field therefore belongs in its row
// too.
const tPripad Pripady[] = {
    {kpLavicka, [](tObjektTV& p) { auto& l = Jako<tLavicka>(p); l.Delka = 3.5, l.Operatko = false, l.OperatkoVrsek = 0.7, l.Srafovani->NastavPlneSrafovani(), l.MaterialNozicky->SetTextInt(3); }},
    {kpKos, [](tObjektTV& p) { auto& k = Jako<tKos>(p); k.Kulaty = false, k.Delka = 0.7, k.Material->SetBarva(12, 2, 5); }},
    {kpLampa, [](tObjektTV& p) { auto& l = Jako<tLampa>(p); l.Typ = 0, l.Spodek = false, l.Prumer = 0.4; }},
    {kpObloukProRostliny, [](tObjektTV& p) { auto& o = Jako<tObloukProRostliny>(p); o.PocetVnitrnichTrubek = 3, o.VyskaOblouku = -0.2, o.MaterialPricek->SetBarva(3, 0, 0); }},
    {kpKolotoc, [](tObjektTV& p) { auto& k = Jako<tKolotoc>(p); k.PocetStran = 9, k.barva = 30, k.vyska = 0.7; }},
    {kpHoupacka, [](tObjektTV& p) { Jako<tHoupacka>(p).Delka = 4.5; }},
    {kpProlezacka, [](tObjektTV& p) { auto& k = Jako<tProlezacka>(p); k.Sirka = 2, k.Vyska = 1.1, k.BarvaBgra = 0xFF102030u; }},
    {kpSusak, [](tObjektTV& p) { auto& s = Jako<tSusak>(p); s.PocetDratu = 4, s.BarvaDratuBgra = 0xFF405060u, s.VyskaVzper = 0.3; }},
    {kpSlunecnik, [](tObjektTV& p) { auto& s = Jako<tSlunecnik>(p); s.PocetStran = 12, s.KulatyPodstavec = true, s.SklonStrechy = 30; }},
    {kpPraporek, [](tObjektTV& p) { auto& f = Jako<tPraporek>(p); f.NadZemi = 0.5, f.SirkaPraporku = 0.9, f.MaterialPraporku->SetBarva(1, 0, 0); }},
    {kpPodezdenyPlot, [](tObjektTV& p) { auto& f = Jako<tPodezdenyPlot>(p); f.TypPole = 3, f.VyskaOblouku = 0.2, f.SloupkyAzKZemi = true, f.SrafovaniSloupek->NastavPlneSrafovani(); }},
    {kpTrelaz, [](tObjektTV& p) { auto& t = Jako<tTrelaz>(p); t.Vyska = 1.7, t.Material->SetBarva(2, 7, 15); }},
    {kpHranice, [](tObjektTV& p) { auto& h = Jako<tHranice>(p); h.Jmeno = QStringLiteral("Zahrádka č. 5"), h.BarvaMonitorBgra = 0x80FF0000u, h.Srafovani->NastavPlneSrafovani(); }},
    {kpPalisada, [](tObjektTV& p) { auto& a = Jako<tPalisada>(p); a.Vyska2 = 0.6, a.VyskyNadTerenem = false, a.Changed(chVlastnosti, 0, 0); }},
    {kpPlot, [](tObjektTV& p) { auto& f = Jako<tPlot>(p); f.MaterialPole = 1, f.BarvaSloupku = 9, f.PrevyseniSloupku = 0.1; }},
    {kpZidka, [](tObjektTV& p) { auto& z = Jako<tZidka>(p); z.VyskaNaKonci = 1.5, z.SklonL = 70, z.Srafovani->NastavPlneSrafovani(); }},
    {kpStavba, [](tObjektTV& p) { auto& b = Jako<tStavba>(p); b.TypStrechy = 1, b.MaterialPodlahy->SetTextInt(4), b.Srafovani->NastavPlneSrafovani(), PridejOkno(b.ObjektyNaZdi); }},
    {kpPergola, [](tObjektTV& p) { auto& g = Jako<tPergola>(p); g.Vyska = 2.2, g.BarvaKonstrukce = 30; }},
    {kpAltan, [](tObjektTV& p) { auto& a = Jako<tAltan>(p); a.VyskaSten = 0, a.PresahStrechy = 0.4, PridejOkno(a.ObjektyNaZdi); }},
    {kpJinaStavba, [](tObjektTV& p) { auto& j = Jako<tJinaStavba>(p); j.Typ = 3, j.PresahPodelny2 = 0.2, j.ZobrazitPresahVPudorysu = false, j.Srafovani->NastavPlneSrafovani(), PridejOkno(j.ObjektyNaZdi); }},
};

// The bytes written by Put serve as the measure of equality in these tests, so the elements need
// no comparison of their own.
std::vector<uint8_t> Zapis(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.Data();
}

// A stream of version aVerze: the base as that version wrote it, then aPole.
template <class F>
TMemoryStream StaryZaznam(int32_t aVerze, const tLomenice* aLomenice, F aPole) {
  // Builds the record in the order in which Get reads it: base, outline if there is one, then the
  // fields of the type itself.
  TMemoryStream s;
  ZapisZakladVeVerzi(s, aVerze);
  // The outline's own part has to be cut out of a longer record, as tLomenice::Put writes the base
  // in front of it. With a base of 40 bytes and 100 in all, bytes 40 to 99 are appended. This
  // holds as long as both calls write the same base, and the outline comes in the form Put writes
  // now, whatever aVerze says.
  if (aLomenice) {
    TMemoryStream zaklad, cely;
    // The qualified names switch off the virtual call; a plain Put would add the fields of the
    // derived type, which aPole is to write in their old form.
    aLomenice->tPrvekPudorysu::Put(zaklad);
    aLomenice->tLomenice::Put(cely);
    const std::vector<uint8_t> d = cely.Data();
    s.WriteBuffer(d.data() + zaklad.Data().size(), static_cast<int32_t>(d.size() - zaklad.Data().size()));
  }
  aPole(s);
  // Reading begins at the first byte of a new stream, and the version set on it is what Get goes
  // by when it chooses the old branches.
  TMemoryStream cteni(s.Data());
  cteni.NastavVerziSouboru(aVerze);
  return cteni;
}

// An empty plan hatching as version aVerze wrote it.
void ZapisPrazdneSrafovani(TMemoryStream& z, int32_t aVerze) {
  // Widths change with the version as well as the number of fields. At 4850 this makes 1 + 2 + 8 +
  // 1 + 1 + 1 = 14 bytes and the string, at 6082 it is 1 + 8 + 8 + 1 + 4 + 1 + 4 = 27 and the
  // string. One wrong width shifts everything read after it.
  z.WriteValue<uint8_t>(0);
  if (aVerze >= 6043)
    z.WriteValue<double>(0);
  else
    z.WriteValue<int16_t>(0);
  z.WriteValue<double>(1);
  if (aVerze >= 4806) {
    z.WriteValue<uint8_t>(0);
    if (aVerze >= 5093)
      z.WriteValue<uint32_t>(0);
    else
      z.WriteValue<uint8_t>(255);
  }
  if (aVerze >= 4814) z.WriteValue<uint8_t>(0), ZapisString(z, QString());
  if (aVerze >= 6011) z.WriteValue<float>(1);
}

// A built-in texture material, which has kept its form since 3631.
void ZapisTexturu(TMemoryStream& z, SmallInt aTextura) {
  // Relies on the present tMaterial::Put, so it fits the versions that share its form; the trellis
  // of 3369 below spells its material out value by value instead.
  tMaterial m;
  m.SetTextInt(aTextura);
  m.Put(z);
}

}  // namespace

// Takes each row through four stages: default record, changed record, reading into a fresh
// element, and reading from every shortened copy. The element's defaults come from the factory, as
// they do for the one that reads.
TEST(ZaznamyKonstrukci, RecordsReadBackAsWrittenAndCutOnesFailAsReadErrors) {
  for (const tPripad& pripad : Pripady) {
    SCOPED_TRACE(pripad.Kod);
    std::unique_ptr<tObjektTV> p = VytvorPrvekKonstrukci(static_cast<SmallInt>(pripad.Kod), nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->WhoAmI(nullptr, nullptr), pripad.Kod);
    const std::vector<uint8_t> vychozi = Zapis(*p);
    pripad.Zmen(*p);
    const std::vector<uint8_t> zaznam = Zapis(*p);
    // Without a difference here the round trip would prove nothing: a Get that read the bytes and
    // dropped them would still give the default record back.
    EXPECT_NE(zaznam, vychozi);

    TMemoryStream s(zaznam);
    std::unique_ptr<tObjektTV> k = VytvorPrvekKonstrukci(static_cast<SmallInt>(pripad.Kod), nullptr);
    k->Get(s);
    // The record must be used up exactly. Bytes left over would be taken for the start of whatever
    // follows in a longer stream.
    EXPECT_EQ(s.Zbyva(), 0);
    // Writing the read element again shows a field that was dropped or landed in the wrong place,
    // without listing the fields of twenty types here.
    EXPECT_EQ(Zapis(*k), zaznam);
    // The clone is made from the element that was read, so a field that Klonuj forgets shows as a
    // difference in its bytes.
    EXPECT_EQ(Zapis(*k->Klonuj()), zaznam);

    // Covers all lengths from 0 to one byte less than the whole; the full length is left out as it
    // has to succeed. A cut inside a number, a string or a nested object must end in the same
    // exception. Each attempt gets a new element, so a half-read one cannot influence the next.
    for (size_t delka = 0; delka < zaznam.size(); ++delka) {
      TMemoryStream kratky(std::vector<uint8_t>(zaznam.begin(), zaznam.begin() + static_cast<ptrdiff_t>(delka)));
      std::unique_ptr<tObjektTV> c = VytvorPrvekKonstrukci(static_cast<SmallInt>(pripad.Kod), nullptr);
      EXPECT_THROW(c->Get(kratky), EReadError) << delka;
    }
  }
}

TEST(ZaznamyKonstrukci, OlderBenchesAndBinsHoldAColourByteAndTheirHatchingComesAtDifferentVersions) {
  // The head that benches and bins share: three doubles and one flag byte, 25 bytes in all.
  const auto rozmery = [](TMemoryStream& s) {
    for (const double d : {0.4, 2.0, 0.48}) s.WriteValue<double>(d);
    s.WriteValue<uint8_t>(1);
  };
  // A plain colour as a whole material in the present form, for the records in which it has
  // replaced the single colour byte.
  const auto material = [](TMemoryStream& s, Byte barva) {
    tMaterial m;
    m.SetBarva(barva, 0, 0);
    m.Put(s);
  };
  // A bench of 3631: one colour byte for the seat, the legs in colour 8, no leg sizes.
  {
    // After the 25 bytes of the head there is just the colour byte 20. The legs' colour and sizes
    // checked below are therefore values the reader has to supply, not ones it found.
    TMemoryStream s = StaryZaznam(3631, nullptr, [&](TMemoryStream& z) { rozmery(z), z.WriteValue<uint8_t>(20); });
    tLavicka l(nullptr);
    l.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(l.MaterialSedatko->Typ, tmBarva);
    EXPECT_EQ(l.MaterialSedatko->Barva1Bgra, MaterialBarvy(20).Barva1Bgra);
    EXPECT_EQ(l.MaterialNozicky->Barva1Bgra, MaterialBarvy(8).Barva1Bgra);
    EXPECT_EQ(l.NozickyDelka, 0.03);
  }
  // A bin of 3632 too: its size, shape and one colour byte.
  {
    // The same layout as the bench's, one version later; 33 has to become a whole material of that
    // palette colour.
    TMemoryStream s = StaryZaznam(3632, nullptr, [&](TMemoryStream& z) { rozmery(z), z.WriteValue<uint8_t>(33); });
    tKos k(nullptr);
    k.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(k.Material->Barva1Bgra, MaterialBarvy(33).Barva1Bgra);
    EXPECT_NE(k.Srafovani->Typ, 0) << "older bins keep the solid fill";
  }
  // At 6082 a bin stores its hatching, a bench not yet.
  {
    // Seat, legs and eight sizes, with nothing after them: a reader expecting a hatching here
    // would run past the end. The eight sizes are equal, so the check of OperatkoVrsek shows that
    // it was read, not which position it came from.
    TMemoryStream s = StaryZaznam(6082, nullptr, [&](TMemoryStream& z) {
      rozmery(z), material(z, 5), material(z, 6);
      for (int i = 0; i < 8; ++i) z.WriteValue<double>(0.02);
    });
    tLavicka l(nullptr);
    l.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(l.Srafovani->Typ, 0);
    EXPECT_EQ(l.OperatkoVrsek, 0.02);
  }
  {
    // Here the zero kind has to come from the stream, since a bin without a stored hatching was
    // shown above to have another kind.
    TMemoryStream s = StaryZaznam(6082, nullptr, [&](TMemoryStream& z) { rozmery(z), material(z, 5), ZapisPrazdneSrafovani(z, 6082); });
    tKos k(nullptr);
    k.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(k.Srafovani->Typ, 0);
  }
}

TEST(ZaznamyKonstrukci, OlderFencesWallsAndFramesKeepOrDeriveWhatTheyDidNotStore) {
  // A low wall before 4851 copies its start height and top to the end.
  {
    // The sample lends its outline to the record; the fields of the wall itself are written by
    // hand below it.
    tZidka vzor(nullptr);
    TMemoryStream s = StaryZaznam(4850, &vzor, [&](TMemoryStream& z) {
      // The start height 0.8 is followed by three more doubles, of which the last, 95, must arrive
      // as SklonP. No end height is stored, so the 0.8 expected in VyskaNaKonci can come just from
      // the copy.
      z.WriteValue<double>(0.8);
      for (const double d : {0.3, 80.0, 95.0}) z.WriteValue<double>(d);
      ZapisTexturu(z, 15), ZapisTexturu(z, 15);
      ZapisPrazdneSrafovani(z, 4850);
    });
    tZidka z(nullptr);
    z.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(z.VyskaNaKonci, 0.8);
    // The end's base is compared with the base that was read, not with a number, so the check
    // holds for whatever base the sample's outline carries.
    EXPECT_EQ(z.BaseNaKonci, z.Base);
    EXPECT_EQ(z.SklonP, 95.0);
  }
  // A fence on a base wall before 4111 has posts down to the ground, before 6103 no hatchings.
  {
    tPodezdenyPlot vzor(nullptr);
    // Neither the flag for the posts nor the hatchings are in these bytes. The count of remaining
    // bytes guards the layout: asking for the flag in a 4110 record would already run past its
    // end.
    TMemoryStream s = StaryZaznam(4110, &vzor, [&](TMemoryStream& z) {
      z.WriteValue<uint8_t>(1), z.WriteValue<uint8_t>(4);
      for (int i = 0; i < 4; ++i) ZapisTexturu(z, 7);
      for (int i = 0; i < 8; ++i) z.WriteValue<double>(0.5);
      z.WriteValue<uint8_t>(1), z.WriteValue<uint8_t>(0);
      z.WriteValue<double>(0);
    });
    tPodezdenyPlot p(nullptr);
    p.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_TRUE(p.SloupkyAzKZemi);
    EXPECT_EQ(p.SrafovaniSloupek->Typ, 0);
  }
  // A climbing frame before 3522 keeps its height and before 4101 its colour; 4101 to
  // 5071 read a palette colour.
  for (const int32_t verze : {3521, 4100, 5071}) {
    SCOPED_TRACE(verze);
    // Version 3521 writes 1.0 and 2.0 alone and so gets height 1.6 and palette colour 4; 4100 adds
    // the height 1.9 and still gets colour 4; 5071 has both, so 1.9 and colour 12.
    TMemoryStream s = StaryZaznam(verze, nullptr, [&](TMemoryStream& z) {
      z.WriteValue<double>(1.0), z.WriteValue<double>(2.0);
      if (verze >= 3522) z.WriteValue<double>(1.9);
      if (verze >= 4101) z.WriteValue<uint8_t>(12);
    });
    tProlezacka k(nullptr);
    k.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(k.Delka, 1.0);
    EXPECT_EQ(k.Sirka, 2.0);
    EXPECT_EQ(k.Vyska, verze >= 3522 ? 1.9 : 1.6);
    EXPECT_EQ(k.BarvaBgra, StandardniPaletaBgra[verze >= 4101 ? 12 : 4]);
  }
  // A trellis before 3370 gets the material scale 15; a seesaw's colour is never stored.
  {
    tTrelaz vzor(nullptr);
    vzor.Material->Meritko = 0;
    // The material of 3369: a built-in texture without its turn.
    TMemoryStream s = StaryZaznam(3369, &vzor, [&](TMemoryStream& z) {
      // The trellis height comes first, then the material by hand, because the present
      // tMaterial::Put would write a field this version does not have.
      z.WriteValue<double>(1.5);
      z.WriteValue<uint8_t>(tmTextInt), z.WriteValue<uint8_t>(0), z.WriteValue<int8_t>(0);
      z.WriteValue<int16_t>(4), z.WriteValue<int16_t>(0), z.WriteValue<int8_t>(0), z.WriteValue<int8_t>(0);
    });
    tTrelaz t(nullptr);
    t.Get(s);
    // The record holds zeros after the texture number, so 15 has to be put in by the reader on
    // account of the version.
    EXPECT_EQ(t.Material->Meritko, 15);
  }
  // Colour 9 is set before writing, and the element that reads the record ends with 4. Should the
  // colour ever enter the record, 9 would come back and this check would have to change along with
  // the version handling.
  tHoupacka h(nullptr);
  h.Barva = 9;
  TMemoryStream s(Zapis(h));
  tHoupacka k(nullptr);
  k.Get(s);
  EXPECT_EQ(k.Barva, 4);
}

TEST(ZaznamyKonstrukci, OlderBuildingsReadTheirColourBytesAndLaterFieldsAsTheyCame) {
  // Up to 328 the building holds two colour bytes, the roof's first; up to 278 no overhang.
  for (const int32_t verze : {278, 328}) {
    SCOPED_TRACE(verze);
    tStavba vzor(nullptr);
    // Both versions share two doubles, a byte and the two colours; 328 adds the overhang 0.7
    // behind them. With 278 the overhang has to fall back to 0.3.
    TMemoryStream s = StaryZaznam(verze, &vzor, [&](TMemoryStream& z) {
      z.WriteValue<double>(3.0), z.WriteValue<double>(40.0), z.WriteValue<uint8_t>(1);
      z.WriteValue<uint8_t>(20), z.WriteValue<uint8_t>(30);
      if (verze > 278) z.WriteValue<double>(0.7);
    });
    tStavba b(nullptr);
    b.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    // The two colours differ on purpose of the check: 20 comes first and belongs to the roof, so a
    // swapped order would show in both lines.
    EXPECT_EQ(b.MaterialStrechy->Barva1Bgra, MaterialBarvy(20).Barva1Bgra);
    EXPECT_EQ(b.MaterialSten->Barva1Bgra, MaterialBarvy(30).Barva1Bgra);
    EXPECT_EQ(b.PresahStrechy, verze > 278 ? 0.7 : 0.3);
    // Nothing in the record speaks of a roof thickness or wall objects, so old buildings must come
    // out with a thickness of zero and an empty list.
    EXPECT_EQ(b.TloustkaStrechy, 0.0);
    EXPECT_EQ(b.ObjektyNaZdi.Count(), 0);
  }
  // A gazebo of 4032 has no wall objects.
  {
    tAltan vzor(nullptr);
    // Two heights, three materials and the overhang 0.25, which ends the record. A reader that
    // looked for a list of wall objects after it would fail at the end of the stream.
    TMemoryStream s = StaryZaznam(4032, &vzor, [&](TMemoryStream& z) {
      z.WriteValue<double>(2.6), z.WriteValue<double>(0.9);
      for (int i = 0; i < 3; ++i) ZapisTexturu(z, 6);
      z.WriteValue<double>(0.25);
    });
    tAltan a(nullptr);
    a.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(a.PresahStrechy, 0.25);
    EXPECT_EQ(a.MaterialPodlahy->TextInt, 6);
  }
  // The other building before 6233 has one gable overhang for both gables.
  {
    // The order matters as many values have the same type: of the three doubles after the 32-bit
    // zero, 0.4 is the overhang for both gables, 0.1 and 0.2 those of walls 1 and 2.
    TMemoryStream s = StaryZaznam(4695, nullptr, [&](TMemoryStream& z) {
      for (const double d : {6.0, 1.5, 0.5, 0.65, 1.0}) z.WriteValue<double>(d);
      ZapisTexturu(z, 1), ZapisTexturu(z, 2);
      z.WriteValue<uint8_t>(1);
      z.WriteValue<int32_t>(0);
      for (const double d : {0.4, 0.1, 0.2}) z.WriteValue<double>(d);
      ZapisTexturu(z, 3), z.WriteValue<double>(0.02);
      ZapisTexturu(z, 4);
      z.WriteValue<uint8_t>(0);
    });
    tJinaStavba j(nullptr);
    j.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    // One stored 0.4 must reach both fields. Filling the first alone would leave the back gable
    // with its default overhang.
    EXPECT_EQ(j.PresahPodelny1, 0.4);
    EXPECT_EQ(j.PresahPodelny2, 0.4);
    EXPECT_EQ(j.Presah1, 0.1);
    EXPECT_EQ(j.Presah2, 0.2);
    EXPECT_EQ(j.TloustkaStrechy, 0.02);
    // The closing zero byte of the record is this flag; the texture 4 just before it is the
    // floor's.
    EXPECT_FALSE(j.ZobrazitPresahVPudorysu);
    EXPECT_EQ(j.MaterialPodlahy->TextInt, 4);
  }
}

namespace {

// The common head of an element of the old project format: id, layer, two bytes, x and
// y (y pointing down), followed by what aDalsi writes.
TMemoryStream StaryZaznam(const std::function<void(TMemoryStream&)>& aDalsi) {
  // Gives no version to the stream, unlike the namesake above: the old format's version travels in
  // tImportInfo. With a scale of 0.01 the stored 300 and 200 must become X 3 and Y −2.
  TMemoryStream s;
  s.WriteValue<uint16_t>(7);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<uint16_t>(0);
  s.WriteValue<int16_t>(300);
  s.WriteValue<int16_t>(200);
  aDalsi(s);
  // The stream that was written is also the one to be read, so it has to be wound back first.
  s.SetPosition(0);
  return s;
}

// Takes the expected colour through SetBarva, so it passes the same palette conversion as a
// material set from a colour byte.
TColor BarvaPalety(Byte aBarva) {
  tMaterial m;
  m.SetBarva(aBarva, 0, 0);
  return m.Barva1Bgra;
}

}  // namespace

// Furniture and play equipment from the old project format: lengths in hundredths, angles
// in degrees the other way round, the fields that came with later versions of that format.
TEST(ZaznamyKonstrukci, OldFormatFurnitureAndPlayEquipmentReadTheirFieldsByTheFormatsVersion) {
  const auto i16 = [](TMemoryStream& s, int16_t v) { s.WriteValue<int16_t>(v); };
  tImportInfo ii;
  ii.mul = 0.01;
  for (const Word verze : {129, 130}) {
    ii.OpeningVer = verze;
    tLavicka l(nullptr);
    // The bench stores half sizes: 80 becomes a length of 1.6 and 25 a width of 0.5. The angle 90
    // turns into −π/2, as the direction of turning is reversed.
    TMemoryStream s = StaryZaznam([&](TMemoryStream& s) {
      i16(s, 90), i16(s, 80), i16(s, 25);
      s.WriteValue<uint8_t>(0), s.WriteValue<uint8_t>(4);
      i16(s, 45);
    });
    l.ImportZeStareVerze_Get(s, ii);
    EXPECT_EQ(l.IdPrvku(), 7);
    EXPECT_NEAR(l.X, 3, 1e-12);
    EXPECT_NEAR(l.Y, -2, 1e-12);
    EXPECT_NEAR(l.Uhel, -std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(l.Delka, 1.6, 1e-12);
    EXPECT_NEAR(l.Sirka, 0.5, 1e-12);
    EXPECT_FALSE(l.Operatko);
    EXPECT_EQ(l.MaterialSedatko->Barva1Bgra, BarvaPalety(4));
    // The height is in the bytes for both versions, but 129 must leave its two bytes unread; 130
    // reads them as 0.45.
    EXPECT_EQ(s.Position(), verze >= 130 ? s.Size() : s.Size() - 2) << verze;
    if (verze >= 130) {
      EXPECT_NEAR(l.Vyska, 0.45, 1e-12);
    }
  }
  for (const Word verze : {154, 155}) {
    ii.OpeningVer = verze;
    tKos k(nullptr);
    const Double vyskaPredtim = k.Vyska;
    // A bin stores whole sizes, unlike the bench: 40 and 50 become 0.4 and 0.5. Before version 155
    // these bytes must not touch the element.
    TMemoryStream s = StaryZaznam([&](TMemoryStream& s) {
      i16(s, -30), i16(s, 40), i16(s, 50), i16(s, 70);
      s.WriteValue<uint8_t>(1), s.WriteValue<uint8_t>(9);
    });
    k.ImportZeStareVerze_Get(s, ii);
    if (verze < 155) {
      EXPECT_EQ(k.Vyska, vyskaPredtim) << "nothing more before 155";
      continue;
    }
    EXPECT_NEAR(k.Uhel, std::numbers::pi / 6, 1e-12);
    EXPECT_NEAR(k.Sirka, 0.4, 1e-12);
    EXPECT_NEAR(k.Delka, 0.5, 1e-12);
    EXPECT_NEAR(k.Vyska, 0.7, 1e-12);
    EXPECT_TRUE(k.Kulaty);
    EXPECT_EQ(k.Material->Barva1Bgra, BarvaPalety(9));
  }
  // The stored kinds do not match the present numbers: 0 stays 0, but 3 becomes 2. The version
  // left in ii by the loop above is 155, and it applies to all the elements that follow.
  for (const auto& [bajt, typ] : {std::pair{0, 0}, {3, 2}}) {
    tLampa l(nullptr);
    TMemoryStream s = StaryZaznam([&](TMemoryStream& s) {
      s.WriteValue<uint8_t>(uint8_t(bajt));
      i16(s, 350), i16(s, 30);
      s.WriteValue<uint8_t>(0);
    });
    l.ImportZeStareVerze_Get(s, ii);
    EXPECT_EQ(l.Typ, typ) << bajt;
    EXPECT_NEAR(l.Vyska, 3.5, 1e-12);
    EXPECT_NEAR(l.Prumer, 0.3, 1e-12);
    EXPECT_FALSE(l.Spodek);
  }
  {
    tKolotoc k(nullptr);
    // The number is a radius: 150 gives a diameter of 3.
    TMemoryStream s = StaryZaznam([&](TMemoryStream& s) { i16(s, 150); });
    k.ImportZeStareVerze_Get(s, ii);
    EXPECT_NEAR(k.Prumer, 3, 1e-12);
  }
  {
    tHoupacka h(nullptr);
    TMemoryStream s = StaryZaznam([&](TMemoryStream& s) { i16(s, 45), i16(s, 125), i16(s, 999); });
    h.ImportZeStareVerze_Get(s, ii);
    EXPECT_NEAR(h.Uhel, -std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(h.Delka, 2.5, 1e-12);
    EXPECT_EQ(s.Position(), s.Size()) << "the last integer is read and dropped";
  }
  {
    tProlezacka p(nullptr);
    // Half turns may come out as π or −π, the same direction, so the sign is dropped. The first
    // size goes to the width, the other way round than for the bench: 100 gives a width of 2, 75 a
    // length of 1.5.
    TMemoryStream s = StaryZaznam([&](TMemoryStream& s) { i16(s, 180), i16(s, 100), i16(s, 75); });
    p.ImportZeStareVerze_Get(s, ii);
    EXPECT_NEAR(std::abs(p.Uhel), std::numbers::pi, 1e-12);
    EXPECT_NEAR(p.Sirka, 2, 1e-12);
    EXPECT_NEAR(p.Delka, 1.5, 1e-12);
  }
}

// The building outlines of the old format: the outline, then the building's height, roof
// kind, pitch and colours, the pergola's roof colour, the gazebo's heights from the sizes
// stored with the outline; from the format's version 130 the base height too. Lengths are
// stored as the coordinates are, in the format's units times its scale.
TEST(ZaznamyKonstrukci, OldFormatBuildingOutlinesReadTheirHeightsAndRoofs) {
  // A rectangle of 4 by 3 m once scaled. The y values are negative as the old axis points down, so
  // the third corner (400, −300) must become (4, 3).
  const tStaraCara ctverec{{0, 0}, {0, -300}, {400, -300}, {400, 0}};
  const auto i16 = [](TMemoryStream& s, int16_t v) { s.WriteValue<int16_t>(v); };
  for (const Word verze : {129, 130}) {
    SCOPED_TRACE(verze);
    tImportInfo ii;
    ii.mul = 0.01;
    ii.OpeningVer = verze;
    const auto zaklad = [&](TMemoryStream& s) {
      // The base height closes the record, and 40 must become 0.4. For 129 nothing is written, and
      // Base stays 0.
      if (verze >= 130) i16(s, 40);
    };
    // Pairs of stored and present roof kind: 1 stays 1, 3 becomes 2, while 0 and 2 both end as 0.
    for (const auto& [k, typ] : {std::pair{1, 1}, {3, 2}, {0, 0}, {2, 0}}) {
      tStavba b(nullptr);
      TMemoryStream s(StaryPrvek(5, {ctverec}, 0,
                                 [&](TMemoryStream& s) {
                                   // The height 270 is scaled to 2.7, the pitch 35 is in degrees
                                   // and stays as it is. The walls' colour 7 comes before the
                                   // roof's 4, the reverse of the project records up to 328.
                                   i16(s, 270);
                                   s.WriteValue<uint8_t>(uint8_t(k));
                                   i16(s, 35);
                                   s.WriteValue<uint8_t>(7), s.WriteValue<uint8_t>(4);
                                   zaklad(s);
                                 },
                                 [](TMemoryStream&) {}));
      // Reading has two steps that must run in this order on the same stream; the remaining bytes
      // are checked after both.
      b.ImportZeStareVerze_Get(s, ii);
      b.ImportZeStareVerze_Get2(s, ii);
      EXPECT_EQ(s.Zbyva(), 0);
      EXPECT_NEAR(b.Vyska, 2.7, 1e-12);
      EXPECT_EQ(b.TypStrechy, typ) << k;
      EXPECT_EQ(b.SklonStrechy, 35);
      EXPECT_EQ(b.MaterialSten->Barva1Bgra, BarvaPalety(7));
      EXPECT_EQ(b.MaterialStrechy->Barva1Bgra, BarvaPalety(4));
      EXPECT_EQ(b.PresahStrechy, 0.3);
      EXPECT_NEAR(b.Base, verze >= 130 ? 0.4 : 0, 1e-12);
      ASSERT_EQ(b.DejPocetCar(), 1);
      EXPECT_EQ(b.DejLomenouCaru(0).Vrcholy[2], (tVrchol{4, 3, 0}));
    }
    tPergola p(nullptr);
    TMemoryStream sp(StaryPrvek(
        6, {ctverec}, 0,
        [&](TMemoryStream& s) {
          // The second byte is the roof colour. The 99 before it differs from 12, so taking the
          // wrong byte would show.
          s.WriteValue<uint8_t>(99), s.WriteValue<uint8_t>(12);
          zaklad(s);
        },
        [](TMemoryStream&) {}));
    p.ImportZeStareVerze_Get(sp, ii);
    p.ImportZeStareVerze_Get2(sp, ii);
    EXPECT_EQ(sp.Zbyva(), 0);
    EXPECT_EQ(p.BarvaStrechy, 12);
    EXPECT_NEAR(p.Base, verze >= 130 ? 0.4 : 0, 1e-12);

    tAltan a(nullptr);
    TMemoryStream sa(StaryPrvek(
        7, {ctverec}, 0,
        [&](TMemoryStream& s) {
          // Here the roof's colour 4 precedes the walls' 9, and the 3 is a floor texture, not a
          // colour. The heights are not among these fields: they come from the 250 and 320 passed
          // last, as 2.5 for the walls and 3.2 in all.
          s.WriteValue<uint8_t>(4), s.WriteValue<uint8_t>(9), s.WriteValue<uint8_t>(3);
          zaklad(s);
        },
        [](TMemoryStream&) {}, 250, 320));
    a.ImportZeStareVerze_Get(sa, ii);
    a.ImportZeStareVerze_Get2(sa, ii);
    EXPECT_EQ(sa.Zbyva(), 0);
    EXPECT_NEAR(a.VyskaSten, 2.5, 1e-12);
    EXPECT_NEAR(a.Vyska, 3.2, 1e-12);
    EXPECT_EQ(a.MaterialStrechy->Barva1Bgra, BarvaPalety(4));
    EXPECT_EQ(a.MaterialSten->Barva1Bgra, BarvaPalety(9));
    // The walls' pattern 7 has no byte in the record; the import has to set it.
    EXPECT_EQ(a.MaterialSten->Srafy, 7);
    EXPECT_EQ(a.MaterialPodlahy->TextInt, 3);
    EXPECT_NEAR(a.Base, verze >= 130 ? 0.4 : 0, 1e-12);
  }
}
