/*
 * Checks the loading and saving of pictures: JPEG, WebP and PNG, their damaged and scrambled
 * forms, Exif data, resolution marks and turning. Most pictures are made in memory with a red left
 * and a blue right half, so orientation can be read from a few pixels, and are then written to the
 * temporary folder for the loader to read. Failures are compared as text through Zprava. The table
 * for scrambled JPEG files is a global setting, so the test that changes it has to put the default
 * back at its end.
 */
#include "resources/Obrazky.h"

#include "ObrazkyTestu.h"
#include "canvas/Platno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/KodovaniDat.h"
#include "resources/SimpleCrypto.h"
#include "testing/TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// Tag 274 is the Exif orientation, and its value 6 asks for a quarter turn clockwise when the
// picture is shown.
const tExifZaznam Orientace6{0, 274, tExifZaznam::Kratke, {6}, {}};

QString ZapisObrazek(const QString& aJmeno, const QByteArray& aData) {
  const QString soubor = DocasnaSlozkaTestu() + aJmeno;
  UlozData(soubor, aData);
  return soubor;
}

// A picture with red on the left and blue on the right half.
QImage PulenyObraz(int w, int h) {
  QImage o = Jednobarevny(w, h, qRgb(255, 0, 0));
  // The division rounds down, so a width of 5 gives two red columns and three blue ones.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) o.setPixel(x, y, qRgb(0, 0, 255));
  return o;
}

// The limits are loose because lossy compression shifts the colours a little.
bool JeCervena(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool JeModra(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

// Turns the outcome of an action into text: empty when it finished, "<abort>" for EAbort,
// otherwise the message of the exception. EAbort is caught first, so that an abort without a
// message for the user stays distinct from a reported error.
QString Zprava(const std::function<void()>& aAkce) {
  try {
    aAkce();
  } catch (const EAbort&) {
    return QStringLiteral("<abort>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return {};
}

}  // namespace

TEST(Jpg, ReducesInsideTheDecoderAndTurnsByTheOrientation) {
  const QString soubor = ZapisObrazek("velky.jpg", JpgSExifem(PulenyObraz(4000, 3000), {Orientace6}, 50));
  QImage b;
  int32_t w = -5, h = -5;
  // The smallest reduction, 1/8, turns 4000 × 3000 into 500 × 375, and the orientation then swaps
  // the sides. The reported width and height are those of the full picture after the turn, not of
  // the reduced one.
  NactiJpg(soubor, b, 100, 100, w, h);
  EXPECT_EQ(b.size(), QSize(375, 500));
  EXPECT_EQ(w, 3000);
  EXPECT_EQ(h, 4000);
  EXPECT_TRUE(JeBitmapa24(b));
  // Turned clockwise: the left (red) half is now on top.
  EXPECT_TRUE(JeCervena(b.pixel(187, 10)));
  EXPECT_TRUE(JeModra(b.pixel(187, 490)));

  struct tPripad {
    int32_t ChciW, ChciH;
    QSize Vysledek;
  };
  const QString rovny = ZapisObrazek("rovny.jpg", JpgSExifem(PulenyObraz(4000, 3000), {}, 50));
  // The decoder takes the strongest reduction whose sides still reach the wanted ones. For 1000 ×
  // 700 that is 1/4. For a width of 1500 it is 1/2, since 1/4 gives only 1000. For 2001 no
  // reduction is possible, because 1/2 ends one pixel short. A side of -1 sets no demand of its
  // own, while 0 × 0 asks for the full size.
  for (const tPripad& p : {tPripad{-1, 100, {500, 375}},  // wanted width 133: still 1/8
                           tPripad{-1, -1, {500, 375}}, tPripad{1000, 700, {1000, 750}},
                           tPripad{1500, 100, {2000, 1500}}, tPripad{2001, 10, {4000, 3000}},
                           tPripad{0, 0, {4000, 3000}}}) {
    NactiJpg(rovny, b, p.ChciW, p.ChciH, w, h);
    EXPECT_EQ(b.size(), p.Vysledek) << p.ChciW << "x" << p.ChciH;
    EXPECT_EQ(QSize(w, h), QSize(4000, 3000));
  }
}

TEST(Jpg, PerspectiveBackgroundPhotographIsLoadedOnceAtTheNeededSize) {
  const QString soubor = ZapisObrazek("fotografie.jpg", JpgSExifem(PulenyObraz(800, 600), {}, 50));
  tPlatno p;
  // The last argument asks for a refresh. It is false here and the photograph is loaded all the
  // same, because the canvas holds none yet.
  InitD3Fotografie(p, soubor, 200, 150, false);
  ASSERT_TRUE(p.D3Fotografie);
  EXPECT_EQ(p.D3Fotografie->size(), QSize(200, 150));
  // Held until a refresh asks for it again, whatever size is asked meanwhile.
  const QImage* drzena = p.D3Fotografie.get();
  InitD3Fotografie(p, soubor, 800, 600, false);
  // Comparing the addresses shows that the picture was not loaded again, which equal sizes alone
  // would not prove.
  EXPECT_EQ(p.D3Fotografie.get(), drzena);
  InitD3Fotografie(p, soubor, 400, 300, true);
  EXPECT_EQ(p.D3Fotografie->size(), QSize(400, 300));
  // A refresh with no file or a missing one leaves no photograph.
  InitD3Fotografie(p, QString(), 400, 300, true);
  EXPECT_FALSE(p.D3Fotografie);
  InitD3Fotografie(p, DocasnaSlozkaTestu() + "neni.jpg", 400, 300, true);
  EXPECT_FALSE(p.D3Fotografie);
}

TEST(Jpg, MissingDamagedAndScrambledFiles) {
  // Starts with a picture and sizes that are not zero, so that the clearing can be seen.
  QImage b = Jednobarevny(2, 2, 0);
  int32_t w = 7, h = 7;
  // A missing file raises nothing and only empties the results, unlike an existing file without
  // content, which is reported as damaged below.
  EXPECT_EQ(Zprava([&] { NactiJpg(DocasnaSlozkaTestu() + "neni.jpg", b, 10, 10, w, h); }), QString());
  EXPECT_TRUE(b.isNull());
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);

  const QByteArray jpg = JpgSExifem(PulenyObraz(64, 48), {});
  const QString chyba = QStringLiteral("Chyba při zpracování obrázku ve formátu JPEG.");
  for (const QByteArray& data : {jpg.left(jpg.size() / 2), jpg.left(200), QByteArray(500, 'x'), QByteArray()}) {
    const QString soubor = ZapisObrazek("poskozeny.jpg", data);
    EXPECT_EQ(Zprava([&] { NactiJpg(soubor, b, 0, 0, w, h); }), chyba) << data.size();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(w, 0);
  }
  QByteArray poskozeny = jpg;
  // Overwrites sixty bytes and keeps the length, so the damage is in the content and not in a
  // missing end.
  for (int i = 200; i < 260; ++i) poskozeny[i] = char(0xFF);
  const QString soubor = ZapisObrazek("poskozeny2.jpg", poskozeny);
  EXPECT_EQ(Zprava([&] { NactiJpg(soubor, b, 0, 0, w, h); }), chyba);

  // Scrambled with the program's table it reads like the plain file; with another it does not.
  tNastaveniKodovani n;
  for (int i = 0; i < 64; ++i) n.TabulkaJpg[i] = static_cast<uint8_t>(i + 1);
  // The loader takes the table from this global setting, so it must be set before the scrambled
  // file is read.
  NastavKodovaniTextur(n);
  TMemoryStream prosty(jpg);
  TMemoryStream zakodovany;
  ZakodujJpg(prosty, zakodovany, n.TabulkaJpg);
  const QString sifra = ZapisObrazek("sifra.jpg", QByteArray(reinterpret_cast<const char*>(zakodovany.Memory()), zakodovany.Size()));
  NactiJpg(sifra, b, 0, 0, w, h);
  EXPECT_EQ(b.size(), QSize(64, 48));
  // One entry changed from 6 to 70 is enough to make the same file unreadable.
  n.TabulkaJpg[5] ^= 0x40;
  NastavKodovaniTextur(n);
  EXPECT_EQ(Zprava([&] { NactiJpg(sifra, b, 0, 0, w, h); }), chyba);
  // Puts the default table back, since the setting outlives this test.
  NastavKodovaniTextur(tNastaveniKodovani());
}

// A few bytes that claim a huge picture are refused before the decoder allocates for it
// (the progressive one asked for 25.7 GB of coefficients): beyond a limit of pixels where
// one is given, else by what the decoding would take.
TEST(Jpg, HugeDeclaredSizesAreRefusedBeforeDecoding) {
  const struct {
    int Sirka, Vyska;
    bool Progresivni;
    int64_t MaxPixelu;
    const char* Zprava;
  } pripady[] = {
      {30311, 15475, false, 64 << 20, "Obrázek je příliš velký (30311 × 15475 bodů)."},
      {65500, 65500, true, LibovolnePixelu,
       "Obrázek je příliš velký (65500 × 65500 bodů): jeho načtení by potřebovalo 36824 MB paměti, nejvýše lze 1024 MB."},
      {20000, 20000, false, LibovolnePixelu,
       "Obrázek je příliš velký (20000 × 20000 bodů): jeho načtení by potřebovalo 1145 MB paměti, nejvýše lze 1024 MB."},
  };
  for (const auto& c : pripady) {
    const QByteArray data = JpgSeLzivymiRozmery(c.Sirka, c.Vyska, c.Progresivni);
    // The data stay tiny, so the sizes come from the header alone.
    EXPECT_LT(data.size(), 1000);
    TMemoryStream s(data);
    QImage b;
    int32_t w = 0, h = 0;
    EXPECT_EQ(Zprava([&] { NactiJpgZeStreamu(&s, b, 0, 0, w, h, c.MaxPixelu); }), QString::fromUtf8(c.Zprava))
        << c.Sirka;
    EXPECT_TRUE(b.isNull());
  }
}

TEST(Exif, PhotoInformation) {
  // The first number picks the directory: 0 the main one, 1 the Exif one and 2 the GPS one.
  // Rational values are pairs of numerator and denominator, so 35 and 10 give 3.5, and a
  // coordinate has three pairs for degrees, minutes and seconds.
  const std::vector<tExifZaznam> zaznamy = {
      {0, 271, tExifZaznam::Text, {}, "Vyrobce"},
      {0, 272, tExifZaznam::Text, {}, "Model 7"},
      {0, 306, tExifZaznam::Text, {}, "2024:05:06 07:08:09"},
      {1, 37386, tExifZaznam::Racionalni, {35, 10}, {}},
      {1, 41988, tExifZaznam::Racionalni, {0, 1}, {}},
      {2, 1, tExifZaznam::Text, {}, "S"},
      {2, 2, tExifZaznam::Racionalni, {49, 1, 30, 1, 36, 1}, {}},
      {2, 3, tExifZaznam::Text, {}, "W"},
      {2, 4, tExifZaznam::Racionalni, {14, 1, 15, 1, 0, 1}, {}},
      {2, 6, tExifZaznam::Racionalni, {2505, 10}, {}},
      {2, 16, tExifZaznam::Text, {}, "M"},
      {2, 17, tExifZaznam::Racionalni, {90, 1}, {}},
  };
  const QString soubor = ZapisObrazek("foto.jpg", JpgSExifem(PulenyObraz(32, 16), zaznamy));
  tTvlExifInfo i;
  NactiExifInfo(soubor, i);
  EXPECT_TRUE(i.HasExifInfo);
  EXPECT_EQ(i.CameraMaker, "Vyrobce");
  EXPECT_EQ(i.CameraModel, "Model 7");
  EXPECT_EQ(i.DateTime, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
  EXPECT_DOUBLE_EQ(i.FocalLength, 3.5);
  // A recorded zoom of 0/1 means that no digital zoom was used and is returned as 1. The value 0
  // is left for pictures without Exif data.
  EXPECT_EQ(i.DigitalZoom, 1);
  EXPECT_EQ(i.Orientation, 0);
  EXPECT_TRUE(i.GpsPoziceVyplnena);
  // The letters S and W make the coordinates negative; 49° 30' 36" is 49.51 degrees.
  EXPECT_DOUBLE_EQ(i.GpsSirka, -(49 + 30 / 60.0 + 36 / 3600.0));
  EXPECT_DOUBLE_EQ(i.GpsDelka, -(14 + 15 / 60.0));
  EXPECT_TRUE(i.NadmorskaVyskaVyplnena);
  EXPECT_DOUBLE_EQ(i.NadmorskaVyska, 250.5);
  EXPECT_FALSE(i.SmerPohleduVyplnen);  // magnetic north

  // From a stream, whose position stays.
  TMemoryStream s(JpgSExifem(PulenyObraz(8, 8), {{2, 2, tExifZaznam::Racionalni, {1, 1, 0, 1, 0, 1}, {}},
                                                 {2, 4, tExifZaznam::Racionalni, {2, 1, 0, 1, 0, 1}, {}},
                                                 {2, 16, tExifZaznam::Text, {}, "T"},
                                                 {2, 17, tExifZaznam::Racionalni, {45, 2}, {}},
                                                 {0, 274, tExifZaznam::Kratke, {9}, {}}}));
  s.SetPosition(0);
  // The same variable is used again on purpose: the altitude filled in by the first photograph
  // must be gone afterwards.
  NactiExifInfoZeStreamu(&s, i);
  EXPECT_EQ(s.Position(), 0);
  EXPECT_EQ(i.Orientation, 9);  // kept as read
  // Without a letter for the hemisphere the coordinate stays positive.
  EXPECT_DOUBLE_EQ(i.GpsDelka, 2);
  EXPECT_TRUE(i.SmerPohleduVyplnen);
  // The letter T stands for true north, so the direction is accepted this time: 45 / 2.
  EXPECT_DOUBLE_EQ(i.SmerPohledu, 22.5);
  EXPECT_FALSE(i.NadmorskaVyskaVyplnena);

  NactiExifInfo(ZapisObrazek("bez.jpg", JpgSExifem(PulenyObraz(8, 8), {})), i);
  EXPECT_FALSE(i.HasExifInfo);
  EXPECT_EQ(i.DigitalZoom, 0);
}

TEST(Webp, AlphaDecidesThePixelFormatAndLosslessRoundTrips) {
  // The alpha values are 30 and 200, never 0, because a lossless WebP encoder may drop the colour
  // of fully transparent pixels and the exact comparison would then fail.
  QImage pruhledny(5, 3, QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) pruhledny.setPixel(x, y, qRgba(x * 50, y * 80, 7, x == 2 ? 30 : 200));
  const QImage plny = PulenyObraz(5, 3);
  int32_t w, h;
  QImage b;
  for (const QImage& o : {pruhledny, plny}) {
    TMemoryStream s;
    UlozWebpDoStreamu(o, s, true, 0);
    // The saving leaves the position at the end of the data, so the stream is rewound before
    // reading.
    s.SetPosition(0);
    NactiWebpZeStreamu(s, b, w, h);
    EXPECT_EQ(b.format(), o.format());
    EXPECT_EQ(QSize(w, h), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(b.pixel(x, y), o.pixel(x, y)) << x << "," << y;
  }
  // The opaque picture comes last in the loop, so b holds 24-bit pixels here.
  EXPECT_EQ(b.bytesPerLine(), 16);  // 15 bytes of pixels padded to 4

  const QString nepodporovany = QStringLiteral("Nepodporovaný formát dat při zpracování obrázku ve formátu WebP.");
  TMemoryStream s;
  EXPECT_EQ(Zprava([&] { UlozWebpDoStreamu(plny.convertToFormat(QImage::Format_Indexed8), s, true, 0); }), nepodporovany);
  UlozWebpDoStreamu(QImage(), s, true, 0);
  // An empty picture writes nothing and raises nothing, and the refused format before it left
  // nothing in the stream either.
  EXPECT_EQ(s.Size(), 0);
}

TEST(Webp, DamagedAndScrambledFiles) {
  TMemoryStream s;
  UlozWebpDoStreamu(PulenyObraz(40, 30), s, false, 80);
  const QByteArray webp(reinterpret_cast<const char*>(s.Memory()), s.Size());
  const QString chyba = QStringLiteral("Chyba při zpracování obrázku ve formátu WebP.");
  QImage b;
  int32_t w, h;
  // The samples are a file without its last ten bytes, one cut near the header, one without a
  // valid signature and an empty one. All of them give the same message and no picture.
  for (const QByteArray& data : {webp.left(webp.size() - 10), webp.left(20), QByteArray(300, 'R'), QByteArray()}) {
    const QString soubor = ZapisObrazek("poskozeny.webp", data);
    EXPECT_EQ(Zprava([&] { NactiWebpZeSouboru(soubor, b, w, h); }), chyba) << data.size();
    EXPECT_TRUE(b.isNull());
  }

  tNastaveniKodovani n;
  n.NahradniKlic = "nahradni";
  const tKodovaniDat1 k(QStringLiteral("klic"), n);
  QByteArray sifra = webp;
  // Works in place, on a copy of the data. The loader below is given the same k and has to arrive
  // at the original picture.
  k.ProvedTransformaciDat(sifra.data(), sifra.size());
  const QString soubor = ZapisObrazek("a.tvtx1", sifra);
  NactiTvtx1(soubor, k, b, w, h);
  EXPECT_EQ(QSize(w, h), QSize(40, 30));
  EXPECT_TRUE(JeCervena(b.pixel(5, 5)));
  // Other keys leave the file unreadable.
  EXPECT_EQ(Zprava([&] { NactiTvtx1(soubor, tKodovaniDat1(QStringLiteral("jiny"), n), b, w, h); }), chyba);
  EXPECT_TRUE(b.isNull());
}

TEST(BitmapaZeSouboru, PngAsA32BitBitmapAndItsFailures) {
  QImage o(3, 2, QImage::Format_ARGB32);
  o.fill(qRgba(10, 20, 30, 100));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  o.save(&buffer, "PNG");
  QImage b;
  int32_t w, h;
  NactiBitmapuZeSouboru(ZapisObrazek("a.png", png), b, w, h);
  EXPECT_EQ(b.format(), QImage::Format_ARGB32);
  // The colour must come back exactly beside an alpha of 100, so the pixels may not be stored
  // multiplied by it.
  EXPECT_EQ(b.pixel(2, 1), qRgba(10, 20, 30, 100));
  EXPECT_EQ(QSize(w, h), QSize(3, 2));

  // The kind of failure decides the message: a cut file still recognised as PNG names the format,
  // unknown content gets the general text, and an empty file ends in an abort.
  EXPECT_EQ(Zprava([&] { NactiBitmapuZeSouboru(ZapisObrazek("b.png", png.left(png.size() - 20)), b, w, h); }),
            QStringLiteral("Chyba při zpracování obrázku ve formátu PNG."));
  EXPECT_TRUE(b.isNull());
  EXPECT_EQ(Zprava([&] { NactiBitmapuZeSouboru(ZapisObrazek("c.png", "nesmysl"), b, w, h); }),
            QStringLiteral("Chyba při zpracování obrázku."));
  EXPECT_EQ(Zprava([&] { NactiBitmapuZeSouboru(ZapisObrazek("d.png", {}), b, w, h); }), QStringLiteral("<abort>"));
}

TEST(Dpi, JfifHeaderAndPngChunk) {
  QByteArray jpg = JpgSExifem(PulenyObraz(8, 8), {});
  // The offsets below hold only when the JFIF segment comes first, hence the ASSERT.
  ASSERT_EQ(jpg.mid(6, 5), QByteArray("JFIF", 5));
  NastavDpiJpg(jpg, 300, 150);
  // Byte 13 is the unit, where 1 means dots per inch. The two densities follow with the high byte
  // first: 300 is 01 2C and 150 is 00 96.
  EXPECT_EQ(jpg[13], 1);
  EXPECT_EQ(jpg.mid(14, 4), QByteArray("\x01\x2C\x00\x96", 4));
  QByteArray exif = JpgSExifem(PulenyObraz(8, 8), {Orientace6});
  const QByteArray puvodni = exif;
  NastavDpiJpg(exif, 300, 300);
  // A file with Exif data is left as it was, byte for byte.
  EXPECT_EQ(exif, puvodni);

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  PulenyObraz(4, 4).save(&buffer, "PNG");
  for (int dpi : {300, 96}) {  // added, then replaced
    NastavDpiPng(png, dpi);
    QImage zpet;
    ASSERT_TRUE(zpet.loadFromData(png, "PNG"));
    // PNG stores whole pixels per metre, so 300 dpi becomes 11811 and 96 dpi becomes 3780.
    EXPECT_EQ(zpet.dotsPerMeterX(), qRound(dpi / 0.0254));
    EXPECT_EQ(zpet.dotsPerMeterY(), qRound(dpi / 0.0254));
  }
  // The second pass has to replace the chunk, not add another one.
  EXPECT_EQ(png.count("pHYs"), 1);
}

TEST(Otaceni, TurnsAndMirrors) {
  // Each pixel carries its column in red and its row in green, so every target position shows
  // where its pixel came from.
  QImage o(3, 2, QImage::Format_RGB888);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) o.setPixel(c, r, qRgb(c, r, 0));
  QImage v;
  OtocVpravoDo(o, v);
  ASSERT_EQ(v.size(), QSize(2, 3));
  QImage l;
  OtocVlevoDo(o, l);
  QImage p;
  Otoc180Do(o, p);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      // Turned right, the top left pixel (0, 0) ends at (1, 0), the top right corner of the 2 × 3
      // result. Turned left it ends at (0, 2), and turned by 180 degrees at (2, 1).
      EXPECT_EQ(v.pixel(2 - 1 - r, c), o.pixel(c, r));
      EXPECT_EQ(l.pixel(r, 3 - 1 - c), o.pixel(c, r));
      EXPECT_EQ(p.pixel(3 - 1 - c, 2 - 1 - r), o.pixel(c, r));
    }
  QImage z = o;
  ZrcadlitVodorovne(z);
  // With three columns the middle one stays in place and the outer two change sides.
  EXPECT_EQ(z.pixel(1, 0), o.pixel(1, 0));
  EXPECT_EQ(z.pixel(0, 1), o.pixel(2, 1));
  // A single row has no partner to be swapped with, so the vertical mirroring must leave it
  // unchanged.
  QImage radek = o.copy(0, 0, 3, 1);
  const QImage puvodni = radek;
  ZrcadlitSvisle(radek);
  EXPECT_EQ(radek, puvodni);
  // Exif orientations 5 to 8 include a quarter turn and so swap width and height. Checked are both
  // ends of the range and the values just outside it.
  EXPECT_TRUE(ExifPrehazujeRozmery(5) && ExifPrehazujeRozmery(8));
  EXPECT_FALSE(ExifPrehazujeRozmery(4) || ExifPrehazujeRozmery(9));
}
