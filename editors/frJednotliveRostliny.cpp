#include "editors/frJednotliveRostliny.h"

#include <QComboBox>
#include <QHBoxLayout>

TfrJednotliveRostlinyFrame::TfrJednotliveRostlinyFrame(QWidget* aParent) : QWidget(aParent) {
  eZnacka = new QComboBox(this);
  eZnacka->setObjectName(QStringLiteral("eZnacka"));
  eZnacka->setToolTip(QStringLiteral("Půdorysné značky pro rozmístění jednotlivých rostlin"));
  eZnacka->addItems({QStringLiteral("- žádné -"), QStringLiteral("šikmé křížky malé"),
                     QStringLiteral("šikmé křížky velké "), QStringLiteral("rovné křížky malé"),
                     QStringLiteral("rovné křížky velké"), QStringLiteral("kolečka malá"),
                     QStringLiteral("kolečka velká")});
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(eZnacka);
}

Integer TfrJednotliveRostlinyFrame::Hodnota() const { return eZnacka->currentIndex(); }

void TfrJednotliveRostlinyFrame::NastavHodnotu(Integer aHodnota) {
  eZnacka->setCurrentIndex(aHodnota >= 0 && aHodnota < eZnacka->count() ? aHodnota : -1);
}
