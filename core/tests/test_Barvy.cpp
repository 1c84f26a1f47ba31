/*
 * Pins down the colour and HSV helpers with fixed tables of inputs and results. Two number layouts
 * run through the tests: TColor keeps red in the lowest byte, while the BGRA form keeps blue there
 * and alpha in the highest. The HSV part covers single colours, then whole bitmaps, and ends by
 * comparing the fast conversion with a plain integer formula over every 24-bit colour. Integer
 * hues divide the full turn into 65536 parts, so several expected values carry the truncation of
 * that scale.
 */
#include "core/Barvy.h"
#include "core/HsvUtil.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

TEST(Barvy, PaletteEntries) {
  // Entry 202 shows both layouts: red 255 and green 0x33 are 0x0033FF as TColor and 0xFFFF3300 as
  // BGRA. Entry 255 is white in the first table but fully transparent in the second.
  struct {
    int Index;
    TColor Barva;
    TAlphaColor Bgra;
  } const pripady[] = {
      {0, 0x000000, 0xFF000000}, {1, 0xAF0000, 0xFF0000AF}, {6, 0x14AFAF, 0xFFAFAF14},
      {9, 0xFF0000, 0xFF0000FF}, {12, 0x0000FF, 0xFFFF0000}, {15, 0xFFFFFF, 0xFFFFFFFF},
      {16, 0x000000, 0xFF000000}, {202, 0x0033FF, 0xFFFF3300}, {231, 0xFFFFFF, 0xFFFFFFFF},
      {232, 0x000000, 0xFF000000}, {233, 0x111111, 0xFF111111}, {247, 0xFFFFFF, 0xFFFFFFFF},
      {248, 0xFFFFFF, 0xFFFFFFFF}, {255, 0xFFFFFF, 0x00000000},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(StandardniPaleta[p.Index], p.Barva) << p.Index;
    EXPECT_EQ(StandardniPaletaBgra[p.Index], p.Bgra) << p.Index;
  }
  // Cube order: red varies slowest, blue fastest.
  EXPECT_EQ(StandardniPaleta[16 + 36 * 1 + 6 * 2 + 3], 0x996633);
}

TEST(Barvy, ContrastAndNearestPaletteColour) {
  // The contrast flips between 0x7F and 0x80. The greys there lie between entries 239 (0x77) and
  // 240 (0x88): 0x7F is 8 from the first and 9 from the second, 0x80 the reverse. White and black
  // occur several times in the palette, and the lowest index is expected.
  struct {
    TColor Barva;
    TColor Kontrast;
    uint8_t Index;
  } const pripady[] = {
      {0x00FF00, clBlack, 10}, {0xFF0000, clWhite, 9},   {0x7F7F7F, clWhite, 239},
      {0x808080, clBlack, 240}, {0xFFFFFF, clBlack, 15}, {0x000000, clWhite, 0},
      {0x0033FF, clWhite, 202}, {0x121212, clWhite, 233}, {0xA0A0A0, clBlack, 7},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(DejKontrastniBarvu(p.Barva), p.Kontrast) << std::hex << p.Barva;
    EXPECT_EQ(NejblizsiBarvaPalety(p.Barva), p.Index) << std::hex << p.Barva;
  }
}

TEST(Barvy, ConversionsBetweenForms) {
  EXPECT_EQ(PrevedBarvuNaBgra(0x0033FF), 0xFFFF3300u);
  EXPECT_EQ(PrevedBgraNaBarvu(0x80FF3300u), 0x0033FF);
  EXPECT_EQ(ProhodSlozkyRB(0x11223344u), 0x11443322u);
  // Opacity is rounded, not truncated: 0.5 * 255 = 127.5 gives 128.
  struct {
    float Nepruhlednost;
    uint32_t Alfa;
  } const alfy[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.2f, 51}};
  for (const auto& a : alfy)
    EXPECT_EQ(PrevedBarvuNaBgraAlfa(0x0033FF, a.Nepruhlednost), (a.Alfa << 24) | 0xFF3300u) << a.Nepruhlednost;
}

TEST(Barvy, SystemColoursResolveToTheDesktopPalette) {
  const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
  const TColor cekana = base.red() | (base.green() << 8) | (base.blue() << 16);
  EXPECT_EQ(ColorToRGB(clWindow), cekana);
  EXPECT_EQ(PrevedBarvuNaBgra(clWindow), 0xFF000000u | (uint32_t(base.red()) << 16) | (base.green() << 8) | base.blue());
  EXPECT_EQ(ColorToRGB(0x123456), 0x123456);
  // The actual colour depends on the desktop, so the test asks only that the system constant was
  // resolved to a plain, non-negative colour.
  EXPECT_GE(ColorToRGB(clBtnFace), 0);
}

TEST(Barvy, BlendKeepsEndsAndChannelsApart) {
  const TAlphaColor a = 0x10203040, b = 0x30405060;
  EXPECT_EQ(SmichejBarvyBgra(a, b, 0.0f), a);
  EXPECT_EQ(SmichejBarvyBgra(a, b, 1.0f), b);
  // Each byte, alpha included, is averaged by itself: 0x10 and 0x30 give 0x20.
  EXPECT_EQ(SmichejBarvyBgra(a, b, 0.5f), 0x20304050u);
  // A factor outside 0..1 saturates each channel instead of carrying into the next.
  EXPECT_EQ(SmichejBarvyBgra(0x000000FF, 0, -1.0f), 0x000000FFu);
  // Carried on unclamped, each channel would reach 510.
  EXPECT_EQ(SmichejBarvyBgra(0, 0xFFFFFFFF, 2.0f), 0xFFFFFFFFu);
}

TEST(Barvy, PremultiplyScalesColourBytesOnly) {
  // Three pixels with alpha last. At alpha 128 the byte 200 becomes 200 * 128 / 255, about 100;
  // alpha 255 changes nothing and alpha 0 clears the colour.
  uint8_t pixely[] = {200, 100, 255, 128, 10, 20, 30, 255, 9, 99, 199, 0};
  PremultiplikujAlfu(pixely, 3);
  const uint8_t cekane[] = {100, 50, 128, 128, 10, 20, 30, 255, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pixely[i], cekane[i]) << i;
}

TEST(Barvy, Checkerboard) {
  const QImage& s = BitmapaSachovnice();
  ASSERT_EQ(s.size(), QSize(8, 8));
  EXPECT_EQ(s.depth(), 24);
  EXPECT_FALSE(s.hasAlphaChannel());
  // The squares are 4 pixels wide: grey where x and y fall in the same half, white elsewhere.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(s.pixel(x, y) & 0xFFFFFF, (x < 4) == (y < 4) ? 0xCCCCCCu : 0xFFFFFFu) << x << "," << y;
}

TEST(Hsv, IntegerConversions) {
  // Green is a third of a turn, 65536 / 3 = 21845. Magenta comes from the negative hue -65536 / 6
  // = -10922, truncated towards zero and wrapped to 54614.
  struct {
    TColor Barva;
    int H, S, V;
  } const pripady[] = {
      {0x0000FF, 0, 255, 255},     {0x00FF00, 21845, 255, 255}, {0xFF0000, 43690, 255, 255},
      {0xFF00FF, 54614, 255, 255}, {0x808080, 0, 0, 128},       {0x000000, 0, 0, 0},
  };
  for (const auto& p : pripady) {
    const tHsvPixel h = PrevedRgbNaHsv(p.Barva);
    EXPECT_EQ(HsvH(h), p.H) << std::hex << p.Barva;
    EXPECT_EQ(HsvS(h), p.S) << std::hex << p.Barva;
    EXPECT_EQ(HsvV(h), p.V) << std::hex << p.Barva;
    if (p.Barva != 0xFF00FF) {
      EXPECT_EQ(PrevedHsvNaRgb(h), p.Barva) << std::hex << p.Barva;
    }
  }
  // Without saturation the hue has no effect, and the value 77 (0x4D) fills all three channels.
  EXPECT_EQ(PrevedHsvNaRgb(SlozHsv(1234, 0, 77)), 0x4D4D4D);
  // Last sextant near a full turn stays in range.
  EXPECT_EQ(PrevedHsvNaRgb(SlozHsv(65535, 255, 255)), 0x0000FF);
}

TEST(Hsv, FloatConversions) {
  const tHsvPixelFloat m = PrevedRgbNaHsvFloat(0xFF00FF);
  EXPECT_FLOAT_EQ(m.H, 5.0f / 6.0f);
  EXPECT_FLOAT_EQ(m.S, 1.0f);
  EXPECT_FLOAT_EQ(m.V, 1.0f);
  EXPECT_TRUE(PrevedRgbNaHsvFloat(0x808080).IsEqual(tHsvPixelFloat::Create(0, 0, float(128 / 255.0))));
  const TColor nula = PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(0, 1, 1));
  EXPECT_EQ(nula, 0x0000FF);
  EXPECT_EQ(PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(1, 1, 1)), nula);
  // A hue above 1 is clamped, not wrapped: 1.5 gives red, where wrapping to 0.5 would give cyan.
  EXPECT_EQ(PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(1.5f, 1, 1)), nula);
  EXPECT_EQ(PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(1.0f / 3, 1, 1)), 0x00FF00);
  // Saturation 2 counts as 1, leaving cyan at half value.
  EXPECT_EQ(PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(0.5f, 2, 0.5f)), 0x808000);
  EXPECT_EQ(PrevedHsvFloatNaRgb(tHsvPixelFloat::Create(0.3f, 0, 0.5f)), 0x808080);
}

TEST(Hsv, ColourAdjustmentShiftsSaturationBitmapScalesIt) {
  // With nothing to adjust, the system colour comes back unresolved.
  EXPECT_EQ(UpravHsvBarvy(clWindow, 0, 0, 0), clWindow);
  // +50 % adds 127 to the saturation, so a grey turns reddish...
  EXPECT_EQ(UpravHsvBarvy(0x808080, 0, 50, 0), 0x404080);
  EXPECT_EQ(UpravHsvBarvy(0x0000FF, 0, -100, 0), 0xFFFFFF);
  EXPECT_EQ(UpravHsvBarvy(0x0000FF, 120, 0, 0), 0x00FF00);
  EXPECT_EQ(UpravHsvBarvy(0x808080, 0, 0, 100), 0xFFFFFF);
  // ...while the bitmap scales it, so grey stays grey.
  QImage obr(1, 1, QImage::Format_RGB888);
  obr.scanLine(0)[0] = obr.scanLine(0)[1] = obr.scanLine(0)[2] = 0x80;
  UpravHsvBitmapy(obr, 0, 50, 0);
  EXPECT_EQ(obr.scanLine(0)[0], 0x80);
  EXPECT_EQ(obr.scanLine(0)[1], 0x80);
}

TEST(Hsv, BitmapDesaturatesAndLeavesFourthByte) {
  QImage obr(3, 2, QImage::Format_RGB32);
  const uint8_t barvy[6][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 200, 90}, {255, 255, 0}, {1, 2, 3}};
  for (int i = 0; i < 6; ++i) {
    uchar* p = obr.scanLine(i / 3) + 4 * (i % 3);
    std::copy(barvy[i], barvy[i] + 3, p);
    // A marker in the unused byte, to show that the adjustment leaves it alone.
    p[3] = 0x5A;
  }
  UpravHsvBitmapy(obr, 0, -100, 0);
  for (int i = 0; i < 6; ++i) {
    const uchar* p = obr.constScanLine(i / 3) + 4 * (i % 3);
    EXPECT_EQ(p[0], p[1]) << i;
    EXPECT_EQ(p[1], p[2]) << i;
    // Removing the saturation keeps the value, which is the largest of the three channels, so each
    // pixel turns into a grey of that brightness.
    EXPECT_EQ(p[0], *std::max_element(barvy[i], barvy[i] + 3)) << i;
    EXPECT_EQ(p[3], 0x5A) << i;
  }
  // Formats other than 24 and 32 bits are left alone.
  QImage mono(4, 4, QImage::Format_Mono);
  mono.fill(1);
  const QImage pred = mono;
  UpravHsvBitmapy(mono, 90, 50, 10);
  EXPECT_EQ(mono, pred);
}

TEST(Hsv, ImageRowsAndTransform) {
  tHsvImage img;
  img.Alocate(2, 3);
  // Row 0 is the last of three rows of two pixels, hence offset 4.
  EXPECT_EQ(img.ScanLine(0), img.Data() + 4);  // rows bottom-up
  EXPECT_EQ(img.ScanLine(2), img.Data());
  EXPECT_EQ(img.ScanLine(3), nullptr);
  EXPECT_EQ(img.ScanLine(-1), nullptr);
  // Filled with ones so that the clearing by the second Alocate can be seen.
  std::fill_n(img.Data(), 6, 0xFFFFFFFFu);
  img.Alocate(2, 3);  // same size: reused and cleared
  EXPECT_EQ(std::count(img.Data(), img.Data() + 6, 0u), 6);

  struct {
    tHsvPixel Pred;
    int Dh, Ds, Dv;
    tHsvPixel Po;
  } const pripady[] = {
      {SlozHsv(100, 50, 50), 1, 0, 0, SlozHsv(282, 50, 50)},
      {SlozHsv(100, 50, 50), -1, 0, 0, SlozHsv(65454, 50, 50)},
      {SlozHsv(100, 0, 50), 0, 50, 0, SlozHsv(100, 0, 50)},
      {SlozHsv(100, 100, 50), 0, 50, 0, SlozHsv(100, 149, 50)},
      {SlozHsv(100, 200, 50), 0, 100, -100, SlozHsv(100, 255, 0)},
  };
  for (const auto& p : pripady) {
    img.Alocate(1, 1);
    img.Data()[0] = p.Pred;
    // Degrees and percent are scaled to the integer ranges: 1 degree is 182, so hue 100 becomes
    // 282, and -1 degree wraps it to 65454. Saturation is scaled, 100 + 100 * 127 / 255 = 149, so
    // zero stays zero; value is shifted. Both stop at 0 and 255.
    img.ApplyTransform(p.Dh * 65536 / 360, p.Ds * 255 / 100, p.Dv * 255 / 100);
    EXPECT_EQ(img.Data()[0], p.Po) << p.Dh << " " << p.Ds << " " << p.Dv;
  }

  // Converting back resizes the bitmap to the image.
  img.Alocate(2, 1);
  img.Data()[0] = SlozHsv(0, 255, 255);
  img.Data()[1] = SlozHsv(0, 0, 7);
  QImage obr(5, 5, QImage::Format_RGB888);
  img.ConvertToRgb(&obr);
  ASSERT_EQ(obr.size(), QSize(2, 1));
  EXPECT_EQ(obr.scanLine(0)[0], 255);
  EXPECT_EQ(obr.scanLine(0)[1], 0);
  EXPECT_EQ(obr.scanLine(0)[3], 7);
}

// The conversion divides by reciprocals; every colour must give the integer quotients.
TEST(HsvPrevod, EveryColourMatchesTheIntegerFormula) {
  // The reference formula: the largest channel picks the third of the turn, offset by 0, 2 or 4
  // times 65536 before the division by 6. The final mask wraps negative hues, which occur when red
  // is largest and blue exceeds green.
  auto vzor = [](int r, int g, int b) {
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const int s = mx == 0 ? 0 : (mx - mn) * 255 / mx;
    int h = 0;
    if (s != 0) {
      const int d = mx - mn;
      if (r == mx)
        h = ((g - b) * 65536 / d) / 6;
      else if (g == mx)
        h = ((b - r) * 65536 / d + 131072) / 6;
      else
        h = ((r - g) * 65536 / d + 262144) / 6;
    }
    return SlozHsv(uint16_t(h & 0xFFFF), uint8_t(s), uint8_t(mx));
  };
  int chyb = 0;
  // Mismatches are all counted, but only the first four are printed, so a broken conversion does
  // not flood the log with millions of lines.
  for (int r = 0; r < 256; ++r)
    for (int g = 0; g < 256; ++g)
      for (int b = 0; b < 256; ++b)
        if (PrevedRgbNaHsv(r | (g << 8) | (b << 16)) != vzor(r, g, b) && ++chyb < 5)
          ADD_FAILURE() << r << " " << g << " " << b;
  EXPECT_EQ(chyb, 0);

  // The picture's one pass gives what the HSV picture's three steps give.
  QImage o(300, 900, QImage::Format_RGB888);
  // qRgb keeps the low 8 bits of each component, so these patterns wrap and give a wide mix of
  // colours.
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) o.setPixel(x, y, qRgb(x ^ y, x * 7, y * 3));
  QImage jednim = o.copy(), postupne = o.copy();
  UpravHsvBitmapy(jednim, 20, -10, 15);
  tHsvImage hsv;
  hsv.ConvertFromRgb(postupne);
  hsv.ApplyTransform(20 * 65536 / 360, -10 * 255 / 100, 15 * 255 / 100);
  hsv.ConvertToRgb(&postupne);
  EXPECT_EQ(jednim, postupne);
  // Guards against both routes agreeing merely because neither changed the picture.
  EXPECT_NE(jednim, o);
}
