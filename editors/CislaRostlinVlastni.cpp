/*
 * Lets the user give a plant a number by hand or change one it has. Both entry points ask for the
 * number, refuse it if another plant holds it, and sort the list after the change. All checks come
 * before the first change, so a cancel, a refusal or a conversion error leaves the list as it was.
 */
#include "editors/CislaRostlinVlastni.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "editors/DbfDrevinyForm.h"
#include "elements/CislaRostlin.h"
#include "project/Projekt.h"
#include "widgets/VstupniDotaz.h"
#include <QCoreApplication>

namespace {

// The number the user types; Storno gives false. Text that is no whole number raises
// the conversion error.
Boolean ZadejCislo(QWidget* aRodic, Integer aNabidka, Integer& aCislo) {
  QString text = IntToStr(aNabidka);
  if (!VstupniDotaz(aRodic, QCoreApplication::translate("CislaRostlinVlastni", "Zadání čísla rostliny"),
                    QCoreApplication::translate("CislaRostlinVlastni", "Zadejte požadované číslo:"), text, 453))
    return false;
  // Spaces around the number are dropped. If the conversion raises its error, aCislo keeps its
  // value.
  aCislo = StrToInt(text.trimmed());
  return true;
}

void OdmitniCisloJineRostliny(const tProjekt& aProjekt, const tCislaRostlin& aSeznam, Integer aCislo,
                              SmallInt aRost) {
  // Returns normally if the number is free. An entry of the same plant is no conflict: if plant 3
  // holds 7, then 7 passes for plant 3 and is refused for plant 5.
  for (Integer i = 0; i < aSeznam.Count(); ++i)
    if (const tCisloRostlinyObj* c = aSeznam.GetItem(i); c->Cislo == aCislo && c->Rost != aRost)
      ZobrazZpravuAPrerus(
          Format(QCoreApplication::translate("CislaRostlinVlastni", "Číslo %0:d je již použito pro rostlinu %1:s."),
                 {aCislo, NazevRostlinyProjektu(aProjekt, c->Rost)}));
}

}  // namespace

QString NazevRostlinyProjektu(const tProjekt& aProjekt, SmallInt aRost) {
  const tDrevina* d = Dreviny && aRost >= 0 ? Dreviny->RStrom_P(aRost, aProjekt.DrevinyMale.get()) : nullptr;
  return d ? d->DejNazevVedecky() : QString();
}

Boolean RucniPridaniNovePolozky(tProjekt& aProjekt, tCislaRostlin& aSeznam, SmallInt aRost, QWidget* aRodic) {
  if (aRost < 0) {
    aRost = static_cast<SmallInt>(VyberRostlinu(&aProjekt, -1, true, true));
    if (aRost < 0) return false;
  }
  // An entry whose number is 0 or less does not count as numbered and lets the plant through.
  if (const Integer i = aSeznam.NajdiPoradi_Nesetrideno(aRost); i >= 0 && aSeznam.GetItem(i)->Cislo > 0)
    ZobrazZpravuAPrerus(
        Format(QCoreApplication::translate("CislaRostlinVlastni", "Rostlina %0:s již má přidělené číslo %1:d."),
               {NazevRostlinyProjektu(aProjekt, aRost), aSeznam.GetItem(i)->Cislo}));
  Integer cislo = 0;
  // Offers the number after the highest one, for example 13 when the highest is 12.
  if (!ZadejCislo(aRodic, aSeznam.DejNejvyssiCislo() + 1, cislo)) return false;
  OdmitniCisloJineRostliny(aProjekt, aSeznam, cislo, aRost);
  // Removes an entry the plant may still have without a valid number, so that it does not end up
  // listed twice.
  aSeznam.OdstranRostlinu(aRost);
  aSeznam.PridejPolozku(aRost, cislo);
  aProjekt.SeradCislaRostlin(aSeznam);
  return true;
}

Boolean RucniZmenaCisla(tProjekt& aProjekt, tCislaRostlin& aSeznam, Integer aIndex, QWidget* aRodic) {
  if (aIndex < 0 || aIndex >= aSeznam.Count()) return false;
  tCisloRostlinyObj& polozka = *aSeznam.GetItem(aIndex);
  Integer cislo = 0;
  // Typing the same number again counts as no change, so the list is not sorted.
  if (!ZadejCislo(aRodic, polozka.Cislo, cislo) || cislo == polozka.Cislo) return false;
  OdmitniCisloJineRostliny(aProjekt, aSeznam, cislo, polozka.Rost);
  polozka.Cislo = cislo;
  // After sorting, aIndex may stand for a different entry.
  aProjekt.SeradCislaRostlin(aSeznam);
  return true;
}
