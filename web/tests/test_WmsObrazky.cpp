#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "web/ImgSupp.h"
#include "web/WmsCacheUtil.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QByteArray Zakoduj(const QImage& aObraz, const char* aFormat) {
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  aObraz.save(&b, aFormat);
  return data;
}

QImage Obraz(int w, int h, QImage::Format f = QImage::Format_RGB888) {
  QImage o(w, h, f);
  o.fill(Qt::gray);
  return o;
}

}  // namespace

TEST(WmsObrazky, PicturesAreToldByTheirFirstBytes) {
  QImage zdroj(20, 10, QImage::Format_ARGB32);
  zdroj.fill(qRgba(10, 200, 30, 255));
  struct {
    const char* Qt;
    const char* Ocekavany;
  } formaty[] = {{"PNG", "PNG"}, {"JPG", "JPG"}, {"BMP", "BMP"}};
  for (const auto& f : formaty) {
    QImage obraz;
    int32_t w = 0, h = 0;
    QString format;
    NactiObrazekDleSignatury(Zakoduj(zdroj, f.Qt), obraz, 0, 0, w, h, format);
    EXPECT_EQ(format, f.Ocekavany);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 10);
    EXPECT_NEAR(qGreen(obraz.pixel(5, 5)), 200, 3) << f.Qt;
  }
  // A server's XML error, a GIF and nothing at all give no picture and no error.
  for (const QByteArray& jine : {QByteArray("<ServiceExceptionReport/>"), QByteArray("GIF89a\x01\x00"), QByteArray()}) {
    QImage obraz;
    int32_t w = 1, h = 1;
    QString format = QStringLiteral("x");
    NactiObrazekDleSignatury(jine, obraz, 0, 0, w, h, format);
    EXPECT_TRUE(obraz.isNull());
    EXPECT_EQ(w + h, 0);
    EXPECT_TRUE(format.isEmpty());
  }
  // A known signature over damaged data raises and leaves no picture.
  for (const QByteArray& poskozeny : {QByteArray("BM\x01\x02\x03"), Zakoduj(zdroj, "PNG").left(30),
                                      QByteArray("\xFF\xD8\xFF\xE0", 4), QByteArray("RIFF\x00\x00\x00\x00WEBPVP8 ", 16)}) {
    QImage obraz;
    int32_t w = 0, h = 0;
    QString format;
    EXPECT_ANY_THROW(NactiObrazekDleSignatury(poskozeny, obraz, 0, 0, w, h, format));
    EXPECT_TRUE(obraz.isNull());
  }
}

// A tile of 412 bytes that says it has 30,311 × 15,475 pixels is refused before decoding,
// not decoded into 1.4 GB.
TEST(WmsObrazky, ATileClaimingAHugeSizeIsRefusedBeforeDecoding) {
  for (const bool progresivni : {false, true}) {
    QImage obraz;
    int32_t w = 0, h = 0;
    QString format;
    try {
      NactiObrazekDleSignatury(JpgSeLzivymiRozmery(30311, 15475, progresivni), obraz, 0, 0, w, h, format);
      ADD_FAILURE() << "decoded";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Obrázek je příliš velký (30311 × 15475 bodů).")) << progresivni;
    }
    EXPECT_TRUE(obraz.isNull());
  }
  // Up to the cap a picture is decoded.
  QImage obraz;
  int32_t w = 0, h = 0;
  QString format;
  NactiObrazekDleSignatury(Zakoduj(Obraz(600, 500), "JPG"), obraz, 0, 0, w, h, format);
  EXPECT_EQ(obraz.size(), QSize(600, 500));
}

TEST(WmsObrazky, LevelTablesMapBrightness) {
  tTabulkaUrovni t{};
  VytvorTabulkuUrovni(t, 0, 255, 0, 255);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(t[static_cast<size_t>(i)], i);
  VytvorTabulkuUrovni(t, 0, 255, 128, 255);
  EXPECT_EQ(t[0], 128);
  EXPECT_EQ(t[1], 128);
  EXPECT_EQ(t[2], 129);
  EXPECT_EQ(t[255], 255);
  VytvorTabulkuUrovni(t, 100, 100, 7, 9);
  EXPECT_EQ(t[100], 7);
  EXPECT_EQ(t[101], 9);
  VytvorTabulkuJasu(t, 50);
  EXPECT_EQ(t[0], 128);
  VytvorTabulkuJasu(t, -50);
  EXPECT_EQ(t[255], 128);
  VytvorTabulkuJasu(t, -100);
  EXPECT_EQ(t[255], 0);
  VytvorTabulkuJasu(t, 100);
  EXPECT_EQ(t[0], 255);

  // Alpha is kept; other pixel depths are left as they are.
  QImage o(2, 1, QImage::Format_ARGB32);
  o.fill(qRgba(200, 100, 50, 77));
  VytvorTabulkuJasu(t, -100);
  PouzijTabulkuUrovni(o, t);
  EXPECT_EQ(o.pixel(1, 0), qRgba(0, 0, 0, 77));
  QImage seda(2, 1, QImage::Format_Grayscale8);
  seda.fill(200);
  PouzijTabulkuUrovni(seda, t);
  EXPECT_EQ(qGray(seda.pixel(0, 0)), 200);
}

TEST(WmsObrazky, MemoryCacheChargesPixelsAndMakesRoomOldestFirst) {
  EXPECT_EQ(tWmsCache::VelikostObrazku(Obraz(512, 512)), 786432);
  EXPECT_EQ(tWmsCache::VelikostObrazku(Obraz(512, 512, QImage::Format_ARGB32)), 1048576);
  EXPECT_EQ(tWmsCache::VelikostObrazku(QImage()), 0);

  double ted = 1000;
  tStavPameti pamet{4ull << 30, 8ull << 30};
  tWmsCache cache([&] { return ted; }, [&] { return pamet; });
  EXPECT_EQ(cache.MaxVelikostCache(), 429496729);
  pamet = {20ull << 30, 20ull << 30};
  cache.ProvedUklid();
  EXPECT_EQ(cache.MaxVelikostCache(), tWmsCache::NejvetsiVelikost);

  // Room for three pictures of 30,000 bytes.
  pamet = {900000, 900000};
  const double sekunda = 1.0 / 86400;
  for (const char* k : {"a", "b", "c"}) {
    cache.ZkusPridatPolozku(QLatin1String(k), Obraz(100, 100));
    ted += 10 * sekunda;
  }
  EXPECT_EQ(cache.ObsazenaVelikost(), 90000);
  EXPECT_FALSE(cache.DejPolozku(QStringLiteral("a")).isNull());  // a is now the latest used
  EXPECT_TRUE(cache.DejPolozku(QStringLiteral("z")).isNull());
  ted += 10 * sekunda;
  cache.ZkusPridatPolozku(QStringLiteral("d"), Obraz(100, 100));
  EXPECT_TRUE(cache.DejPolozku(QStringLiteral("b")).isNull());
  EXPECT_FALSE(cache.DejPolozku(QStringLiteral("a")).isNull());
  // Pictures of the last five seconds are not pushed out to make room...
  ted += 2 * sekunda;
  cache.ZkusPridatPolozku(QStringLiteral("e"), Obraz(100, 100));
  EXPECT_FALSE(cache.DejPolozku(QStringLiteral("d")).isNull());
  // ...unless the limit itself fell below what is held.
  pamet = {300000, 300000};
  cache.ZkusPridatPolozku(QStringLiteral("f"), Obraz(10, 10));
  EXPECT_LE(cache.ObsazenaVelikost(), cache.MaxVelikostCache());
  EXPECT_TRUE(cache.DejPolozku(QStringLiteral("d")).isNull());

  // The same key replaces the picture and its size; 30 minutes after adding, a picture
  // goes however recently it was used.
  pamet = {900000, 900000};
  cache.Clear();
  cache.ZkusPridatPolozku(QStringLiteral("k"), Obraz(100, 100));
  cache.ZkusPridatPolozku(QStringLiteral("k"), Obraz(10, 10));
  EXPECT_EQ(cache.ObsazenaVelikost(), 300);
  EXPECT_EQ(cache.DejPolozku(QStringLiteral("k")).width(), 10);
  ted += 1.0 / 48 + sekunda;
  cache.DejPolozku(QStringLiteral("k"));
  cache.ProvedUklid();
  EXPECT_EQ(cache.Pocet(), 0u);
}
