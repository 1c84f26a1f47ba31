/*
 * Checks how a long loop learns that the user wants to interrupt it: it takes a mark, then keeps
 * asking whether input has come since. Input counts in two ways, as an event delivered to the
 * application or as a key or button newly held according to a replaceable source. The tests send
 * events directly for the first way and swap in a scripted source for the second. The last one
 * asks the real X11 server.
 */
#include "platform/PreruseniVstupu.h"
#include "testing/TestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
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
    // A new mark for each case, so an event sent in an earlier case cannot count in this one.
    uint64_t znacka = ZnackaVstupu();
    EXPECT_FALSE(BylVstupOd(znacka));
    auto u = p.Udalost();
    QCoreApplication::sendEvent(&w, u.get());
    EXPECT_EQ(BylVstupOd(znacka), p.Preruseni) << p.Nazev;
  }
}

namespace {

// Stands in for the window system: what is held is set by the test.
struct tDrzenyVstupTestu {
  tDrzenyVstup Drzeny;
  bool Odpovida = true;

  // The source captures this object, so the object must outlive its registration; the destructor
  // puts the X11 source back before the members are gone.
  tDrzenyVstupTestu() {
    NastavZdrojDrzenehoVstupu([this](tDrzenyVstup& aVstup) {
      aVstup = Drzeny;
      return Odpovida;
    });
  }
  ~tDrzenyVstupTestu() { NastavZdrojDrzenehoVstupu(ZdrojDrzenehoVstupuX11()); }
};

// Waits 6 ms first, since an answer taken a moment ago is reused and a change in what is held
// would not be seen yet.
bool BylVstupPoIntervalu(uint64_t aZnacka) {
  QThread::msleep(6);
  return BylVstupOd(aZnacka);
}

}  // namespace

// Input events wait until a long loop ends; what is held down shows at once.
TEST(PreruseniVstupu, AKeyOrButtonPressedSinceTheMarkStopsTheLoopBeforeItsEventArrives) {
  // Only something newly held counts. With 38 held at the mark, {38, 56} later interrupts because
  // of 56, while {38} or an empty set does not. A source that returns false counts as no input
  // even though 38 is set.
  const struct {
    const char* Nazev;
    std::vector<int> KlavesyPred, KlavesyPo;
    uint32_t TlacitkaPred, TlacitkaPo;
    bool Odpovida, Preruseni;
  } pripady[] = {
      {"nothing held", {}, {}, 0, 0, true, false},
      {"a key pressed", {}, {38}, 0, 0, true, true},
      {"a key held since before the mark", {38}, {38}, 0, 0, true, false},
      {"another key besides the held one", {38}, {38, 56}, 0, 0, true, true},
      {"a held key released", {38}, {}, 0, 0, true, false},
      {"a mouse button pressed", {}, {}, 0, 1u << 8, true, true},
      {"the drag's button held since before", {}, {}, 1u << 8, 1u << 8, true, false},
      {"the window system cannot tell", {}, {38}, 0, 0, false, false},
  };
  for (const auto& p : pripady) {
    tDrzenyVstupTestu zdroj;
    for (int k : p.KlavesyPred) zdroj.Drzeny.Klavesy.set(k);
    zdroj.Drzeny.Tlacitka = p.TlacitkaPred;
    const uint64_t znacka = ZnackaVstupu();
    // Cleared after the mark so that keys from before do not linger; otherwise the released key
    // would still look held.
    zdroj.Drzeny = {};
    for (int k : p.KlavesyPo) zdroj.Drzeny.Klavesy.set(k);
    zdroj.Drzeny.Tlacitka = p.TlacitkaPo;
    // Set only after the mark, so the source still answers when the mark is taken and fails just
    // for the later question.
    zdroj.Odpovida = p.Odpovida;
    EXPECT_EQ(BylVstupPoIntervalu(znacka), p.Preruseni) << p.Nazev;
  }
}

TEST(PreruseniVstupu, TheWindowSystemIsAskedAFewTimesASecondAtMost) {
  tDrzenyVstupTestu zdroj;
  const uint64_t znacka = ZnackaVstupu();
  // Pressed after the mark, yet the first question below still says no; only the one after the
  // pause sees key 38.
  zdroj.Drzeny.Klavesy.set(38);
  // Right after the mark the answer is the one just taken.
  EXPECT_FALSE(BylVstupOd(znacka));
  EXPECT_TRUE(BylVstupPoIntervalu(znacka));
}

TEST(PreruseniVstupu, TheX11ServerTellsWhatIsHeld) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on X11";
  const tZdrojDrzenehoVstupu zdroj = ZdrojDrzenehoVstupuX11();
  ASSERT_TRUE(zdroj);
  tDrzenyVstup drzeny;
  // Filled with ones beforehand, so the zero expected below proves that the source wrote the
  // button state and did not merely leave it alone.
  drzeny.Tlacitka = 0xFFFF;
  EXPECT_TRUE(zdroj(drzeny));
  // Nobody sits at the test display.
  EXPECT_EQ(drzeny.Tlacitka, 0u);
  EXPECT_TRUE(drzeny.Klavesy.none());
}
