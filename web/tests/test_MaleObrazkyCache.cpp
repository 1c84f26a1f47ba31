/*
 * Checks the thumbnail cache through real files: a test writes source pictures into a data folder,
 * asks the cache for a thumbnail and compares the returned image, the order of the entries and the
 * BMP files in Img-c. The fixture points the global SlozkaDat at a new folder before a test and
 * puts the old path back afterwards, so files of one test cannot answer for another. The expected
 * name of a thumbnail file is worked out independently by Python.
 */
#include "core/Datumy.h"
#include "core/Slozky.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"
#include "web/MaleObrazkyCache.h"
#include "web/tests/SouboryTestu.h"

#include <QJsonObject>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Its own data folder, so that every thumbnail file is made anew.
class MaleObrazkyCache : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = SlozkaDat;
    // The counter is static because gtest makes a new fixture object for each test; a plain member
    // would give miniatury1/ every time.
    SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("miniatury%1/").arg(++fCitac);
    QDir().mkpath(SlozkaDat);
  }
  void TearDown() override { SlozkaDat = fPuvodni; }

  QString Obrazek(const QString& aNazev, int aSirka, int aVyska) const {
    QImage o(aSirka, aVyska, QImage::Format_RGB32);
    o.fill(QColor(200, 40, 40));
    const QString cesta = SlozkaDat + aNazev;
    EXPECT_TRUE(o.save(cesta));
    return cesta;
  }
  static int SouboruMiniatur() {
    return static_cast<int>(QDir(SlozkaDat + QStringLiteral("Img-c")).entryList(QDir::Files).size());
  }

private:
  QString fPuvodni;
  static inline int fCitac = 0;
};

// Put into the output before a call, it tells apart an output left alone (still blue, 3 x 3), one
// cleared (null) and one filled.
const QImage Puvodni = [] {
  QImage o(3, 3, QImage::Format_ARGB32);
  o.fill(Qt::blue);
  return o;
}();

}  // namespace

TEST_F(MaleObrazkyCache, ThumbnailsKeepTheShapeAtTheRequestedLongerSide) {
  // The shorter side follows in proportion and is rounded: 300 x 900 at 128 gives 300 * 128 / 900
  // = 42.67, so 43.
  const struct {
    int Sirka, Vyska, Velikost, OcekavanaSirka, OcekavanaVyska;
  } pripady[] = {
      {1000, 500, 64, 64, 32},
      // Smaller pictures are enlarged.
      {20, 10, 64, 64, 32},
      {300, 900, 128, 43, 128},
  };
  tMaleObrazkyCache cache;
  for (const auto& p : pripady) {
    const QString soubor = Obrazek(QStringLiteral("o%1x%2.png").arg(p.Sirka).arg(p.Vyska), p.Sirka, p.Vyska);
    QImage vystup;
    cache.DejMalyObrazek(soubor, p.Velikost, vystup);
    EXPECT_EQ(vystup.size(), QSize(p.OcekavanaSirka, p.OcekavanaVyska)) << p.Sirka << "x" << p.Vyska;
    EXPECT_EQ(QColor(vystup.pixel(vystup.width() / 2, vystup.height() / 2)), QColor(200, 40, 40));
    // Made once: the BMP file is the thumbnail.
    EXPECT_EQ(QImage(tMalyObrazekCache::DejCestuKMiniature(soubor, p.Velikost)).size(), vystup.size());
  }
}

TEST_F(MaleObrazkyCache, EntriesAreOnePerNameAndSizeKeptSorted) {
  const QString soubor = Obrazek(QStringLiteral("a.png"), 100, 50);
  const QString velke = Obrazek(QStringLiteral("A.png"), 100, 50);
  tMaleObrazkyCache cache;
  QImage vystup;
  // Asked in an order that is not the sorted one, and the last call repeats the second, so four
  // calls leave three entries.
  cache.DejMalyObrazek(soubor, 128, vystup);
  cache.DejMalyObrazek(soubor, 64, vystup);
  cache.DejMalyObrazek(velke, 64, vystup);
  cache.DejMalyObrazek(soubor, 64, vystup);
  EXPECT_EQ(cache.Count(), 3);
  EXPECT_EQ(SouboruMiniatur(), 3);
  // Names compare by character code, A (65) before a (97), and sizes as numbers: as text, 128
  // would come before 64.
  EXPECT_EQ(cache.NajdiPolozku(velke, 64), 0);
  EXPECT_EQ(cache.NajdiPolozku(soubor, 64), 1);
  EXPECT_EQ(cache.NajdiPolozku(soubor, 128), 2);
  EXPECT_EQ(cache.NajdiPolozku(soubor, 32), -1);

  // A size of 0 or less clears the output and adds nothing.
  for (int velikost : {0, -5}) {
    vystup = Puvodni;
    cache.DejMalyObrazek(soubor, velikost, vystup);
    EXPECT_TRUE(vystup.isNull());
  }
  EXPECT_EQ(cache.Count(), 3);
}

TEST_F(MaleObrazkyCache, SourcesWithoutAPictureLeaveTheOutputAndAreNotTriedAgain) {
  const QString poskozeny = SlozkaDat + QStringLiteral("poskozeny.jpg");
  ZapisSoubor(poskozeny, QByteArray("\xFF\xD8\xFF\xE0 nic dalsiho", 16));
  const QString prazdny = SlozkaDat + QStringLiteral("prazdny.png");
  ZapisSoubor(prazdny, {});
  tMaleObrazkyCache cache;
  for (const QString& zdroj : {SlozkaDat + QStringLiteral("chybi.png"), poskozeny, prazdny}) {
    QImage vystup = Puvodni;
    cache.DejMalyObrazek(zdroj, 64, vystup);
    EXPECT_EQ(vystup, Puvodni) << zdroj.toStdString();
  }
  // A good picture written later under a tried name still gives nothing in this run.
  const QString pozdeji = SlozkaDat + QStringLiteral("chybi.png");
  // The same cache object has already failed on this path at this size, so the remembered entry
  // answers although the file is now good.
  QImage(10, 10, QImage::Format_RGB32).save(pozdeji);
  QImage vystup = Puvodni;
  cache.DejMalyObrazek(pozdeji, 64, vystup);
  EXPECT_EQ(vystup, Puvodni);

  // A damaged thumbnail file is a miss as well.
  const QString dobry = Obrazek(QStringLiteral("dobry.png"), 40, 40);
  // The path of the thumbnail depends on the time of the source, so the source must be written
  // first.
  ZapisSoubor(tMalyObrazekCache::DejCestuKMiniature(dobry, 64), "BM rozbite");
  vystup = Puvodni;
  cache.DejMalyObrazek(dobry, 64, vystup);
  EXPECT_EQ(vystup, Puvodni);
}

TEST_F(MaleObrazkyCache, TheNameHashesTheSourceItsTimeAndTheSize) {
  const QString soubor = Obrazek(QStringLiteral("cas.png"), 10, 10);
  const double dny = DatumCasNaDny(QFileInfo(soubor).lastModified());
  // The time enters the hashed text as the 8 raw bytes of the double in a fixed byte order, which
  // makes 16 hex digits on any processor.
  char bajty[8];
  qToLittleEndian(dny, bajty);
  const QString text =
      soubor + u'-' + QString::fromLatin1(QByteArray(bajty, 8).toHex().toUpper()) + QStringLiteral("-64");
  // The 40 hex digits of the SHA-1 are cut into four groups of 10 joined by dashes.
  const QJsonObject py = SpustPythonJson(R"(
import hashlib, json, sys
h = hashlib.sha1(sys.argv[1].encode('utf-8')).hexdigest().upper()
print(json.dumps({"nazev": "-".join(h[i:i + 10] for i in range(0, 40, 10))}))
)",
                                         {text});
  EXPECT_EQ(tMalyObrazekCache::DejNazevMiniatury(soubor, 64), py.value(QStringLiteral("nazev")).toString());
  EXPECT_EQ(tMalyObrazekCache::DejCestuKMiniature(soubor, 64),
            SlozkaDat + QStringLiteral("Img-c/") + py.value(QStringLiteral("nazev")).toString() + QStringLiteral(".bmp"));

  // A changed source gets a new file.
  Zestarni(soubor, 3);
  EXPECT_NE(tMalyObrazekCache::DejNazevMiniatury(soubor, 64), py.value(QStringLiteral("nazev")).toString());
}
