// When the diagnostics report is offered next: the date kept in "Diagnostika.dat" in the
// user's data as year, month and day, 16-bit little-endian each. No file, a short one or
// no valid date means the offer is due now; a date in 2999 or later means never.
#pragma once

#include <QString>

class TStream;

class tInformaceOPocitaciNastaveni {
public:
  void Clear() { fPristiOdeslani = 0; }
  void NactiNastaveni(const QString& aSoubor);
  void NactiNastaveni(TStream& aProud);
  void ZapisNastaveni(const QString& aSoubor) const;
  void ZapisNastaveni(TStream& aProud) const;

  void NaplanujPristiOdeslani(double aDatum) { fPristiOdeslani = aDatum; }
  // 31 December 2999: never again.
  void ZakazOdesilani();
  bool JePristiOdeslaniZakazano() const;

  // Days since 30 December 1899; 0 after Clear.
  double PristiOdeslani() const { return fPristiOdeslani; }

private:
  double fPristiOdeslani = 0;
};

QString SouborDiagnostiky();
