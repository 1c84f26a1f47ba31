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

// A few bytes whose header claims 30000 × 30000 pixels (six gigabytes, a minute to decode)
// fail at once with a message, from a file and from a project's stored bytes alike, and
// take no memory for their pixels.
TEST(MezObrazku, APictureClaimingTooManyPixelsFailsBeforeItIsDecoded) {
  QByteArray gif = FreeImageObrazek(FIF_GIF, 8);
  for (int i : {6, 8}) {
    gif[i] = static_cast<char>(30000 & 0xFF);
    gif[i + 1] = static_cast<char>(30000 >> 8);
  }
  const struct {
    const char* Nazev;
    QByteArray Data;
  } pripady[] = {
      {"bomba.jpg", JpgSeLzivymiRozmery(30000, 30000, false)},
      {"bomba-progresivni.jpg", JpgSeLzivymiRozmery(30000, 30000, true)},
      {"bomba.png", PngSeLzivymiRozmery(30000, 30000)},
      {"bomba.gif", gif},
  };
  const int64_t pametPred = NejvicPametiMB();
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = Uloz(QLatin1String(p.Nazev), p.Data);
    QElapsedTimer cas;
    cas.start();
    const tObrazek zeSouboru(soubor, false, 0, 0, false, 0, 255, false, 0);
    TMemoryStream proud(p.Data);
    const tObrazek zProudu(proud, false, 0, 0, false, 0, 255, false, 0);
    EXPECT_FALSE(JeDekodovatelnyObrazek(proud));
    EXPECT_LT(cas.elapsed(), 2000);
    EXPECT_EQ(zeSouboru.ChybaText(), QStringLiteral("Při otevírání připojeného obrázku (%1) došlo k chybě (Obrázek je "
                                                    "příliš velký (30000 × 30000 bodů).).")
                                         .arg(soubor));
    EXPECT_TRUE(zProudu.Chyba());
    EXPECT_TRUE(zProudu.ChybaText().contains(QStringLiteral("(30000 × 30000 bodů)")));
    EXPECT_FALSE(NactiFiSoubor(soubor));
  }
  EXPECT_LT(NejvicPametiMB() - pametPred, 200);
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
  DekodujSCekanim(6000 * 4000, TextCekaniNaObrazek({}), [&] {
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
  EXPECT_THROW(DekodujSCekanim(6000 * 4000, TextCekaniNaObrazek(QStringLiteral("foto.jpg")),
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
