/*
 * Checks the pixel helpers that mix colours, shrink bitmaps, swap red and blue, set alpha, shade
 * columns and fill a background. The helpers change the image they are given in place, so several
 * cases reuse one image and build on its earlier state. Null images and unsupported formats must
 * be left alone without an error.
 */
#include "canvas/Kresleni2DBitmapy.h"
#include "core/Barvy.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(Kresleni2DBitmapy, MixingClampsThePercentageAndTruncates) {
  // p is the percentage of b. With p = 25 the blue byte is a quarter of 0x64, 25 = 0x19, and the
  // red byte three quarters of 0xC8, 150 = 0x96. Half of 255 is 127.5 and is cut to 0x7F.
  const struct {
    TColor a, b;
    Integer p;
    TColor Vysledek;
  } pripady[] = {
      {clBlack, clWhite, 150, clWhite},
      {clBlack, clWhite, 50, 0x7F7F7F},
      {clBlack, clWhite, -20, clBlack},
      {0x0000C8, 0x640000, 25, 0x190096},
      // The fourth byte of the result is 0.
      {static_cast<TColor>(0x02FFFFFF), static_cast<TColor>(0x02FFFFFF), 0, 0xFFFFFF},
  };
  for (const auto& p : pripady) EXPECT_EQ(SmichejBarvy(p.a, p.b, p.p), p.Vysledek) << p.p;
}

TEST(Kresleni2DBitmapy, ShrunkSizeKeepsSmallBitmapsAndOddFactors) {
  QImage b(10, 5, QImage::Format_RGB888);
  QImage uzka(1, 5, QImage::Format_RGB888);
  // Sizes are cut down: 5 · 0.5 = 2.5 gives 2. The 1 × 5 bitmap would become 0 wide, so it keeps
  // both its dimensions, and a negative factor also keeps the size. Only factor 0 or a null bitmap
  // gives 0 × 0.
  const struct {
    const QImage* Bitmapa;
    Double Faktor;
    Integer w, h;
  } pripady[] = {{nullptr, 0.5, 0, 0}, {&b, 0.5, 5, 2}, {&b, 0.25, 2, 1}, {&b, 1, 10, 5},
                 {&b, -0.5, 10, 5},    {&b, 0, 0, 0},   {&uzka, 0.5, 1, 5}};
  for (const auto& p : pripady) {
    // Starting from -1 shows that both outputs are written even for a null bitmap.
    Integer w = -1, h = -1;
    SpoctiZmensenyRozmer(p.Bitmapa, p.Faktor, w, h);
    EXPECT_EQ(w, p.w) << p.Faktor;
    EXPECT_EQ(h, p.h) << p.Faktor;
  }
}

TEST(Kresleni2DBitmapy, ShrinkingAveragesBoxesAndIgnoresMostlyTransparentPixels) {
  QImage rgb(4, 2, QImage::Format_RGB888);
  rgb.fill(QColor(0, 0, 0));
  rgb.setPixel(0, 0, qRgb(100, 200, 40));
  rgb.setPixel(3, 1, qRgb(255, 255, 255));
  ZmensiBitmapu(&rgb, 0.5);
  ASSERT_EQ(rgb.size(), QSize(2, 1));
  EXPECT_EQ(rgb.format(), QImage::Format_RGB888);
  // One coloured pixel among three black ones: 100 / 4, 200 / 4 and 40 / 4. In the other box 255 /
  // 4 = 63.75 is cut to 63.
  EXPECT_EQ(rgb.pixel(0, 0), qRgb(25, 50, 10));
  EXPECT_EQ(rgb.pixel(1, 0), qRgb(63, 63, 63));

  QImage argb(2, 2, QImage::Format_ARGB32);
  argb.fill(0x00FFFFFF);
  // This is the one pixel of the box that counts. The sum is divided by 1 and not by 4, so its
  // colour and alpha come back unchanged.
  argb.setPixel(0, 0, 0xC8503C28);
  argb.setPixel(1, 1, 0x7F0000FF);  // alpha below 128: left out
  ZmensiBitmapu(&argb, 0.5);
  ASSERT_EQ(argb.size(), QSize(1, 1));
  EXPECT_EQ(argb.pixel(0, 0), 0xC8503C28);

  QImage pruhledna(4, 4, QImage::Format_ARGB32);
  // No pixel of a box counts here; the result is plain 0, so the white hidden under alpha 0 is
  // dropped too.
  pruhledna.fill(0x00FFFFFF);
  ZmensiBitmapu(&pruhledna, 0.5);
  EXPECT_EQ(pruhledna.pixel(1, 1), 0u);

  QImage nula(4, 4, QImage::Format_RGB888);
  ZmensiBitmapu(&nula, 0);
  EXPECT_EQ(nula.width(), 0);
  // Half of height 1 would be 0, and the 8-bit format is not handled; both images keep their size.
  QImage nizka(4, 1, QImage::Format_RGB888), osmibitova(4, 4, QImage::Format_Grayscale8);
  ZmensiBitmapu(&nizka, 0.5);
  ZmensiBitmapu(&osmibitova, 0.5);
  EXPECT_EQ(nizka.size(), QSize(4, 1));
  EXPECT_EQ(osmibitova.size(), QSize(4, 4));
  ZmensiBitmapu(nullptr, 0.5);
}

TEST(Kresleni2DBitmapy, ByteOrderAndAlphaHelpers) {
  QImage b24(2, 1, QImage::Format_RGB888);
  b24.setPixel(0, 0, qRgb(1, 2, 3));
  PrevedBgrNaRgb(&b24);
  EXPECT_EQ(b24.pixel(0, 0), qRgb(3, 2, 1));

  QImage b32(2, 1, QImage::Format_ARGB32);
  b32.setPixel(1, 0, qRgba(1, 2, 3, 4));
  PrevedBgrNaRgb32(&b32);
  EXPECT_EQ(b32.pixel(1, 0), qRgba(3, 2, 1, 4));
  NastavAlfuBitmapy32(&b32, 200);
  EXPECT_EQ(b32.pixel(1, 0), qRgba(3, 2, 1, 200));

  PrevedBgrNaRgb32(&b24);  // not 32 bits: left alone
  EXPECT_EQ(b24.pixel(0, 0), qRgb(3, 2, 1));
  PrevedBgrNaRgb(nullptr);
}

TEST(Kresleni2DBitmapy, ColumnGradientBlendsColourAndOpacityAcrossTheRange) {
  QImage b(6, 2, QImage::Format_RGB32);
  b.fill(qRgb(0, 0, 0));
  // From transparent red to opaque blue over columns 1..5 (Do beyond the width is cut).
  PrekryjSloupceBarvou(&b, 1, 9, clRed, clBlue, 0, 1);
  EXPECT_EQ(b.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(b.pixel(1, 1), qRgb(0, 0, 0));
  // 63.75 rounds up to 64 here, unlike the cut in the shrinking above.
  EXPECT_EQ(b.pixel(3, 0), qRgb(64, 0, 64));  // w 0.5: opacity 0.5 of (127.5, 0, 127.5)
  EXPECT_EQ(b.pixel(5, 1), qRgb(0, 0, 255));

  // A single column takes the middle of both ranges.
  QImage c(3, 1, QImage::Format_RGB888);
  c.fill(qRgb(200, 200, 200));
  // The range is cut to the image before the weights are worked out. Only column 0 remains of
  // -4..0, so it gets opacity 0.5 and 200 becomes 100; weighted over the uncut range it would be
  // the opaque end and turn black.
  PrekryjSloupceBarvou(&c, -4, 0, clBlack, clBlack, 0, 1);
  EXPECT_EQ(c.pixel(0, 0), qRgb(100, 100, 100));
  EXPECT_EQ(c.pixel(1, 0), qRgb(200, 200, 200));
  // From lies after Do, so the range is empty and nothing is painted.
  PrekryjSloupceBarvou(&c, 2, 1, clBlack, clBlack, 1, 1);
  EXPECT_EQ(c.pixel(2, 0), qRgb(200, 200, 200));
}

TEST(Kresleni2DBitmapy, BackgroundPatternIsTheCheckerboard) {
  QImage b(16, 8, QImage::Format_RGB32);
  b.fill(Qt::red);
  VyplnVzoremPozadi(b);
  const QImage& vzor = BitmapaSachovnice();
  for (Integer y = 0; y < 8; ++y)
    for (Integer x = 0; x < 16; ++x) ASSERT_EQ(b.pixel(x, y), vzor.pixel(x % 8, y % 8) | 0xFF000000u) << x << "," << y;
}
