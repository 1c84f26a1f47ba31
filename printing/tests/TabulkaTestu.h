// The rows of a table widget as the tests compare them. Header only, so that the tests
// of the libraries above use it too.
#pragma once

#include <QStringList>
#include <QTableWidget>

// Each row's cells from column aOd on, joined by "|"; an empty cell is an empty text.
inline QStringList RadkyTabulky(const QTableWidget* t, int aOd = 0) {
  QStringList radky;
  for (int r = 0; r < t->rowCount(); ++r) {
    QStringList bunky;
    for (int c = aOd; c < t->columnCount(); ++c) bunky << (t->item(r, c) ? t->item(r, c)->text() : QString());
    radky << bunky.join(QLatin1Char('|'));
  }
  return radky;
}
