#include "platform/PreruseniVstupu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <chrono>

namespace {

uint64_t gPocetVstupu = 0;

// Asking the window system costs a round trip; a few hundred times a second is enough
// to catch any key press.
constexpr std::chrono::milliseconds IntervalDotazu{4};

struct tDotazovaniDrzenehoVstupu {
  tZdrojDrzenehoVstupu Zdroj;
  tDrzenyVstup Drzeny;
  bool ZnamDrzeny = false;
  std::chrono::steady_clock::time_point Posledni;

  void Zeptej() {
    Posledni = std::chrono::steady_clock::now();
    tDrzenyVstup ted;
    if (!Zdroj || !Zdroj(ted)) {
      ZnamDrzeny = false;
      return;
    }
    const bool novy = (ted.Klavesy & ~Drzeny.Klavesy).any() || (ted.Tlacitka & ~Drzeny.Tlacitka) != 0;
    if (ZnamDrzeny && novy) ++gPocetVstupu;
    Drzeny = ted;
    ZnamDrzeny = true;
  }
};

tDotazovaniDrzenehoVstupu gDotazovani;

class tSledovaniVstupu : public QObject {
public:
  bool eventFilter(QObject* aPrijemce, QEvent* aUdalost) override {
    switch (aUdalost->type()) {
      case QEvent::KeyPress:
        // Modifier and lock keys alone (Shift changes how a drag snaps) must not stop
        // the redraw.
        switch (static_cast<QKeyEvent*>(aUdalost)->key()) {
          case Qt::Key_Shift:
          case Qt::Key_Control:
          case Qt::Key_Alt:
          case Qt::Key_AltGr:
          case Qt::Key_CapsLock:
          case Qt::Key_NumLock:
          case Qt::Key_ScrollLock:
            break;
          default:
            ++gPocetVstupu;
        }
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        ++gPocetVstupu;
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

void ZapniSledovaniVstupu() {
  // The application owns the filter; the guard forgets it when the application goes.
  static QPointer<QObject> filtr;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || filtr) return;
  filtr = new tSledovaniVstupu;
  filtr->setParent(app);
  app->installEventFilter(filtr);
  NastavZdrojDrzenehoVstupu(ZdrojDrzenehoVstupuX11());
}

uint64_t ZnackaVstupu() {
  // What is already held when a loop starts (the button of a drag) does not stop it.
  gDotazovani.ZnamDrzeny = false;
  gDotazovani.Zeptej();
  return gPocetVstupu;
}

bool BylVstupOd(uint64_t aZnacka) {
  if (gPocetVstupu == aZnacka && gDotazovani.Zdroj &&
      std::chrono::steady_clock::now() - gDotazovani.Posledni >= IntervalDotazu)
    gDotazovani.Zeptej();
  return gPocetVstupu != aZnacka;
}

void NastavZdrojDrzenehoVstupu(tZdrojDrzenehoVstupu aZdroj) {
  gDotazovani = {};
  gDotazovani.Zdroj = std::move(aZdroj);
}
