#include "app/PrikazyCislovani.h"

#include "app/MainForm.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "elements/CislaRostlin.h"
#include "elements/ObjektTV.h"
#include "project/Projekt.h"
#include "project/Vyber.h"
#include "widgets/VstupniDotaz.h"

#include <algorithm>

namespace {

SmallInt RostlinaPoslednihoVybraneho(const tProjekt& aProjekt) {
  const Integer n = aProjekt.Vyber->GetCount();
  tObjektTV* p = n > 0 ? aProjekt.Vyber->GetItem(n - 1) : nullptr;
  return p ? static_cast<SmallInt>(p->DejRostlinu()) : SmallInt(-1);
}

QString NazevRostliny(const tProjekt& aProjekt, SmallInt aRost) {
  const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aRost, aProjekt.DrevinyMale.get()) : nullptr;
  return d ? d->DejNazevVedecky() : QString();
}

// Adds the plant's own number to CislaVlastni; false when the user cancelled.
Boolean RucniPridaniNovePolozky(tProjekt& aProjekt, SmallInt aRost) {
  tCislaRostlin& vlastni = *aProjekt.CislaVlastni;
  if (const Integer i = vlastni.NajdiPoradi_Nesetrideno(aRost); i >= 0 && vlastni.GetItem(i)->Cislo > 0)
    ZobrazZpravuAPrerus(Format(QStringLiteral("Rostlina %0:s již má přidělené číslo %1:d."),
                               {NazevRostliny(aProjekt, aRost), vlastni.GetItem(i)->Cislo}));
  QString text = IntToStr(vlastni.DejNejvyssiCislo() + 1);
  if (!VstupniDotaz(TMainForm::Instance(), QStringLiteral("Zadání čísla rostliny"),
                    QStringLiteral("Zadejte požadované číslo:"), text))
    return false;
  const Integer cislo = StrToInt(text.trimmed());
  for (Integer i = 0; i < vlastni.Count(); ++i)
    if (const tCisloRostlinyObj* c = vlastni.GetItem(i); c->Cislo == cislo && c->Rost != aRost)
      ZobrazZpravuAPrerus(Format(QStringLiteral("Číslo %0:d je již použito pro rostlinu %1:s."),
                                 {cislo, NazevRostliny(aProjekt, c->Rost)}));
  vlastni.OdstranRostlinu(aRost);
  vlastni.PridejPolozku(aRost, cislo);
  aProjekt.SeradCislaRostlin(vlastni);
  return true;
}

}  // namespace

Boolean MaPosledniVybranyRostlinu(const tProjekt& aProjekt) { return RostlinaPoslednihoVybraneho(aProjekt) >= 0; }

void PrvekRucneZadatCislo(tProjekt& aProjekt, tOkno* aOkno) {
  if (!aOkno) return;
  const SmallInt rost = RostlinaPoslednihoVybraneho(aProjekt);
  if (rost < 0 || !RucniPridaniNovePolozky(aProjekt, rost)) return;
  tCislovaniRostlin& c = *aProjekt.Cislovani;
  c.CislovatOd = std::max(c.CislovatOd, aProjekt.CislaVlastni->DejNejvyssiCislo() + 1);
  c.VlastniCislovani = true;
  aProjekt.PrepocitejCislaRostlin();
  aProjekt.PrekresliVsechny(false);
  // The own numbers and the settings are saved with the project.
  aProjekt.SetZmeneno(true);
}
