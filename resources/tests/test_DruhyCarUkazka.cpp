#include "resources/DruhyCar.h"

#include "testing/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Pozadi = 0xFFFFFFFF;
constexpr QRgb Okoli = 0xFF00FF00;
constexpr QRgb Cara = 0xFF000080;

// A sample rectangle at (20, 10) of 200 x 24 inside a green image.
QImage Plocha() {
  QImage obraz(260, 50, QImage::Format_ARGB32);
  obraz.fill(Okoli);
  return obraz;
}
const QRect Ukazka(20, 10, 200, 24);

// Dark runs along the middle row of the sample.
int PocetCarek(const QImage& aObraz) {
  int pocet = 0;
  bool tmava = false;
  const int y = Ukazka.top() + Ukazka.height() / 2;
  for (int x = Ukazka.left(); x <= Ukazka.right(); ++x) {
    const bool t = qGray(aObraz.pixel(x, y)) < 128;
    pocet += t && !tmava;
    tmava = t;
  }
  return pocet;
}

bool JenVRamecku(const QImage& aObraz) {
  for (int y = 0; y < aObraz.height(); ++y)
    for (int x = 0; x < aObraz.width(); ++x)
      if (!Ukazka.contains(x, y) && aObraz.pixel(x, y) != Okoli) return false;
  return true;
}

}  // namespace

TEST(DruhyCarUkazka, DashedSampleRepeatsInsideItsRectangle) {
  tDruhyCar_Zaklad druh;
  druh.NactiDefinici(QStringLiteral("*C"), QStringLiteral("A,0.5,-0.5"), 1);
  QImage obraz = Plocha();
  druh.NakresliUkazku(&obraz, Ukazka, 0xFFFFFFFFu, 0xFF000080u, 2);

  EXPECT_TRUE(JenVRamecku(obraz));
  // Margins of a quarter of the height stay background: a quarter of 24 is 6 pixels.
  const int y = Ukazka.top() + Ukazka.height() / 2;
  EXPECT_EQ(obraz.pixel(Ukazka.left() + 3, y), Pozadi);
  EXPECT_EQ(obraz.pixel(Ukazka.right() - 3, y), Pozadi);
  EXPECT_EQ(obraz.pixel(Ukazka.left() + 3, Ukazka.top() + 2), Pozadi);
  // A pattern of length 1 drawn 24 pixels long: 12 on, 12 off, so about 7 dashes.
  EXPECT_GE(PocetCarek(obraz), 7);
  EXPECT_LE(PocetCarek(obraz), 8);
}

TEST(DruhyCarUkazka, DotsOfThePatternShow) {
  tDruhyCar_Zaklad druh;
  druh.NactiDefinici(QStringLiteral("*T"), QStringLiteral("A,0,-0.25"), 1);
  QImage obraz = Plocha();
  druh.NakresliUkazku(&obraz, Ukazka, 0xFFFFFFFFu, 0xFF000080u, 2);
  // A dot every 6 px along 188 px.
  EXPECT_GE(PocetCarek(obraz), 25);
}

TEST(DruhyCarUkazka, SolidSampleIgnoresTheDashes) {
  tDruhyCar_Zaklad druh;
  druh.NactiDefinici(QStringLiteral("*C"), QStringLiteral("A,0.5,-0.5"), 1);
  QImage obraz = Plocha();
  druh.NakresliUkazkuPlneCary(&obraz, Ukazka, 0xFFFFFFFFu, 0xFF000080u, 2);

  EXPECT_TRUE(JenVRamecku(obraz));
  const int y = Ukazka.top() + Ukazka.height() / 2;
  for (int x = Ukazka.left() + 8; x <= Ukazka.right() - 8; ++x) ASSERT_EQ(obraz.pixel(x, y), Cara) << x;
}

TEST(DruhyCarUkazka, LongPatternShrinksUntilTwoRepetitionsFit) {
  // 30 units at 24 px would not fit twice into 200 px; at 24 / 1.5^5 = 3.16 px a unit
  // they do: dashes of 63 px and gaps of 32 px along a line of 188 px.
  tDruhyCar_Zaklad druh;
  druh.NactiDefinici(QStringLiteral("*D"), QStringLiteral("A,20,-10"), 1);
  QImage obraz = Plocha();
  druh.NakresliUkazku(&obraz, Ukazka, 0xFFFFFFFFu, 0xFF000080u, 2);
  EXPECT_EQ(PocetCarek(obraz), 2);
}
