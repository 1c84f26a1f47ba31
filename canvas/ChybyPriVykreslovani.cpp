/*
 * Flattens each error text into one list entry, then joins the entries into a single message.
 */
#include "canvas/ChybyPriVykreslovani.h"

void tPlatnoChybyPriVykreslovani::PoznamenejChybu(const QString& aText) {
  QString t = aText;
  // The pair goes first, or the later steps would turn one CRLF into two spaces.
  t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  append(t);
}

QString tPlatnoChybyPriVykreslovani::TextProZobrazeni() const {
  QStringList radky;
  for (const QString& r : *this) {
    const QString t = r.trimmed();
    if (!t.isEmpty()) radky.append(t);
  }
  return radky.join(QStringLiteral("\r\n\r\n"));
}
