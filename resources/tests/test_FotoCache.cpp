// The photo cache: photos shrunk into the requested box once, failures remembered, and
// a change of the box starting afresh.
#include "resources/FotoCache.h"

#include "resources/Obrazky.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Writes a green photo whose top left corner, a quarter of each side, is red, so that tests can
// check the orientation, and returns its path. JPEG files go through UlozJpgDoSouboru, others
// through Qt, which picks the format by suffix.
QString FotkaCache(const QString& aJmeno, int aSirka, int aVyska, const QString& aSlozka = DocasnaSlozkaTestu()) {
  QImage obraz(aSirka, aVyska, QImage::Format_RGB888);
  obraz.fill(QColor(40, 120, 60));
  // The temporary painter ends with this statement, so nothing is painting on the image when it is
  // saved.
  QPainter(&obraz).fillRect(0, 0, aSirka / 4, aVyska / 4, Qt::red);
  const QString soubor = aSlozka + aJmeno;
  if (aJmeno.endsWith(QLatin1String(".jpg")))
    UlozJpgDoSouboru(obraz, soubor, 85);
  else
    obraz.save(soubor);
  return soubor;
}

}  // namespace

TEST(FotoCache, ShrinksIntoTheBoxOnceAndNeverEnlarges) {
  struct tPripad {
    const char* Jmeno;
    int Sirka, Vyska;
    bool Zmensovat;
    QSize Ocekavano;
  };
  // For a box of 200 x 200, 4000 x 3000 is scaled by 0.05 to 200 x 150, and 300 x 900 by 200 / 900
  // to 66.7 x 200, hence the tolerance of one pixel below. The last case is an eighth of the
  // original, 500 x 375.
  for (const tPripad& p : {tPripad{"velka.jpg", 4000, 3000, true, {200, 150}},
                           tPripad{"vysoka.bmp", 300, 900, true, {67, 200}},
                           tPripad{"mala.jpg", 120, 90, true, {120, 90}},
                           // Without shrinking a JPEG comes at the decoder's scale covering the box.
                           tPripad{"bez-zmenseni.jpg", 4000, 3000, false, {500, 375}}}) {
    tFotoCache cache;
    cache.PozadovaneRozmery(200, 200, p.Zmensovat);
    const QImage* obraz = cache.DejNactenouFotku(FotkaCache(QString::fromLatin1(p.Jmeno), p.Sirka, p.Vyska));
    ASSERT_NE(obraz, nullptr) << p.Jmeno;
    EXPECT_NEAR(obraz->width(), p.Ocekavano.width(), 1) << p.Jmeno;
    EXPECT_NEAR(obraz->height(), p.Ocekavano.height(), 1) << p.Jmeno;
    // The marked corner is still top left.
    EXPECT_GT(QColor(obraz->pixel(2, 2)).red(), 180) << p.Jmeno;
  }
}

TEST(FotoCache, RemembersPicturesAndFailuresUntilCleared) {
  tFotoCache cache;
  cache.PozadovaneRozmery(64, 64, true);
  // Kept because the photo is written twice and both must have the same path.
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = FotkaCache(QStringLiteral("pamet.jpg"), 640, 480, slozka);
  const QImage* prvni = cache.DejNactenouFotku(soubor);
  ASSERT_NE(prvni, nullptr);
  // With the file gone, the same picture can come only from the cache.
  QFile::remove(soubor);
  EXPECT_EQ(cache.DejNactenouFotku(soubor), prvni);
  cache.PozadovaneRozmery(64, 64, true);
  EXPECT_EQ(cache.DejNactenouFotku(soubor), prvni) << "the same box keeps the cache";
  cache.PozadovaneRozmery(64, 64, false);
  // The file is still gone, so null shows that the picture was dropped. This new failure is now
  // remembered as well, which the next step relies on.
  EXPECT_EQ(cache.DejNactenouFotku(soubor), nullptr) << "the shrink flag alone clears it";

  // A missing file stays missing until the cache is cleared.
  FotkaCache(QStringLiteral("pamet.jpg"), 640, 480, slozka);
  EXPECT_EQ(cache.DejNactenouFotku(soubor), nullptr);
  cache.Clear();
  EXPECT_NE(cache.DejNactenouFotku(soubor), nullptr);

  // Damaged files give none.
  const QString poskozena = DocasnaSlozkaTestu() + QStringLiteral("poskozena.jpg");
  QFile f(poskozena);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The first bytes are those of a real JPEG, so the failure has to come from decoding and not
  // from a look at the start.
  f.write("\xFF\xD8\xFF\xE0 not a picture at all");
  f.close();
  EXPECT_EQ(cache.DejNactenouFotku(poskozena), nullptr);
  const QString prazdna = DocasnaSlozkaTestu() + QStringLiteral("prazdna.bmp");
  // The temporary object creates the file and closes it at once, leaving it with no bytes.
  QFile(prazdna).open(QIODevice::WriteOnly);
  EXPECT_EQ(cache.DejNactenouFotku(prazdna), nullptr);
}
