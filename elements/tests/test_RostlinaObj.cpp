// The plant data of a plant element: its stream at every version that added a field,
// the old short inventory code, the label placement, copying, the merge of a multiple
// selection and damaged streams.
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjFotografie.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SymbolyRostlin.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Put into a memory stream stands in for an equality operator: two plants count as equal when
// their bytes are. A field that Put leaves out, such as the label without its leader bit, cannot
// show up as a difference here. The constructor with a length copies the bytes, so the result
// outlives the local stream.
QByteArray Bajty(const tRostlinaObj& r) {
  TMemoryStream s;
  r.Put(s);
  return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
}

// Gives the plant values that differ from the defaults and puts one entry in each of the two
// lists, so a field lost by Put, Get or the copy shows up as a changed value. A field added to the
// class belongs here too, or the round trip, cut stream and merge tests pass without noticing it.
void Vypln(tRostlinaObj& r) {
  r.Rost = 17;
  r.Vek = 12;
  r.Vyska = 450;
  r.Sirka = 300;
  // rpVynesenaKota has to be among the bits, because without it Put skips Kota and the round trip
  // would not test the label at all.
  r.Par = rpNovaVysadba | rpVlastniTvar | rpVynesenaKota | rpSkrytaKota;
  r.Znacka = 3;
  r.Kacet = 25;
  r.OmezenaVyska = 800;
  r.KoeficientRustu = 120;
  // The point count comes first, then five x and five y slots. The points here are (10, 0), (80,
  // 50) and (40, 90), and the unused slots stay zero.
  r.Tvar = {3, {10, 80, 40, 0, 0}, {0, 50, 90, 0, 0}};
  r.NeuvadetMnozstvi = true;
  r.Kota = {1.5, -2.25, 3, 4.5, 2, 3};
  r.KotaUhel = 0.75;
  r.KotaUpresneni->Oznaceni = QStringLiteral("*.");
  r.KotaPresKmen = true;
  r.KotaVzdyDovnitr = true;
  r.InvKod = QStringLiteral("INV-ŘÍZEK-0042");
  r.ObvodKmene = QStringLiteral("120 cm");
  r.NasazeniKoruny = QStringLiteral("2,5 m");
  r.PrumerKorunyM = QStringLiteral("6");
  r.FyziologickeStariKod = 2;
  r.SadHodnota = 3;
  r.DidaktickaHodnota = 4;
  r.FunkcniVyznamKod = 5;
  r.EstetickyVyznamKod = 6;
  r.PoskozeniKorenu = true;
  r.PoskozeniKoruny = true;
  r.ProvozniBezpecnost = QStringLiteral("snížená");
  r.ZdravotniStavKod = 7;
  r.ZdravotniStavPoznamka = QStringLiteral("dutina");
  r.PoznamkaKInventarizaci = QStringLiteral("u plotu");
  auto z = std::make_unique<tRostlinaInventarizaceZasah>();
  z->ZasahKod = 11;
  z->NalehavostZasahuKod = 2;
  z->Poznamka = QStringLiteral("řez");
  // The list takes ownership of the entry, so z is empty after this call and the entry has to be
  // filled in before it.
  r.Zasahy->Pridej(std::move(z));
  r.DoporucenyZasah = QStringLiteral("zdravotní řez");
  r.GpsPoziceAutomaticky = false;
  r.GpsPoziceSirkaRucne = 49.5;
  r.GpsPoziceDelkaRucne = 16.25;
  r.Cenik = 2;
  r.Spec = 4;
  r.MulcovaniTloustka = 80;
  r.MulcovaniPolomer = 0.6;
  r.MulcovaniNazevMaterialu = QStringLiteral("kůra");
  r.MulcovaniMaterial->SetTextInt(12);
  auto f = std::make_unique<tFotografieKPrvku>();
  f->CisloSouboru = 5;
  f->Datum = 45000.5;
  f->NazevSouboru = QStringLiteral("Buk_5.jpg");
  r.FotografieKPrvkuSeznam->Pridej(std::move(f));
}

}  // namespace

// Later tests lean on these values: a stream too old to hold a field must leave the default alone,
// for example 74 for the mulch material or true for the automatic GPS position.
TEST(RostlinaObj, DefaultsAreANewCheckedPlantWithNoChoice) {
  tRostlinaObj r;
  EXPECT_EQ(r.Rost, -1);
  EXPECT_EQ(r.Vek, 2);
  EXPECT_EQ(r.Par, 3);
  EXPECT_EQ(r.Kacet, -1);
  EXPECT_EQ(r.KoeficientRustu, 100);
  EXPECT_TRUE(r.KotaUpresneni->Zapnuto);
  EXPECT_TRUE(r.GpsPoziceAutomaticky);
  EXPECT_EQ(r.MulcovaniMaterial->Typ, tmTextInt);
  EXPECT_EQ(r.MulcovaniMaterial->TextInt, 74);
  EXPECT_DOUBLE_EQ(r.Kota.x1, 0.5);
  EXPECT_DOUBLE_EQ(r.Kota.y2, 2);
}

TEST(RostlinaObj, EveryFieldComesBackAndACopyIsDeep) {
  tRostlinaObj r;
  Vypln(r);
  TMemoryStream s;
  r.Put(s);
  s.SetPosition(0);
  tRostlinaObj g;
  g.Get(s);
  // Get has to stop exactly where Put stopped. The format has no markers between fields, so one
  // byte too many or too few would shift everything stored after the plant.
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(Bajty(g), Bajty(r));
  EXPECT_EQ(g.InvKod, r.InvKod);
  EXPECT_EQ(g.Tvar.x[1], 80);
  EXPECT_EQ(g.Zasahy->GetItem(0)->Poznamka, QStringLiteral("řez"));
  EXPECT_EQ(g.FotografieKPrvkuSeznam->GetItem(0)->NazevSouboru, QStringLiteral("Buk_5.jpg"));

  const tRostlinaObj kopie(r);
  EXPECT_EQ(Bajty(kopie), Bajty(r));
  // Emptying the lists of the source proves that the copy has its own: with shared lists both
  // counts below would drop to 0.
  r.Zasahy->Vymaz();
  r.FotografieKPrvkuSeznam->Vymaz();
  EXPECT_EQ(kopie.Zasahy->Count(), 1);
  EXPECT_EQ(kopie.FotografieKPrvkuSeznam->Count(), 1);
}

TEST(RostlinaObj, WithoutTheLeaderBitTheLabelIsNeitherWrittenNorRead) {
  tRostlinaObj r;
  // The sevens differ from the defaults, so if Put wrote them despite the missing bit, the size
  // difference and the default points expected below would both fail.
  r.Kota = {7, 7, 7, 7, 1, 1};
  const QByteArray s = Bajty(r);
  r.Par |= rpVynesenaKota;
  // The 34 bytes are four doubles for the two label points (4 × 8 = 32) and two single bytes. The
  // other label fields, such as the angle, are written with or without the bit.
  EXPECT_EQ(Bajty(r).size(), s.size() + 34);

  TMemoryStream m;
  m.WriteBuffer(s.constData(), s.size());
  m.SetPosition(0);
  tRostlinaObj g;
  g.Get(m);
  EXPECT_DOUBLE_EQ(g.Kota.x1, 0.5);
  EXPECT_DOUBLE_EQ(g.Kota.y1, 0.5);
  EXPECT_DOUBLE_EQ(g.Kota.x2, 2);
  EXPECT_DOUBLE_EQ(g.Kota.y2, 2);
}

// A stream as a file of version V holds it: every field the version has, filled with
// values other than the defaults, so that a field read too early or left out shows.
namespace {
// Strings changed their encoding at 4900, so the same field needs a different writer on each side
// of that version.
void ZapisStr(TStream& s, int32_t v, const QString& t) {
  if (v < 4900)
    ZapisAnsiString(s, t);
  else
    ZapisString(s, t);
}

// The order of the writes is the format itself, since the stream holds bare values. A newer field
// may sit between older ones, so each condition stays at its place in the sequence and must not be
// sorted by version. The version comes as an argument because the caller marks the stream only
// after it has been written.
void ZapisProVerzi(TStream& s, int32_t v) {
  s.WriteValue<int16_t>(5);
  s.WriteValue<int16_t>(8);
  s.WriteValue<int16_t>(300);
  s.WriteValue<int16_t>(200);
  // The leader bit announces the label written further down. Without it Get would skip the label
  // and take its bytes for the fields that follow.
  s.WriteValue<int32_t>(rpVynesenaKota | rpVlastniTvar);
  s.WriteValue<int16_t>(1);
  s.WriteValue<int16_t>(30);
  s.WriteValue<int16_t>(0);
  s.WriteValue<uint8_t>(0);  // growth coefficient 0 reads as 100
  for (double d : {1.0, 2.0, 3.0, 4.0}) s.WriteValue<double>(d);
  s.WriteValue<uint8_t>(1);
  if (v >= 6191) s.WriteValue<uint8_t>(2);
  if (v >= 5041) s.WriteValue<double>(1.25);
  if (v >= 6146) {
    tCislovaniRostlinUPrvku u;
    u.Oznaceni = QStringLiteral("#*");
    u.Put(s);
  }
  if (v >= 6193) s.WriteValue<uint8_t>(1);
  if (v >= 6194) s.WriteValue<uint8_t>(1);
  ZapisStr(s, v, QStringLiteral("pozn"));
  // Always 11 bytes whatever the count: the count, five x values, five y values. Here two points,
  // (30, 10) and (60, 70).
  const uint8_t tvar[11] = {2, 30, 60, 0, 0, 0, 10, 70, 0, 0, 0};
  s.WriteBuffer(tvar, 11);
  if (v >= 4703) s.WriteValue<uint8_t>(1);
  s.WriteValue<uint8_t>(4);
  if (v < 4803) {
    // A short-string field of 10 characters whose length byte says 12.
    s.WriteValue<uint8_t>(12);
    // Ten bytes follow whatever the length byte claims. A reader that trusted the 12 would also
    // swallow the next two single-byte fields, so it has to cut the length to 10 and return
    // ABCDEFGHIJ.
    s.WriteBuffer("ABCDEFGHIJ", 10);
  } else {
    ZapisStr(s, v, QStringLiteral("ABCDEFGHIJKL"));
  }
  s.WriteValue<uint8_t>(6);
  s.WriteValue<uint8_t>(7);
  if (v >= 3326) {
    s.WriteValue<int16_t>(50);
    s.WriteValue<double>(0.75);
  }
  if (v >= 3382) {
    ZapisStr(s, v, QStringLiteral("obvod"));
    ZapisStr(s, v, QStringLiteral("nasazeni"));
    s.WriteValue<uint8_t>(3);
    ZapisStr(s, v, QStringLiteral("zdravi"));
    ZapisStr(s, v, QStringLiteral("zasah"));
  }
  if (v >= 4571) ZapisStr(s, v, QStringLiteral("mulc"));
  if (v >= 4573) {
    tMaterial m;
    m.SetTextInt(9);
    m.Put(s);
  }
  if (v >= 4804) {
    ZapisStr(s, v, QStringLiteral("prumer"));
    for (uint8_t b : {1, 2, 3, 1, 1, 1}) s.WriteValue<uint8_t>(b);
    ZapisStr(s, v, QStringLiteral("bezpecnost"));
    s.WriteValue<uint8_t>(5);
  }
  // This byte came later than the coordinates but stands before them, which is why the block for
  // 4804 is split in two. From 4804 up to 5253 the coordinates follow directly.
  if (v >= 5254) s.WriteValue<uint8_t>(0);
  if (v >= 4804) {
    s.WriteValue<double>(50.0);
    s.WriteValue<double>(15.0);
    // The list of interventions is a 32-bit count and then its entries, here a single one made of
    // a 16-bit code, a byte and a string.
    s.WriteValue<int32_t>(1);
    s.WriteValue<int16_t>(9);
    s.WriteValue<uint8_t>(1);
    ZapisStr(s, v, QStringLiteral("z"));
  }
  if (v >= 6177) {
    tFotografieKPrvkuSeznam f;
    f.Pridej(std::make_unique<tFotografieKPrvku>());
    f.Put(s);
  }
}
}  // namespace

TEST(RostlinaObj, EachVersionReadsExactlyTheFieldsItHolds) {
  // Every version at which the writer above adds or changes a field is listed, and the ascending
  // order puts an older neighbour before each. 4802 and 4803, for instance, straddle the change of
  // the inventory code.
  for (int32_t v : {3325, 3326, 3382, 4571, 4573, 4703, 4802, 4803, 4804, 4900, 5041, 5254, 6146, 6177, 6191,
                    6192, 6193, 6194, 6250}) {
    SCOPED_TRACE(v);
    TMemoryStream s;
    ZapisProVerzi(s, v);
    s.SetPosition(0);
    tRostlinaObj r;
    // Get takes the version from the stream, so it must be set before the call. Left unset, an old
    // stream would be read with the wrong set of fields.
    s.NastavVerziSouboru(v);
    r.Get(s);
    // The position catches a field read at the wrong version even where its value looks plausible.
    // The checks below then tell whether a missing field kept its default.
    EXPECT_EQ(s.Position(), s.Size());
    EXPECT_EQ(r.KoeficientRustu, 100);
    EXPECT_EQ(r.Kota.Zarovnani, v >= 6191 ? 2 : 0);
    EXPECT_EQ(r.KotaUhel, v >= 5041 ? 1.25 : 0);
    EXPECT_EQ(r.KotaUpresneni->Oznaceni, v >= 6146 ? QStringLiteral("#*") : QString());
    EXPECT_EQ(r.KotaPresKmen, v >= 6193);
    EXPECT_EQ(r.KotaVzdyDovnitr, v >= 6194);
    EXPECT_EQ(r.Tvar.Pocet, 2);
    EXPECT_EQ(r.NeuvadetMnozstvi, v >= 4703);
    EXPECT_EQ(r.InvKod, v < 4803 ? QStringLiteral("ABCDEFGHIJ") : QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(r.MulcovaniTloustka, v >= 3326 ? 50 : 0);
    EXPECT_EQ(r.DoporucenyZasah, v >= 3382 ? QStringLiteral("zasah") : QString());
    EXPECT_EQ(r.MulcovaniMaterial->TextInt, v >= 4573 ? 9 : 74);
    EXPECT_EQ(r.ProvozniBezpecnost, v >= 4804 ? QStringLiteral("bezpecnost") : QString());
    EXPECT_EQ(r.GpsPoziceAutomaticky, v < 5254);
    EXPECT_EQ(r.Zasahy->Count(), v >= 4804 ? 1 : 0);
    EXPECT_EQ(r.FotografieKPrvkuSeznam->Count(), v >= 6177 ? 1 : 0);
  }
}

TEST(RostlinaObj, ACutStreamFailsWithAReadErrorAtEveryLength) {
  tRostlinaObj r;
  Vypln(r);
  const QByteArray cely = Bajty(r);
  // Each proper prefix is tried, from the empty stream to one byte short, so the cut falls inside
  // numbers, strings, list counts and list entries alike. A fresh object for each length keeps one
  // failed read from affecting the next.
  for (qsizetype n = 0; n < cely.size(); ++n) {
    TMemoryStream s;
    s.WriteBuffer(cely.constData(), n);
    s.SetPosition(0);
    tRostlinaObj g;
    EXPECT_THROW(g.Get(s), EReadError) << n;
  }
}

// OldGet does not read the flags itself: the caller puts them in Par first, and they decide which
// fields are taken from the stream.
TEST(RostlinaObj, OldFormatReadsOnlyTheFieldsItsFlagsAnnounce) {
  tImportInfo ii;
  ii.mul = 2;
  {
    tRostlinaObj r;
    r.Par = rpNovaVysadba;
    TMemoryStream s;
    s.WriteValue<int16_t>(99);
    s.SetPosition(0);
    r.OldGet(s, ii);
    // With none of the announcing bits set nothing may be consumed, so the 99 is still unread.
    EXPECT_EQ(s.Position(), 0);
  }
  tRostlinaObj r;
  r.Par = 8 | 16 | 32 | 64 | 128 | 256;
  TMemoryStream s;
  s.WriteValue<uint16_t>(0);
  s.WriteValue<int16_t>(0);
  s.WriteValue<int16_t>(40);    // felling age
  s.WriteValue<int16_t>(900);   // height limit
  // Label coordinates are stored in ten-thousandths of ii.mul, with y pointing the other way. With
  // mul = 2, 5000 gives 5000 / 10000 × 2 = 1.0 for x1, and 2500 gives 0.5, which turns into -0.5
  // for y1.
  for (int16_t k : {5000, 2500, -10000, 10000}) s.WriteValue<int16_t>(k);
  const uint8_t tvar[11] = {3, 1, 2, 3, 0, 0, 4, 5, 6, 0, 0};
  s.WriteBuffer(tvar, 11);
  s.WriteValue<int16_t>(130);   // growth coefficient
  s.WriteValue<uint8_t>(3);
  // The escape \x87 ends at the letter x because x is not a hexadecimal digit. A letter from a to
  // f in its place would be taken into the escape and change the byte.
  s.WriteBuffer("\xA0\x87x", 3);  // Kamenický "á", "č"
  s.SetPosition(0);
  r.OldGet(s, ii);
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(r.Kacet, 40);
  EXPECT_EQ(r.OmezenaVyska, 900);
  EXPECT_DOUBLE_EQ(r.Kota.x1, 1.0);
  EXPECT_DOUBLE_EQ(r.Kota.y1, -0.5);
  EXPECT_DOUBLE_EQ(r.Kota.x2, -2.0);
  EXPECT_DOUBLE_EQ(r.Kota.y2, -2.0);
  EXPECT_EQ(r.Tvar.Pocet, 3);
  EXPECT_EQ(r.KoeficientRustu, 130);
  EXPECT_EQ(r.PoznamkaKInventarizaci, QStringLiteral("áčx"));
}

// Kombinuj(a, e) compares its two arguments and changes the target only where they differ. With a
// and e equal, the first call must leave b byte for byte as it was.
TEST(RostlinaObj, MergeKeepsWhatTheSelectionShares) {
  tRostlinaObj a, b, e;
  Vypln(a);
  Vypln(e);
  b = a;
  b.Kombinuj(a, e);
  EXPECT_EQ(Bajty(b), Bajty(a));

  // E differs in a number, a string, one bit of each bit set, the outline and a NaN.
  e.Vek = 30;
  e.InvKod = QStringLiteral("jiný");
  e.Par ^= rpNovaVysadba;
  e.Kota.par ^= 1;
  e.Tvar.y[2] = 91;
  // A NaN differs from 49.5 but fails any test of the form "difference greater than a tolerance",
  // so a merge built on such a test alone would lose this change.
  e.GpsPoziceSirkaRucne = std::nan("");
  e.Kota.x1 = 99;  // label points are not merged
  b.Par ^= rpSkrytaKota;  // a bit B already lost keeps its own value
  b.Kombinuj(a, e);
  EXPECT_EQ(b.Vek, 30);
  EXPECT_EQ(b.InvKod, QStringLiteral("jiný"));
  // Bits are merged one by one: rpNovaVysadba differs between a and e and is taken from e, while
  // rpSkrytaKota is the same in both, so b keeps its own flipped bit.
  EXPECT_EQ(b.Par, a.Par ^ rpNovaVysadba ^ rpSkrytaKota);
  EXPECT_EQ(b.Kota.par, a.Kota.par ^ 1);
  // Outlines are not merged point by point. One differing coordinate, 91 against 90, leaves the
  // target with no outline rather than with that of e.
  EXPECT_EQ(b.Tvar.Pocet, 0);
  EXPECT_TRUE(std::isnan(b.GpsPoziceSirkaRucne));
  EXPECT_DOUBLE_EQ(b.Kota.x1, a.Kota.x1);
  EXPECT_EQ(b.Rost, a.Rost);
}

TEST(RostlinaObj, ListsOfNumbersAndBlockedPhotos) {
  tRostlinaSeznamCisel c;
  for (SmallInt n : {4, 7, 4}) c.Add(n);
  // Only the first match goes, so 4, 7, 4 becomes 7, 4 and the remaining 4 is found at index 1.
  // Removing the absent 100 changes nothing.
  c.Remove(4);
  c.Remove(100);
  EXPECT_EQ(c.IndexOf(4), 1);
  EXPECT_EQ(c.IndexOf(5), -1);

  tSeznamBlokovanychFotografii f;
  f.Add(3, QStringLiteral("a.JPG"));
  f.Add(3, QStringLiteral("b.jpg"));
  f.Add(3, QStringLiteral("A.jpg"));
  EXPECT_EQ(f.IndexOf(3, QStringLiteral("A.jpg")), 0);
  EXPECT_EQ(f.IndexOf(4, QStringLiteral("a.jpg")), -1);
  // File names match without regard to case. One entry is left, so adding A.jpg after a.JPG must
  // not leave a second entry behind once the name is deleted.
  f.Delete(3, QStringLiteral("a.jpg"));
  EXPECT_EQ(f.Count(), 1);

  TMemoryStream s;
  c.Put(s);
  f.Put(s);
  s.SetPosition(0);
  tRostlinaSeznamCisel c2;
  // The entry put in beforehand shows that Get replaces the contents: appending would give a count
  // of 3.
  c2.Add(1);
  tSeznamBlokovanychFotografii f2;
  c2.Get(s);
  f2.Get(s);
  EXPECT_EQ(c2.Count(), 2);
  EXPECT_EQ(c2.GetItem(1), 4);
  ASSERT_EQ(f2.Count(), 1);
  EXPECT_EQ(f2.GetItem(0)->fSouborSFotografii, QStringLiteral("b.jpg"));

  tBlokovanaFotografie x, y;
  x.fRostlina = 2;
  y.fRostlina = 2;
  x.fSouborSFotografii = QStringLiteral("abc");
  y.fSouborSFotografii = QStringLiteral("ABD");
  // With equal plant numbers the names decide, ignoring case: c comes before d. Comparing
  // character codes would put "ABD" first, since A is 65 and a is 97.
  EXPECT_LT(tBlokovanaFotografie::Compare(&x, &y), 0);
  // A null entry sorts before an existing one, and two nulls are equal.
  EXPECT_GT(tBlokovanaFotografie::Compare(&x, nullptr), 0);
  EXPECT_EQ(tBlokovanaFotografie::Compare(nullptr, nullptr), 0);
}

// The stream holds a count of 2147483647 and nothing else. The count has to be checked against the
// remaining data first, because reserving that much could end in an allocation error instead of
// the EReadError expected here.
TEST(RostlinaObj, AHugeCountInAListFailsBeforeAllocating) {
  const auto selze = [](auto&& aCti) {
    TMemoryStream s;
    s.WriteValue<int32_t>(0x7FFFFFFF);
    s.SetPosition(0);
    EXPECT_THROW(aCti(s), EReadError);
  };
  selze([](TStream& s) { tRostlinaSeznamCisel().Get(s); });
  selze([](TStream& s) { tSeznamBlokovanychFotografii().Get(s); });
  selze([](TStream& s) { tRostlinaInventarizaceZasahy().Get(s); });
  selze([](TStream& s) { tFotografieKPrvkuSeznam().Get(s); });
}
