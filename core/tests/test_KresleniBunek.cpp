/*
 * Exercises the cell-painting helpers by drawing into a small in-memory image and reading its
 * pixels back. Each painter lives in its own block, so painting has ended before the image is
 * examined. Text is located by its first or last dark column, with a tolerance for the font in
 * use, while squares and icons are checked at exact pixels. The last test also covers showing a
 * listed image in a label.
 */
#include "core/KresleniBunek.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A white cell canvas; ink is anything darker.
struct tPlatno {
  QImage Obraz{80, 20, QImage::Format_RGB32};
  tPlatno() { Obraz.fill(Qt::white); }

  // Goes column by column from aOd and returns the first that holds a pixel of grey below 128, or
  // -1 when none does. Pale antialiased edges are passed over, so the result may lie slightly
  // inside the glyph.
  int PrvniInkoust(int aOd = 0) const {
    for (int x = aOd; x < Obraz.width(); ++x)
      for (int y = 0; y < Obraz.height(); ++y)
        if (qGray(Obraz.pixel(x, y)) < 128) return x;
    return -1;
  }
  int PosledniInkoust() const {
    for (int x = Obraz.width() - 1; x >= 0; --x)
      for (int y = 0; y < Obraz.height(); ++y)
        if (qGray(Obraz.pixel(x, y)) < 128) return x;
    return -1;
  }
};

TEST(KresleniBunek, TextAlignmentInTheCell) {
  const QRect bunka(10, 0, 60, 20);
  for (int zarovnani : {0, 1, 2}) {
    tPlatno p;
    QString text = QStringLiteral("Iii");
    // Both are measured with the painter's own font but needed after the painter is gone, hence
    // declared outside its block.
    int sirka, okraj;
    {
      QPainter painter(&p.Obraz);
      painter.setPen(Qt::black);
      sirka = painter.fontMetrics().horizontalAdvance(text);
      // The vertical margin of the text is kept on the sides too.
      okraj = std::max(0, (20 - painter.fontMetrics().height()) / 2);
      KresliTextVObdelniku(painter, bunka, zarovnani, text);
    }
    const int prvni = p.PrvniInkoust(), posledni = p.PosledniInkoust();
    ASSERT_GE(prvni, 0) << zarovnani;
    switch (zarovnani) {
      // The cell spans columns 10 to 69. With a margin of 2, left-aligned text is expected at 12
      // and right-aligned text ends at 70 - 2 - 1 = 67; a centred text 20 wide would start at 30.
      case 0: EXPECT_NEAR(prvni, 10 + std::max(okraj, 2), 2) << "left"; break;
      case 1: EXPECT_NEAR(posledni, 70 - std::max(okraj, 1) - 1, 3) << "right"; break;
      default: EXPECT_NEAR(prvni, (10 + 70 - sirka) / 2, 2) << "centre"; break;
    }
  }
  // A text wider than the cell starts at its left edge plus 2 and is clipped at the right.
  tPlatno p;
  {
    QPainter painter(&p.Obraz);
    painter.setPen(Qt::black);
    KresliTextVObdelniku(painter, QRect(10, 0, 20, 20), 2, QStringLiteral("MMMMMMMMMMMM"));
  }
  EXPECT_NEAR(p.PrvniInkoust(), 12, 1);
  // The narrow cell covers columns 10 to 29, so 29 is the last one that clipped text may reach.
  EXPECT_LE(p.PosledniInkoust(), 29);
}

TEST(KresleniBunek, ColourSquareIsFourFifthsOfTheCellCentred) {
  tPlatno p;
  {
    QPainter painter(&p.Obraz);
    painter.setBrush(Qt::white);
    KresliBarevnyCtverec(painter, QRect(0, 0, 20, 10), clRed, true);
  }
  // side 8 at (6, 1): outline in the contrast of white, red inside, background outside.
  EXPECT_EQ(p.Obraz.pixel(6, 1), qRgb(0, 0, 0));
  // The opposite corner is inclusive: 6 + 8 - 1 = 13 and 1 + 8 - 1 = 8.
  EXPECT_EQ(p.Obraz.pixel(13, 8), qRgb(0, 0, 0));
  EXPECT_EQ(p.Obraz.pixel(10, 5), qRgb(255, 0, 0));
  EXPECT_EQ(p.Obraz.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(p.Obraz.pixel(14, 5), qRgb(255, 255, 255));
}

TEST(KresleniBunek, RecolouredSilhouette) {
  // TColor holds blue in its highest colour byte, so 0x110000 must come out as blue 0x11, not red.
  const struct {
    TColor Cil;
    QRgb Ocekavana;
  } pripady[] = {{clRed, qRgb(255, 0, 0)}, {0x110000, qRgb(0, 0, 0x11)}, {clWindowText, qRgb(0, 0, 0)}};
  for (const auto& p : pripady) {
    QImage obraz(3, 3, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    obraz.setPixel(1, 1, qRgb(10, 200, 30));
    PrebarviObrazek(&obraz, p.Cil);
    EXPECT_EQ(obraz.pixel(1, 1), p.Ocekavana | 0xFF000000u) << p.Cil;
    // The image starts in a format without alpha, so recolouring has to leave it in one that can
    // hold transparent pixels.
    EXPECT_EQ(qAlpha(obraz.pixel(0, 2)), 0) << p.Cil;
    EXPECT_EQ(qAlpha(obraz.pixel(2, 0)), 0) << p.Cil;
  }
  PrebarviObrazek(nullptr, clRed);
}

TEST(KresleniBunek, ImageItemRecolouredAndYesNoText) {
  QImage ikona(4, 4, QImage::Format_RGB32);
  ikona.fill(Qt::white);
  ikona.setPixel(2, 2, qRgb(0, 0, 0));
  const tObrazky obrazky{ikona};
  tPlatno p;
  {
    QPainter painter(&p.Obraz);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    KresliPolozkuSObrazkem(painter, QRect(0, 0, 80, 20), &obrazky, 0, QString(), 2, clBlue);
  }
  // The image area is 22 wide: the icon sits at (9, 8), its dark pixel at (11, 10).
  EXPECT_EQ(p.Obraz.pixel(11, 10), qRgb(0, 0, 255));
  EXPECT_EQ(p.Obraz.pixel(9, 8), qRgb(255, 255, 255));

  tPlatno ano;
  {
    QPainter painter(&ano.Obraz);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    KresliAnoNe(painter, QRect(0, 0, 80, 20), nullptr, 0, 1, true, 2);
  }
  EXPECT_NEAR(ano.PrvniInkoust(), 24, 2) << "text after the row height and twice the gap";

  QLabel obrazek;
  ZobrazObrazekZeSeznamu(&obrazky, 0, &obrazek);
  EXPECT_FALSE(obrazek.pixmap().isNull());
  // Index 3 is past the single image, and the label must drop the pixmap set by the previous call.
  ZobrazObrazekZeSeznamu(&obrazky, 3, &obrazek);
  EXPECT_TRUE(obrazek.pixmap().isNull());
}

}  // namespace
