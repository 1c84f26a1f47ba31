#include "platform/PreruseniVstupu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

uint64_t gPocetVstupu = 0;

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
}

uint64_t ZnackaVstupu() { return gPocetVstupu; }

bool BylVstupOd(uint64_t aZnacka) { return gPocetVstupu != aZnacka; }
