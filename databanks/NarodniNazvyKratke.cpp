// Short plant names built from the scientific and national names.
#include "databanks/NarodniNazvy.h"

#include <algorithm>

// Keeps the first word and any cultivar name after it: "Acer palmatum 'Aureum'" becomes "Acer
// 'Aureum'". Without a quoted part only the first word is left, and a name of one word comes back
// trimmed.
QString OdstranDruhovyNazev(const QString& aNazev) {
  const QString nazev = aNazev.trimmed();
  const qsizetype mezera = nazev.indexOf(u' ');
  if (mezera < 0) return nazev;
  qsizetype kultivar = nazev.indexOf(u'\'');
  if (kultivar < 0) kultivar = nazev.indexOf(u'"');
  if (kultivar > mezera) return nazev.left(mezera + 1) + nazev.mid(kultivar);
  return nazev.left(mezera).trimmed();
}

QString NazevBezKultivaru(const QString& aNazev) {
  QString nazev = aNazev;
  // Cutting at both marks in turn leaves only the text ahead of the earlier one.
  for (QChar znak : {QChar(u'\''), QChar(u'"')}) {
    const qsizetype pozice = nazev.indexOf(znak);
    if (pozice >= 0) nazev.truncate(pozice);
  }
  return nazev.trimmed();
}

QString DoplnKultivarKNarodnimuNazvu(const QString& aVedecky, const QString& aNarodni) {
  const qsizetype apostrof = aVedecky.indexOf(u'\''), uvozovka = aVedecky.indexOf(u'"');
  if (apostrof < 0 && uvozovka < 0) return aNarodni;
  // The cultivar starts at whichever mark comes first.
  const qsizetype kultivar = apostrof < 0 ? uvozovka : uvozovka < 0 ? apostrof : std::min(apostrof, uvozovka);
  return aNarodni.trimmed() + u' ' + aVedecky.mid(kultivar);
}
