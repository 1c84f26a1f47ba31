/*
 * Checks a fading message window twice over: first its opacity at given times, without waiting,
 * then real windows for defaults, input handling and self-deletion.
 */
#include "app/MizejiciZprava.h"

#include "testing/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

TEST(MizejiciZprava, KeepsItsOpacityThenFadesOverTheLastFifth) {
  TMizejiciHlaseniForm f;
  const QDateTime t0 = QDateTime::fromMSecsSinceEpoch(1'000'000);
  const struct {
    Integer doba, kryti;
    struct {
      qint64 ms;
      Integer kryti;
    } body[4];
  } pripady[] = {
      {10000, 220, {{0, 220}, {8000, 220}, {9000, 110}, {10000, 0}}},
      {20000, 255, {{17999, 255}, {18000, 255}, {19500, 64}, {25000, 0}}},  // fading takes 2 s at most
      {2, 200, {{0, 200}, {2, 200}, {3, 0}, {60, 0}}},  // too short to fade: gone at its end
  };
  // The form is reused, so each row sets its values before restarting at t0. Row two at 19500 has
  // 500 of 2000 ms left: 255 * 500 / 2000 = 63.75, rounded to 64.
  for (const auto& p : pripady) {
    f.DobaZobrazeniMs = p.doba;
    f.ZakladniKryti = p.kryti;
    f.ZacniZobrazeni(t0);
    for (const auto& b : p.body) EXPECT_EQ(f.DejKryti(t0.addMSecs(b.ms)), b.kryti) << p.doba << " at " << b.ms;
  }
}

TEST(MizejiciZprava, ShowsWithoutTakingFocusOrClicksAndClosesItself) {
  QWidget okno;
  auto* edit = new QLineEdit(&okno);
  okno.resize(400, 300);
  okno.show();
  okno.activateWindow();
  edit->setFocus();
  // With no active window focusWidget() is null, and the focus check below would fail whatever the
  // message did.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));

  QPointer<TMizejiciHlaseniForm> f = TMizejiciHlaseniForm::ZobrazHlaseni(
      &okno, QStringLiteral("Chyba při kreslení"), 0, 400, 0x00FFFFFF, 0, false);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->DobaZobrazeniMs, 5000) << "no time given";
  EXPECT_EQ(f->DobaBlednutiMs, 1000);
  // The 400 passed in is cut to 255.
  EXPECT_EQ(f->ZakladniKryti, 255);
  EXPECT_EQ(f->eText->text(), QStringLiteral("Chyba při kreslení"));
  EXPECT_EQ(f->pos(), okno.mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(f->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(f->windowFlags() & Qt::WindowTransparentForInput);
  // Runs the event loop so that a late focus change would show.
  QTest::qWait(50);
  EXPECT_EQ(QApplication::focusWidget(), edit);

  QPointer<TMizejiciHlaseniForm> kratka =
      TMizejiciHlaseniForm::ZobrazHlaseni(nullptr, QStringLiteral("Krátce"), 60, 220, 0x0099F0CB, 200, true);
  EXPECT_EQ(kratka->width(), 200 + 32);
  EXPECT_TRUE(kratka->eText->alignment() & Qt::AlignLeft);
  // The QPointer turns null once the window is deleted, not merely hidden.
  QTRY_VERIFY_WITH_TIMEOUT(!kratka, 2000);
  // Deleting is harmless if the window has already gone, as the QPointer then gives null.
  delete f.data();
}
