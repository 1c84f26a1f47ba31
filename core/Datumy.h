// Packed dates (the DOS form): bits 0-4 day, 5-8 month, 9-15 year - 1980.
#pragma once

#include <QString>
#include <cstdint>

uint16_t ZakodujDatum(int aDen, int aMesic, int aRok);
void RozkodujDatum(uint16_t aDatum, int& aDen, int& aMesic, int& aRok);
// "5. 3. 2024".
QString DatumNaText(uint16_t aDatum);
uint16_t DnesniDatum();
// Clamps the year to 1900..3000, the month to 1..12 and the day to that month; returns the day.
int16_t OrizniDatum(int16_t& aDen, int16_t& aMesic, int16_t& aRok);

class QDateTime;
// Date-times as days since 30 December 1899, the fraction the time of day, local time.
double DatumCasNaDny(const QDateTime& aCas);
QDateTime DnyNaDatumCas(double aDny);
double TedJakoTDateTime();
