/*
 * Checks how tObrazek turns a picture file or stream into 32-bit pixels, and what it does with
 * them afterwards. The pictures are written once to the test folder by Fixtury, loaded through
 * Nacti with options that leave the pixels alone unless a test sets them, and read back through
 * Pixel. Loading does not throw for bad input: the object stays, marked faulty and carrying a
 * message, so the tests ask JePlatny or Chyba before they look at pixels. Later tests cover
 * turning by EXIF, tiling, saving, aspect ratio and reduced copies.
 */
#include "canvas/Obrazek.h"
#include "core/Barvy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Small pictures written by the test: an opaque one with four distinct colours and a
// resolution of 100 dpi, one with transparency, and a PNG cut short.
struct tFixtury {
  // Full paths in the test folder. Paletovy is an 8-bit indexed BMP with a table of two colours.
  QString Neprusvitny, Pruhledny, Poskozeny, Paletovy;
};

// The files are written on the first call and then shared by the tests of this program, so no test
// may change them; a test that needs another picture writes its own file.
const tFixtury& Fixtury() {
  static const tFixtury f = [] {
    tFixtury v;
    const QString slozka = DocasnaSlozkaTestu();
    QImage a(3, 2, QImage::Format_RGB32);
    a.setPixel(0, 0, qRgb(0, 0, 0));
    a.setPixel(1, 0, qRgb(255, 255, 255));
    a.setPixel(2, 0, qRgb(200, 100, 50));
    a.setPixel(0, 1, qRgb(10, 20, 30));
    a.setPixel(1, 1, qRgb(40, 50, 60));
    a.setPixel(2, 1, qRgb(70, 80, 90));
    // 3937 dots per metre are 100 per inch and 11811 are 300. The two axes differ so that a swap
    // of them would show.
    a.setDotsPerMeterX(3937);
    a.setDotsPerMeterY(11811);
    v.Neprusvitny = slozka + "neprusvitny.png";
    a.save(v.Neprusvitny, "PNG");
    QImage b(2, 1, QImage::Format_ARGB32);
    // Three different channels at about half alpha: swapped channels, lost alpha and premultiplied
    // values each give another result.
    b.setPixel(0, 0, qRgba(200, 100, 50, 128));
    b.setPixel(1, 0, qRgba(255, 0, 0, 255));
    v.Pruhledny = slozka + "pruhledny.png";
    b.save(v.Pruhledny, "PNG");
    QImage c(2, 2, QImage::Format_Indexed8);
    c.setColorTable({qRgb(0, 128, 255), qRgb(9, 9, 9)});
    c.fill(0);
    c.setPixel(1, 1, 1);
    v.Paletovy = slozka + "paletovy.bmp";
    c.save(v.Paletovy, "BMP");
    QFile cely(v.Neprusvitny);
    cely.open(QIODevice::ReadOnly);
    const QByteArray data = cely.readAll();
    v.Poskozeny = slozka + "poskozeny.png";
    QFile kus(v.Poskozeny);
    kus.open(QIODevice::WriteOnly);
    // The signature takes 8 bytes and the IHDR chunk 25, so 40 bytes hold the whole header and end
    // inside the start of the next chunk. The file is recognised as a PNG with a size, but has no
    // pixels. The file closes when the lambda ends, before a test can open it.
    kus.write(data.left(40));
    return v;
  }();
  return f;
}

// The defaults leave the pixels as stored: no premultiplying, no inverting, the full brightness
// range 0..255 and no recolouring. The two zeros are fixed for all the tests here.
std::unique_ptr<tObrazek> Nacti(const QString& aSoubor, Boolean aPremultiply = false, Boolean aInvertovat = false,
                                Byte aMinJas = 0, Byte aMaxJas = 255, Boolean aPrebarvit = false,
                                TColor aNovaBarva = clWhite) {
  return std::make_unique<tObrazek>(aSoubor, aPremultiply, 0, 0, aInvertovat, aMinJas, aMaxJas, aPrebarvit,
                                    aNovaBarva);
}

QRgb Pixel(const tObrazek& o, Integer x, Integer y) { return o.Bitmap32()->pixel(x, y); }

}  // namespace

TEST(Obrazek, LoadsSizeResolutionAndPixelsTopRowFirst) {
  auto o = Nacti(Fixtury().Neprusvitny);
  ASSERT_TRUE(o->JePlatny()) << o->ChybaText().toStdString();
  EXPECT_FALSE(o->Chyba());
  EXPECT_FALSE(o->Pruhlednost());
  EXPECT_EQ(o->Soubor(), Fixtury().Neprusvitny);
  EXPECT_EQ(o->Width(), 3);
  EXPECT_EQ(o->HeightOriginal(), 2);
  // QRect built from two points includes both corners, so (0, 0) to (2, 1) is 3 wide and 2 high.
  EXPECT_EQ(o->BoundingRect(), QRect(QPoint(0, 0), QPoint(2, 1)));
  // 3937 dots per metre is 39.37 per centimetre, kept to a tenth of a dot per inch.
  EXPECT_DOUBLE_EQ(o->OriginalResolutionPxNaCmX(), 1000 / 25.4);
  // 11811 dots per metre are 299.9994 per inch, which the rounding to a tenth makes 300; divided
  // by 2.54 that is the expected value per centimetre.
  EXPECT_DOUBLE_EQ(o->OriginalResolutionPxNaCmY(), 3000 / 25.4);
  // The point (2, 0) is in the first row written and (0, 1) in the second, so rows loaded bottom
  // up would fail here.
  EXPECT_EQ(Pixel(*o, 2, 0), qRgb(200, 100, 50));
  EXPECT_EQ(Pixel(*o, 0, 1), qRgb(10, 20, 30));
  EXPECT_EQ(qAlpha(Pixel(*o, 1, 1)), 255);

  // Palettised pictures come through the 24-bit path.
  auto p = Nacti(Fixtury().Paletovy);
  ASSERT_TRUE(p->JePlatny());
  // Index 0 fills the picture and only (1, 1) has index 1, so both table entries are checked.
  EXPECT_EQ(Pixel(*p, 0, 0), qRgb(0, 128, 255));
  EXPECT_EQ(Pixel(*p, 1, 1), qRgb(9, 9, 9));
}

TEST(Obrazek, DisplayOptionsAreAppliedAtLoading) {
  const struct {
    const char* Nazev;
    Boolean Invertovat;
    // The limits may come in either order: 100 and 50 mean the range 50..100. A channel c becomes
    // 50 + c · 50 / 255, cut to a whole number, so 200 gives 89, 100 gives 69 and 50 gives 59.
    Byte MinJas, MaxJas;
    Boolean Prebarvit;
    // TColor keeps red in its lowest byte, so 0x0080FF is red 255, green 128, blue 0. Recolouring
    // scales it by the grey: 124 gives 124, 124 · 128 / 255 = 62 and 0.
    TColor Barva;
    // Expected colours of the first row's pixels, which are stored as black, white and (200, 100,
    // 50).
    QRgb Cerna, Bila, Oranzova;
  } pripady[] = {
      {"none", false, 0, 255, false, 0, qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 100, 50)},
      {"reversed range is the full range", false, 255, 0, false, 0, qRgb(0, 0, 0), qRgb(255, 255, 255),
       qRgb(200, 100, 50)},
      {"brightness 100..50", false, 100, 50, false, 0, qRgb(50, 50, 50), qRgb(100, 100, 100), qRgb(89, 69, 59)},
      {"inverted", true, 0, 255, false, 0, qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(55, 155, 205)},
      // Grey of (200, 100, 50) is (59·100 + 30·200 + 11·50) / 100 = 124.
      {"recoloured", false, 0, 255, true, 0x0080FF, qRgb(0, 0, 0), qRgb(255, 128, 0), qRgb(124, 62, 0)},
  };
  for (const auto& p : pripady) {
    auto o = Nacti(Fixtury().Neprusvitny, false, p.Invertovat, p.MinJas, p.MaxJas, p.Prebarvit, p.Barva);
    ASSERT_TRUE(o->JePlatny()) << p.Nazev;
    EXPECT_EQ(Pixel(*o, 0, 0), p.Cerna) << p.Nazev;
    EXPECT_EQ(Pixel(*o, 1, 0), p.Bila) << p.Nazev;
    EXPECT_EQ(Pixel(*o, 2, 0), p.Oranzova) << p.Nazev;
  }
}

TEST(Obrazek, TransparencyIsKeptAndPremultipliedOnlyWhenAsked) {
  auto o = Nacti(Fixtury().Pruhledny);
  ASSERT_TRUE(o->JePlatny());
  EXPECT_TRUE(o->Pruhlednost());
  EXPECT_EQ(o->Bitmap32()->format(), QImage::Format_ARGB32);
  EXPECT_EQ(Pixel(*o, 0, 0), qRgba(200, 100, 50, 128));

  auto p = Nacti(Fixtury().Pruhledny, true);
  EXPECT_EQ(p->Bitmap32()->format(), QImage::Format_ARGB32_Premultiplied);
  // The bytes lie in memory as blue, green, red, alpha. Red is 200 · 128 / 255 = 100.4 and blue 50
  // · 128 / 255 = 25.1; the tolerance of 1 allows either way of rounding.
  const Byte* px = p->Bitmap32()->constBits();
  EXPECT_EQ(px[3], 128);
  EXPECT_NEAR(px[2], 100, 1);
  EXPECT_NEAR(px[0], 25, 1);

  // An opaque file is never premultiplied.
  auto q = Nacti(Fixtury().Neprusvitny, true);
  EXPECT_EQ(q->Bitmap32()->format(), QImage::Format_ARGB32);
}

// A picture that cannot be loaded says why: cut short, missing, no file at all.
TEST(Obrazek, UnreadablePicturesStayObjectsMarkedFaulty) {
  const struct {
    QString Soubor;
    // The reason expected inside the brackets of the message, with its own full stop.
    const char* Pricina;
  } pripady[] = {
      {Fixtury().Poskozeny, "Obrázek ve formátu PNG je poškozený nebo useknutý."},
      {DocasnaSlozkaTestu() + "chybi.png", "Soubor neexistuje."},
      {DocasnaSlozkaTestu(), "Soubor není běžný soubor, ale složka, zařízení nebo roura."},
  };
  for (const auto& [soubor, pricina] : pripady) {
    std::unique_ptr<tObrazek> o;
    // The pointer is declared outside the macro so that the object outlives the check; a
    // constructor that threw would leave nothing to ask for the message.
    ASSERT_NO_THROW(o = Nacti(soubor));
    EXPECT_TRUE(o->Chyba());
    EXPECT_FALSE(o->JePlatny());
    EXPECT_EQ(o->Width(), 0);
    // Both corners are the same point, which for QRect means a size of 1 × 1 and not an empty
    // rectangle, although Width is 0.
    EXPECT_EQ(o->BoundingRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
    // Both texts go in with one call of arg, so a percent sign in the path is not taken for a
    // place to fill.
    EXPECT_EQ(o->ChybaText(), QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (%2).")
                                  .arg(soubor, QString::fromUtf8(pricina)));
    // Everything else quietly does nothing.
    QImage cil(4, 4, QImage::Format_RGB32);
    // The green ground makes any stray drawing visible.
    cil.fill(Qt::green);
    QPainter p(&cil);
    o->DrawToDc(p, QRect(0, 0, 4, 4));
    o->FillRect(p, QRect(0, 0, 4, 4), 0, 0);
    p.end();
    EXPECT_EQ(cil.pixel(1, 1), QColor(Qt::green).rgb());
    o->PrevedNaBGRA();
    // A faulty picture has no sides to take a ratio from, so the box must come back with its width
    // unchanged.
    Double w = 4, h = 2;
    o->UpravRozmeryPodleProporci(w, h);
    EXPECT_EQ(w, 4);
    // Clear also takes back the fault, not only the pixels.
    o->Clear();
    EXPECT_FALSE(o->Chyba());
  }
}

TEST(Obrazek, LoadsFromTheStreamPositionAndReportsFaultsWithoutAFileName) {
  QFile f(Fixtury().Neprusvitny);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray png = f.readAll();
  TMemoryStream s;
  // Four foreign bytes stand before the picture, as when it is stored inside a larger stream.
  // Reading must start at the position set below, since from byte 0 the data would not be
  // recognised as a PNG.
  s.WriteValue<int32_t>(1234);
  s.WriteBuffer(png.constData(), png.size());
  s.SetPosition(4);
  tObrazek o(s, false, 0, 0, false, 0, 255, false, clWhite);
  ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
  EXPECT_TRUE(o.Soubor().isEmpty());
  EXPECT_EQ(Pixel(o, 2, 0), qRgb(200, 100, 50));

  TMemoryStream spatny;
  spatny.WriteValue<int32_t>(1234);
  spatny.SetPosition(0);
  tObrazek chybny(spatny, false, 0, 0, false, 0, 255, false, clWhite);
  EXPECT_TRUE(chybny.Chyba());
  // A picture from a stream has no file name, so the brackets meant for it stay empty.
  EXPECT_EQ(chybny.ChybaText(), "Při otevírání připojeného obrázku () došlo k chybě (Soubor není obrázek v žádném "
                                "z formátů, které program načítá.).");
}

// A phone photo lies as the camera held it: the EXIF orientation turns the picture
// upright, from a file and from a stream alike.
TEST(Obrazek, APhotoIsTurnedUprightByItsExifOrientation) {
  // 40 × 20, red on the left half, blue on the right.
  QImage obraz(40, 20, QImage::Format_RGB32);
  obraz.fill(qRgb(0, 0, 255));
  // The temporary painter ends with this statement, so the drawing is finished before the picture
  // is saved.
  QPainter(&obraz).fillRect(0, 0, 20, 20, QColor(255, 0, 0));
  QByteArray jpg;
  {
    // The block closes the buffer before its bytes are cut up below.
    QBuffer b(&jpg);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "JPG", 95);
  }
  const struct {
    uint8_t Orientace;
    QSize Velikost;
    QPoint Cervena, Modra;  // a point of each half as shown
  } pripady[] = {
      {1, {40, 20}, {5, 10}, {35, 10}},  // as stored
      {3, {40, 20}, {35, 10}, {5, 10}},  // upside down
      {6, {20, 40}, {10, 5}, {10, 35}},  // the camera turned right: the left half comes on top
      {8, {20, 40}, {10, 35}, {10, 5}},
      {2, {40, 20}, {35, 10}, {5, 10}},  // mirrored
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Orientace);
    // An APP1 segment with one IFD entry, Orientation (0x0112, SHORT), right after the start marker.
    QByteArray exif = QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif += char(c.Orientace);
    // The byte before these is the low byte of the value. The zeros are its high byte, two bytes
    // of padding and the four-byte offset of the next IFD, which says there is none.
    exif += QByteArray(7, '\0');
    // The segment goes between the two-byte start marker and the rest of the JPEG. Its length
    // counts the two length bytes but not the marker: 32 bytes of content give 34, which fits the
    // low byte, the high one being the zero after the marker.
    const QByteArray data = jpg.left(2) + QByteArray("\xFF\xE1\0", 3) + char(exif.size() + 2) + exif + jpg.mid(2);
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("foto%1.jpg").arg(c.Orientace);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    // Closing writes out the buffered bytes; the file is loaded by its name below.
    f.close();
    TMemoryStream s;
    s.WriteBuffer(data.constData(), data.size());
    s.SetPosition(0);
    const std::unique_ptr<tObrazek> obrazky[] = {
        Nacti(soubor), std::make_unique<tObrazek>(s, false, 0, 0, false, 0, 255, false, clWhite)};
    for (const auto& o : obrazky) {
      ASSERT_TRUE(o->JePlatny()) << o->ChybaText().toStdString();
      // Orientations 6 and 8 turn by a quarter, so width and height change places.
      EXPECT_EQ(QSize(o->Width(), o->Height()), c.Velikost);
      // JPEG is lossy, so the colour is only bounded from below. The points lie well away from the
      // border between the halves.
      EXPECT_GT(qRed(Pixel(*o, c.Cervena.x(), c.Cervena.y())), 200);
      EXPECT_GT(qBlue(Pixel(*o, c.Modra.x(), c.Modra.y())), 200);
    }
  }
}

TEST(Obrazek, TilingWrapsNegativeRemaindersIntoThePicture) {
  auto o = Nacti(Fixtury().Neprusvitny);
  QImage cil(7, 5, QImage::Format_RGB32);
  cil.fill(Qt::green);
  QPainter p(&cil);
  // The anchor lies right of and below the rectangle.
  o->FillRect(p, QRect(1, 1, 5, 3), 10, 9);
  p.end();
  // The rectangle covers x 1..5 and y 1..3, so both these points lie just outside it and must stay
  // green.
  EXPECT_EQ(cil.pixel(0, 0), QColor(Qt::green).rgb());
  EXPECT_EQ(cil.pixel(6, 4), QColor(Qt::green).rgb());
  for (Integer y = 1; y < 4; ++y)
    for (Integer x = 1; x < 6; ++x) {
      // In C++ the remainder takes the sign of the dividend: for x = 2, (2 − 10) % 3 is −2, and
      // adding 3 gives column 1. Without the correction the index would fall outside the picture.
      const Integer sx = ((x - 10) % 3 + 3) % 3, sy = ((y - 9) % 2 + 2) % 2;
      EXPECT_EQ(cil.pixel(x, y), Pixel(*o, sx, sy)) << x << "," << y;
    }
}

TEST(Obrazek, CopiesSavingSwappingAndAspectRatio) {
  auto o = Nacti(Fixtury().Pruhledny);
  QImage kopie;
  o->ZapisDoBitmapy(kopie);
  EXPECT_EQ(kopie.size(), QSize(2, 1));
  EXPECT_EQ(kopie.pixel(0, 0), qRgba(200, 100, 50, 128));

  const QString bmp = DocasnaSlozkaTestu() + "ulozeny.bmp";
  // Saving drops the alpha without blending: the half transparent pixel comes back below with its
  // colour unchanged.
  o->SaveAsBmp(bmp);
  QFile f(bmp);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray hlavicka = f.read(30);
  // The file header takes 14 bytes and the bit count lies 14 bytes into the header after it, hence
  // byte 28.
  EXPECT_EQ(static_cast<Byte>(hlavicka[28]), 24);  // bits per pixel
  const QImage zpet(bmp);
  EXPECT_EQ(zpet.pixel(0, 0), qRgb(200, 100, 50));
  // The folder does not exist, and a failed save is reported by an exception, unlike a failed
  // load.
  EXPECT_THROW(o->SaveAsBmp(DocasnaSlozkaTestu() + "neni/ulozeny.bmp"), EWriteError);

  // Red and blue change places in the object's own pixels, so the opaque red pixel reads as blue
  // from here on. The size stays, and the checks below rely on it.
  o->PrevedNaBGRA();
  EXPECT_EQ(Pixel(*o, 1, 0), qRgba(0, 0, 255, 255));

  // 2 x 1 picture: a 4 x 4 box becomes 4 x 2, the rectangle shrinks about its centre.
  Double w = 4, h = 4;
  o->UpravRozmeryPodleProporci(w, h);
  EXPECT_DOUBLE_EQ(w, 4);
  EXPECT_DOUBLE_EQ(h, 2);
  Double x1 = 0, y1 = 0, x2 = 4, y2 = 4;
  o->UpravSouradnicePodleProporci(x1, y1, x2, y2);
  EXPECT_DOUBLE_EQ(y1, 1);
  EXPECT_DOUBLE_EQ(y2, 3);
  EXPECT_DOUBLE_EQ(x2 - x1, 4);
}

TEST(Obrazek, APictureFarLargerThanItsPlaceIsDrawnFromAReducedCopyKeptForTheScale) {
  // 2000 × 6 pixels: left half of each pixel pair black, right half white, rows alike.
  QImage a(2000, 6, QImage::Format_RGB32);
  for (int x = 0; x < a.width(); ++x)
    for (int y = 0; y < a.height(); ++y) a.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 100));
  // The width is over twice 900 and over four times 300, which gives the scales asked for below.
  const QString soubor = DocasnaSlozkaTestu() + "siroky.png";
  ASSERT_TRUE(a.save(soubor, "PNG"));
  auto o = Nacti(soubor);
  ASSERT_TRUE(o->JePlatny());
  // The addresses are compared, since equal pixels would not prove that no copy was made.
  EXPECT_EQ(&o->ObrazProVelikost(1500, 6), o->Bitmap32()) << "less than twice as large: itself";
  const QImage& polovina = o->ObrazProVelikost(900, 2);
  EXPECT_EQ(polovina.size(), QSize(1000, 3));
  // Each block averages (0 + 255) / 2 = 127.5 and, for blue, (100 + 255) / 2 = 177.5, both rounded
  // up.
  EXPECT_EQ(polovina.pixel(10, 1), qRgb(128, 128, 178)) << "2 × 2 blocks averaged";
  // 2000 / 800 is 2.5, still between two and four, so the halved copy serves. The reference is not
  // used after another scale is asked for.
  EXPECT_EQ(&o->ObrazProVelikost(800, 3), &polovina) << "kept for the same scale";
  // 2000 / 300 is 6.7, so the sides are divided by four: 2000 to 500, and 6 to 1 with the
  // remainder dropped.
  EXPECT_EQ(o->ObrazProVelikost(300, 1).size(), QSize(500, 1));
  EXPECT_EQ(o->ObrazProVelikost(300, 1).pixel(0, 0), qRgb(128, 128, 178));
}
