/*
 * Fills the selected elements with a solid hatch derived from their own flower colour. The colours
 * are read before the dialog opens, because the dialog starts from the shared one, and the same
 * list of pairs is walked after OK. All fills are changed inside one operation that is confirmed
 * after the loop.
 */
#include "editors/PrikazySrafovani.h"

#include "core/Zpravy.h"
#include "editors/SrafovaniPodleBarvyKvetuForm.h"
#include "elements/ObjektTV.h"
#include "elements/SrafovaniVPudorysu.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/Vyber.h"

#include <QApplication>
#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {

// The selected elements with their flower colours, and the one colour they share (0
// when two differ) for the dialog's sliders.
std::pair<std::vector<std::pair<tObjektTV*, TAlphaColor>>, TAlphaColor> BarvyVyberu(tProjekt& aProjekt) {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // The destructor puts the previous cursor back on each way out, also when reading a colour
  // throws.
  struct tKonec {
    TKurzor k;
    ~tKonec() { NastavKurzorObrazovky(k); }
  } konec{kurzor};
  std::vector<std::pair<tObjektTV*, TAlphaColor>> barvy;
  TAlphaColor spolecna = 0;
  Boolean ruzne = false;
  for (tObjektTV* p : aProjekt.Vyber->DejPrvky()) {
    const TAlphaColor c = p->DejHlavniBarvuKveteniBgra(&aProjekt);
    if (c == 0) continue;
    barvy.emplace_back(p, c);
    // For colours A, A, B the shared colour becomes A, stays A, then drops to 0; ruzne keeps a
    // third colour from being taken as shared.
    if (spolecna == 0 && !ruzne)
      spolecna = c;
    else if (c != spolecna) {
      ruzne = true;
      spolecna = 0;
    }
  }
  return {std::move(barvy), spolecna};
}

}  // namespace

void SrafovaniPodleBarvyKvetu(tProjekt& aProjekt, tOkno* aOkno) {
  if (aProjekt.Vyber->GetCount() == 0) {
    ZobrazZpravu(QCoreApplication::translate("PrikazySrafovani", "Nejsou vybrané žádné prvky."));
    return;
  }
  const auto [barvy, spolecna] = BarvyVyberu(aProjekt);
  TSrafovaniPodleBarvyKvetuForm dialog(QApplication::activeWindow());
  dialog.Nastav(&aProjekt, spolecna);
  if (dialog.ShowModal() != mrOk) return;
  tOperace operace(aProjekt, aOkno);
  // The whole selection is registered before the first fill changes, including elements the loop
  // skips.
  operace.Meni(*aProjekt.Vyber);
  for (const auto& [prvek, barva] : barvy) {
    tSrafovaniVPudoryseObj* s = prvek->DejSrafovani();
    if (!s) continue;
    s->NastavPlnouBarvu(BarvaSrafovaniPodleKvetu(barva, dialog.vyb_PomerBile), dialog.vyb_Kryti);
    prvek->Changed(chVlastnosti, 0, 0);
  }
  operace.Potvrd();
  aProjekt.SetZmeneno(true);
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyNevybrane);
}
