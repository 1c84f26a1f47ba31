#include "app/StavovyRadekPanely.h"

#include "app/tests/StavovyRadekTestu.h"
#include "testing/TestSupport.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(PanelCislovani, DirectionButtonsSurroundThePictureAndAFloatingPanelStaysInside) {
  // Odd sizes keep the centres whole: the buttons (17) sit 20 and 12 pixels in.
  const QSize obr(57, 41);
  const struct {
    Integer uhel;
    QPoint pozice;
  } smery[] = {
      {0, {20 + 41, 12}},    // right of the picture, centred on its height
      {90, {20, 12 - 33}},   // above
      {180, {20 - 41, 12}},  // left
      {270, {20, 12 + 33}},  // below
  };
  for (const auto& s : smery) {
    const QPoint p = PoziceTlacitkaSmeru(s.uhel, obr, 17);
    EXPECT_EQ(p, s.pozice) << s.uhel;
  }

  const struct {
    QRect panel;
    QRect vysledek;
  } polohy[] = {
      {{-5, -7, 100, 50}, {0, 0, 100, 50}},
      {{950, 700, 100, 50}, {900, 550, 100, 50}},
      {{10, 10, 100, 50}, {10, 10, 100, 50}},
      // Larger than the client area: the right and bottom edges win, so it sticks out left and up.
      {{0, 0, 1200, 700}, {-200, -100, 1200, 700}},
  };
  for (const auto& p : polohy) EXPECT_EQ(PoziceVKlientskeOblasti(p.panel, {1000, 600}), p.vysledek);
}

TEST(PanelCislovani, ARingOf24ButtonsSendsTheAngleAndMarksTheChosenOne) {
  tHlavniSOknem h;
  auto* panel = dynamic_cast<TCislovaniRostlinPanel*>(h.Hlavni.Ovladac(QStringLiteral("pCislovaniRostlinPanel")));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->TlacitkaSmeru.size(), 24u);
  for (size_t i = 0; i < panel->TlacitkaSmeru.size(); ++i) {
    QPushButton* t = panel->TlacitkaSmeru[i];
    EXPECT_EQ(t->property("Tag").toInt(), static_cast<int>(15 * i));
    const bool zelena = t->styleSheet().contains(QStringLiteral("#038207"));
    EXPECT_EQ(zelena, i % 3 == 0) << 15 * i;
  }

  h.Hlavni.show();
  panel->show();
  QTest::mouseClick(panel->TlacitkaSmeru[6], Qt::LeftButton);
  EXPECT_EQ(h.Okno->Prikazy, (std::vector<std::pair<Integer, Integer>>{{1181, 90}}));
  for (QPushButton* t : panel->TlacitkaSmeru)
    EXPECT_EQ(t->text(), t == panel->TlacitkaSmeru[6] ? QStringLiteral("X") : QString());

  const QRect klient = h.Hlavni.rect();
  EXPECT_TRUE(klient.contains(panel->geometry())) << "placed inside the window";
  EXPECT_EQ(panel->Tag, 1);

  panel->PripravPanely();
  EXPECT_EQ(panel->TlacitkaSmeru.size(), 24u);
  EXPECT_EQ(panel->findChildren<QPushButton*>().size(), 24) << "the old ring is gone";
}
