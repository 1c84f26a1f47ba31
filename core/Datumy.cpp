#include "core/Datumy.h"

#include <QDate>
#include <algorithm>

uint16_t ZakodujDatum(int aDen, int aMesic, int aRok) {
  return static_cast<uint16_t>(aDen + aMesic * 32 + (aRok - 1980) * 512);
}

void RozkodujDatum(uint16_t aDatum, int& aDen, int& aMesic, int& aRok) {
  aDen = aDatum & 0x1F;
  aMesic = (aDatum >> 5) & 0x0F;
  aRok = 1980 + (aDatum >> 9);
}

QString DatumNaText(uint16_t aDatum) {
  int d, m, r;
  RozkodujDatum(aDatum, d, m, r);
  return QStringLiteral("%1. %2. %3").arg(d).arg(m).arg(r);
}

uint16_t DnesniDatum() {
  QDate dnes = QDate::currentDate();
  return ZakodujDatum(dnes.day(), dnes.month(), dnes.year());
}

int16_t OrizniDatum(int16_t& aDen, int16_t& aMesic, int16_t& aRok) {
  aRok = std::clamp<int16_t>(aRok, 1900, 3000);
  aMesic = std::clamp<int16_t>(aMesic, 1, 12);
  aDen = std::clamp<int16_t>(aDen, 1, static_cast<int16_t>(QDate(aRok, aMesic, 1).daysInMonth()));
  return aDen;
}
