/*
 * Checks how the project's settings records write themselves to a stream and read themselves back,
 * in the current format and as older file versions stored them. Round trips go through Zapis,
 * which hands back a rewound stream for Get. The old-version cases attach a version to the stream
 * with NastavVerziSouboru before Get, because the readers decide from it which fields to expect;
 * what they leave out must keep its default. Zbyva, the count of unread bytes, then shows where
 * the reader stopped. A few tests need no stream and check calculations instead: the grid's
 * matrices, rounding of plant counts and widths of protection zones.
 */
#include "core/Barvy.h"
#include "core/VerzeSouboru.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "project/Spendliky.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

namespace {

template <typename T>
TMemoryStream Zapis(const T& o) {
  TMemoryStream s;
  o.Put(s);
  // Put leaves the position behind the last byte, so without the rewind Get would find nothing to
  // read.
  s.SetPosition(0);
  return s;
}

}  // namespace

TEST(Rastr, NovyJeVypnutySPrichytavanimAZapisujeSeCely) {
  tRastrObj r;
  EXPECT_FALSE(r.JeZapnuty());
  EXPECT_TRUE(r.Prichyt);
  EXPECT_EQ(r.Velikost, 0);
  EXPECT_EQ(r.Odlisit, 2);
  EXPECT_EQ(r.BarvaBgra, StandardniPaletaBgra[239]);
  // Zobr alone does not switch the grid on: while Velikost is 0 it still counts as off.
  r.Zobr = 1;
  EXPECT_FALSE(r.JeZapnuty());
  r.Velikost = 0.5;
  EXPECT_TRUE(r.JeZapnuty());

  r.Zobr = 3;
  r.Prichyt = false;
  r.Barva2Bgra = 0xFF102030;
  r.PlusX = 3.25;
  r.PlusY = -1;
  r.OtoceniStupne = 15;
  r.OdlisitVelikosti = true;
  r.TiskBarvaBgra = 0xFF445566;
  r.TiskPrumerTecek2 = 700;
  r.TiskTloustkaCary2Mikron = 250;
  r.ZobrazitVPopredi = true;
  r.Kryti = 0.25f;
  TMemoryStream s = Zapis(r);
  // Adds up to 65 bytes. The fixed size catches a field added to or dropped from both Put and Get,
  // which the round trip alone would not notice.
  EXPECT_EQ(s.Size(), 1 + 1 + 8 + 4 + 4 + 1 + 16 + 1 + 8 + 8 + 8 + 1 + 4);
  tRastrObj c;
  c.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  // Comparing a second write with the first covers the stored fields without listing them: a
  // changed value that Get lost would come out as its default and differ here.
  TMemoryStream znovu = Zapis(c);
  EXPECT_EQ(znovu.Data(), s.Data());
}

TEST(Rastr, StarsiProudyMajiDvaBajtyNavicATiskoveTloustkyChybi) {
  // Colours are 4 bytes from 5082 on, one palette byte before.
  for (Word verze : {600, 500}) {
    SCOPED_TRACE(verze);
    // 600 becomes 6000 and takes the four-byte branch, 500 becomes 5000 and takes the palette
    // byte.
    const Boolean ctyriBajty = verze * 10 >= 5082;
    // Both arguments stand for the same colour, so one set of expectations serves both versions:
    // index 254 must read as 1, 253 as 2 and 255 as 0.
    auto barva = [&](TMemoryStream& s, Byte aIndex, TAlphaColor aBgra) {
      if (ctyriBajty)
        s.WriteValue<TAlphaColor>(aBgra);
      else
        s.WriteValue<Byte>(aIndex);
    };
    TMemoryStream s;
    s.WriteValue<Byte>(2);
    s.WriteValue<Byte>(1);
    s.WriteValue<Double>(1.5);
    barva(s, 254, 1);
    barva(s, 255, 0);
    // A reader that did not step over these two bytes would shift every later field; the non-zero
    // value makes such a slip visible.
    s.WriteValue<Word>(0xBEEF);  // skipped
    s.WriteValue<Byte>(1);
    s.WriteValue<Double>(10);
    s.WriteValue<Double>(20);
    s.WriteValue<Byte>(1);
    barva(s, 253, 2);
    barva(s, 255, 0);
    s.WriteValue<Word>(111);
    s.WriteValue<Word>(222);
    s.WriteValue<Double>(30);
    s.SetPosition(0);
    tRastrObj r;
    NastavVerziSouboru(s, verze, 0);
    r.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(r.BarvaBgra, 1u);
    EXPECT_EQ(r.Barva2Bgra, 0u);
    EXPECT_EQ(r.Odlisit, 1);
    EXPECT_EQ(r.PlusY, 20);
    EXPECT_EQ(r.TiskBarvaBgra, 2u);
    EXPECT_EQ(r.TiskPrumerTecek2, 222);
    // The old record holds neither line thickness, nor the foreground switch, nor the opacity, so
    // these are the defaults of a new grid.
    EXPECT_EQ(r.TiskTloustkaCaryMikron, 100);
    EXPECT_EQ(r.TiskTloustkaCary2Mikron, 180);
    EXPECT_EQ(r.OtoceniStupne, 30);
    EXPECT_FALSE(r.ZobrazitVPopredi);
    EXPECT_EQ(r.Kryti, 1.0f);
  }
}

TEST(Rastr, MaticeOtoceniAPosunu) {
  tRastrObj r;
  r.PlusX = 10;
  r.OtoceniStupne = 90;
  tMaticeRastru tam, zpet;
  r.PripravMatice(tam, zpet);
  // Rotation comes first, then the shift: (1, 0) turns by 90 degrees to (0, 1) and moves by 10 to
  // (10, 1). In the other order it would end at (0, 11). The second matrix has to undo both; the
  // tolerance is there because glm::vec4 holds floats.
  const glm::vec4 p = tam * glm::vec4(1, 0, 0, 1);
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  const glm::vec4 q = zpet * p;
  EXPECT_NEAR(q.x, 1, 1e-5);
  EXPECT_NEAR(q.y, 0, 1e-5);
}

TEST(NastaveniProjektu, ZaznamyVracejiSvaPoleAStarsiVerzeNechavajiVychozi) {
  tPodkladyProRozpocet_Nastaveni p;
  EXPECT_TRUE(p.Cisla && p.Cesky && p.Cenik && p.Hmotnosti && p.Nazev && p.RaditSkupiny);
  EXPECT_FALSE(p.JenViditelne || p.PorizNaklady || p.Ztratne || p.CenikoveVelikosti);
  p.Nazev = false;
  p.Razeni = 3;
  p.Ztratne = true;
  {
    TMemoryStream s = Zapis(p);
    tPodkladyProRozpocet_Nastaveni c;
    c.Get(s);
    EXPECT_FALSE(c.Nazev);
    EXPECT_TRUE(c.Ztratne);
    EXPECT_EQ(c.Razeni, 3);
  }
  {
    // Without the name flag: eight flags, the order and the grouping.
    TMemoryStream s;
    for (int i = 0; i < 8; ++i) s.WriteValue<Byte>(0);
    s.WriteValue<Integer>(2);
    s.WriteValue<Byte>(0);
    s.SetPosition(0);
    tPodkladyProRozpocet_Nastaveni c;
    NastavVerziSouboru(s, 411, 2);
    c.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    // Every flag in the stream is zero, so a true here proves that the name flag was not read but
    // kept its default.
    EXPECT_TRUE(c.Nazev);
    EXPECT_EQ(c.Razeni, 2);
    EXPECT_FALSE(c.RaditSkupiny);
  }

  tPrehledKveteni_Nastaveni k;
  EXPECT_EQ(k.ZnakKveteni, "X");
  EXPECT_EQ(k.Zpracovat, tPrehledKveteni_Nastaveni::zVsechnyVProjektu);
  EXPECT_EQ(k.BarvaTabulkyBgra, 0xFFD0D0D0u);
  k.ZnakKveteni = QStringLiteral("✿");
  k.Razeni = tPrehledKveteni_Nastaveni::rPodlePocatku;
  k.ZahrnoutDreviny = true;
  {
    TMemoryStream s = Zapis(k);
    tPrehledKveteni_Nastaveni c;
    c.Get(s);
    EXPECT_EQ(c.ZnakKveteni, k.ZnakKveteni);
    EXPECT_EQ(c.Razeni, k.Razeni);
    EXPECT_TRUE(c.ZahrnoutDreviny);
  }

  tProjektSlozky sl;
  sl.SlozkaExportPdf = QStringLiteral("/tmp/pdf/");
  sl.SlozkaNacistFotografieKPrvku = QStringLiteral("/tmp/foto/");
  {
    TMemoryStream s = Zapis(sl);
    tProjektSlozky c;
    // The stream itself is in the current format; only the attached version is old. The photo
    // folder is therefore left unread at the end, which the last check of this block relies on.
    NastavVerziSouboru(s, 617, 7);  // the photo folder came later
    c.Get(s);
    EXPECT_EQ(c.SlozkaExportPdf, sl.SlozkaExportPdf);
    EXPECT_TRUE(c.SlozkaNacistFotografieKPrvku.isEmpty());
    EXPECT_GT(s.Zbyva(), 0);
  }

  tSeznamKategoriiPrvku kat;
  EXPECT_EQ(kat.PrvniKategorie(), -1);
  kat.Pridej(57);
  kat.Pridej(22);
  kat.Pridej(57);
  // The first category is the lowest number present, not the one added first; adding 57 twice
  // raises its count to 2.
  EXPECT_EQ(kat.PrvniKategorie(), 22);
  EXPECT_EQ(kat.Pocty[57], 2);
}

TEST(NastaveniProjektu, SpendlikyAInventarizacePodleVerze) {
  tSpendlikyProjektu sp;
  EXPECT_FALSE(sp.KotaZarovnani.fZapnuty);
  sp.KotaBezVynaseci.fZapnuty = true;
  sp.KotaBezVynaseci.fMinulaHodnota = 2;
  sp.KotaZarovnani.fZapnuty = true;
  sp.KotaZarovnani.fMinulaHodnotaItemIndex = 3;
  TMemoryStream s = Zapis(sp);
  // Eleven bytes, the last five being the flag and the item index of KotaZarovnani. Version 619/1
  // below reads the first six only, so exactly those five remain.
  EXPECT_EQ(s.Size(), 3 * 2 + 1 + 4);
  {
    tSpendlikyProjektu c;
    c.Get(s);
    EXPECT_TRUE(c.KotaBezVynaseci.fZapnuty);
    EXPECT_EQ(c.KotaBezVynaseci.fMinulaHodnota, 2);
    EXPECT_TRUE(c.KotaZarovnani.fZapnuty);
    EXPECT_EQ(c.KotaZarovnani.fMinulaHodnotaItemIndex, 3);
  }
  {
    s.SetPosition(0);
    tSpendlikyProjektu c;
    NastavVerziSouboru(s, 619, 1);
    c.Get(s);
    EXPECT_EQ(s.Zbyva(), 5);
    EXPECT_FALSE(c.KotaZarovnani.fZapnuty);
    EXPECT_EQ(c.KotaZarovnani.fMinulaHodnotaItemIndex, 0);
  }

  tInventarizaceNastaveni in;
  in.VcetneNoveVysadby = true;
  in.Razeni = 4;
  TMemoryStream si = Zapis(in);
  {
    tInventarizaceNastaveni c;
    NastavVerziSouboru(si, 523, 5);
    c.Get(si);
    EXPECT_TRUE(c.VcetneNoveVysadby);
    // The order, written as 4, is not taken from a stream of this version and stays 0.
    EXPECT_EQ(c.Razeni, 0);
  }
}

TEST(NastaveniProjektu, ZaokrouhleniPoctuRostlin) {
  tZaokrouhlovaniRostlin z;
  EXPECT_EQ(z.Zaokrouhli(51), 51);  // off
  z.Zaokrouhlovat = true;
  const struct {
    Double Vstup, Vysledek;
  } pripady[] = {{49.2, 49.2}, {50, 50}, {51, 55}, {199, 200}, {200, 200}, {201, 210}, {0, 0}};
  for (const auto& p : pripady) EXPECT_DOUBLE_EQ(z.Zaokrouhli(p.Vstup), p.Vysledek) << p.Vstup;

  // Equal thresholds: the first rule wins; a zero threshold never applies.
  tZaokrouhlovaniRostlin d;
  d.Zaokrouhlovat = true;
  // This rule shares the threshold 50 with the default first rule but rounds down. It could never
  // return more than 51, so 55 shows that the first rule was used, and that the zero-threshold
  // rule was passed over.
  d.Nastaveni[1] = {50, {szDolu, 20 * 10000}};
  d.Nastaveni[2] = {0, {szNahoru, 1000 * 10000}};
  EXPECT_DOUBLE_EQ(d.Zaokrouhli(51), 55);
  EXPECT_FALSE(d.JeStejny(z));
  d.Assign(&z);
  EXPECT_TRUE(d.JeStejny(z));

  // Five stored rules keep the first three; one leaves rules 2 and 3 zero.
  for (int n : {5, 1}) {
    TMemoryStream s;
    s.WriteValue<Byte>(1);
    s.WriteValue<Integer>(n);
    for (int i = 0; i < n; ++i) {
      s.WriteValue<Double>(10.0 * (i + 1));
      s.WriteValue<Byte>(szDolu);
      // The multiple is stored as a 64-bit integer and kept unscaled: the second rule, i = 1,
      // writes 20000 and reads back as 20000.
      s.WriteValue<int64_t>(10000 * (i + 1));
    }
    s.SetPosition(0);
    tZaokrouhlovaniRostlin c;
    c.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(c.Nastaveni[0].Hranice, 10);
    EXPECT_EQ(c.Nastaveni[2].Hranice, n == 5 ? 30 : 0);
    EXPECT_EQ(c.Nastaveni[1].Zaokrouhleni.NaNasobky, n == 5 ? 20000 : 0);
  }
}

TEST(NastaveniProjektu, OchrannaPasma) {
  tOchrannaPasma p;
  EXPECT_EQ(p.DejSirkuPasma(6), 2.5);
  EXPECT_EQ(p.DejSirkuPasma(0), 1);
  EXPECT_EQ(p.DejSirkuPasma(8), 1);
  tOchrannaPasma q;
  // Kind 8 is outside the table: setting it changes nothing, so q still equals p, and asking for
  // it gives 1.
  q.NastavSirkuPasma(8, 9);
  EXPECT_TRUE(q.JeStejny(&p));
  EXPECT_FALSE(q.JeStejny(nullptr));
  q.NastavSirkuPasma(1, 3);
  EXPECT_FALSE(q.JeStejny(&p));

  // A shorter stream keeps the defaults of the kinds it lacks.
  TMemoryStream s;
  // The count says how many widths follow, here 4 and 5 for kinds 1 and 2. The display flag comes
  // right after them, so it reads correctly only if Get takes exactly two.
  s.WriteValue<Integer>(2);
  s.WriteValue<Double>(4);
  s.WriteValue<Double>(5);
  s.WriteValue<Byte>(1);
  s.SetPosition(0);
  tOchrannaPasma c;
  c.Get(s);
  EXPECT_EQ(c.DejSirkuPasma(2), 5);
  EXPECT_EQ(c.DejSirkuPasma(3), 1.0);
  EXPECT_TRUE(c.ZobrazitOchrannaPasma);
}
