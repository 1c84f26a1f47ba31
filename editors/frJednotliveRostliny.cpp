/*
 * Wraps a combo box whose item position is itself the value, with -1 standing for no choice.
 */
#include "editors/frJednotliveRostliny.h"

#include <QComboBox>
#include <QHBoxLayout>

TfrJednotliveRostlinyFrame::TfrJednotliveRostlinyFrame(QWidget* aParent) : QWidget(aParent) {
  eZnacka = new QComboBox(this);
  eZnacka->setObjectName(QStringLiteral("eZnacka"));
  eZnacka->setToolTip(tr("Půdorysné značky pro rozmístění jednotlivých rostlin"));
  // The order defines the numbers returned by Hodnota, so inserting or moving an item changes
  // their meaning.
  eZnacka->addItems({tr("- žádné -"), tr("šikmé křížky malé"), tr("šikmé křížky velké "), tr("rovné křížky malé"),
                     tr("rovné křížky velké"), tr("kolečka malá"), tr("kolečka velká")});
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(eZnacka);
}

Integer TfrJednotliveRostlinyFrame::Hodnota() const { return eZnacka->currentIndex(); }

void TfrJednotliveRostlinyFrame::NastavHodnotu(Integer aHodnota) {
  // With seven items 0 to 6 are accepted; 7 or -3 clears the selection.
  eZnacka->setCurrentIndex(aHodnota >= 0 && aHodnota < eZnacka->count() ? aHodnota : -1);
}
