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

QPushButton* TlacitkoAkce(QAction* aAkce, QWidget* aRodic) {
  auto* b = new QPushButton(aAkce->text(), aRodic);
  b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
  b->setToolTip(aAkce->toolTip());
  QObject::connect(b, &QPushButton::clicked, aAkce, &QAction::trigger);
  QObject::connect(aAkce, &QAction::changed, b, [aAkce, b] { b->setEnabled(aAkce->isEnabled()); });
  return b;
}
