/*
 * Builds small texture catalogues over pictures the tests write themselves and checks naming,
 * loading, cutting, previews and substitute colours. An entry is registered under a number with
 * Pridej3, which does not need the file to exist; DejNahled or ImageBmp then brings the pixels.
 * The folders and the size limit are global, so the fixture saves them, gives the test folders of
 * its own and restores everything at the end. Failures to load are read from ChybaPriNacitani and
 * the dialog log.
 */
#include "resources/Textury.h"

#include "ObrazkyTestu.h"
#include "core/Bajty.h"
#include "core/Konfigurace.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/KodovaniDat.h"
#include "resources/Obrazky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A texture folder and a data folder of their own for each test.
class Textury : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = SlozkyTextur;
    // The counter gives each test a new subfolder, so pictures and cached previews of one test
    // cannot satisfy another.
    const QString koren = DocasnaSlozkaTestu() + QString::number(++fCitac) + "/";
    SlozkyTextur.Textury = koren + "Textury/";
    SlozkyTextur.Dat = koren + "Data/";
    QDir().mkpath(SlozkyTextur.Textury);
    QDir().mkpath(SlozkyTextur.Dat);
    fMaxSize = Konfigurace().TexturyMaxSize;
  }
  // GoogleTest runs this after a failed ASSERT in the test body too, so the global settings do not
  // leak into the next test.
  void TearDown() override {
    SlozkyTextur = fPuvodni;
    Konfigurace().TexturyMaxSize = fMaxSize;
  }

  // The global is read at each call, so the path is right only after SetUp has set the folder.
  static QString VeSlozce(const QString& aJmeno) { return SlozkyTextur.Textury + aJmeno; }

  static void UlozPng(const QImage& aObraz, const QString& aJmeno) { ASSERT_TRUE(aObraz.save(VeSlozce(aJmeno), "PNG")); }

  tSlozkyTextur fPuvodni;
  uint8_t fMaxSize = 0;
  // Static because GoogleTest builds a new fixture object for each test; an ordinary member would
  // start from 0 again.
  static inline int fCitac = 0;
};

// Tiles of alternating colour, so that a cut and a shrink can be told apart.
QImage Dlazdice(int aVelikost, int aPocet) {
  QImage o(aVelikost, aVelikost, QImage::Format_RGB888);
  // The tile edge in pixels, 2048 / 4 = 512. The number of tiles must be from 1 to the picture
  // size, otherwise the edge is 0 and the divisions below fail.
  const int d = aVelikost / aPocet;
  for (int y = 0; y < aVelikost; ++y)
    for (int x = 0; x < aVelikost; ++x) o.setPixel(x, y, ((x / d + y / d) % 2) ? qRgb(200, 60, 40) : qRgb(90, 90, 90));
  return o;
}

}  // namespace

TEST_F(Textury, NamesWidthsAndFolders) {
  struct tPripad {
    const char* Soubor;
    double Sirka, Vyska;
    const char* Nazev;
    double OcekavanaSirka, OcekavanaVyska;
    const char* OcekavanyNazev;
  };
  // Width 0 means the width is taken from the name in centimetres, B=125 giving 1.25 m, and 0.4 m
  // when no number follows. Height −1 copies the width. A name left empty comes from the file name
  // without the extension and the B= part.
  const tPripad pripady[] = {
      {"Dl_Sikme.bmp", 0.64, -1, "", 0.64, 0.64, "Dl_Sikme"},
      {"Dlazba B=40.bmp", 0, -1, "", 0.40, 0.40, "Dlazba"},
      {"Dlazba B=.bmp", 0, -1, "", 0.4, 0.4, "Dlazba"},
      {"Dlazba B=125 x.jpg", 0, 2, "Pojmenovana", 1.25, 2, "Pojmenovana"},
      {"Zed.webp", 0.5, 0.25, "", 0.5, 0.25, "Zed"},
  };
  tTextury t;
  int i = 1;
  for (const tPripad& p : pripady) {
    t.Pridej3(i, QString::fromUtf8(p.Soubor), "Kat", QString::fromUtf8(p.Nazev), p.Sirka, p.Vyska);
    const tTextura* x = t.Dej(i++);
    ASSERT_NE(x, nullptr);
    EXPECT_DOUBLE_EQ(x->SirkaM(), p.OcekavanaSirka) << p.Soubor;
    EXPECT_DOUBLE_EQ(x->VyskaM(), p.OcekavanaVyska) << p.Soubor;
    EXPECT_EQ(x->Nazev(), QString::fromUtf8(p.OcekavanyNazev)) << p.Soubor;
    EXPECT_EQ(x->Soubor(), VeSlozce(QString::fromUtf8(p.Soubor)));
  }
  // Five entries start at number 1, so the count is 6 with the empty slot 0 included. An empty
  // slot gives null, while a number past the end throws.
  EXPECT_EQ(t.Count(), 6);
  EXPECT_EQ(t.Dej(0), nullptr);
  EXPECT_THROW(t.Dej(6), Exception);

  // A category comes from the name when none is given; leaves and barks have their own.
  t.Pridej3(10, "x.bmp", "", "Dlažba - Holland", 1, -1);
  EXPECT_EQ(t.Dej(10)->Kategorie(), QStringLiteral("Dlažba"));
  t.PridejList600dpi(11, "Acer.png", 3761);
  // 3761 pixels at 600 per inch are 3761 / 600 × 25.4 = 159.2 mm. The size is rounded to single
  // precision, and the cast does the same so that exact equality holds.
  EXPECT_EQ(t.Dej(11)->SirkaM(), double(float(3761 / 600.0 * 25.4 / 1000)));
  EXPECT_EQ(t.Dej(11)->Soubor(), VeSlozce("List/Acer.png"));
  EXPECT_EQ(t.Dej(11)->Kategorie(), "List");
  t.PridejKuru(12, "Acer.jpg");
  EXPECT_EQ(t.Dej(12)->Soubor(), VeSlozce("Kura/Acer.jpg"));
  EXPECT_EQ(t.Dej(12)->VyskaM(), 1.0);
  EXPECT_EQ(t.Dej(12)->Kategorie(), QStringLiteral("Kůra"));
}

TEST_F(Textury, PreviewSizesFollowTheirTable) {
  tTextury t;
  EXPECT_EQ(t.VelikostNahleduPx(), 96);
  t.ZmensiVelikostNahledu();
  EXPECT_EQ(t.VelikostNahleduPx(), 64);
  // A size outside the table goes to its nearest end, 500 to 240 and 1 to 48, and stepping further
  // stays there.
  t.SetVelikostNahleduPx(500);
  EXPECT_EQ(t.VelikostNahleduPx(), 240);
  t.ZvetsiVelikostNahledu();
  EXPECT_EQ(t.VelikostNahleduPx(), 240);
  t.SetVelikostNahleduPx(1);
  t.ZmensiVelikostNahledu();
  EXPECT_EQ(t.VelikostNahleduPx(), 48);
}

TEST_F(Textury, MissingPicturesFallBackToWebpThenJpg) {
  TMemoryStream s;
  UlozWebpDoStreamu(Jednobarevny(32, 32, qRgb(10, 200, 30)), s, true, 0);
  s.SaveToFile(VeSlozce("Dl_Sikme.webp"));
  UlozJpgDoSouboru(Jednobarevny(32, 32, qRgb(250, 250, 250)), VeSlozce("Dl_Trava.jpg"), 90);
  tTextury t;
  // The entries ask for .bmp files that do not exist; only the .webp and .jpg of the same base
  // name do.
  t.Pridej3(5, "Dl_Sikme.bmp", "", "", 0.64, -1);
  t.Pridej3(4, "Dl_Trava.bmp", "", "", 0.64, -1);
  t.Pridej3(6, "Neni.bmp", "", "", 0.64, -1);
  const QImage* a = t.Dej(5)->ImageBmp();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->pixel(3, 3), qRgb(10, 200, 30));
  // Red is in the lowest byte: 10, 200, 30 are 0A, C8, 1E, read from the right.
  EXPECT_EQ(t.Dej(5)->NahradniBarva(), 0x1EC80A);
  ASSERT_NE(t.Dej(4)->DejNahled(), nullptr);
  EXPECT_EQ(t.Dej(6)->DejNahled(), nullptr);
  EXPECT_TRUE(t.Dej(6)->ChybaPriNacitani());
  // A 3D surface in the missing texture is drawn in its substitute colour.
  EXPECT_EQ(t.Dej(6)->NahradniBarva(), 0x808080) << "grey, not black";
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());  // a missing picture says nothing
}

TEST_F(Textury, LargePicturesAreCutToFewerTilesThenShrunk) {
  UlozPng(Dlazdice(2048, 4), "velka.png");
  Konfigurace().TexturyMaxSize = 1;  // 128 pixels
  tTextury t;
  t.Pridej3(1, "velka.png", "", "", 2.0, -1);
  // Four by four tiles, reducible to one by one, with a tile of at least 64 pixels after
  // shrinking.
  t.NastavDelitelnost(1, 4, 4, 1, 1, 64, 64);
  tTextura* x = t.Dej(1);

  QImage b = Dlazdice(2048, 4);
  int32_t nx = 0, ny = 0;
  // At 128 pixels four tiles would have 32 each, below the minimum of 64, while two have exactly
  // 64. So half of each side is cut away: 2 × 512 = 1024 pixels.
  x->UpravDelitelnost(b, 128, 4, 4, nx, ny);
  EXPECT_EQ(b.size(), QSize(1024, 1024));
  EXPECT_EQ(nx, 2);
  EXPECT_EQ(ny, 2);

  const QImage* obraz = x->ImageBmp();
  ASSERT_NE(obraz, nullptr);
  EXPECT_EQ(obraz->size(), QSize(128, 128));
  EXPECT_EQ(obraz->format(), QImage::Format_RGBA8888);  // the order OpenGL takes
  // The real size follows the cut, 2 m × 2 / 4 = 1 m, so the tiles keep their scale on a surface.
  // Shrinking to 128 pixels does not change it.
  EXPECT_DOUBLE_EQ(x->SirkaM(), 1.0);
  EXPECT_DOUBLE_EQ(x->VyskaM(), 1.0);
  EXPECT_EQ(x->ImgDelitelnostX(), 2);
  EXPECT_EQ(QSize(x->OrigSirkaPx(), x->OrigVyskaPx()), QSize(2048, 2048));
  EXPECT_TRUE(x->TexturaJePruhledna());
  // Releasing the picture also takes back the effect of the cut, so the width is the registered 2
  // m again.
  x->UvolniImg();
  EXPECT_EQ(x->SirkaPx(), 0);
  EXPECT_EQ(x->VyskaPx(), -1);
  EXPECT_DOUBLE_EQ(x->SirkaM(), 2.0);

  // Tiles no smaller than allowed: nothing is cut when the smallest tile fits.
  QImage c = Dlazdice(512, 4);
  // With a minimum of 16, four tiles of 128 / 4 = 32 pixels fit and the picture stays whole.
  x->NastavDelitelnost(4, 4, 1, 1, 16, 16);
  x->UpravDelitelnost(c, 128, 4, 4, nx, ny);
  EXPECT_EQ(c.size(), QSize(512, 512));
  EXPECT_EQ(nx, 4);
}

TEST_F(Textury, PreviewsAreCachedUnderTheDigestOfThePath) {
  UlozJpgDoSouboru(Dlazdice(400, 2), VeSlozce("Cesta.jpg"), 90);
  tTextury t;
  t.Pridej3(3, "Cesta.jpg", "", "", 1, -1);
  tTextura* x = t.Dej(3);
  const QString velke = x->Soubor().toUpper();
  // The cache name is the preview size and the SHA-1 of the upper-cased full path. The digest runs
  // over UTF-16 bytes, two for each code unit, hence size × 2.
  const QString ocekavany = SlozkyTextur.Dat + "Textury-c/96-" +
                            BajtyNaHex(Sha1ZBufferu(velke.utf16(), int(velke.size() * 2)), 20) + ".webp";
  EXPECT_EQ(x->DejSouborNahledu(96), ocekavany);
  const QImage* n = x->DejNahled();
  ASSERT_NE(n, nullptr);
  EXPECT_LE(n->width(), 96);
  ASSERT_TRUE(QFileInfo::exists(ocekavany));
  // The side file shares the name; the five characters cut off are ".webp".
  const QString info = ocekavany.left(ocekavany.size() - 5) + ".dat";
  ASSERT_EQ(QFileInfo(info).size(), 18);
  TFileStream s(info, TFileStream::fmOpenRead);
  char znacka[4];
  s.ReadBuffer(znacka, 4);
  EXPECT_EQ(QByteArray(znacka, 4), QByteArray("TDI\x1A", 4));
  EXPECT_EQ(s.ReadValue<uint16_t>(), 625);
  // The source width is at offset 10, past the four-byte mark, the 16-bit number and four more
  // bytes.
  s.SetPosition(10);
  EXPECT_EQ(s.ReadValue<int32_t>(), 400);

  // Another catalogue takes the preview from the cache with the source size of the side file.
  QFile::remove(VeSlozce("Cesta.jpg"));
  tTextury u;
  u.Pridej3(3, "Cesta.jpg", "", "", 1, -1);
  ASSERT_NE(u.Dej(3)->DejNahled(), nullptr);
  EXPECT_EQ(u.Dej(3)->OrigSirkaPx(), 400);
  EXPECT_EQ(u.Dej(3)->DejNahled()->size(), n->size());
}

TEST_F(Textury, DamagedFilesShowTheirMessageOnceAndKeepTheirColour) {
  const QByteArray jpg = JpgSExifem(Dlazdice(64, 2), {});
  UlozData(VeSlozce("a.jpg"), jpg.left(jpg.size() / 2));
  // The lengths are given explicitly because a plain string would end at the first zero byte,
  // which the WebP header below contains.
  UlozData(VeSlozce("b.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(40, 'x'));
  UlozData(VeSlozce("c.webp"), QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) + QByteArray(20, 'x'));
  UlozData(VeSlozce("d.tvtx1"), QByteArray(100, 'q'));
  UlozData(VeSlozce("e.xyz"), QByteArray(100, 'q'));
  tTextury t;
  const char* soubory[] = {"a.jpg", "b.png", "c.webp", "d.tvtx1", "e.xyz"};
  for (int i = 0; i < 5; ++i) t.Pridej3(i + 1, soubory[i], "", "", 1, -1);
  for (int i = 1; i <= 5; ++i) {
    // Both ways of loading are tried on each entry, yet the list below has one message for a file:
    // the failure is remembered. The unknown kind e.xyz adds none.
    EXPECT_EQ(t.Dej(i)->DejNahled(), nullptr) << i;
    EXPECT_EQ(t.Dej(i)->ImageBmp(), nullptr) << i;
    EXPECT_TRUE(t.Dej(i)->ChybaPriNacitani());
  }
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList({"Chyba při zpracování obrázku ve formátu JPEG.", "Chyba při zpracování obrázku ve formátu PNG.",
                         "Chyba při zpracování obrázku ve formátu WebP.", "Chyba při zpracování obrázku ve formátu WebP."}));
  EXPECT_EQ(t.Dej(5)->NahradniBarva(), 0x808080);  // an unknown kind of file: grey
}

TEST_F(Textury, SubstituteColourAveragesWhatIsOpaque) {
  tTextura x(1, "x.png", "", "", 1, 1);
  QImage rgb(2, 1, QImage::Format_RGB888);
  rgb.setPixel(0, 0, qRgb(10, 20, 31));
  rgb.setPixel(1, 0, qRgb(11, 20, 32));
  x.SpocitejNahradniBarvu(rgb);
  EXPECT_EQ(x.NahradniBarva(), (32 << 16) | (20 << 8) | 10);  // 10.5 and 31.5 round to even
  QImage argb(2, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(200, 0, 0, 129));
  argb.setPixel(1, 0, qRgba(0, 0, 200, 128));
  x.SpocitejNahradniBarvu(argb);
  // Alpha 129 counts and 128 does not, so the blue pixel is left out and pure red 200 remains.
  EXPECT_EQ(x.NahradniBarva(), 200);
  // With no pixel opaque enough there is nothing to average, and the grey default is used.
  argb.fill(0);
  x.SpocitejNahradniBarvu(argb);
  EXPECT_EQ(x.NahradniBarva(), 0x808080);
}

TEST_F(Textury, FillRectRepeatsThePreviewAndShowsTheBackgroundUnderTransparency) {
  QImage o(4, 4, QImage::Format_ARGB32);
  o.fill(qRgba(0, 0, 255, 255));
  o.setPixel(0, 0, qRgba(255, 0, 0, 100));
  UlozPng(o, "p.png");
  tTextury t;
  t.Pridej3(1, "p.png", "", "", 1, -1);
  QImage cil(10, 6, QImage::Format_RGB32);
  cil.fill(Qt::white);
  QPainter painter(&cil);
  // The rectangle leaves out column 0 and row 0, which must stay white.
  t.Dej(1)->FillRect(painter, QRect(1, 1, 9, 5), 0, 0, 0);
  painter.end();
  EXPECT_EQ(cil.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(cil.pixel(3, 3), qRgb(0, 0, 255));
  EXPECT_EQ(cil.pixel(9, 4), qRgb(0, 0, 255));
  // Tile pixels are taken at i × (size − 1) div size: the first two come from the
  // source's first pixel, of alpha 100.
  for (QPoint p : {QPoint(1, 1), QPoint(2, 2), QPoint(5, 1), QPoint(9, 5)}) {
    // Offsets 0, 1, 4 and 8 from the corner all lead to source pixel 0, as 4 and 8 start a new
    // tile. Neither pure red nor pure blue may appear there, because the half-transparent red is
    // mixed with the background.
    EXPECT_NE(cil.pixel(p), qRgb(255, 0, 0));
    EXPECT_NE(cil.pixel(p), qRgb(0, 0, 255));
  }
}
