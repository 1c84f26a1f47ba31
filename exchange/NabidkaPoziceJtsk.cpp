/*
 * Converts a grid point to geographic coordinates, shows them in a question and stores them as the
 * plot's GPS position on Yes. A failed conversion is reported and a refusal is silent; both leave
 * the drawing unchanged and answer false.
 */
#include "exchange/NabidkaPoziceJtsk.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "exchange/SouradniceJtsk.h"
#include <QCoreApplication>

Boolean NabidniNastaveniPoziceJtsk(tVykres& aVykres, const QString& aUvodDotazu, Double aJtskY, Double aJtskX) {
  Double sirka = 0, delka = 0;
  // The negation turns the drawing's form back into the positive grid values.
  if (!PrevedJtskNaWgs84({-aJtskY, -aJtskX}, sirka, delka)) {
    ZobrazZpravu(QCoreApplication::translate("NabidkaPoziceJtsk", "Převod souřadnic z JTSK do WGS-84 se nezdařil."));
    return false;
  }
  const QString poloha = PrevedStupneNaText(sirka, 3) + QStringLiteral("N, ") + PrevedStupneNaText(delka, 3) +
                         QStringLiteral("E");
  QString otazka = Format(QCoreApplication::translate("NabidkaPoziceJtsk", "Opravdu chcete GPS pozici pozemku nastavit na %s?"), {poloha});
  if (!aUvodDotazu.isEmpty()) otazka = aUvodDotazu + QStringLiteral("\n\n") + otazka;
  if (OtazkaAnoNe(otazka) != 1) return false;
  aVykres.GpsPoziceSirka = sirka;
  aVykres.GpsPoziceDelka = delka;
  return true;
}
