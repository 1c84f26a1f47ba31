/*
 * Offers line widths in a combo box whose row index is the width code itself, with -1 meaning that
 * no single width is chosen.
 */
#include "editors/frTloustkaCary.h"

#include "core/Popisy.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrTloustkaCary::TfrTloustkaCary(QWidget* aParent) : QWidget(aParent) {
  lTloustkaCary = new QLabel(tr("Tloušťka čáry v měřítku 1:%1:").arg(100), this);
  eTloustkaCary = new QComboBox(this);
  eTloustkaCary->setObjectName(QStringLiteral("eTloustkaCary"));
  // Runs one past the table size, because code 0 comes before the table's widths: twelve widths
  // give thirteen rows, 0 to 12. The row order must not change, since AktHodnota returns the index
  // as the code.
  for (Integer kod = 0; kod <= static_cast<Integer>(TloustkyCar.size()); ++kod)
    eTloustkaCary->addItem(PopisTloustkyCary(static_cast<uint8_t>(kod), 100));
  eTloustkaCary->view()->setMinimumWidth(eTloustkaCary->view()->sizeHintForColumn(0) + 20);
  eTloustkaCary->installEventFilter(this);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(lTloustkaCary);
  l->addWidget(eTloustkaCary);
}

void TfrTloustkaCary::Nastav(Integer aHodnota, Double aMeritko) {
  fMeritko = aMeritko;
  // With thirteen rows, code 12 selects the last one, while 13 or -1 clears the choice.
  eTloustkaCary->setCurrentIndex(aHodnota >= 0 && aHodnota < eTloustkaCary->count() ? aHodnota : -1);
}

Integer TfrTloustkaCary::AktHodnota() const { return eTloustkaCary->currentIndex(); }

bool TfrTloustkaCary::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  // Delete leaves the width as each element has it.
  if (aObjekt == eTloustkaCary && aUdalost->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(aUdalost)->key() == Qt::Key_Delete) {
    eTloustkaCary->setCurrentIndex(-1);
    return true;
  }
  return QWidget::eventFilter(aObjekt, aUdalost);
}
