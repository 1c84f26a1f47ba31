#include "platform/DialogyNaObrazovce.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// The window manager's frame: the real one once the window was shown, an estimate before.
QMargins RamOkna(const QWidget& aOkno) {
  if (aOkno.testAttribute(Qt::WA_WState_Created) && aOkno.windowHandle()) {
    const QMargins ram = aOkno.windowHandle()->frameMargins();
    if (!ram.isNull()) return ram;
  }
  return OdhadRamuOkna;
}

}  // namespace

int SirkaTitulku(const QWidget& aOkno) {
  if (aOkno.windowTitle().isEmpty()) return 0;
  QString titulek = aOkno.windowTitle();
  titulek.remove(QStringLiteral("[*]"));
  const QString aplikace = QGuiApplication::applicationDisplayName();
  if (!aplikace.isEmpty() && !titulek.contains(aplikace)) titulek += QStringLiteral(" — ") + aplikace;
  QFont pismo = QApplication::font("QMdiSubWindowTitleBar");
  pismo.setBold(true);
  constexpr int IkonaATlacitka = 140;
  return QFontMetrics(pismo).horizontalAdvance(titulek) + IkonaATlacitka;
}

namespace {

class tHlidaniDialogu : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    // A dialog is fitted before the window system shows it, once its size is known; a
    // maximised one is left to the window manager (a resize would take the state away).
    if (aUdalost->type() == QEvent::Show && aObjekt->isWidgetType()) {
      auto* dialog = qobject_cast<QDialog*>(aObjekt);
      if (dialog && dialog->isWindow() && !dialog->isMaximized() && !dialog->isFullScreen()) {
        const int titulek = std::min(SirkaTitulku(*dialog), dialog->maximumWidth());
        if (dialog->width() < titulek) dialog->resize(titulek, dialog->height());
        UmistiNaObrazovku(*dialog);
      }
    }
    return false;
  }
};

}  // namespace

void UmistiNaObrazovku(QWidget& aOkno) {
  const QScreen* obrazovka = aOkno.screen();
  if (!obrazovka) return;
  const QMargins ram = RamOkna(aOkno);
  const QRect plocha = obrazovka->availableGeometry().marginsRemoved(ram);
  const QSize velikost = aOkno.size().boundedTo(plocha.size()).expandedTo(aOkno.minimumSize());
  if (velikost != aOkno.size()) aOkno.resize(velikost);
  // The client area within the work area less the frame; move() places the frame, which
  // is known only once the window was shown.
  QPoint kde = aOkno.geometry().topLeft();
  kde.setX(std::max(plocha.left(), std::min(kde.x(), plocha.right() + 1 - velikost.width())));
  kde.setY(std::max(plocha.top(), std::min(kde.y(), plocha.bottom() + 1 - velikost.height())));
  if (kde != aOkno.geometry().topLeft()) aOkno.move(kde - (aOkno.geometry().topLeft() - aOkno.pos()));
}

void HlidejDialogyNaObrazovce() {
  static QPointer<tHlidaniDialogu> hlidani;
  if (hlidani || !qApp) return;
  hlidani = new tHlidaniDialogu(qApp);
  qApp->installEventFilter(hlidani);
}
