// The irrigation sections of a project: their names in use and the summaries of the
// sprinklers, pipes and sections that the irrigation reports print.
#include "project/Projekt.h"

#include "databanks/ZavlahySouhrny.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/ZavlahaNapojovanyPrvek.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "project/VlastnenePrvky.h"

namespace {
// The comparison ignores case and the first spelling met stays: "Zahon" followed by "ZAHON" leaves
// only "Zahon".
void PridejJednou(QStringList& aCil, const QString& aNazev) {
  if (!aCil.contains(aNazev, Qt::CaseInsensitive)) aCil << aNazev;
}
}  // namespace

// The list is not cleared, so names the caller already put in it count as present and keep their
// place.
void tProjekt::DejNazvySekciZavlah(QStringList& aCil, Boolean aDefinovane) const {
  for (Integer i = 0; i < VsechnyPrvky->GetCount(); ++i)
    if (const auto* sekce = dynamic_cast<const ISekceZavlah*>(VsechnyPrvky->GetItem(i)))
      PridejJednou(aCil, sekce->DejNazevSekce());
  // Added after the elements' names, so where the two differ only in case, the element's spelling
  // wins.
  if (aDefinovane)
    for (const auto& b : OznaceniZavlah->BarvySekci) PridejJednou(aCil, b->Sekce);
}

void tPrvky::SestavSouhrnZavlah(tZavlahySouhrnPostrikovacu& aSouhrnPostrikovacu, tZavlahySouhrnVsechPotrubi& aSouhrnPotrubi,
                                tZavlahySouhrnVsechSekci& aSouhrnSekci, Integer aViditelnostPrvku) const {
  for (tObjektTV* p : fPolozky) {
    if (!p) continue;
    // Without a project there is no filter, and aViditelnostPrvku has no effect.
    if (fProjekt) {
      // 0 takes every element, 1 the visible ones, 2 those on the working layer; any other value
      // takes none.
      const Boolean zahrnout = aViditelnostPrvku == 0 || (aViditelnostPrvku == 1 && p->JeViditelny(fProjekt, nullptr)) ||
                               (aViditelnostPrvku == 2 && p->Vrstva == fProjekt->PracovniVrstva);
      if (!zahrnout) continue;
    }
    if (const auto* s = dynamic_cast<const tZavlahaPostrikovac*>(p)) {
      aSouhrnPostrikovacu.Pridej(s->Sekce, s->Vyrobce, s->Model, s->Cena);
      aSouhrnSekci.PridejPostrikovac(s->Sekce, s->Prutok);
    } else if (auto* t = dynamic_cast<tZavlahaPotrubi*>(p)) {
      // Measured once, so the pipe and section summaries add the same length.
      const Double delka = t->SpocitejDelku(false);
      aSouhrnPotrubi.Pridej(t->Sekce, t->PrumerPotrubi, -1, delka);
      aSouhrnSekci.PridejPotrubi(t->Sekce, delka);
    }
  }
}
