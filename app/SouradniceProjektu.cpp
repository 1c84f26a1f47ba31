#include "app/SouradniceProjektu.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Typy.h"
#include "core/Zpravy.h"
#include "exchange/SouradniceGps.h"
#include "project/Projekt.h"
#include "web/UtmWgs84.h"

#include <cmath>

namespace {

QString Cislo(double aHodnota) { return FloatToStrF(aHodnota, ffNumber, 12, Konfigurace().DesMistaSouradnic); }

// Degrees, minutes and seconds with five decimals, no blanks between them.
QString StupneMinutySekundy(double aUhel) {
  const double stupne = std::floor(aUhel);
  const double minuty = (aUhel - stupne) * 60;
  const double celeMinuty = std::floor(minuty);
  return FloatToStrF(stupne, ffFixed, 15, 0) + QStringLiteral("°") + FloatToStrF(celeMinuty, ffFixed, 15, 0) +
         QStringLiteral("'") + FloatToStrF((minuty - celeMinuty) * 60, ffFixed, 15, 5) + QStringLiteral("\"");
}

}  // namespace

void NastavFormatSouradnic(tProjekt& aProjekt, tFormatSouradnic aFormat) {
  if (aFormat != souLokalni && !aProjekt.Vykres->JeGpsPoziceZadana())
    ZobrazZpravuAPrerus(QStringLiteral(
        "Před tím, než přepnete do tohoto souřadného systému, musíte v nastavení zadat pozici pozemku."));
  aProjekt.Vykres->FormatSouradnic = aFormat;
}

tFormatSouradnic EfektivniFormatSouradnic(const tVykres& aVykres) {
  return aVykres.JeGpsPoziceZadana() ? aVykres.FormatSouradnic : souLokalni;
}

QString PrevedSouradniceNaText(const tVykres& aVykres, double x, double y) {
  const tFormatSouradnic format = EfektivniFormatSouradnic(aVykres);
  if (format == souLokalni) return QStringLiteral("X=") + Cislo(x) + QStringLiteral(" Y=") + Cislo(y);
  double sirka = 0, delka = 0;
  if (!PrevedLokalniSouradniceNaGps(aVykres.GpsPoziceSirka, aVykres.GpsPoziceDelka, x, y, sirka, delka))
    return QStringLiteral("?");
  switch (format) {
    case souJtsk: {
      tBod b;
      if (!PrevedWgs84NaJtsk(sirka, delka, b)) return QStringLiteral("?");
      return QStringLiteral("Y=") + Cislo(-b.xx) + QStringLiteral(" X=") + Cislo(-b.yy);
    }
    case souWgs84:
      return QString(sirka >= 0 ? u'N' : u'S') + u' ' + StupneMinutySekundy(std::abs(sirka)) + u' ' +
             QString(delka >= 0 ? u'E' : u'W') + u' ' + StupneMinutySekundy(std::abs(delka));
    default: {
      tUtmPoloha utm;
      if (!tWgs84Poloha{sirka, delka}.PrevedNaUtm(utm)) return QStringLiteral("?");
      return QStringLiteral("X=") + Cislo(utm.X) + QStringLiteral(" Y=") + Cislo(utm.Y);
    }
  }
}
