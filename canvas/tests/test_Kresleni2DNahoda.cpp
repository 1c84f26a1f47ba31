/*
 * Checks the random pattern: a 256-entry colour table is prepared from shares or from four colours
 * and a density, then random entries of it fill a byte buffer or a bitmap. The table, the buffer
 * and the generator's seed are global, so each test first sets the parts it depends on. Results
 * that depend on chance are checked by counts and limits, not by exact pixels.
 */
#include "canvas/Kresleni2DNahoda.h"
#include "core/Barvy.h"
#include "core/Nahoda.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

// Taken before any test runs: the generator starts from seed 0 in every program run.
const Word PrvniNahodne[2] = {NahodneCislo16(), NahodneCislo16()};

Integer PocetVPalete(TAlphaColor aBarva) {
  return static_cast<Integer>(std::count(NahodnaData.ColTabBgra.begin(), NahodnaData.ColTabBgra.end(), aBarva));
}

}  // namespace

TEST(Kresleni2DNahoda, GeneratorStartsFromSeedZeroAndReturnsTheUpperHalf) {
  EXPECT_EQ(PrvniNahodne[0], 0);     // seed 1
  // 134775814 / 65536 is about 2056.5, so the upper 16 bits hold 2056.
  EXPECT_EQ(PrvniNahodne[1], 2056);  // seed 134775814
}

TEST(Kresleni2DNahoda, PaletteFromSharesFillsTheWholeTable) {
  const TAlphaColor a = 0xFF0000FF, b = 0xFF00FF00, c = 0xFFFF0000, zadna = 0xFFFFFFFF;
  const struct {
    const char* Nazev;
    std::vector<TAlphaColor> Barvy;
    std::vector<Byte> Podily;
    std::map<TAlphaColor, Integer> Ocekavane;
  } pripady[] = {
      {"halves", {a, b}, {1, 1}, {{a, 128}, {b, 128}}},
      {"thirds round half to even", {a, b, c}, {1, 1, 1}, {{a, 85}, {b, 86}, {c, 85}}},
      {"no shares: first colour", {a, b}, {0, 0}, {{a, 256}}},
      {"no colours, no shares", {}, {0, 0}, {{zadna, 256}}},
      {"share without a colour", {a}, {3, 1}, {{a, 192}, {zadna, 64}}},
      {"zero share in the middle", {a, b, c}, {1, 0, 3}, {{a, 64}, {c, 192}}},
  };
  for (const auto& p : pripady) {
    // A value used by no case, so an entry the call fails to write is missing from the counts.
    NahodnaData.ColTabBgra.fill(0x12345678);
    PripravPaletuZPodilu(p.Barvy, p.Podily);
    // The thirds match band borders at 85.33 and 170.67 rounded to 85 and 171: the bands hold 85,
    // 86 and 85 entries and still add up to 256.
    for (const auto& [barva, pocet] : p.Ocekavane) EXPECT_EQ(PocetVPalete(barva), pocet) << p.Nazev;
  }
  // The shares are laid out in order.
  PripravPaletuZPodilu({a, b}, {1, 1});
  EXPECT_EQ(NahodnaData.ColTabBgra[127], a);
  EXPECT_EQ(NahodnaData.ColTabBgra[128], b);
}

TEST(Kresleni2DNahoda, FourColourPaletteBandsFollowTheDensity) {
  // The band borders are jittered by the generator, so a fixed seed keeps the run repeatable.
  RandSeed = 1;
  PripravNahodnouPaletu4(1, 2, 3, 4, 80);
  EXPECT_EQ(PocetVPalete(1), 0);
  EXPECT_EQ(PocetVPalete(2), 0);
  EXPECT_EQ(NahodnaData.ColTabBgra[0], 3u);
  EXPECT_EQ(NahodnaData.ColTabBgra[255], 4u);

  // Density 0: bands of 80, 80, then up to 216; the jitter only blurs the borders.
  std::array<Byte, 256> t{};
  PripravNahodnouTabulku4(t, 1, 2, 3, 4, 0);
  EXPECT_EQ(t[0], 1);
  EXPECT_EQ(t[64], 1);
  EXPECT_EQ(t[120], 2);
  EXPECT_EQ(t[190], 3);
  EXPECT_EQ(t[240], 4);
  // Only falls are limited: 2 followed by 1 is jitter at a border, 3 followed by 1 would mean that
  // bands overlap by more than one step.
  for (Integer i = 1; i < 256; ++i) EXPECT_GE(t[i] + 1, t[i - 1]) << "bands jitter only by one step at " << i;
}

TEST(Kresleni2DNahoda, SharesOfAnOldDefinitionUseThePaletteAndTheLargestWeight) {
  TAlphaColor b1, b2, b3, b4;
  Byte p1, p2, p3, p4;
  RandSeed = 7;
  // Colour 0x104 must pick the same palette entry as 4; as a plain index it would be 260. Density
  // 80 leaves the first two colours no share, as in the palette test above.
  SpocitejPodilyBarev(1, 2, 3, 0x104, 80, b1, b2, b3, b4, p1, p2, p3, p4);
  EXPECT_EQ(b1, StandardniPaletaBgra[1]);
  EXPECT_EQ(b4, StandardniPaletaBgra[4]);
  EXPECT_EQ(p1, 0);
  EXPECT_EQ(p2, 0);
  // The shares are scaled so that the largest becomes 100; which of the two it is depends on the
  // jitter, hence max and min.
  EXPECT_EQ(std::max(p3, p4), 100);
  EXPECT_GT(std::min(p3, p4), 0);

  SpocitejPodilyBarev(1, 2, 3, 4, 0, b1, b2, b3, b4, p1, p2, p3, p4);
  // The middle of the table weighs most: the third band (entries 160..216) wins over
  // the first (0..80) that lies at the table's thin end.
  EXPECT_EQ(std::max({p1, p2, p3, p4}), 100);
  EXPECT_LT(p1, p2);
}

TEST(Kresleni2DNahoda, BufferHoldsPaletteColoursInPairsAndGrowsOnlyWhenNeeded) {
  for (Integer i = 0; i < 256; ++i) NahodnaData.ColTabBgra[i] = 0xFF000000u | static_cast<TAlphaColor>(i);
  // Tests share this buffer and it never shrinks below, so it is emptied first to make the sizes
  // predictable.
  NahodnaData.Buffer.clear();
  NahodnaData.BufferSize = 0;
  NaplnNahodnyBuffer(0);
  EXPECT_EQ(NahodnaData.BufferSize, 0);
  NaplnNahodnyBuffer(5);  // rounded up to 6 colours
  EXPECT_EQ(NahodnaData.BufferSize, 38);
  EXPECT_EQ(NahodnaData.Buffer.size(), 58u);
  // A colour takes four bytes with alpha last, so offsets 3, 7, ... 23 must be opaque for all 6
  // colours.
  for (Integer k = 0; k < 6; ++k) EXPECT_EQ(NahodnaData.Buffer[4 * k + 3], 0xFF) << k;
  NaplnNahodnyBuffer(2);
  EXPECT_EQ(NahodnaData.BufferSize, 38);
}

TEST(Kresleni2DNahoda, RandomBitmapTakesColoursAndSkipsTransparentOnes) {
  // With one colour in the whole table any random pick gives the same pixel, so exact comparison
  // is possible.
  NahodnaData.ColTabBgra.fill(0xFF102030);
  QImage b(5, 3, QImage::Format_RGB888);
  b.fill(Qt::black);
  VyplnBitmapuNahodne(b);
  EXPECT_EQ(b.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
  EXPECT_EQ(b.pixel(4, 2), qRgb(0x10, 0x20, 0x30));

  // Alpha 0 in the table means the pixel under it stays as it was.
  NahodnaData.ColTabBgra.fill(0x00102030);
  b.fill(Qt::white);
  VyplnBitmapuNahodne(b);
  EXPECT_EQ(b.pixel(2, 1), qRgb(255, 255, 255));

  NahodnaData.ColTabBgra.fill(0xFF102030);
  // A 32-bit image is not filled by this call and must stay white.
  QImage jiny(2, 2, QImage::Format_RGB32);
  jiny.fill(Qt::white);
  VyplnBitmapuNahodne(jiny);
  EXPECT_EQ(jiny.pixel(0, 0), qRgb(255, 255, 255));

  QImage platno(10, 10, QImage::Format_RGB32);
  platno.fill(Qt::white);
  {
    // The inner block destroys the painter, which ends painting before the pixels are read.
    QPainter p(&platno);
    KresliNahodnyVzorek(p, QRect(0, 0, 4, 3));
  }
  // The rectangle covers columns 0..3 and rows 0..2, so this is its last pixel and the next two
  // checks lie just outside.
  EXPECT_EQ(platno.pixel(3, 2), qRgb(0x10, 0x20, 0x30));
  EXPECT_EQ(platno.pixel(4, 2), qRgb(255, 255, 255));
  EXPECT_EQ(platno.pixel(3, 3), qRgb(255, 255, 255));
}
