/*
 * Checks how a long drawing loop gives way to user input: it takes a mark, draws, and at masked
 * item numbers asks whether a key press, mouse press or wheel turn has come since that mark.
 * Events go straight to a bare widget through sendEvent, so no event loop has to run. Input
 * tracking is switched on before a mark is taken, and the answer is both returned and written to
 * the caller's Boolean.
 */
#include "canvas/PreruseniKresleni.h"
#include "platform/PreruseniVstupu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The mask is one less than a power of two, so (i & mask) == 0 picks evenly spaced items. With
// 16384 items the mask 127 gives 128 polls; at 16512 it steps to 255, which gives 65.
TEST(PreruseniKresleni, MaskPollsAbout128TimesButNeverMoreOftenThanEvery8Items) {
  const struct {
    Integer Pocet, Maska;
  } pripady[] = {{0, 7}, {1000, 7}, {1023, 7}, {1024, 7}, {1152, 15}, {16384, 127}, {16385, 127}, {16512, 255}};
  for (const auto& p : pripady) EXPECT_EQ(DejMaskuTestuPreruseni(p.Pocet), p.Maska) << p.Pocet;
}

TEST(PreruseniKresleni, KeysButtonsAndWheelInterruptModifiersAndReleasesDoNot) {
  ZapniSledovaniVstupu();
  QWidget okno;
  const QPointF bod(3, 3);
  auto klavesa = [](Qt::Key k, Qt::KeyboardModifiers m) {
    return std::function<std::unique_ptr<QEvent>()>(
        [=] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, k, m); });
  };
  auto mys = [&](QEvent::Type t) {
    return std::function<std::unique_ptr<QEvent>()>([=] {
      // Qt's buttons argument is the state after the event, so a release of the left button
      // carries none held.
      return std::make_unique<QMouseEvent>(t, bod, bod, Qt::LeftButton,
                                           t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                                           Qt::NoModifier);
    });
  };
  const struct {
    const char* Nazev;
    std::function<std::unique_ptr<QEvent>()> Udalost;
    bool Preruseni;
  } pripady[] = {
      {"A", klavesa(Qt::Key_A, Qt::NoModifier), true},
      {"Shift", klavesa(Qt::Key_Shift, Qt::ShiftModifier), false},
      {"Ctrl", klavesa(Qt::Key_Control, Qt::ControlModifier), false},
      {"Alt", klavesa(Qt::Key_Alt, Qt::AltModifier), false},
      {"Caps Lock", klavesa(Qt::Key_CapsLock, Qt::NoModifier), false},
      {"button press", mys(QEvent::MouseButtonPress), true},
      {"double click", mys(QEvent::MouseButtonDblClick), true},
      {"button release", mys(QEvent::MouseButtonRelease), false},
      {"wheel",
       [&] {
         return std::make_unique<QWheelEvent>(bod, bod, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                              Qt::NoScrollPhase, false);
       },
       true},
  };
  for (const auto& p : pripady) {
    // A fresh mark for each case keeps earlier input from counting: with one mark for the whole
    // table, Shift would be reported as an interruption because of A.
    const uint64_t znacka = ZnackaVstupu();
    Boolean preruseno = false;
    EXPECT_FALSE(ZjistiPreruseniKresleni(znacka, preruseno)) << p.Nazev;
    auto u = p.Udalost();
    QCoreApplication::sendEvent(&okno, u.get());
    EXPECT_EQ(ZjistiPreruseniKresleni(znacka, preruseno), p.Preruseni) << p.Nazev;
    EXPECT_EQ(preruseno, p.Preruseni) << p.Nazev;
  }
}

TEST(PreruseniKresleni, LoopStopsAtTheFirstPollAfterTheKeyAndTellsTheCaller) {
  ZapniSledovaniVstupu();
  QWidget okno;
  const uint64_t znacka = ZnackaVstupu();
  const Integer pocet = 100;
  const Integer maska = DejMaskuTestuPreruseni(pocet);
  Boolean preruseno = false;
  Integer nakresleno = 0, dotazu = 0;
  for (Integer i = 0; i < pocet; ++i) {
    ++nakresleno;
    // The key comes after the poll at 8, so items 11 to 16 are still drawn before the next poll
    // sees it.
    if (i == 10) {
      QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&okno, &klavesa);
    }
    if ((i & maska) == 0) {
      ++dotazu;
      if (ZjistiPreruseniKresleni(znacka, preruseno)) break;
    }
  }
  EXPECT_TRUE(preruseno);
  EXPECT_EQ(nakresleno, 17);  // polls at 0, 8, 16
  EXPECT_EQ(dotazu, 3);
}

TEST(PreruseniKresleni, ExceptionHasAnEmptyMessageAndIsAnException) {
  try {
    throw ExKresleniPreruseno();
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.isEmpty());
    // A handler for the base class can still tell an interruption from an error by its type.
    EXPECT_NE(dynamic_cast<const ExKresleniPreruseno*>(&e), nullptr);
  }
}
