#include "platform/PreruseniVstupu.h"
#include "testing/TestSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(PreruseniVstupu, KeysButtonsAndWheelAreNotedButShiftAloneIsNot) {
  QWidget w;
  const QPointF bod(5, 5);
  struct {
    const char* Nazev;
    std::function<std::unique_ptr<QEvent>()> Udalost;
    bool Preruseni;
  } pripady[] = {
      {"key", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }, true},
      {"Esc", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); }, true},
      {"Shift", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier); }, false},
      {"key release", [] { return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); }, false},
      {"mouse press",
       [&] {
         return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, bod, bod, Qt::LeftButton, Qt::LeftButton,
                                              Qt::NoModifier);
       },
       true},
      {"mouse move",
       [&] {
         return std::make_unique<QMouseEvent>(QEvent::MouseMove, bod, bod, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
       },
       false},
      {"wheel",
       [&] {
         return std::make_unique<QWheelEvent>(bod, bod, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                              Qt::NoScrollPhase, false);
       },
       true},
  };
  for (const auto& p : pripady) {
    uint64_t znacka = ZnackaVstupu();
    EXPECT_FALSE(BylVstupOd(znacka));
    auto u = p.Udalost();
    QCoreApplication::sendEvent(&w, u.get());
    EXPECT_EQ(BylVstupOd(znacka), p.Preruseni) << p.Nazev;
  }
}
