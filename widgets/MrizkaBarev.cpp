/*
 * Paints a grid of square cells and a free panel and turns mouse positions into cell indexes or
 * points. What is drawn and what a click does is left to callbacks set by the owner, and a
 * callback that is not set is skipped. BunkaNa and IndexNa are counterparts, one used for painting
 * and the other for the mouse, so the spacing of Velikost + 1 has to stay the same in both.
 */
#include "widgets/MrizkaBarev.h"

#include "platform/Aplikace.h"

#include <QMouseEvent>
#include <QPainter>

tMrizkaBarev::tMrizkaBarev(int32_t aSloupcu, int32_t aRadku, int32_t aVelikost, int32_t aTag, QWidget* aParent)
    : QWidget(aParent), Sloupcu(aSloupcu), Radku(aRadku), Velikost(aVelikost), Tag(aTag) {
  // Exactly the cells plus one grid line more than cells in each direction.
  setFixedSize(Sloupcu * (Velikost + 1) + 1, Radku * (Velikost + 1) + 1);
  // Qt does not clear an opaque widget before painting, so paintEvent has to cover the whole area;
  // its fill also gives the grid lines their colour.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect tMrizkaBarev::BunkaNa(int32_t aIndex) const {
  // With Tag 100, 8 columns and cells of 16, index 110 gives i = 10, that is column 2 of row 1, at
  // x = 1 + 2 · 17 = 35 and y = 18.
  const int32_t i = aIndex - Tag;
  return QRect(1 + (i % Sloupcu) * (Velikost + 1), 1 + (i / Sloupcu) * (Velikost + 1), Velikost, Velikost);
}

int32_t tMrizkaBarev::IndexNa(QPoint aBod) const {
  // Dragging out of the widget gives negative positions, and integer division would round -5 / 17
  // to column 0. A grid line counts to the cell right of it or below it; the last line falls
  // outside.
  if (aBod.x() < 0 || aBod.y() < 0) return -1;
  const int32_t sloupec = aBod.x() / (Velikost + 1), radek = aBod.y() / (Velikost + 1);
  if (sloupec >= Sloupcu || radek >= Radku) return -1;
  return Tag + radek * Sloupcu + sloupec;
}

void tMrizkaBarev::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  for (int32_t i = Tag; i < Tag + Sloupcu * Radku; ++i)
    if (KresliBunku) KresliBunku(p, BunkaNa(i), i);
}

void tMrizkaBarev::mousePressEvent(QMouseEvent* aUdalost) {
  const int32_t index = IndexNa(aUdalost->position().toPoint());
  if (index >= 0 && PriVyberu) PriVyberu(index);
}

void tMrizkaBarev::mouseMoveEvent(QMouseEvent* aUdalost) {
  // A drag is handled as repeated presses, so PriVyberu can get the same index many times in a
  // row.
  if (aUdalost->buttons() != Qt::NoButton) mousePressEvent(aUdalost);
}

void tMrizkaBarev::mouseDoubleClickEvent(QMouseEvent*) {
  // No index is passed: the first press of the double click has already selected the cell.
  if (PriDvojkliku) PriDvojkliku();
}

tKresliciPanel::tKresliciPanel(QWidget* aParent) : QWidget(aParent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void tKresliciPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (Kresli) Kresli(p);
}

void tKresliciPanel::mousePressEvent(QMouseEvent* aUdalost) {
  if (aUdalost->button() == Qt::LeftButton && PriTazeni) PriTazeni(aUdalost->position().toPoint());
}

void tKresliciPanel::mouseReleaseEvent(QMouseEvent* aUdalost) {
  if (aUdalost->button() == Qt::LeftButton && PriKliknuti && rect().contains(aUdalost->position().toPoint()))
    ObsluhaSHlasenimChyb([this] {
      PriKliknuti();
      return true;
    });
}

void tKresliciPanel::mouseMoveEvent(QMouseEvent* aUdalost) {
  if ((aUdalost->buttons() & Qt::LeftButton) && PriTazeni) PriTazeni(aUdalost->position().toPoint());
}

bool ZpracujKlikDoBunek(QEvent* aUdalost, int aBunka, const std::function<void(int, int)>& aVyber,
                        const std::function<void()>& aPotvrd) {
  if (aUdalost->type() != QEvent::MouseButtonPress && aUdalost->type() != QEvent::MouseButtonDblClick) return false;
  const QPoint b = static_cast<QMouseEvent*>(aUdalost)->position().toPoint();
  // With cells of 20 pixels, x = 45 is column 2. No upper limit is applied, so aVyber must expect
  // cells past its last one when the panel is larger than they are.
  aVyber(b.x() / aBunka, b.y() / aBunka);
  if (aUdalost->type() == QEvent::MouseButtonDblClick) aPotvrd();
  return true;
}
