/*
 * Shows a catalogue as a labelled drop-down list in which a value is set and read simply by moving
 * and reading the current index, with -1 for no choice. The constructor fills the list once and
 * watches its key presses, so that Delete returns it to no choice. The functions at the end each
 * build one picker with a fixed catalogue, label and object name. They give it no parent, so the
 * caller has to put it in a layout or own it.
 */
#include "inventory/frKodInventarizace.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <QCoreApplication>

TfrKodInventarizace::TfrKodInventarizace(tKatalogInventarizace aKatalog, const QString& aPopisek,
                                         const QString& aJmenoSeznamu, QWidget* aParent)
    : QWidget(aParent) {
  eSeznam = new QComboBox;
  eSeznam->setObjectName(aJmenoSeznamu);
  eSeznam->setMaxVisibleItems(20);
  eSeznam->addItems(DejSeznamKatalogu(aKatalog, true));
  // Filling an empty combo box makes its first item current, so without this a new picker would
  // answer 0 instead of -1.
  eSeznam->setCurrentIndex(-1);
  eSeznam->setMinimumWidth(225);
  // The long descriptions stay readable in the open list.
  const QFontMetrics metriky(eSeznam->font());
  int sirka = 0;
  for (int i = 0; i < eSeznam->count(); ++i) sirka = std::max(sirka, metriky.horizontalAdvance(eSeznam->itemText(i)));
  eSeznam->view()->setMinimumWidth(sirka + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
  eSeznam->installEventFilter(this);
  auto* popisek = new QLabel(aPopisek);
  popisek->setMinimumWidth(160);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(popisek);
  l->addWidget(eSeznam, 1);
}

void TfrKodInventarizace::Nastav(Integer aHodnota) {
  // With five items the codes 0 to 4 select an item, while -1, 5 or 255 clear the choice.
  eSeznam->setCurrentIndex(aHodnota >= 0 && aHodnota < eSeznam->count() ? aHodnota : -1);
}

Integer TfrKodInventarizace::AktHodnota() const { return eSeznam->currentIndex(); }

bool TfrKodInventarizace::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == eSeznam && aUdalost->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(aUdalost)->key() == Qt::Key_Delete) {
    eSeznam->setCurrentIndex(-1);
    // The key is used up here, so the list itself does not see Delete.
    return true;
  }
  return QWidget::eventFilter(aObjekt, aUdalost);
}

TfrKodInventarizace* VytvorFyziologickeStari() {
  return new TfrKodInventarizace(kiFyziologickeStari,
                                 QCoreApplication::translate("TfrKodInventarizace", "Fyziologické stáří:"),
                                 QStringLiteral("eFyziologickeStari"));
}

TfrKodInventarizace* VytvorZdravotniStav() {
  return new TfrKodInventarizace(kiZdravotniStav, QCoreApplication::translate("TfrKodInventarizace", "Zdravotní stav:"),
                                 QStringLiteral("eZdravotniStav"));
}

TfrKodInventarizace* VytvorFunkcniVyznam() {
  return new TfrKodInventarizace(kiFunkcniVyznam, QCoreApplication::translate("TfrKodInventarizace", "Funkční význam:"),
                                 QStringLiteral("eFunkcniVyznam"));
}

TfrKodInventarizace* VytvorEstetickyVyznam() {
  return new TfrKodInventarizace(kiEstetickyVyznam,
                                 QCoreApplication::translate("TfrKodInventarizace", "Estetický význam:"),
                                 QStringLiteral("eEstetickyVyznam"));
}
