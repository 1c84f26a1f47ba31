#include "core/Datumy.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <cmath>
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

namespace {
const QDate PocatekDatumu(1899, 12, 30);
}  // namespace

double DatumCasNaDny(const QDateTime& aCas) {
  const QDateTime mistni = aCas.toLocalTime();
  return static_cast<double>(PocatekDatumu.daysTo(mistni.date())) + mistni.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DnyNaDatumCas(double aDny) {
  const double den = std::floor(aDny);
  const auto ms = static_cast<int>(std::lround((aDny - den) * 86400000.0));
  return QDateTime(PocatekDatumu.addDays(static_cast<qint64>(den)), QTime(0, 0)).addMSecs(ms);
}

double TedJakoTDateTime() { return DatumCasNaDny(QDateTime::currentDateTime()); }
