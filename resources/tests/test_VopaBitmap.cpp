/*
 * Checks an in-memory RGBA bitmap: its bounds, the channel order of its colours, blending over a
 * background, and exchange with QImage. Row 0 is the bottom row of a loaded picture, while QImage
 * counts from the top, so the coordinates in the PNG test are mirrored vertically.
 */
#include "resources/VopaBitmap.h"

#include "core/Barvy.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(VopaBitmap, SizeRowsAndPixels) {
  tVopaBitmap b;
  // A zero width leaves no buffer although the height is kept; the calls below must cope with
  // that, and a failed GetPixel must leave p as it was.
  b.SetSize(0, 5);
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 5);
  EXPECT_EQ(b.Data(), nullptr);
  EXPECT_EQ(b.DataSize(), 0u);
  b.Init();
  b.ApplyBackground(tVopaRGBA::BlackOpaque());
  tVopaRGBA p = tVopaRGBA::Create(1, 2, 3, 4);
  EXPECT_FALSE(b.GetPixel(0, 0, p));
  EXPECT_EQ(p, tVopaRGBA::Create(1, 2, 3, 4));

  tVopaBitmap c(3, 2, tVopaRGBA::Create(9, 8, 7, 6));
  // Four bytes per pixel: 3 * 2 * 4 = 24, and after widening to 5, 5 * 2 * 4 = 40.
  EXPECT_EQ(c.DataSize(), 24u);
  c.SetPixel(0, 0, tVopaRGBA::BlackOpaque());
  c.SetPixel(3, 0, tVopaRGBA::BlackOpaque());  // outside: ignored
  EXPECT_EQ(c.Data()[0], tVopaRGBA::BlackOpaque());
  EXPECT_EQ(c.GetScanline(1), c.Data() + 3);
  EXPECT_EQ(c.GetScanline(2), nullptr);
  ASSERT_TRUE(c.GetPixel(2, 1, p));
  EXPECT_EQ(p, tVopaRGBA::Create(9, 8, 7, 6));
  // Three integer layouts meet here: AsCardinal has red in the lowest byte and alpha in the
  // highest, CreateAlpha takes alpha, red, green, blue from the top, and TColor has red lowest and
  // yields full alpha.
  EXPECT_EQ(tVopaRGBA::Create(9, 8, 7, 6).AsCardinal(), 0x06090807u);
  EXPECT_EQ(tVopaRGBA::CreateAlpha(0x80102030u), tVopaRGBA::Create(0x10, 0x20, 0x30, 0x80));
  EXPECT_EQ(tVopaRGBA::Create(TColor(0x00302010)), tVopaRGBA::Create(0x10, 0x20, 0x30, 255));
  EXPECT_EQ(tVopaRGBA::Create(clWindow).rgbAlpha, 255);

  tVopaBitmap d;
  d.Assign(&c);
  EXPECT_EQ(d.Width(), 3);
  EXPECT_EQ(d.Data()[0], tVopaRGBA::BlackOpaque());
  d.Assign(nullptr);
  EXPECT_EQ(d.Width(), 0);
  c.SetWidth(5);
  EXPECT_EQ(c.DataSize(), 40u);
}

TEST(VopaBitmap, BackgroundBlendsWithTruncation) {
  tVopaBitmap b(3, 1, tVopaRGBA::BlackTransparent());
  b.SetPixel(0, 0, tVopaRGBA::Create(0, 0, 0, 128));
  b.SetPixel(2, 0, tVopaRGBA::Create(10, 20, 30, 255));
  b.ApplyBackground(tVopaRGBA::Create(255, 255, 255, 0));
  tVopaRGBA p;
  b.GetPixel(0, 0, p);
  // Black with alpha 128 leaves the white background a weight of 127 out of 255, hence 127. The
  // result is opaque although the background's own alpha is 0.
  EXPECT_EQ(p, tVopaRGBA::Create(127, 127, 127, 255));
  b.GetPixel(1, 0, p);
  EXPECT_EQ(p, tVopaRGBA::Create(255, 255, 255, 255));
  b.GetPixel(2, 0, p);
  EXPECT_EQ(p, tVopaRGBA::Create(10, 20, 30, 255));
}

TEST(VopaBitmap, PngRowsGoBottomUpAndDrawingStretchesWithoutAlpha) {
  QImage png(3, 2, QImage::Format_ARGB32);
  png.fill(qRgba(1, 2, 3, 40));
  png.setPixel(0, 0, qRgba(200, 100, 50, 255));
  tVopaBitmap b;
  b.LoadFromPngImage(&png);
  tVopaRGBA p;
  ASSERT_TRUE(b.GetPixel(0, 1, p));
  EXPECT_EQ(p, tVopaRGBA::Create(200, 100, 50, 255));
  b.GetPixel(0, 0, p);
  EXPECT_EQ(p, tVopaRGBA::Create(1, 2, 3, 40));
  b.LoadFromPngImage(nullptr);
  EXPECT_EQ(b.Width(), 0);

  b.LoadFromPngImage(&png);
  QImage cil(6, 4, QImage::Format_RGB32);
  cil.fill(Qt::white);
  QPainter painter(&cil);
  b.Draw(painter, QRect(0, 0, 6, 4));
  painter.end();
  // Each source pixel covers a 2 by 2 block, so (1, 1) still belongs to the top left one.
  EXPECT_EQ(cil.pixel(1, 1), qRgb(200, 100, 50));
  EXPECT_EQ(cil.pixel(5, 3), qRgb(1, 2, 3));  // alpha not applied
}
