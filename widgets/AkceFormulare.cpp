/*
 * Creates a form's actions and buttons that mirror them: state flows from action to button, clicks
 * flow back.
 */
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

QAction* VytvorAkci(QWidget* aFormular, const char* aJmeno, const QString& aText, const QString& aNapoveda,
                    const QKeySequence& aKlavesa) {
  auto* a = new QAction(aText, aFormular);
  a->setObjectName(QString::fromLatin1(aJmeno));
  a->setToolTip(aNapoveda.isEmpty() ? aText : aNapoveda);
  a->setShortcut(aKlavesa);
  aFormular->addAction(a);
  return a;
}

QPushButton* TlacitkoAkce(QAction* aAkce, QWidget* aRodic, const char* aPredpona) {
  auto* b = new QPushButton(aAkce->text(), aRodic);
  // The first letter is dropped whatever it is: aUloz becomes btnUloz.
  b->setObjectName(QLatin1String(aPredpona) + aAkce->objectName().mid(1));
  const auto obnov = [aAkce, b] {
    b->setText(aAkce->text());
    b->setToolTip(aAkce->toolTip());
    b->setEnabled(aAkce->isEnabled());
    b->setVisible(aAkce->isVisible());
  };
  // The signal reports only later changes, so the initial state is copied here.
  obnov();
  // With b as context, the connection ends when the button is destroyed.
  QObject::connect(aAkce, &QAction::changed, b, obnov);
  QObject::connect(b, &QPushButton::clicked, aAkce, &QAction::trigger);
  return b;
}
