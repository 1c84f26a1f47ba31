/*
 * Checks two sets of line styles, one per category and one for garden values: their defaults,
 * their round trip through a stream, and the older layouts they still read. Old streams are
 * written by hand after Verze has stamped a version on them, because Get picks the layout from it.
 * The bytes left after a read show whether Get took exactly its own data.
 */
#include "elements/ParametryPohleduCary.h"

#include "core/Barvy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

namespace {

class ParametryPohleduCary : public ::testing::Test {
protected:
  // Splits a number such as 5087 into version 508 and subversion 7, so the subversion must be a
  // single digit. The setting outlives SetPosition, so one call serves repeated reads.
  static void Verze(TStream& s, int32_t aCislo) {
    NastavVerziSouboru(s, uint16_t(aCislo / 10), uint8_t(aCislo % 10));
  }
};

tCaraBgra Styl(TAlphaColor aBarva, int32_t aTyp, float aMeritko, uint8_t aTloustka) {
  tCaraBgra c;
  c.BarvaBgra = aBarva;
  c.TypCary = aTyp;
  c.TypCaryMeritko = aMeritko;
  c.Tloustka = aTloustka;
  return c;
}

}  // namespace

TEST_F(ParametryPohleduCary, CategoryDefaultsAndColourLookup) {
  tCaryKategoriiObj k;
  // Type and scale default to 0 in all these cases. Categories 0, 84 and 100 have no style of
  // their own, and their lookup gives colour 0, not black.
  struct {
    Integer Kategorie;
    TAlphaColor Barva;
    uint8_t Tloustka;
  } const pripady[] = {
      {1, StandardniPaletaBgra[2], 6},   {4, StandardniPaletaBgra[2], 5},   {12, StandardniPaletaBgra[91], 5},
      {16, 0xFF000000u, 8},              {53, 0xFF000000u, 1},              {76, 0xFF000000u, 4},
      {80, 0xFF000000u, 4},              {83, 0xFF000000u, 3},              {65, StandardniPaletaBgra[39], 6},
      {81, StandardniPaletaBgra[13], 5}, {52, StandardniPaletaBgra[7], 3},  {0, 0, 0},
      {84, 0, 0},                        {100, 0, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Kategorie);
    EXPECT_EQ(k.Cary[p.Kategorie], Styl(p.Barva, 0, 0, p.Tloustka));
    EXPECT_EQ(k.DejBarvuBgra(p.Kategorie), p.Barva);
  }
  // Just outside the range 0 to 100 the lookup falls back to opaque black.
  EXPECT_EQ(k.DejBarvuBgra(-1), 0xFF000000u);
  EXPECT_EQ(k.DejBarvuBgra(101), 0xFF000000u);
}

TEST_F(ParametryPohleduCary, CategoriesRoundTripAndDropEntriesBeyondTheLast) {
  tCaryKategoriiObj k;
  k.Cary[0] = Styl(0xFF112233, 4, 2.5f, 7);
  k.Cary[100] = Styl(0xFF445566, 1, 1, 254);
  TMemoryStream s;
  k.Put(s);
  // A 32-bit count, then 13 bytes per entry (width 1, colour 4, type 4, scale 4): 1317 bytes in
  // all.
  EXPECT_EQ(s.Size(), 4 + 101 * 13);
  tCaryKategoriiObj l;
  s.SetPosition(0);
  l.Get(s, 0, -1);
  EXPECT_EQ(l.Cary, k.Cary);

  // 120 stored entries: all are read, the first 101 kept.
  TMemoryStream t;
  t.WriteValue<int32_t>(120);
  for (int i = 0; i < 120; ++i) Styl(0xFF000000u + i, 0, 1, uint8_t(i)).Put(t);
  t.WriteValue<uint8_t>(0xAB);
  t.SetPosition(0);
  l.Get(t, 0, -1);
  EXPECT_EQ(t.Zbyva(), 1);
  EXPECT_EQ(l.Cary[100].Tloustka, 100);

  // The first entry of a line scheme file may stand for category 1.
  t.SetPosition(0);
  // Entry i now lands in category i + 1, so category 100 receives entry 99 and the last 20 entries
  // find no place.
  l.Get(t, 1, -1);
  EXPECT_EQ(l.Cary[1].Tloustka, 0);
  EXPECT_EQ(l.Cary[100].Tloustka, 99);
  // The previous read left a stored entry with scale 1 here, so matching a fresh object shows that
  // Get restores the defaults before filling.
  EXPECT_EQ(l.Cary[0], tCaryKategoriiObj().Cary[0]);
}

TEST_F(ParametryPohleduCary, OldCategoryStreamsCountBytesAndCopyTheNewFlowerCategory) {
  // Before 5088 the count is the byte size of 2-byte entries (width, palette colour).
  TMemoryStream s;
  Verze(s, 5087);
  s.WriteValue<int32_t>(2 * 35);
  // The width marks each entry's position. Palette byte 253 must come back as BarvaDleKategorie;
  // only entry 34 has a real palette index.
  for (int i = 0; i < 35; ++i) {
    s.WriteValue<uint8_t>(uint8_t(i));
    s.WriteValue<uint8_t>(uint8_t(i == 34 ? 9 : 253));
  }
  tCaryKategoriiObj k;
  s.SetPosition(0);
  k.Get(s, 0, -1);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(k.Cary[5].BarvaBgra, BarvaDleKategorie);
  EXPECT_EQ(k.Cary[34].BarvaBgra, StandardniPaletaBgra[9]);
  // Category 81 came later as a copy of 34.
  EXPECT_EQ(k.Cary[81], k.Cary[34]);

  // The caller may give the byte size instead of a stored count.
  s.SetPosition(4);
  k.Get(s, 0, 2 * 35);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(k.Cary[33].Tloustka, 33);
}

TEST_F(ParametryPohleduCary, CategoryCountBeyondTheStreamIsRefusedBeforeReading) {
  // 102 asks for one entry more than the 101 present, and 0x7FFFFFFF times 13 does not fit in 32
  // bits.
  for (int32_t n : {102, -1, 0x7FFFFFFF}) {
    TMemoryStream s;
    s.WriteValue<int32_t>(n);
    for (int i = 0; i < 101; ++i) tCaraBgra().Put(s);
    s.SetPosition(0);
    tCaryKategoriiObj k;
    EXPECT_THROW(k.Get(s, 0, -1), EReadError) << n;
  }
}

TEST_F(ParametryPohleduCary, GardenValueStylesDefaultsResetAndRoundTrip) {
  tSadHodnotyObj h;
  EXPECT_FALSE(h.Zobrazit);
  EXPECT_EQ(h.BarvyCary[0], Styl(StandardniPaletaBgra[10], 0, 0, 6));
  EXPECT_EQ(h.BarvyCary[1], Styl(StandardniPaletaBgra[12], 0, 0, 6));
  EXPECT_EQ(h.BarvyCary[8], Styl(StandardniPaletaBgra[14], 0, 0, 4));
  EXPECT_EQ(h.BarvyCary[9], Styl(StandardniPaletaBgra[14], 0, 0, 6));

  h.Zobrazit = h.ZobrazitIProNezadanyStupen = true;
  h.BarvyCary[3] = Styl(0xFF010203, 5, 2, 11);
  TMemoryStream s;
  h.Put(s);
  tSadHodnotyObj g;
  s.SetPosition(0);
  g.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_TRUE(g.Zobrazit);
  EXPECT_TRUE(g.ZobrazitIProNezadanyStupen);
  EXPECT_EQ(g.BarvyCary, h.BarvyCary);

  // Factory settings keep the two switches when asked to.
  g.Nuluj(true);
  EXPECT_TRUE(g.Zobrazit);
  EXPECT_TRUE(g.ZobrazitIProNezadanyStupen);
  EXPECT_EQ(g.BarvyCary, tSadHodnotyObj().BarvyCary);
  g.Nuluj(false);
  EXPECT_FALSE(g.Zobrazit);
}

TEST_F(ParametryPohleduCary, OldGardenValueStreams) {
  // A 2-byte line is width and palette colour; a 13-byte line adds type and scale to a full
  // colour. Before the marker byte the cases take 1 + 20 + 40 = 61, 1 + 130 = 131 and 2 + 130 =
  // 132 bytes.
  struct {
    int32_t Verze;
    Boolean MaDruhyPrepinac;
    int32_t VelikostCary;
    Boolean PreskocitStara;
  } const pripady[] = {{5086, false, 2, true}, {6091, false, 13, false}, {6223, true, 13, false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Verze);
    TMemoryStream s;
    Verze(s, p.Verze);
    s.WriteValue<uint8_t>(1);
    if (p.MaDruhyPrepinac) s.WriteValue<uint8_t>(0);
    for (int i = 0; i < 10; ++i) {
      s.WriteValue<uint8_t>(3);
      if (p.VelikostCary == 2) {
        s.WriteValue<uint8_t>(12);
      } else {
        s.WriteValue<uint32_t>(0xFF0000FFu);
        s.WriteValue<int32_t>(7);
        s.WriteValue<float>(1.5f);
      }
    }
    if (p.PreskocitStara)
      for (int i = 0; i < 40; ++i) s.WriteValue<uint8_t>(0);
    s.WriteValue<uint8_t>(0xEE);
    s.SetPosition(0);
    tSadHodnotyObj h;
    h.Get(s);
    EXPECT_EQ(s.Zbyva(), 1);
    EXPECT_TRUE(h.Zobrazit);
    // Files before the second switch apply the styles to every plant.
    EXPECT_EQ(h.ZobrazitIProNezadanyStupen, !p.MaDruhyPrepinac);
    EXPECT_EQ(h.BarvyCary[9].Tloustka, 3);
    // The first files with line types stored none that is valid here.
    EXPECT_EQ(h.BarvyCary[9].TypCary, p.Verze >= 6223 ? 7 : 0);
  }
}
