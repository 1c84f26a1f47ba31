#include "widgets/AkceFormulare.h"

#include <QAction>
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
