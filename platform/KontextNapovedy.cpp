#include "platform/KontextNapovedy.h"

#include "platform/Aplikace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char Vlastnost[] = "KontextNapovedy";

tZobrazeniNapovedy gZobrazeni = nullptr;

// F1 reaches the filter before any widget sees it, so no control can swallow it.
class tKlavesaNapovedy : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aUdalost->type() != QEvent::KeyPress || !gZobrazeni || !aObjekt->isWidgetType()) return false;
    const auto* klavesa = static_cast<QKeyEvent*>(aUdalost);
    if (klavesa->key() != Qt::Key_F1 || klavesa->modifiers() != Qt::NoModifier) return false;
    auto* prvek = static_cast<QWidget*>(aObjekt);
    // An open menu keeps its keys.
    if (prvek->window()->windowType() == Qt::Popup) return false;
    return ObsluhaSHlasenimChyb([&] {
      gZobrazeni(KontextNapovedyPro(prvek), prvek);
      return true;
    });
  }
};

}  // namespace

void NastavKontextNapovedy(QWidget& aPrvek, int aKontext) { aPrvek.setProperty(Vlastnost, aKontext); }

int KontextNapovedy(const QWidget& aPrvek) { return aPrvek.property(Vlastnost).toInt(); }

void NastavKontextyStranek(QTabWidget& aStranky, std::initializer_list<int> aKontexty) {
  int i = 0;
  for (const int kontext : aKontexty)
    if (QWidget* stranka = aStranky.widget(i++)) NastavKontextNapovedy(*stranka, kontext);
}

namespace {

// The context of the page the window's own tabs show (tabs that lie in no page of other
// tabs), 0 when it has none: a button below the pages or the tabs themselves mean that page.
int KontextZobrazeneStranky(const QWidget& aOkno) {
  for (const QTabWidget* zalozky : aOkno.findChildren<QTabWidget*>()) {
    if (!zalozky->isVisibleTo(&aOkno) || zalozky->window() != &aOkno || !zalozky->currentWidget()) continue;
    bool vnorene = false;
    for (const QWidget* w = zalozky->parentWidget(); w && w != &aOkno; w = w->parentWidget())
      vnorene = vnorene || qobject_cast<const QTabWidget*>(w);
    if (!vnorene) return KontextNapovedy(*zalozky->currentWidget());
  }
  return 0;
}

}  // namespace

int KontextNapovedyPro(const QWidget* aPrvek) {
  for (const QWidget* w = aPrvek; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (w->isWindow())
      if (const int kontext = KontextZobrazeneStranky(*w)) return kontext;
    if (const int kontext = KontextNapovedy(*w)) return kontext;
    const auto* zalozky = qobject_cast<const QTabWidget*>(w->parentWidget());
    if (zalozky && qobject_cast<const QTabBar*>(w) && zalozky->currentWidget())
      if (const int kontext = KontextNapovedy(*zalozky->currentWidget())) return kontext;
  }
  return 0;
}

void NastavZobrazeniNapovedy(tZobrazeniNapovedy aZobrazeni) {
  static QPointer<tKlavesaNapovedy> filtr;
  gZobrazeni = aZobrazeni;
  if (!filtr && aZobrazeni) {
    filtr = new tKlavesaNapovedy(qApp);
    qApp->installEventFilter(filtr);
  }
}
