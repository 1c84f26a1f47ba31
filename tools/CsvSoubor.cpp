/*
 * Splits comma-separated text into records in one pass over its characters, with a flag telling
 * whether the current one lies inside quotes. Reading a file decodes it whole and hands the text
 * to the same splitter.
 */
#include "tools/CsvSoubor.h"

#include "platform/Vyjimky.h"

#include <QFile>

std::vector<tRadekCsv> RozdelCsv(const QString& aText) {
  std::vector<tRadekCsv> radky;
  tRadekCsv radek{1, {}};
  QString pole;
  bool vUvozovkach = false;
  bool poleZacato = false;
  int cisloRadku = 1;
  int zacatekUvozovek = 0;

  auto ukonciRadek = [&] {
    // A line holding nothing at all is no record; a line of empty fields is.
    if (poleZacato || !radek.Pole.isEmpty()) {
      radek.Pole.append(pole);
      radky.push_back(radek);
    }
    // The line break was counted before this call, so the next record gets the line it starts on.
    radek = tRadekCsv{cisloRadku, {}};
    pole.clear();
    poleZacato = false;
  };

  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar z = aText[i];
    if (vUvozovkach) {
      if (z == u'"') {
        if (i + 1 < aText.size() && aText[i + 1] == u'"') {
          pole += u'"';
          ++i;
        } else {
          vUvozovkach = false;
        }
      } else {
        if (z == u'\n') ++cisloRadku;
        pole += z;
      }
      continue;
    }
    // A quote opens a quoted field only while the field is empty; in ab"c it stays an ordinary
    // character.
    if (z == u'"' && pole.isEmpty()) {
      vUvozovkach = true;
      poleZacato = true;
      zacatekUvozovek = cisloRadku;
    } else if (z == u',') {
      radek.Pole.append(pole);
      pole.clear();
      poleZacato = true;
    } else if (z == u'\n') {
      ++cisloRadku;
      ukonciRadek();
    } else if (z != u'\r') {
      pole += z;
      poleZacato = true;
    }
  }
  if (vUvozovkach)
    throw Exception(QStringLiteral("line %1: the quoted field is not closed").arg(zacatekUvozovek));
  // Ends a last line that has no line break; after a final break it adds nothing.
  ukonciRadek();
  return radky;
}

std::vector<tRadekCsv> NactiCsv(const QString& aSoubor) {
  QFile soubor(aSoubor);
  if (!soubor.open(QIODevice::ReadOnly))
    throw EFOpenError(QStringLiteral("%1: %2").arg(aSoubor, soubor.errorString()));
  return RozdelCsv(QString::fromUtf8(soubor.readAll()));
}
