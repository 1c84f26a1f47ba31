// Small databanks for the tests of sorting, filters, searches and names: written into
// a fresh folder record by record, and the Czech collation for the test's lifetime.
#pragma once

#include "databanks/Dreviny.h"
#include "testing/TestSupport.h"

#include <QLocale>
#include <memory>
#include <vector>

inline tDrevina RostlinaHledani(const char* aLat, const char* aCes = "", Byte aTyp = tpDrevina1, Word aZadal = 0) {
  tDrevina d = PrazdnaDrevina();
  d.TypPolozky = aTyp;
  d.Zadal = aZadal;
  d.Cha.Typ = 1;
  d.NastavNazevVedecky(QString::fromUtf8(aLat));
  d.NastavNazevCesky(QString::fromUtf8(aCes));
  return d;
}

// Records without a number get their position + 1, so every id differs.
inline std::unique_ptr<tDreviny> DatabankaSRostlinami(std::vector<tDrevina> aRostliny, Byte aJazyk = 0) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Dreviny.dat");
  ZalozDatabankuDrevin(soubor, aJazyk);
  auto dreviny = std::make_unique<tDreviny>(soubor);
  for (size_t i = 0; i < aRostliny.size(); ++i) {
    if (aRostliny[i].Cislo == 0) aRostliny[i].Cislo = static_cast<Word>(i + 1);
    dreviny->WStrom(static_cast<Integer>(i), aRostliny[i]);
  }
  dreviny->Serad();
  dreviny->PripravAktKey();
  return dreviny;
}

// Plant names sort by the user's locale; the tests fix it to Czech.
class tCeskeRazeni {
public:
  tCeskeRazeni() { QLocale::setDefault(QLocale(QStringLiteral("cs_CZ"))); }
  ~tCeskeRazeni() { QLocale::setDefault(fPuvodni); }

private:
  QLocale fPuvodni;
};

// The names of the current list, in its order.
inline QStringList NazvyAktualnihoSeznamu(const tDreviny& aDreviny, bool aCes = false) {
  QStringList nazvy;
  for (Integer p = 0; p < aDreviny.PocetPolozekAkt(); ++p) {
    const tDrevina* d = aDreviny.RStrom_P((*aDreviny.UseKey)[static_cast<size_t>(p)]);
    nazvy << (aCes ? d->DejNazevCesky() : d->DejNazevVedecky());
  }
  return nazvy;
}
