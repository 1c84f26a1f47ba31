/*
 * Looks up the project's terrains and decides which one a canvas works with. The active terrain is
 * an index in Vykres into the Teren list; height, slope and plan drawing go through DejAktTeren
 * and cast its result to the interface they need, so a missing terrain ends as null or zero. A
 * canvas holds its terrain in AktTeren, which is set for 3D display and exchanged only for the
 * time the terrain is drawn in a plan.
 */
#include "project/Projekt.h"
#include "project/TerenOkna.h"

#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "gl3d/VyskaTerenu.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "canvas/Platno.h"

const iVyskaTerenu* tProjekt::AktivniTeren() const { return dynamic_cast<const iVyskaTerenu*>(DejAktTeren(*this)); }

// Zero also means no terrain or no height found, and the offset is not added then: with z 3.5 and
// NadmorskaVyskaNuly 210 the absolute height is 213.5, but a failed query gives 0, not 210.
Double tProjekt::ZjistiVysku(Double ax, Double ay, Boolean aAbsolutni) const {
  const iVyskaTerenu* t = AktivniTeren();
  if (!t) return 0;
  Integer troj = -1;
  Boolean chyba = true;
  const Double z = t->ZjistiVysku(ax, ay, troj, chyba);
  if (chyba) return 0;
  return aAbsolutni ? z + Vykres->NadmorskaVyskaNuly : z;
}

// LastTroj is the caller's and goes on by reference, so it can carry over between calls;
// ZjistiVysku starts from -1 each time.
Double tProjekt::ZjistiSklon(Double ax, Double ay, Integer& LastTroj) const {
  const iVyskaTerenu* t = AktivniTeren();
  if (!t) return 0;
  Boolean chyba = true;
  const Double sklon = t->ZjistiSklon(ax, ay, LastTroj, chyba);
  return chyba ? 0 : sklon;
}

iTerenOkna* TerenSeznamu(const tVlastnenePrvky& aSeznam) { return dynamic_cast<iTerenOkna*>(aSeznam.Teren()); }

TObject* DejAktTeren(const tProjekt& aProjekt) {
  const Integer i = aProjekt.Vykres ? aProjekt.Vykres->AktTerenIndex : -1;
  if (!aProjekt.Teren || i < 0 || i >= aProjekt.Teren->GetCount()) return nullptr;
  return aProjekt.Teren->GetItem(i);
}

TObject* DejTerenOkna(const tProjekt& aProjekt, const tOkno* aOkno) {
  if (!aOkno) return nullptr;
  switch (aOkno->TypOkna()) {
    case toPudorys: return DejAktTeren(aProjekt);
    case toTeren: return aOkno->Platno() ? aOkno->Platno()->AktTeren : nullptr;
    default: return nullptr;
  }
}

void NastavTerenProZobrazeni(const tProjekt& aProjekt, tPlatno& Kde) {
  Kde.AktTeren = nullptr;
  auto* t = dynamic_cast<iTerenOkna*>(DejAktTeren(aProjekt));
  if (aProjekt.Vykres->Teren3D && t && t->PrvkyTerenu() && t->PrvkyTerenu()->GetCount() > 0)
    Kde.AktTeren = DejAktTeren(aProjekt);
}

void KresliPrubehTerenu(const tProjekt& aProjekt, tPlatno& Kde, tCastiObrazu aCast) {
  const tVykres& v = *aProjekt.Vykres;
  const Boolean zobrazit = (aCast == coTerenTrojuhelniky && v.PrubehTerenuTroj) ||
                           (aCast == coTerenVrstevnice && v.PrubehTerenuVrst) ||
                           (aCast == coTerenBody && v.PrubehTerenuBody);
  auto* t = dynamic_cast<iTerenOkna*>(DejAktTeren(aProjekt));
  if (!zobrazit || !t || !Kde.UniCanvas) return;
  // The contours are drawn at the steps of this terrain.
  TObject* predchozi = Kde.AktTeren;
  Kde.AktTeren = DejAktTeren(aProjekt);
  // The destructor puts the former terrain back even when the drawing throws.
  struct tObnov {
    tPlatno& Kde;
    TObject* Teren;
    ~tObnov() { Kde.AktTeren = Teren; }
  } obnov{Kde, predchozi};
  t->KresliPrubehVPudoryse(Kde, aCast);
}

// aIndex is written only on a match, so the caller's value survives a failed search.
TObject* NajdiTeren(const tProjekt& aProjekt, Integer aCislo, Integer* aIndex) {
  if (!aProjekt.Teren) return nullptr;
  for (Integer i = 0; i < aProjekt.Teren->GetCount(); ++i)
    if (tObjektTV* t = aProjekt.Teren->GetItem(i); t && t->IdPrvku() == aCislo) {
      if (aIndex) *aIndex = i;
      return t;
    }
  return nullptr;
}

void PrekresliVsechnyTereny(tProjekt& aProjekt) {
  for (iZobrazeniOkna* o : aProjekt.Okna())
    if (tOkno* stav = DejStavOkna(o); stav && stav->TypOkna() == toTeren) stav->VyvolejPrekresleni(coPrazdnaPlocha);
}
