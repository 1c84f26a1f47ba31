// Stamped vertex marks must be the very pixels the painter itself gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/RazitkaZnacek.h"

namespace {

using tTvar = tRazitkaZnacek::tTvar;

QImage Plocha() {
  QImage obraz(64, 64, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(QColor(250, 245, 200));
  return obraz;
}

// The reference drawing. Rectangles go through the class's own KresliObdelnik, not
// QPainter::drawRect, so the stamps are held to that helper's pixels.
void KresliPrimo(QPainter& p, tTvar aTvar, const QRect& aBox) {
  if (aTvar == tTvar::Elipsa)
    p.drawEllipse(QRectF(aBox));
  else
    tRazitkaZnacek::KresliObdelnik(p, QRectF(aBox));
}

TEST(RazitkaZnacek, GivesThePaintersOwnPixels) {
  struct tPripad {
    QRect Box;
    QColor Barva;
    qreal Tloustka;
  };
  // Width 0 is Qt's cosmetic pen, one pixel wide at any scale, while an ellipse drawn with width 2
  // reaches outside its box, so a stamp cut to the box would lose pixels.
  const tPripad pripady[] = {
      {{10, 12, 8, 8}, Qt::red, 1},
      {{7, 9, 9, 9}, Qt::blue, 1},
      {{20, 3, 5, 11}, QColor(0, 128, 0), 2},
      {{30, 30, 1, 1}, Qt::black, 1},
      {{3, 40, 16, 16}, QColor(30, 60, 90), 0},
  };
  // One cache serves all shapes, sizes and pens here, so a stamp found for the wrong shape, colour
  // or width would show up as differing pixels.
  tRazitkaZnacek razitka;
  for (const tTvar tvar : {tTvar::Elipsa, tTvar::Obdelnik})
    for (const tPripad& p : pripady) {
      QImage prime = Plocha(), razene = Plocha();
      const QPen pero(p.Barva, p.Tloustka);
      {
        QPainter a(&prime);
        a.setPen(pero);
        KresliPrimo(a, tvar, p.Box);
        KresliPrimo(a, tvar, p.Box.translated(3, 2));
      }
      {
        QPainter b(&razene);
        ASSERT_TRUE(razitka.Kresli(b, tvar, p.Box, pero));
        // The second stamp of a kind comes from the cache.
        ASSERT_TRUE(razitka.Kresli(b, tvar, p.Box.translated(3, 2), pero));
      }
      EXPECT_EQ(prime, razene) << static_cast<int>(tvar) << " at " << p.Box.x() << "," << p.Box.y() << " "
                               << p.Box.width() << "x" << p.Box.height();
    }
}

// Stamps land straight in the picture when nothing stands between: in each 32-bit format,
// moved by the painter, cut by the picture's edges, and drawn over by the painter when a
// clip is set. All of them must be the painter's own pixels.
TEST(RazitkaZnacek, StraightIntoThePictureAsThePainterDraws) {
  // Boxes over the left, bottom right and top edges, and one wholly inside. Moving by (5, -2)
  // changes the cut: the first then starts at x = 1, inside, and the second at x = 63, leaving a
  // single column in the 64 pixel wide picture.
  const QRect boxy[] = {{-4, 10, 9, 9}, {58, 58, 9, 7}, {20, -3, 6, 6}, {30, 30, 8, 8}};
  tRazitkaZnacek razitka;
  for (const QImage::Format format :
       {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_ARGB32})
    for (const QPoint posun : {QPoint(0, 0), QPoint(5, -2)})
      for (const bool orez : {false, true}) {
        QImage prime = Plocha().convertToFormat(format), razene = prime;
        const QPen pero(QColor(200, 40, 10), 1);
        for (const tTvar tvar : {tTvar::Elipsa, tTvar::Obdelnik}) {
          QPainter a(&prime), b(&razene);
          for (QPainter* p : {&a, &b}) {
            p->translate(posun);
            // Even when moved, the clip covers the whole picture (x from -5 to 94), so it cuts
            // nothing; only its being set matters, and the pixels must stay the same.
            if (orez) p->setClipRect(QRect(-10, -10, 100, 100));
          }
          // Only the reference painter needs the pen set; Kresli takes it as an argument.
          a.setPen(pero);
          for (const QRect& box : boxy) {
            KresliPrimo(a, tvar, box);
            ASSERT_TRUE(razitka.Kresli(b, tvar, box, pero));
          }
        }
        EXPECT_EQ(prime, razene) << "format " << format << ", moved " << posun.x() << ", clip " << orez;
      }
}

TEST(RazitkaZnacek, DeclinesWhatItCannotCopy) {
  // The first test has an 8 by 8 box with an opaque solid pen of width 1 accepted, so each refusal
  // below comes from the one thing changed.
  tRazitkaZnacek razitka;
  QImage obraz = Plocha();
  QPainter malir(&obraz);
  const QPen pero(Qt::red, 1);
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Elipsa, {0, 0, 100, 100}, pero)) << "large box";
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Elipsa, {0, 0, 0, 5}, pero)) << "empty box";
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Obdelnik, {0, 0, 8, 8}, QPen(Qt::red, 1, Qt::DashLine))) << "dashes";
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Obdelnik, {0, 0, 8, 8}, QPen(QColor(200, 0, 0, 128), 1))) << "see-through";
  malir.setRenderHint(QPainter::Antialiasing, true);
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Elipsa, {0, 0, 8, 8}, pero)) << "smoothed";
  // Each setting is undone before the next, since smoothing left on could get the half-pixel case
  // refused for the wrong reason.
  malir.setRenderHint(QPainter::Antialiasing, false);
  malir.translate(0.5, 0);
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Elipsa, {0, 0, 8, 8}, pero)) << "half-pixel shift";
  malir.resetTransform();
  malir.scale(2, 2);
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Obdelnik, {0, 0, 8, 8}, pero)) << "scaled";
  malir.resetTransform();
  malir.setCompositionMode(QPainter::CompositionMode_Source);
  EXPECT_FALSE(razitka.Kresli(malir, tTvar::Elipsa, {0, 0, 8, 8}, pero)) << "copying mode";
}

}  // namespace
