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
        // Shift alone changes how a drag snaps; it must not stop the redraw.
        if (static_cast<QKeyEvent*>(aUdalost)->key() != Qt::Key_Shift) ++gPocetVstupu;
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
