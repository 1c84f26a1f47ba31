// How large a picture the program decodes: the size comes from the header in every format
// FreeImage reads, a few bytes claiming a huge picture fail with a Czech message before any
// decoding, and a large picture is decoded on a thread of its own, which Storno ends.
#include "canvas/FiBitmapa.h"
#include "canvas/MezObrazku.h"
#include "canvas/Obrazek.h"
#include "platform/CekaniSOknem.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <FreeImage.h>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// A 37 × 23 picture in a format FreeImage writes.
QByteArray FreeImageObrazek(FREE_IMAGE_FORMAT aFormat, int aBitu) {
  tFiBitmapa b(FreeImage_Allocate(37, 23, 24));
  tFiBitmapa prevedeny(aBitu == 24  ? FreeImage_Clone(b.get())
                       : aBitu == 8 ? FreeImage_ConvertTo8Bits(b.get())
                                    : FreeImage_Threshold(b.get(), 128));
  FIMEMORY* pamet = FreeImage_OpenMemory();
  QByteArray data;
  if (FreeImage_SaveToMemory(aFormat, prevedeny.get(), pamet, 0)) {
    BYTE* obsah = nullptr;
    DWORD delka = 0;
    FreeImage_AcquireMemory(pamet, &obsah, &delka);
    data = QByteArray(reinterpret_cast<const char*>(obsah), static_cast<qsizetype>(delka));
  }
  FreeImage_CloseMemory(pamet);
  return data;
}

QByteArray BigEndian(std::initializer_list<uint32_t> aCisla, int aBajtu) {
  QByteArray b;
  for (const uint32_t c : aCisla)
    for (int i = aBajtu - 1; i >= 0; --i) b += static_cast<char>(c >> (8 * i));
  return b;
}

QString Uloz(const QString& aNazev, const QByteArray& aData) {
  const QString soubor = DocasnaSlozkaTestu() + aNazev;
  QFile f(soubor);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aData);
  return soubor;
}

int64_t NejvicPametiMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss / 1024;
}

}  // namespace

// The formats whose header FreeImage reads alone, and those whose headers are looked at
// here (a GIF's screen and first picture, JPEG 2000): each tells the same size as its
// decoding. The rare old formats, whose readers in FreeImage loop for ever or write past
// their buffers on damaged files, are not decoded at all.
TEST(MezObrazku, TheSizeComesFromTheHeaderInEveryFormat) {
  // A GIF whose logical screen is smaller than its first picture.
  QByteArray gif = FreeImageObrazek(FIF_GIF, 8);
  gif[6] = 5;
  const struct {
    const char* Format;
    QByteArray Data;
    bool Dekoduje;
  } pripady[] = {
      {"png", FreeImageObrazek(FIF_PNG, 24), true},
      {"jpg", FreeImageObrazek(FIF_JPEG, 24), true},
      {"bmp", FreeImageObrazek(FIF_BMP, 24), true},
      {"tif", FreeImageObrazek(FIF_TIFF, 24), true},
      {"webp", FreeImageObrazek(FIF_WEBP, 24), true},
      {"tga", FreeImageObrazek(FIF_TARGA, 24), true},
      {"ppm", FreeImageObrazek(FIF_PPMRAW, 24), true},
      {"gif", FreeImageObrazek(FIF_GIF, 8), true},
      {"gif-obrazovka-mensi", gif, true},
      {"j2k", QByteArray("\xFF\x4F\xFF\x51", 4) + BigEndian({41, 0}, 2) + BigEndian({37, 23, 0, 0, 37, 23, 0, 0}, 4) +
                  BigEndian({1}, 2) + QByteArray("\x07\x01\x01", 3), false},
      {"jp2", QByteArray("\0\0\0\x0CjP  \r\n\x87\n", 12) + BigEndian({20}, 4) + "ftypjp2 " + BigEndian({0}, 4) +
                  "jp2 " + BigEndian({45}, 4) + "jp2h" + BigEndian({22}, 4) + "ihdr" + BigEndian({23, 37}, 4) +
                  QByteArray("\0\x03\x07\x07\0\0", 6) + BigEndian({15}, 4) + "colr" + QByteArray("\x01\0\0\0\0\0\x10", 7),
       false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Format);
    ASSERT_FALSE(p.Data.isEmpty());
    const QString soubor = Uloz(QStringLiteral("velikost.") + QLatin1String(p.Format), p.Data);
    int64_t w = 0, h = 0;
    TMemoryStream proud(p.Data);
    ASSERT_TRUE(RozmeryObrazku(proud, soubor, w, h));
    EXPECT_EQ(proud.Position(), 0) << "the stream stays where it was";
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 23);
    if (!p.Dekoduje) continue;
    const tObrazek o(soubor, false, 0, 0, false, 0, 255, false, 0);
    ASSERT_TRUE(o.JePlatny()) << o.ChybaText().toStdString();
    EXPECT_EQ(o.Width(), 37);
    EXPECT_EQ(o.Height(), 23);
  }
  TMemoryStream text(QByteArray("Toto není obrázek."));
  int64_t w = 0, h = 0;
  EXPECT_FALSE(RozmeryObrazku(text, QString(), w, h));

  // An Amiga picture whose chunks end before its form says: FreeImage would count down
  // past zero and read on for ever.
  const QByteArray iff = QByteArray("FORM") + BigEndian({46}, 4) + "ILBMBMHD" + BigEndian({20}, 4) +
                         BigEndian({37, 23}, 2) + QByteArray(34, '\0');
  const struct {
    const char* Format;
    QByteArray Data;
    const char* Nazev;
  } odmitnute[] = {{"iff", iff, "IFF"}, {"psd", FreeImageObrazek(FIF_PSD, 24), "PSD"}, {"xpm", FreeImageObrazek(FIF_XPM, 24), "XPM"}};
  for (const auto& p : odmitnute) {
    SCOPED_TRACE(p.Format);
    ASSERT_FALSE(p.Data.isEmpty());
    TMemoryStream proud(p.Data);
    EXPECT_FALSE(RozmeryObrazku(proud, QString(), w, h));
    QElapsedTimer cas;
    cas.start();
    const tObrazek o(Uloz(QStringLiteral("odmitnuty.") + QLatin1String(p.Format), p.Data), false, 0, 0, false, 0, 255,
                     false, 0);
    EXPECT_LT(cas.elapsed(), 2000);
    EXPECT_TRUE(o.ChybaText().endsWith(
        QStringLiteral("(Obrázky ve formátu %1 program nenačítá; uložte prosím obrázek jako PNG nebo JPEG.).").arg(QLatin1String(p.Nazev))))
        << o.ChybaText().toStdString();
  }
}

// The header tells what a decoding costs: the pixels at the file's bit depth and channels,
// a progressive JPEG's coefficients, and the program's 32-bit picture. A few bytes whose
// header claims more than a gigabyte's worth (a 16-bit PNG or TIFF of 16384², a WebP of
// 16383², a progressive JPEG of 16000²: gigabytes and a minute to decode each) fail at
// once with a message, from a file and from a project's stored bytes alike, and take no
// memory for their pixels; so does a GIF of 30000².
TEST(MezObrazku, APictureWhoseDecodingCostsTooMuchFailsBeforeItIsDecoded) {
  QByteArray gif = FreeImageObrazek(FIF_GIF, 8);
  for (int i : {6, 8}) {
    gif[i] = static_cast<char>(30000 & 0xFF);
    gif[i + 1] = static_cast<char>(30000 >> 8);
  }
  const struct {
    const char* Nazev;
    QByteArray Data;
    int64_t Sirka, Vyska;
    int32_t BituNaBod;
    int64_t MB;
  } pripady[] = {
      {"rgba16.png", PngSeLzivymiRozmery(16384, 16384, 16, 6), 16384, 16384, 64, 3072},
      {"rgba16.tif", TiffSeLzivymiRozmery(16384, 16384, 16, 4), 16384, 16384, 64, 3072},
      {"rgb.webp", WebpSeLzivymiRozmery(16383, 16383, false), 16383, 16383, 24, 1792},
      {"progresivni.jpg", JpgSeLzivymiRozmery(16000, 16000, true), 16000, 16000, 24, 3174},
      {"bomba.jpg", JpgSeLzivymiRozmery(30000, 30000, false), 30000, 30000, 24, 6009},
      {"bomba.png", PngSeLzivymiRozmery(30000, 30000), 30000, 30000, 24, 6009},
      {"bomba.gif", gif, 30000, 30000, 8, 4292},
  };
  const int64_t pametPred = NejvicPametiMB();
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = Uloz(QLatin1String(p.Nazev), p.Data);
    tHlavickaObrazku h;
    TMemoryStream proud(p.Data);
    ASSERT_TRUE(CtiHlavickuObrazku(proud, soubor, h));
    EXPECT_EQ(h.Sirka, p.Sirka);
    EXPECT_EQ(h.Vyska, p.Vyska);
    EXPECT_EQ(h.BituNaBod, p.BituNaBod);
    QElapsedTimer cas;
    cas.start();
    const tObrazek zeSouboru(soubor, false, 0, 0, false, 0, 255, false, 0);
    const tObrazek zProudu(proud, false, 0, 0, false, 0, 255, false, 0);
    EXPECT_FALSE(JeDekodovatelnyObrazek(proud));
    EXPECT_LT(cas.elapsed(), 1000);
    EXPECT_EQ(zeSouboru.ChybaText(),
              QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (Obrázek je příliš velký (%2 × %3 "
                             "bodů): jeho načtení by potřebovalo %4 MB paměti, nejvýše lze 1024 MB.).")
                  .arg(soubor)
                  .arg(p.Sirka)
                  .arg(p.Vyska)
                  .arg(p.MB));
    EXPECT_TRUE(zProudu.Chyba());
    EXPECT_TRUE(zProudu.ChybaText().contains(QStringLiteral("(%1 × %2 bodů)").arg(p.Sirka).arg(p.Vyska)));
    EXPECT_FALSE(NactiFiSoubor(soubor));
  }
  EXPECT_LT(NejvicPametiMB() - pametPred, 200);

  // At the limit's other side the same kinds decode: a 16-bit RGBA PNG of 2000² costs 46 MB.
  QImage rgba64(2000, 2000, QImage::Format_RGBA64);
  rgba64.fill(QColor(10, 200, 30, 128));
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  ASSERT_TRUE(rgba64.save(&b, "PNG"));
  TMemoryStream proud(png);
  tHlavickaObrazku h;
  ASSERT_TRUE(CtiHlavickuObrazku(proud, QString(), h));
  EXPECT_EQ(h.BituNaBod, 64);
  EXPECT_EQ(PametDekodovani(h), int64_t{2000} * 2000 * 12);
  const tObrazek obrazek(proud, false, 0, 0, false, 0, 255, false, 0);
  EXPECT_TRUE(obrazek.JePlatny()) << obrazek.ChybaText().toStdString();
}

// A 16 × 16 PNG with 200 compressed comments of 7.9 MB each (1.6 GB of text from 1.6 MB):
// neither reading its header nor decoding it inflates them, and the picture has no use
// for them; it loads at once. PngBezMetadat leaves the pixels and drops only the texts.
TEST(MezObrazku, TextsOfAPngAreNeitherInflatedNorKept) {
  const QByteArray png = PngSTexty(200, 7'900'000);
  ASSERT_LT(png.size(), 4 << 20);
  const QString soubor = Uloz(QStringLiteral("texty.png"), png);
  QElapsedTimer cas;
  cas.start();
  tHlavickaObrazku h;
  int64_t bajtu = 0;
  ASSERT_TRUE(HlavickaObrazkuSouboru(soubor, h, &bajtu));
  EXPECT_EQ(h.Sirka, 16);
  EXPECT_EQ(bajtu, png.size());
  const tObrazek obrazek(soubor, false, 0, 0, false, 0, 255, false, 0);
  EXPECT_LT(cas.elapsed(), 1000);
  ASSERT_TRUE(obrazek.JePlatny()) << obrazek.ChybaText().toStdString();
  EXPECT_EQ(obrazek.Bitmap32()->pixel(5, 5), QColor(Qt::gray).rgb());

  TMemoryStream proud(png);
  proud.SetPosition(0);
  QByteArray bezTextu;
  ASSERT_TRUE(PngBezMetadat(proud, bezTextu));
  EXPECT_EQ(proud.Position(), 0);
  EXPECT_EQ(bezTextu, PngSTexty(0, 0));
  TMemoryStream cisty(bezTextu);
  EXPECT_FALSE(PngBezMetadat(cisty, bezTextu)) << "nothing to drop";
}

// An uncompressed picture whose file ends before its pixels (a header of 8000 × 8000 with
// nothing after it: 200 MB and seconds to decode from a few bytes) fails at once with its
// message; the whole file loads.
TEST(MezObrazku, AnUncompressedPictureCutShortFailsBeforeItIsDecoded) {
  // The header's bytes, nulls among them; the pixels that would follow are left out.
  const auto hlavicka = [](const auto& aText) { return QByteArray(aText, sizeof(aText) - 1); };
  const struct {
    const char* Nazev;
    QByteArray Data;
    QByteArray Bomba;
  } pripady[] = {
      {"obrazek.bmp", FreeImageObrazek(FIF_BMP, 24),
       hlavicka("BM\x36\x10\x0E\x0B\0\0\0\0\x36\0\0\0\x28\0\0\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x18\0\0\0\0\0")},
      {"obrazek.tga", FreeImageObrazek(FIF_TARGA, 24), hlavicka("\0\0\x02\0\0\0\0\0\0\0\0\0\x40\x1F\x40\x1F\x18\0")},
      {"obrazek.ppm", FreeImageObrazek(FIF_PPMRAW, 24), hlavicka("P6\n8000 8000\n255\n")},
      {"obrazek.pgm", FreeImageObrazek(FIF_PGMRAW, 8), hlavicka("P5\n# 16 bitů\n8000 8000\n65535\n")},
      {"obrazek.pbm", FreeImageObrazek(FIF_PBMRAW, 1), hlavicka("P4 8000 8000\n")},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    ASSERT_FALSE(p.Data.isEmpty());
    const tObrazek cely(Uloz(QLatin1String(p.Nazev), p.Data), false, 0, 0, false, 0, 255, false, 0);
    EXPECT_TRUE(cely.JePlatny()) << cely.ChybaText().toStdString();
    EXPECT_EQ(cely.Width(), 37);
    for (const QByteArray& data : {p.Data.left(p.Data.size() / 2), p.Bomba + QByteArray(100, '\0')}) {
      QElapsedTimer cas;
      cas.start();
      const tObrazek neuplny(Uloz(QLatin1String(p.Nazev), data), false, 0, 0, false, 0, 255, false, 0);
      EXPECT_LT(cas.elapsed(), 2000);
      EXPECT_TRUE(neuplny.ChybaText().contains(QStringLiteral("(Soubor obrázku je neúplný (jeho body potřebují ")))
          << neuplny.ChybaText().toStdString();
    }
  }
}

// A picture of 24 megapixels decodes on a thread of its own: the interface's timers run
// meanwhile. Storno in the waiting window ends a decoding at once with EAbort.
TEST(MezObrazku, ALargePictureDecodesAsideAndStornoEndsIt) {
  const QByteArray velky = JpgSeLzivymiRozmery(6000, 4000, false);
  int tiku = 0;
  QTimer tik;
  QObject::connect(&tik, &QTimer::timeout, [&] { ++tiku; });
  tik.start(5);
  std::unique_ptr<tObrazek> obrazek;
  bool vlakno = false;
  tHlavickaObrazku hlavicka;
  ASSERT_TRUE(CtiHlavickuObrazku(velky, hlavicka));
  DekodujSCekanim(hlavicka, velky.size(), TextCekaniNaObrazek({}), [&] {
    vlakno = QThread::currentThread() != qApp->thread();
    TMemoryStream proud(velky);
    obrazek = std::make_unique<tObrazek>(proud, false, 0, 0, false, 0, 255, false, 0);
  });
  ASSERT_TRUE(obrazek && obrazek->JePlatny()) << obrazek->ChybaText().toStdString();
  EXPECT_EQ(obrazek->Width(), 6000);
  EXPECT_TRUE(vlakno);
  EXPECT_GT(tiku, 0);
  obrazek.reset();

  // Storno as soon as the window shows; the decoding starts only then, so that it is
  // surely under way when the user cancels.
  QString textOkna;
  QTimer hledej;
  QObject::connect(&hledej, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* okno = qobject_cast<QProgressDialog*>(w); okno && okno->isVisible()) {
        textOkna = okno->labelText();
        okno->findChild<QPushButton*>()->click();
      }
  });
  hledej.start(50);
  QElapsedTimer poStornu;
  EXPECT_THROW(DekodujSCekanim(hlavicka, velky.size(), TextCekaniNaObrazek(QStringLiteral("foto.jpg")),
                              [&] {
                                while (!ZrusenoVlakno()) QThread::msleep(5);
                                poStornu.start();
                                TMemoryStream proud(velky);
                                obrazek = std::make_unique<tObrazek>(proud, false, 0, 0, false, 0, 255, false, 0);
                              }),
               EAbort);
  EXPECT_LT(poStornu.elapsed(), 3000);
  EXPECT_EQ(textOkna, QStringLiteral("Načítá se obrázek \"foto.jpg\"..."));
  EXPECT_FALSE(obrazek);
}

// What goes aside is what takes a while: many pixels, or a long file to read whatever the
// picture's size; a small picture decodes at once, and one past the limit fails at once.
TEST(MezObrazku, APictureGoesAsideByTheWorkOfItsDecoding) {
  const struct {
    int64_t Sirka, Vyska;
    int32_t BituNaBod;
    int64_t Bajtu;
    bool Vedle;
  } pripady[] = {
      {640, 480, 24, 100'000, false},
      {16, 16, 24, 64 << 20, true},
      {4000, 3000, 24, 2 << 20, true},
      {16384, 16384, 64, 2 << 20, false},
  };
  for (const auto& p : pripady) {
    bool vedle = false;
    DekodujSCekanim({.Sirka = p.Sirka, .Vyska = p.Vyska, .BituNaBod = p.BituNaBod}, p.Bajtu, {},
                    [&] { vedle = QThread::currentThread() != qApp->thread(); });
    EXPECT_EQ(vedle, p.Vedle) << p.Sirka << " × " << p.Vyska << ", " << p.Bajtu << " B";
  }
}
