/*
 * Turns the date of the next offer into six bytes and back. The file overloads only open or save
 * and leave the format to the stream overloads. Every load starts with Clear, so a failed read
 * gives 0 and not the previous date.
 */
#include "web/InformaceOPocitaciNastaveni.h"

#include "core/VlastniData.h"
#include "core/Datumy.h"
#include "core/Slozky.h"
#include "platform/Proud.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>

namespace {

// First day counted as "never"; the date set by ZakazOdesilani lies above it and still does after
// saving and loading.
const QDate PrvniZakazanyDen(2999, 1, 1);

double DenJakoDny(const QDate& aDen) { return DatumCasNaDny(QDateTime(aDen, QTime(0, 0))); }

}  // namespace

void tInformaceOPocitaciNastaveni::NactiNastaveni(const QString& aSoubor) {
  Clear();
  if (!QFileInfo(aSoubor).isFile()) return;
  try {
    TFileStream soubor(aSoubor, TFileStream::fmOpenRead);
    NactiNastaveni(soubor);
  } catch (const Exception&) {
    Clear();
  }
}

void tInformaceOPocitaciNastaveni::NactiNastaveni(TStream& aProud) {
  Clear();
  uint16_t hodnoty[3];
  for (uint16_t& h : hodnoty) {
    unsigned char b[2];
    if (aProud.Read(b, 2) != 2) return;
    h = static_cast<uint16_t>(b[0] | (b[1] << 8));
  }
  const QDate den(hodnoty[0], hodnoty[1], hodnoty[2]);
  // The bytes B7 0B 0C 00 1F 00 give 2999, 12, 31.
  if (den.isValid()) fPristiOdeslani = DenJakoDny(den);
}

void tInformaceOPocitaciNastaveni::ZapisNastaveni(const QString& aSoubor) const {
  TMemoryStream data;
  ZapisNastaveni(data);
  data.SaveToFile(aSoubor);
}

void tInformaceOPocitaciNastaveni::ZapisNastaveni(TStream& aProud) const {
  // Only the day is kept: 12.75 loads back as 12.
  const QDate den = DnyNaDatumCas(fPristiOdeslani).date();
  for (const int h : {den.year(), den.month(), den.day()}) {
    const unsigned char b[2] = {static_cast<unsigned char>(h & 0xFF), static_cast<unsigned char>((h >> 8) & 0xFF)};
    aProud.Write(b, 2);
  }
}

void tInformaceOPocitaciNastaveni::ZakazOdesilani() { fPristiOdeslani = DenJakoDny(QDate(2999, 12, 31)); }

bool tInformaceOPocitaciNastaveni::JePristiOdeslaniZakazano() const {
  return fPristiOdeslani >= DenJakoDny(PrvniZakazanyDen);
}

QString SouborDiagnostiky() { return DataKUlozeni(QStringLiteral("Diagnostika.dat")); }
