// The photo strip: thumbnails arrive from the worker without gaps, a plant without
// photos starts no worker, a change of plant mid-run never lets an old thumbnail in, and
// stepping through the photos goes round the strip.
#include "widgets/frFotografieRostliny.h"

#include "resources/FotoCache.h"
#include "resources/Obrazky.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

class FotografieRostlinyTest : public ::testing::Test {
protected:
  FotografieRostlinyTest() : fFotky(QStringLiteral("Vlastní fotografie"), QStringLiteral("Fotky2"), QString()) {
    fStrip.resize(600, 120);
    fStrip.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fStrip));
  }

  // A photo of the plant aCislo in a JPEG of that size; none written for a missing one,
  // a cut one for a damaged one.
  tFotka* Fotka(Word aCislo, int aSirka, int aVyska, const char* aStav = "") {
    const QString soubor = fSlozka + QStringLiteral("foto%1.jpg").arg(fFotky.Count());
    if (QByteArray(aStav) != "missing") {
      QImage obraz(aSirka, aVyska, QImage::Format_RGB888);
      obraz.fill(QColor(30, 100 + 10 * fFotky.Count(), 60));
      UlozJpgDoSouboru(obraz, soubor, 80);
      if (QByteArray(aStav) == "damaged") QFile::resize(soubor, 20);
    }
    auto f = std::make_unique<tFotkaVlastni>(&fFotky);
    f->NastavVlastnosti(soubor, QString(), tfKvety);
    f->fRostlinaCislo = aCislo;
    tFotka* p = f.get();
    fFotky.AddItem(std::move(f));
    return p;
  }

  bool PockejNaKonec() {
    return QTest::qWaitFor([this] { return fStrip.FotkyNactenyPro >= 0 && !fStrip.NacitaSe(); }, 10000);
  }

  QString fSlozka = DocasnaSlozkaTestu();
  tFotkyVlastni fFotky;
  TfrFotografieRostlinyFrame fStrip;
};

}  // namespace

TEST_F(FotografieRostlinyTest, MissingAndDamagedPhotosLeaveNoGap) {
  const tListOfFotka fotky = {Fotka(1, 800, 600), Fotka(1, 10, 10, "missing"), Fotka(1, 800, 600, "damaged"),
                              Fotka(1, 300, 600)};
  fStrip.NechNacistFotky(1, fotky);
  ASSERT_TRUE(PockejNaKonec());
  ASSERT_EQ(fStrip.PocetNahledu(), 2);
  EXPECT_EQ(fStrip.ZobrazeneFotky(), (tListOfFotka{fotky[0], fotky[3]}));
  const int vyska = fStrip.pFoto->height();
  const int mezera = std::clamp(fStrip.FotoAreaOuter->height() / 12, 1, 16);
  EXPECT_EQ(fStrip.fMezeraMeziFotkami, mezera);
  const QRect prvni = fStrip.Nahled(0)->geometry(), druhy = fStrip.Nahled(1)->geometry();
  // Shrunk into twice the height by the height.
  EXPECT_EQ(prvni.height(), vyska);
  EXPECT_NEAR(prvni.width(), vyska * 4 / 3, 1);
  EXPECT_EQ(druhy.left(), prvni.right() + 1 + mezera);
  EXPECT_TRUE(fStrip.Nahled(0)->toolTip().startsWith("Vlastní fotografie - Květ"));
}

TEST_F(FotografieRostlinyTest, NoPhotosStartsNoWorkerAndANegativePlantEmptiesTheStrip) {
  fStrip.NechNacistFotky(5, tListOfFotka{});
  EXPECT_FALSE(fStrip.NacitaSe());
  EXPECT_EQ(fStrip.PocetNahledu(), 0);
  fStrip.NechNacistFotky(1, tListOfFotka{Fotka(1, 200, 100)});
  ASSERT_TRUE(PockejNaKonec());
  EXPECT_EQ(fStrip.PocetNahledu(), 1);
  fStrip.NechNacistFotky(-1, tListOfFotka{});
  EXPECT_EQ(fStrip.PocetNahledu(), 0);
  EXPECT_FALSE(fStrip.NacitaSe());
}

TEST_F(FotografieRostlinyTest, ChangingThePlantMidRunNeverShowsOldThumbnails) {
  tListOfFotka stare, nove;
  for (int i = 0; i < 6; ++i) stare.push_back(Fotka(1, 400, 300));
  for (int i = 0; i < 2; ++i) nove.push_back(Fotka(2, 400, 300));
  // A slow decoder that also keeps announcing after it was told to stop.
  std::atomic<int> dekodovano = 0;
  fStrip.NastavNacitani([&](const QString& aSoubor, int32_t aW, int32_t aH) {
    QThread::msleep(60);
    ++dekodovano;
    int32_t w = 0, h = 0;
    return NactiZmensenouFotku(aSoubor, aW, aH, true, w, h);
  });
  fStrip.NechNacistFotky(1, stare);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fStrip.PocetNahledu() >= 1; }, 5000));
  fStrip.NechNacistFotky(2, nove);
  ASSERT_TRUE(PockejNaKonec());
  QTest::qWait(200);
  EXPECT_EQ(fStrip.ZobrazeneFotky(), nove);
  EXPECT_LT(dekodovano.load(), 8) << "the old run stopped before its end";
}

TEST_F(FotografieRostlinyTest, ClicksReachTheHostAndStepRoundTheStrip) {
  std::vector<tFotka*> kliknute;
  fStrip.Nastav([&](tFotka* aFotka) { kliknute.push_back(aFotka); }, true);
  const tListOfFotka fotky = {Fotka(1, 200, 100), Fotka(1, 200, 100), Fotka(1, 200, 100)};
  fStrip.NechNacistFotky(1, fotky);
  ASSERT_TRUE(PockejNaKonec());
  EXPECT_EQ(kliknute, std::vector<tFotka*>{fotky[0]}) << "the first thumbnail is clicked once";
  QTest::mouseClick(fStrip.Nahled(2), Qt::LeftButton);
  fStrip.KlikniNaDalsiFotku(fotky[2], 1);
  fStrip.KlikniNaDalsiFotku(fotky[0], -1);
  fStrip.KlikniNaDalsiFotku(nullptr, 1);
  EXPECT_EQ(kliknute, (std::vector<tFotka*>{fotky[0], fotky[2], fotky[0], fotky[2]}));

  // Loading the same plant again does nothing once it is shown.
  QLabel* prvni = fStrip.Nahled(0);
  fStrip.NechNacistFotky(1, fotky);
  EXPECT_FALSE(fStrip.NacitaSe());
  EXPECT_EQ(fStrip.Nahled(0), prvni);
}
