// The painted sky pictures: each its own and always the same, blue above and pale at
// the horizon by day, the sun where the program looks for it, and no seam where the
// panorama's ends meet.
#include "terrain3d/Obloha.h"
#include "testing/TestSupport.h"
#include "tools/ObrazyOblohy.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

int Rozdil(QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)); }

}  // namespace

TEST(ObrazyOblohy, KazdyJinyAVzdyStejny) {
  const QImage a = VytvorObrazOblohy(0, 512, 128), b = VytvorObrazOblohy(1, 512, 128);
  EXPECT_EQ(a.size(), QSize(512, 128));
  EXPECT_EQ(a, VytvorObrazOblohy(0, 512, 128));
  EXPECT_NE(a, b);
}

TEST(ObrazyOblohy, SlunceTamKdeHoProgramHleda) {
  for (SmallInt i : {0, 3, 10, 14, 27}) {
    const QImage o = VytvorObrazOblohy(i, 1024, 256);
    int nejx = 0, nejSvetlost = -1;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const QRgb c = o.pixel(x, y);
        // The disc is white; clouds in the glow are a shade warmer.
        const int svetlost = qRed(c) + qGreen(c) + qBlue(c) - std::abs(qRed(c) - qBlue(c));
        if (svetlost > nejSvetlost) nejSvetlost = svetlost, nejx = x;
      }
    const double cekane = tObloha::DejPoziciSlunceX(i) / (2 * std::numbers::pi) * o.width();
    double d = std::abs(nejx - cekane);
    d = std::min(d, o.width() - d);
    EXPECT_LT(d, 8) << "picture " << i << " at " << nejx << ", expected " << cekane;
  }
}

TEST(ObrazyOblohy, ModraNahorePanoramaBezSvu) {
  const QImage o = VytvorObrazOblohy(5, 1024, 256);
  // The glow and the clouds aside, the zenith is a deeper blue than the horizon.
  long nahore = 0, dole = 0;
  for (int x = 0; x < o.width(); ++x) {
    nahore += qBlue(o.pixel(x, 8)) - qRed(o.pixel(x, 8));
    dole += qBlue(o.pixel(x, 250)) - qRed(o.pixel(x, 250));
  }
  EXPECT_GT(nahore, dole);
  long sev = 0, sousede = 0;
  for (int y = 0; y < o.height(); ++y) {
    sev += Rozdil(o.pixel(0, y), o.pixel(o.width() - 1, y));
    sousede += Rozdil(o.pixel(500, y), o.pixel(501, y));
  }
  EXPECT_LT(sev, 3 * sousede + 4 * o.height()) << "the ends meet like neighbouring columns";
}

TEST(ObrazyOblohy, SlozkaDostaneVsechnySnimky) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("Textury/");
  UlozObrazyOblohy(slozka, 64, 16);
  for (SmallInt i = 0; i < tObloha::PocetSnimkuOblohy; ++i) {
    const QImage o(slozka + tObloha::DejJmenoSouboru(i));
    EXPECT_EQ(o.size(), QSize(64, 16)) << i;
  }
}
