/*
 * Checks the tVykres settings from their defaults through binary records to the file of default
 * settings. NastavNeobvykle fills an object with distinctive values and Zapsany turns it into a
 * rewound stream, which the round-trip and truncation tests read back. StaryProud builds records
 * of earlier versions by hand; a test has to give such a stream its version before Get, because
 * the layout read depends on it. The file tests also count the recorded dialogs, which separates a
 * quiet refusal from a reported one. One test stands apart and checks the projection factors
 * computed by tProjekt.
 */
#include "canvas/ParAxonometrie.h"
#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/RezimBarev.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "resources/Material.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Where a test compares a value with a default, the two differ: Stari is 7 against 20,
// AktTerenIndex -1 against 0. A value equal to the default would hide a field that Put, Get or
// Assign skips.
void NastavNeobvykle(tVykres& v) {
  v.PomVelikost = 80;
  v.Realna = true;
  v.OdlisitChybne = false;
  v.SkupinyJednoduse = true;
  v.AktDen = 17;
  v.AktMesic = 3;
  v.Stari = 7;
  v.GpsPoziceSirka = 49.5;
  v.GpsPoziceDelka = 16.25;
  v.NadmorskaVyskaNuly = 312.5;
  v.FormatSouradnic = souUtm;
  v.NLQ_Pudorys = false;
  v.NLQ_Tahne = true;
  v.NLQ_D3 = false;
  v.Vykacene = 2;
  v.Sever = 12.75;
  v.ZobrazitKvety = false;
  v.KreslitSolitery = kr_3dModely;
  v.KreslitSkupiny = kr_StareKresby;
  v.PrubehTerenuVrst = true;
  v.PrubehTerenuBody = true;
  v.BarvaObrysu3DBgra = 0xFF112233;
  v.TloustkaObrysu3D = 0.7;
  v.VybarvitHranicePozemku = true;
  v.PodkladLetoBarvaBgra = 0xFF010203;
  v.PodkladTyp = 1;
  v.OblohaTyp = 0;
  v.OblohaNebe = 3;
  v.PodkladZimaMaterial->Typ = tmBarva;
  v.PodkladZimaMaterial->Barva2Bgra = 0xFF445566;
  v.SilneCaryObr = false;
  v.SilneCaryPrn = false;
  v.SilneCaryNepouzivatPod = 75;
  v.ZobrazeneSrafovaniXXX = -1;
  v.TexturyBarvou = true;
  v.Teren3D = true;
  v.AktTerenIndex = -1;
  v.VychoziTerenIndex = 4;
  v.BarvyTeren->Rezim = trbSeda;
  v.BarvyTeren->Min = 20;
  // Index 39 is the last of the 40 entries, so a loop that stops early is noticed.
  v.StdZnacky[39] = 1234;
  v.ZaokrouhlovaniRostlin->Zaokrouhlovat = true;
  v.ZaokrouhlovaniRostlin->Nastaveni[2].Hranice = 1000;
  v.OchrannaPasma->SirkyPasem[6] = 4;
  v.Poznamky = QStringLiteral("Poznámka k projektu");
  v.PoznamkyZobrazitPoOtevreni = false;
}

TMemoryStream Zapsany(const tVykres& v) {
  TMemoryStream s;
  v.Put(s);
  // Put leaves the position at the end, where Get would find nothing to read.
  s.SetPosition(0);
  return s;
}

// The stream of an older version, written field by field as that version stored it.
TMemoryStream StaryProud(int32_t v, Byte aSolitery, Byte aBarvaIndex, Boolean aSilneCaryObr) {
  // The thresholds below compare version times ten plus subversion, so 412.1 arrives as 4121. The
  // plain 226 lies under all of them and selects the short record; 2260 would run on into the
  // later fields.
  TMemoryStream s;
  auto b = [&](Byte x) { s.WriteValue<Byte>(x); };
  s.WriteValue<Word>(55);  // PomVelikost
  b(1);
  b(0);
  if (v > 3321) b(1);
  s.WriteValue<Word>(9);  // Stari
  b(1);
  b(0);
  s.WriteValue<Double>(33.0);  // Sever
  // The short record ends here after 16 bytes: two words, four single bytes and a double.
  if (v <= 226) {
    s.SetPosition(0);
    return s;
  }
  s.WriteValue<Word>(5);
  s.WriteValue<Word>(9);  // AktMesic
  b(2);
  b(0);
  b(1);
  b(1);
  b(aSolitery);
  b(aSolitery);
  b(1);
  b(0);
  if (v > 3302) b(0);
  if (v > 5011) b(0);
  b(0);
  if (v > 3322) {
    b(aBarvaIndex);
    s.WriteValue<Double>(0.5);
  }
  b(0);
  b(0);
  if (v > 3331) b(0);
  b(aBarvaIndex);
  b(aBarvaIndex);
  if (v > 3330) b(1);
  b(aBarvaIndex);
  if (v > 3330) b(0);
  // Versions 412.1 and 412.2 are given false here and still read back as true, so the stored byte
  // does not decide the field for them.
  b(aSilneCaryObr);
  b(1);
  b(1);  // TexturyBarvou
  b(0);
  b(1);
  s.WriteValue<Double>(60.0);
  b(0);  // hatching hidden in the old Boolean form
  if (v > 4824) b(1);
  b(0);
  s.WriteValue<SmallInt>(2);
  s.WriteValue<SmallInt>(3);
  for (int i = 0; i < 3; ++i) {
    // Only the first of the three records carries trbBila, which lets the check on BarvyRostliny
    // tell that it was filled from the first one.
    b(i == 0 ? trbBila : trbStandardni);
    b(0);
    b(255);
  }
  for (int i = 0; i < 40; ++i) s.WriteValue<Word>(0);
  tMaterial m;
  m.SetTextInt(5);
  m.Put(s);
  m.Put(s);
  tZaokrouhlovaniRostlin().Put(s);
  b(1);
  tOchrannaPasma().Put(s);
  // 4121 and 4122 have neither these doubles nor the format byte below, so their format stays
  // souLokalni; 5000 has both.
  if (v > 4501) {
    s.WriteValue<Double>(50.0);
    s.WriteValue<Double>(14.0);
    s.WriteValue<Double>(200.0);
  }
  if (v > 4503) b(souJtsk);
  s.SetPosition(0);
  return s;
}

}  // namespace

TEST(Vykres, VychoziHodnoty) {
  tVykres v;
  EXPECT_EQ(v.Stari, 20);
  EXPECT_EQ(v.AktDen, 1);
  EXPECT_EQ(v.AktMesic, 6);
  EXPECT_EQ(v.PomVelikost, 67);
  EXPECT_EQ(v.Sever, 0);
  EXPECT_EQ(v.KreslitSolitery, kr_NoveKresby);
  EXPECT_EQ(v.KreslitSkupiny, kr_Stinovane);
  EXPECT_EQ(v.PodkladLetoBarvaBgra, StandardniPaletaBgra[71]);
  EXPECT_EQ(v.PodkladZimaBarvaBgra, StandardniPaletaBgra[245]);
  EXPECT_EQ(v.OblohaBarvaBgra, StandardniPaletaBgra[116]);
  EXPECT_EQ(v.PodkladLetoMaterial->Typ, tmTextInt);
  EXPECT_EQ(v.PodkladLetoMaterial->TextInt, 67);
  EXPECT_EQ(v.PodkladZimaMaterial->TextInt, 11);
  EXPECT_EQ(v.BarvyRostliny->Max, 255);
  EXPECT_EQ(v.OchrannaPasma->SirkyPasem[5], 2.5);
  EXPECT_EQ(v.ZaokrouhlovaniRostlin->Nastaveni[1].Hranice, 200);
  EXPECT_EQ(v.ZaokrouhlovaniRostlin->Nastaveni[1].Zaokrouhleni.NaNasobky, 10 * 10000);
}

TEST(Vykres, ZapisACteniVracejiVsechnaPole) {
  tVykres a;
  NastavNeobvykle(a);
  TMemoryStream s = Zapsany(a);
  tVykres b;
  b.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  // Writing what was read gives the same bytes, so every field came back.
  TMemoryStream s2 = Zapsany(b);
  ASSERT_EQ(s.Size(), s2.Size());
  EXPECT_EQ(0, std::memcmp(s.Memory(), s2.Memory(), static_cast<size_t>(s.Size())));
  EXPECT_EQ(b.Poznamky, a.Poznamky);
  EXPECT_FALSE(b.SilneCaryObr);
  EXPECT_EQ(b.BarvyTeren->Rezim, trbSeda);
  EXPECT_EQ(b.PodkladZimaMaterial->Barva2Bgra, 0xFF445566u);
}

TEST(Vykres, OrezanyProudSeNenactePotichu) {
  tVykres a;
  NastavNeobvykle(a);
  TMemoryStream plny = Zapsany(a);
  // Each proper prefix is tried, from no bytes to one less than the whole. The full length is left
  // out because that record is complete and would not throw.
  for (int64_t delka = 0; delka < plny.Size(); ++delka) {
    TMemoryStream s;
    s.WriteBuffer(plny.Memory(), delka);
    s.SetPosition(0);
    tVykres b;
    EXPECT_THROW(b.Get(s), EReadError) << "délka " << delka;
  }
}

TEST(Vykres, Verze226ObsahujeJenPrvnichSestRadku) {
  TMemoryStream s = StaryProud(226, 0, 0, true);
  tVykres v;
  NastavVerziSouboru(s, 226, 0);
  v.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(v.PomVelikost, 55);
  EXPECT_EQ(v.Stari, 9);
  EXPECT_EQ(v.Sever, 33.0);
  EXPECT_FALSE(v.SkupinyJednoduse);
  // The month written by StaryProud comes after its early return, so the constructor's 6 must
  // survive.
  EXPECT_EQ(v.AktMesic, 6);
}

TEST(Vykres, StarsiVerzePrevadejiPolePriCteni) {
  struct tPripad {
    uint16_t Verze;
    uint8_t Podverze;
    Byte Solitery;
    tKresleniRostlin OcekavaneSolitery;
  };
  const tPripad pripady[] = {
      {412, 1, 4, kr_Stinovane},  // 1 + (4 and 1)
      {412, 1, 1, kr_StareKresby},
      {412, 2, 4, kr_NoveKresby},  // kept as stored
  };
  // Under 412.1 the mode is 1 plus the lowest bit of the stored byte: 4 gives 1 and 1 gives 2.
  // Under 412.2 the byte is the mode itself.
  for (const auto& p : pripady) {
    const int32_t v = p.Verze * 10 + p.Podverze;
    TMemoryStream s = StaryProud(v, p.Solitery, 254, false);
    tVykres vykres;
    NastavVerziSouboru(s, p.Verze, p.Podverze);
    vykres.Get(s);
    EXPECT_EQ(s.Zbyva(), 0) << v;
    EXPECT_EQ(vykres.KreslitSolitery, p.OcekavaneSolitery) << v;
    EXPECT_EQ(vykres.KreslitSkupiny, p.OcekavaneSolitery) << v;
    // Palette codes: 254 stands for the colour value 1.
    EXPECT_EQ(vykres.OblohaBarvaBgra, 1u) << v;
    EXPECT_EQ(vykres.BarvaObrysu3DBgra, 1u) << v;
    EXPECT_TRUE(vykres.SilneCaryObr) << v;
    EXPECT_EQ(vykres.ZobrazeneSrafovaniXXX, -1) << v;
    EXPECT_EQ(vykres.BarvyRostliny->Rezim, trbBila) << v;
    EXPECT_EQ(vykres.FormatSouradnic, souLokalni) << v;
    EXPECT_EQ(vykres.Poznamky, QString()) << v;
  }
}

TEST(Vykres, Verze5000CteBarvyJednimBajtem) {
  TMemoryStream s = StaryProud(5000, 2, 254, false);
  tVykres v;
  NastavVerziSouboru(s, 500, 0);
  v.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(v.PodkladLetoBarvaBgra, 1u);
  EXPECT_EQ(v.PodkladZimaBarvaBgra, 1u);
  EXPECT_EQ(v.OblohaBarvaBgra, 1u);
  EXPECT_EQ(v.KreslitSolitery, kr_StareKresby);
  EXPECT_TRUE(v.ZobrazitBezpecnostniZony);
  EXPECT_EQ(v.GpsPoziceDelka, 14.0);
  EXPECT_EQ(v.FormatSouradnic, souJtsk);
}

TEST(Vykres, AssignNechavaZnackyFormatATereny) {
  tVykres zdroj;
  NastavNeobvykle(zdroj);
  tVykres cil;
  // Entry 0 is set only in the target and entry 39 only in the source, so the two checks show that
  // the array is neither overwritten nor merged.
  cil.StdZnacky[0] = 77;
  cil.Assign(&zdroj);
  EXPECT_EQ(cil.StdZnacky[0], 77);
  EXPECT_EQ(cil.StdZnacky[39], 0);
  EXPECT_EQ(cil.FormatSouradnic, souLokalni);
  EXPECT_EQ(cil.AktTerenIndex, 0);
  EXPECT_EQ(cil.VychoziTerenIndex, 0);
  EXPECT_EQ(cil.Stari, 7);
  EXPECT_EQ(cil.Poznamky, zdroj.Poznamky);
  EXPECT_EQ(cil.BarvyTeren->Min, 20);
  // The contents are copied into the target's own object; with a shared one, a later change to
  // either drawing would show in both.
  EXPECT_NE(cil.BarvyTeren.get(), zdroj.BarvyTeren.get());
  EXPECT_EQ(cil.OchrannaPasma->SirkyPasem[6], 4);
  EXPECT_EQ(cil.PodkladZimaMaterial->Barva2Bgra, 0xFF445566u);
  cil.Assign(nullptr);
  EXPECT_EQ(cil.Stari, 7);
}

TEST(Vykres, PrepocitejAxonDavaSinyAKosinyUhlu) {
  tProjekt projekt;
  tParAxonometrieObj a;
  // With 30 the Vyska pair is the sine and cosine of 30 and the Plocha pair those of its
  // complement 60, so VyskaSin and PlochaCos are both 0.5. The 3D pair follows Otoceni.
  a.SetNadhled(30);
  a.Otoceni = 90;
  projekt.PrepocitejAxon(a);
  EXPECT_NEAR(a.PlochaCos, 0.5, 1e-12);
  EXPECT_NEAR(a.VyskaSin, 0.5, 1e-12);
  EXPECT_NEAR(a.PlochaSin, std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(a.VyskaCos, std::sqrt(3.0) / 2, 1e-12);
  EXPECT_NEAR(a.Sin3D, 1, 1e-12);
  EXPECT_NEAR(a.Cos3D, 0, 1e-12);
  a.SetNadhled(120);
  EXPECT_EQ(a.Nadhled(), 90);
}

TEST(Vykres, SouborVychozichHodnot) {
  const QString slozka = DocasnaSlozkaTestu();
  tVykres a;
  NastavNeobvykle(a);
  a.SaveToFile(slozka + "Projekt.dat");
  tVykres b;
  EXPECT_TRUE(b.TryToRead(slozka + "Projekt.dat"));
  EXPECT_EQ(b.Stari, 7);
  EXPECT_EQ(b.Poznamky, a.Poznamky);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  tVykres c;
  // An absent file gives false without a dialog, while one that exists but cannot be read gives
  // false and exactly one dialog.
  EXPECT_FALSE(c.TryToRead(slozka + "Chybi.dat"));
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  {
    TFileStream s(slozka + "Cizi.dat", TFileStream::fmCreate);
    // The length is passed as a number because the data contain zero bytes, at which a C string
    // would end.
    s.WriteBuffer("Jin\x1A\x71\x02\0\0\0\0\x43\0", 12);
  }
  EXPECT_FALSE(c.TryToRead(slozka + "Cizi.dat"));
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(
      QStringLiteral("Chyba při načítání výchozího nastavení parametrů projektu (")));
  EXPECT_EQ(c.PomVelikost, 67);
}

TEST(Vykres, OrezanySouborVychozichHodnotHlasiChybu) {
  const QString slozka = DocasnaSlozkaTestu();
  tVykres a;
  a.SaveToFile(slozka + "Projekt.dat");
  QFile f(slozka + "Projekt.dat");
  // The result is asserted because an uncut file would be read successfully and the test would
  // then fail for the wrong reason.
  ASSERT_TRUE(f.resize(40));
  tVykres b;
  EXPECT_FALSE(b.TryToRead(slozka + "Projekt.dat"));
  // Expecting exactly one entry requires the dialog log to start empty in each test.
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
}
