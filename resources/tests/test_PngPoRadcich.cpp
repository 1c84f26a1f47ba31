// PNG pictures read row by row: every kind of PNG comes out as the 8-bit RGBA rows Qt
// reads from it, an interlaced one too, and damaged data fails without a crash.
#include "resources/PngPoRadcich.h"

#include <QBuffer>
#include <QImage>
#include <cstring>
#include <png.h>
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A 7 × 5 picture with a different colour and transparency in every pixel.
QImage Vzor() {
  QImage o(7, 5, QImage::Format_ARGB32);
  // Each channel stays in 0–255: red reaches 30 × 6 = 180, green 50 × 4 = 200, blue falls to 80
  // and alpha to 95. No pixel is fully transparent, so its colour still counts in the comparison.
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) o.setPixelColor(x, y, QColor(30 * x, 50 * y, 200 - 20 * x, 255 - 40 * y));
  return o;
}

// The pixel format of the picture decides which kind of PNG Qt writes, so callers convert the
// sample first to get a palette, grey or 16-bit file.
QByteArray Png(const QImage& aObraz) {
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  aObraz.save(&b, "png");
  return data;
}

// Qt writes no interlaced PNG: libpng writes this one.
QByteArray PngProkladany(const QImage& aObraz) {
  const QImage o = aObraz.convertToFormat(QImage::Format_RGBA8888);
  QByteArray data;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The pointer given here comes back through png_get_io_ptr, so the captureless lambda can append
  // each piece to the local array.
  png_set_write_fn(
      png, &data, [](png_structp p, png_bytep d, png_size_t n) {
        static_cast<QByteArray*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(d), qsizetype(n));
      },
      nullptr);
  png_set_IHDR(png, info, png_uint_32(o.width()), png_uint_32(o.height()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // These pointers lead into the pixels of o, not to copies, so o must live until png_write_png
  // returns. Adam7 goes over the picture in several passes, hence the whole set of rows at once.
  std::vector<png_bytep> radky;
  for (int y = 0; y < o.height(); ++y) radky.push_back(const_cast<png_bytep>(o.constScanLine(y)));
  png_set_rows(png, info, radky.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return data;
}

// The rows as one RGBA picture; a null picture when reading failed.
QImage Precti(const QByteArray& aData) {
  QImage o;
  // The size has to arrive before the first row, because the first callback allocates the picture
  // the second one copies into. A row is width × 4 bytes, 28 for the sample.
  const bool ok = CtiPngPoRadcich(
      aData, [&](int32_t w, int32_t h) { o = QImage(w, h, QImage::Format_RGBA8888); },
      [&](int32_t y, const uint8_t* aRgba) { std::memcpy(o.scanLine(y), aRgba, size_t(o.width()) * 4); });
  // Rows copied before a failure are thrown away, so half a picture never passes for a result.
  return ok ? o : QImage();
}

}  // namespace

TEST(PngPoRadcich, EveryKindOfPngGivesTheRgbaRowsQtReads) {
  const QImage vzor = Vzor();
  struct tPripad {
    const char* Druh;
    QByteArray Data;
  };
  for (const tPripad& p : {tPripad{"RGBA", Png(vzor)}, tPripad{"RGB", Png(vzor.convertToFormat(QImage::Format_RGB32))},
                           tPripad{"palette", Png(vzor.convertToFormat(QImage::Format_Indexed8))},
                           tPripad{"grey", Png(vzor.convertToFormat(QImage::Format_Grayscale8))},
                           tPripad{"16-bit grey", Png(vzor.convertToFormat(QImage::Format_Grayscale16))},
                           tPripad{"16-bit RGBA", Png(vzor.convertToFormat(QImage::Format_RGBA64))},
                           tPripad{"interlaced", PngProkladany(vzor)}}) {
    const QImage precteno = Precti(p.Data);
    ASSERT_FALSE(precteno.isNull()) << p.Druh;
    // The reference is Qt's reading of the same bytes, not the sample: palette and grey files have
    // already lost some of its colours.
    EXPECT_EQ(precteno, QImage::fromData(p.Data, "png").convertToFormat(QImage::Format_RGBA8888)) << p.Druh;
  }
  // Eight-bit RGBA loses nothing, so here the rows must match the sample itself, independent of
  // Qt's PNG reader.
  EXPECT_EQ(Precti(PngProkladany(vzor)), vzor.convertToFormat(QImage::Format_RGBA8888));
}

TEST(PngPoRadcich, DamagedDataFailsAndARefusedSizeStops) {
  const QByteArray png = Png(Vzor());
  // In turn: nothing, a foreign signature, the PNG signature alone, half a file, and a file of
  // full length spoilt after byte 40. The signature and header chunk take 8 + 25 = 33 bytes, so
  // the last one still announces a valid size.
  for (const QByteArray& data : {QByteArray(), QByteArray("GIF89a"), png.left(8), png.left(png.size() / 2),
                                 png.left(40) + QByteArray(png.size() - 40, '\x55')})
    EXPECT_TRUE(Precti(data).isNull()) << data.size();
  int radku = 0;
  // An exception from the size callback must reach the caller as it is, not turn into a false
  // result, and no row may follow it.
  EXPECT_THROW(CtiPngPoRadcich(
                   png, [](int32_t, int32_t) { throw std::runtime_error("too wide"); },
                   [&](int32_t, const uint8_t*) { ++radku; }),
               std::runtime_error);
  EXPECT_EQ(radku, 0);
}
