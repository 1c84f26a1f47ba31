#include "core/NazvyMesicu.h"

#include <QLocale>

QString NazevMesice(int aMesic) {
  return QLocale(QLocale::Czech, QLocale::Czechia).standaloneMonthName(aMesic, QLocale::LongFormat);
}
