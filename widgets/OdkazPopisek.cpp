#include "widgets/OdkazPopisek.h"

#include "core/SystemoveSluzby.h"

#include <QMouseEvent>

tOdkazPopisek::tOdkazPopisek(QWidget* aParent) : QLabel(aParent) { setTextFormat(Qt::PlainText); }

void tOdkazPopisek::NastavOdkaz(const QString& aText, const QUrl& aCil) {
  setText(aText);
  fCil = aCil;
  const bool odkaz = !fCil.isEmpty();
  setCursor(odkaz ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setStyleSheet(odkaz ? QStringLiteral("color: #0645ad; text-decoration: underline;") : QString());
}

void tOdkazPopisek::Otevri() {
  // A desktop without a handler has its own way of saying so; nothing to add here.
  if (!fCil.isEmpty()) SpousteniProgramu().OtevriUrl(fCil);
}

void tOdkazPopisek::mouseReleaseEvent(QMouseEvent* aUdalost) {
  QLabel::mouseReleaseEvent(aUdalost);
  if (aUdalost->button() == Qt::LeftButton && rect().contains(aUdalost->position().toPoint())) Otevri();
}
