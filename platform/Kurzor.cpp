#include "platform/Kurzor.h"

#include <QCursor>
#include <QGuiApplication>

TKurzor KurzorObrazovky() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

void ZmenKurzorObrazovky(TKurzor aKurzor) {
  // One override cursor at most, whatever the callers did before: the cursor is a
  // single value, not a stack.
  if (aKurzor == Qt::ArrowCursor) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  } else if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(QCursor(aKurzor));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(aKurzor));
  }
}
