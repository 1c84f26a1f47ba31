/*
 * Shows a small fixed-size wait window and registers it as the wait message for code that knows
 * nothing of widgets. The registered function creates the window and hands it over as a
 * shared_ptr<void>; dropping the last reference destroys it. Since the waiting work blocks the
 * event loop, the window is painted at once when shown, and requests to close it are swallowed.
 */
#include "editors/HlaseniOPrubehu.h"

#include "core/CekaciHlaseni.h"
#include "platform/KontextNapovedy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

namespace {

// An hourglass of two triangles in a frame.
QPixmap PresypaciHodiny() {
  QPixmap obr(64, 64);
  // A new pixmap has undefined content, so it must be cleared before painting.
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x60, 0x40, 0x20), 4));
  p.drawLine(12, 6, 52, 6);
  p.drawLine(12, 58, 52, 58);
  p.setPen(QPen(Qt::darkGray, 2));
  p.setBrush(QColor(0xE8, 0xC0, 0x60));
  p.drawPolygon(QPolygon({{16, 8}, {48, 8}, {32, 32}}));
  p.drawPolygon(QPolygon({{32, 32}, {48, 56}, {16, 56}}));
  return obr;
}

}  // namespace

THlaseniOPrubehuForm::THlaseniOPrubehuForm(QWidget* aParent)
    : QDialog(aParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setFont(QFont(QStringLiteral("Tahoma")));
  NastavKontextNapovedy(*this, 410);
  Image1 = new QLabel(this);
  Image1->setPixmap(PresypaciHodiny());
  Image1->setFixedSize(64, 64);
  eText = new QLabel(tr("Prosím počkejte..."), this);
  eText->setObjectName(QStringLiteral("eText"));
  eText->setWordWrap(true);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(16, 16, 16, 16);
  l->setSpacing(24);
  l->addWidget(Image1, 0, Qt::AlignTop);
  l->addWidget(eText, 1);
  // The margins of 16 on each side make 416 by 96 into 448 by 128. Picture and spacing take 64 +
  // 24, which leaves 328 for the text's width.
  setFixedSize(416 + 32, 96 + 32);
}

std::unique_ptr<THlaseniOPrubehuForm> THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(const QString& aText) {
  try {
    QWidget* hlavni = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(w)) hlavni = w;
    auto okno = std::make_unique<THlaseniOPrubehuForm>(hlavni && hlavni->isVisible() ? hlavni : nullptr);
    const QRect kolem = okno->parentWidget() ? okno->parentWidget()->geometry()
                                             : QApplication::primaryScreen()->availableGeometry();
    // On a free area of 1920 by 1040 the centre is (959, 519) and the window's own is (223, 63),
    // so it moves to (736, 456).
    okno->move(kolem.center() - okno->rect().center());
    okno->NastavText(aText);
    okno->show();
    // show() leaves painting to the event loop, which does not run during the work; repaint()
    // draws immediately.
    okno->repaint();
    return okno;
  } catch (...) {
    return nullptr;
  }
}

void THlaseniOPrubehuForm::NastavText(const QString& aText) { eText->setText(aText); }

void THlaseniOPrubehuForm::closeEvent(QCloseEvent* aUdalost) { aUdalost->ignore(); }

void THlaseniOPrubehuForm::keyPressEvent(QKeyEvent* aUdalost) {
  // Esc would reject the dialog; only its owner may remove it.
  if (aUdalost->key() != Qt::Key_Escape) QDialog::keyPressEvent(aUdalost);
}

void InstalujCekaciHlaseni() {
  NastavCekaciHlaseni([](const QString& aText) -> std::shared_ptr<void> {
    // The shared_ptr remembers how to delete the real type even when held as void. A failed window
    // becomes an empty pointer.
    return std::shared_ptr<THlaseniOPrubehuForm>(THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(aText));
  });
}
