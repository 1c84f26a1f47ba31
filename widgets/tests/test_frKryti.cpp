/*
 * Checks that the opacity frame keeps its combo box and slider in step, whichever of them is
 * changed, and that it reports changes through PoZmene. The fixture counts those reports in Zmen,
 * and tests reset the counter just before the action they measure. The last test reads pixels of
 * the image drawn for the slider's track.
 */
#include "widgets/frKryti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct tKryti : ::testing::Test {
  TfrKrytiFrame Ramec;
  int Zmen = 0;
  void SetUp() override {
    Ramec.resize(200, 60);
    Ramec.show();
    Ramec.PoZmene = [this] { ++Zmen; };
  }
  void Napis(const QString& aText) {
    Ramec.eKryti->lineEdit()->clear();
    // Reset after the clearing, so that only the typed keys are counted, not the removal of the
    // old text.
    Zmen = 0;
    QTest::keyClicks(Ramec.eKryti->lineEdit(), aText);
  }
};

TEST_F(tKryti, StartsOpaqueAndTypingMovesTheSlider) {
  EXPECT_EQ(Ramec.Hodnota(), 100);
  EXPECT_EQ(Ramec.eKrytiTrackBar->value(), 100);

  Napis(QStringLiteral("40"));
  EXPECT_EQ(Ramec.eKrytiTrackBar->value(), 40);
  EXPECT_EQ(Ramec.Hodnota(), 40);

  // A number above the range counts as entered but is limited: 150 gives 100.
  Napis(QStringLiteral("150"));
  EXPECT_EQ(Ramec.Hodnota(), 100);
  EXPECT_TRUE(Ramec.HodnotaZadana());

  Ramec.eKrytiTrackBar->setValue(30);
  Napis(QStringLiteral("x"));
  // Text that is no number leaves the slider at 30, while the value reads 0 and counts as not
  // entered.
  EXPECT_EQ(Ramec.eKrytiTrackBar->value(), 30);
  EXPECT_EQ(Ramec.Hodnota(), 0);
  EXPECT_FALSE(Ramec.HodnotaZadana());
  EXPECT_EQ(Zmen, 0);
}

TEST_F(tKryti, EveryChangeFiresOnce) {
  Zmen = 0;
  Ramec.NastavHodnota(40);
  EXPECT_EQ(Zmen, 1);
  EXPECT_EQ(Ramec.eKrytiTrackBar->value(), 40);
  EXPECT_EQ(Ramec.eKryti->currentText(), QStringLiteral("40"));

  Zmen = 0;
  Ramec.eKrytiTrackBar->setValue(55);
  EXPECT_EQ(Zmen, 1);
  EXPECT_EQ(Ramec.eKryti->currentText(), QStringLiteral("55"));

  Zmen = 0;
  // Picking from the list moves the slider too, yet the two controls updating each other must
  // still give one report.
  Ramec.eKryti->setCurrentIndex(Ramec.eKryti->findText(QStringLiteral("75")));
  EXPECT_EQ(Zmen, 1);
  EXPECT_EQ(Ramec.eKrytiTrackBar->value(), 75);

  Napis(QStringLiteral("7"));
  EXPECT_EQ(Zmen, 1);
}

TEST_F(tKryti, ValuesThatDifferLeaveTheBoxEmpty) {
  Ramec.NastavHodnota(40);
  Ramec.NastavHodnotaZadana(false);
  EXPECT_EQ(Ramec.eKryti->currentText(), QString());
  EXPECT_EQ(Ramec.Hodnota(), 0);
  EXPECT_FALSE(Ramec.HodnotaZadana());
  // Setting the flag back does not restore the earlier 40; the box stays empty until a value is
  // given.
  Ramec.NastavHodnotaZadana(true);
  EXPECT_FALSE(Ramec.HodnotaZadana());
}

// The track fades the colour in exactly over the thumb's travel, transparent outside.
TEST_F(tKryti, TrackShowsTheColourFadingIn) {
  Ramec.PripravPosuvnik(clRed);
  const QImage& stopa = Ramec.eKrytiTrackBar->Stopa;
  ASSERT_EQ(stopa.width(), Ramec.eKrytiTrackBar->width() - 6);
  ASSERT_EQ(stopa.height(), 12);
  const int y = 6;
  // Searches inwards from both ends for the first pixel that is not transparent, which gives the
  // frame's left and right edges.
  int a = 0;
  while (a < stopa.width() && qAlpha(stopa.pixel(a, y)) == 0) ++a;
  int konec = stopa.width() - 1;
  while (konec > 0 && qAlpha(stopa.pixel(konec, y)) == 0) --konec;
  // Leaves room for separate samples just inside each edge, at a + 1 and konec - 1.
  ASSERT_LT(a + 4, konec);
  EXPECT_EQ(stopa.pixel(a, y), qRgb(0, 0, 0)) << "frame";
  const QRgb plna = stopa.pixel(konec - 1, y);
  EXPECT_EQ(qRed(plna), 255) << "opaque end";
  EXPECT_LE(qGreen(plna) + qBlue(plna), 20) << "opaque end";
  const QRgb zacatek = stopa.pixel(a + 1, y);
  // Pure red has no green, so a high green here can only come from what lies beneath the colour.
  EXPECT_GT(qGreen(zacatek), 150) << "the checkerboard shows through at the start";
}

}  // namespace
