/*
 * Delivers commands through a runtime cast, which yields null for nullptr too.
 */
#include "app/PosilaniPrikazu.h"

#include "project/RozhraniOkna.h"

void PosliPrikazOknu(iZobrazeniOkna* aOkno, Integer aCislo, Integer aParametr) {
  if (auto* Prijemce = dynamic_cast<iPrijemcePrikazu*>(aOkno)) Prijemce->ZpracujPrikaz(aCislo, aParametr);
}
