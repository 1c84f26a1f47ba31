// The metafile player: what the records draw where, the physical and pixel sizes, the
// conversion to a raster, and damaged bytes refused with a message, never a crash.
#include "canvas/Metafile.h"
#include "canvas/MetafileUtil.h"
#include "canvas/tests/MetafileTestu.h"
#include "platform/Vyjimky.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QImage Prehraj(const QByteArray& aData, int w, int h) {
  const TMetafile m(aData);
  QImage o(w, h, QImage::Format_RGB32);
  o.fill(Qt::white);
  QPainter p(&o);
  m.Play(p, QRectF(0, 0, w, h));
  return o;
}

// A picture 100 × 50 units: a red rectangle on the left half, a blue triangle on the
// right, a green bitmap strip at the bottom right, black text at the top left.
QByteArray Ukazka() {
  tEmfTestu e(2646, 1323);
  e.Pero(1, 1, 0x000000);
  e.Stetec(2, 0x0000FF);
  e.Vyber(1);
  e.Vyber(2);
  e.Obdelnik(5, 5, 45, 45);
  e.Stetec(3, 0xFF0000);
  e.Vyber(3);
  e.Polygon({55, 45, 95, 45, 75, 5});
  e.Vyber(0x80000005);  // no brush
  QImage zelena(2, 2, QImage::Format_RGB32);
  zelena.fill(qRgb(0, 200, 0));
  e.Bitmapa(80, 40, 20, 10, zelena);
  e.Text(1, 1, QStringLiteral("Žluť"));
  return e.Hotovo();
}

Boolean Blizko(QRgb c, int r, int g, int b) {
  return std::abs(qRed(c) - r) < 40 && std::abs(qGreen(c) - g) < 40 && std::abs(qBlue(c) - b) < 40;
}

}  // namespace

TEST(Metafile, ShapesPensBrushesAndBitmapsLandWhereTheFrameMapsThem) {
  // Twice the picture's own size: every logical unit becomes two pixels.
  const QImage o = Prehraj(Ukazka(), 200, 100);
  EXPECT_TRUE(Blizko(o.pixel(50, 50), 255, 0, 0));
  EXPECT_TRUE(Blizko(o.pixel(150, 70), 0, 0, 255));
  EXPECT_TRUE(Blizko(o.pixel(115, 20), 255, 255, 255)) << "outside the triangle";
  EXPECT_TRUE(Blizko(o.pixel(190, 95), 0, 200, 0));
  EXPECT_TRUE(Blizko(o.pixel(5, 50), 255, 255, 255));
  // The rectangle's black outline, and some text in the top-left corner.
  EXPECT_TRUE(Blizko(o.pixel(10, 50), 0, 0, 0));
  int tmavych = 0;
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 9; ++y) tmavych += qGray(o.pixel(x, y)) < 128;
  EXPECT_GT(tmavych, 5);
}

TEST(Metafile, WindowViewportAndWorldTransformsAndPlaceableWmf) {
  // Anisotropic mapping: a window of 10 × 10 units over the picture's 100 × 50 pixels.
  tEmfTestu e(2646, 1323);
  e.Zaznam(17, {8});
  e.Zaznam(9, {10, 10});
  e.Zaznam(11, {100, 50});
  e.Stetec(1, 0x0000FF);
  e.Vyber(1);
  e.Vyber(0x80000008);  // no pen
  e.Obdelnik(0, 0, 5, 5);
  // A world transform that moves everything by 6 units to the right.
  const float posun[6] = {1, 0, 0, 1, 6, 0};
  int32_t xf[6];
  std::memcpy(xf, posun, sizeof xf);
  e.Zaznam(35, {xf[0], xf[1], xf[2], xf[3], xf[4], xf[5]});
  e.Obdelnik(0, 5, 4, 10);
  const QImage o = Prehraj(e.Hotovo(), 100, 50);
  EXPECT_TRUE(Blizko(o.pixel(25, 12), 255, 0, 0));
  EXPECT_TRUE(Blizko(o.pixel(75, 12), 255, 255, 255));
  EXPECT_TRUE(Blizko(o.pixel(80, 37), 255, 0, 0));
  EXPECT_TRUE(Blizko(o.pixel(25, 37), 255, 255, 255));

  tWmfTestu w(1440, 720);  // one inch by half an inch
  w.Zaznam(0x02FC, {0, 0x00FF, 0, 0});  // red brush, object 0
  w.Zaznam(0x012D, {0});
  w.Zaznam(0x0324, {3, 0, 0, 1440, 0, 0, 720});  // triangle in the top-left half
  const QByteArray wmf = w.Hotovo();
  const TMetafile m(wmf);
  EXPECT_FALSE(m.Enhanced());
  EXPECT_EQ(m.MMWidth(), 2540);
  EXPECT_EQ(m.MMHeight(), 1270);
  const QImage ow = Prehraj(wmf, 100, 50);
  EXPECT_TRUE(Blizko(ow.pixel(10, 10), 255, 0, 0));
  EXPECT_TRUE(Blizko(ow.pixel(90, 45), 255, 255, 255));
}

TEST(Metafile, PixelSizeFromThePhysicalSizeWithTheCap) {
  struct {
    int32_t SirkaMm100, VyskaMm100;
    double Dpi;
    int Max;
    int Sirka, Vyska;
  } const pripady[] = {
      {21000, 29700, 600, 10000, 4961, 7016},
      {50000, 25000, 600, 0, 11811, 5906},
      {50000, 25000, 600, 10000, 10000, 5000},
      {50000, 25000, 300, 8000, 5906, 2953},
  };
  for (const auto& p : pripady) {
    const TMetafile m(tEmfTestu(p.SirkaMm100, p.VyskaMm100).Hotovo());
    Integer w = 0, h = 0;
    SpoctiVelikostMetafile(m, p.Dpi, p.Max, w, h);
    EXPECT_EQ(w, p.Sirka) << p.SirkaMm100 << " " << p.Max;
    EXPECT_EQ(h, p.Vyska) << p.SirkaMm100 << " " << p.Max;
  }
  const TMetafile m(tEmfTestu(50000, 25000).Hotovo());
  Integer w = 0, h = 0;
  SpoctiVelikostMetafileZMm(m, 300, 100, 0, 8000, w, h);
  EXPECT_EQ(w, 1181);
  EXPECT_EQ(h, m.Height());

  // Without a reference device the bounds are the size in pixels, capped all the same.
  QByteArray bezFyzicke = tEmfTestu(50000, 25000).Hotovo();
  std::memset(bezFyzicke.data() + 72, 0, 16);
  const TMetafile b(bezFyzicke);
  EXPECT_EQ(b.MMWidth(), 0);
  EXPECT_EQ(b.Width(), 1890);
  SpoctiVelikostMetafile(b, 600, 1000, w, h);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 500);
}

TEST(Metafile, TheSmallerEncodingIsKeptAndAOneBitPasteStaysOneBit) {
  // Flat areas compress best as PNG, noise as JPEG.
  const TMetafile m(Ukazka());
  const tZakodovanyObrazek ploche = MetafileNaMensiObrazek(m, 400, 200);
  EXPECT_FALSE(ploche.Jpeg);
  EXPECT_EQ(QImage::fromData(ploche.Data).size(), QSize(400, 200));
  QImage sum(300, 200, QImage::Format_RGB888);
  QRandomGenerator g(7);
  for (int y = 0; y < sum.height(); ++y)
    for (int x = 0; x < sum.width(); ++x) sum.setPixel(x, y, g.generate() | 0xFF000000u);
  const tZakodovanyObrazek sumove = MensiKodovani(sum);
  EXPECT_TRUE(sumove.Jpeg);
  EXPECT_TRUE(sumove.Data.startsWith("\xFF\xD8"));

  const auto bitu = [](const QByteArray& bmp) { return int(uint8_t(bmp[28])) | int(uint8_t(bmp[29])) << 8; };
  QImage jednobitova(16, 8, QImage::Format_Mono);
  jednobitova.fill(1);
  EXPECT_EQ(bitu(BitmapaZeSchranky(jednobitova)), 1);
  QImage barevna(16, 8, QImage::Format_ARGB32);
  barevna.fill(Qt::red);
  EXPECT_EQ(bitu(BitmapaZeSchranky(barevna)), 24);
}

TEST(Metafile, DamagedBytesAreRefusedWithAMessageAndCutOnesNeverCrash) {
  const QByteArray dobra = Ukazka();
  const auto poskod = [&](int aPozice, uint32_t aHodnota) {
    QByteArray d = dobra;
    std::memcpy(d.data() + aPozice, &aHodnota, 4);
    return d;
  };
  // No frame and no bounds (inclusive, so right below left): nothing to size it by.
  QByteArray bezRozmeru = poskod(32, 0);
  std::memset(bezRozmeru.data() + 8, 0, 8);
  std::memset(bezRozmeru.data() + 16, 0xFF, 8);
  const QByteArray spatne[] = {
      QByteArray(), QByteArray("GIF89a"), dobra.left(60),
      poskod(40, 0x12345678),  // signature
      poskod(4, 4),            // header length
      poskod(92, 3),           // a record of 3 bytes
      poskod(92, 0x7FFFFFF0),  // a record running past the end
      bezRozmeru,
  };
  for (const QByteArray& d : spatne) {
    try {
      TMetafile m(d);
      ADD_FAILURE() << "accepted " << d.size();
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.contains(QStringLiteral("Windows Metafile")));
    }
  }
  // Every cut of a good one either is refused or plays.
  for (qsizetype n = 0; n < dobra.size(); n += 3) {
    try {
      Prehraj(dobra.left(n), 50, 25);
    } catch (const Exception&) {
    }
  }
}
