#include "app/PrikazyDialogu.h"

#include "app/MainForm.h"
#include "core/Zpravy.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/PrvekPudorysu.h"
#include "elements/RostlinaObj.h"
#include "inventory/SadHodnotyForm.h"
#include "platform/ModalniBeh.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/Vyber.h"
#include "widgets/KategorieForm.h"
#include "widgets/NastaveniCaryForm.h"
#include "widgets/SpravceVrstevForm.h"

#include <vector>
#include <QCoreApplication>

namespace {

// The selected plan elements in selection order; a message and none for an empty selection.
std::vector<tPrvekPudorysu*> VybranePrvkyPudorysu(const tProjekt& aProjekt) {
  std::vector<tPrvekPudorysu*> prvky;
  if (aProjekt.Vyber->GetCount() == 0) {
    ZobrazZpravu(QCoreApplication::translate("PrikazyDialogu", "Nejsou vybrané žádné prvky."));
    return prvky;
  }
  for (Integer i = 0; i < aProjekt.Vyber->GetCount(); ++i)
    if (auto* p = dynamic_cast<tPrvekPudorysu*>(aProjekt.Vyber->GetItem(i))) prvky.push_back(p);
  return prvky;
}

}  // namespace

void ZmenVrstvy(tProjekt& aProjekt, tOkno* aOkno) {
  // All that the manager changes is one step, undone from any window: the layers shown,
  // locked, asleep, their order and the working layer, the layers added or copied with
  // their elements and the drawing order of the elements.
  tOperace operace(aProjekt, *aProjekt.VsechnyPrvky);
  operace.MeniStavProjektu();
  TVrstvyForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt, false, true, -1, nullptr);
  SpustModalne(dialog);
  if (!operace.PotvrdZmenu()) return;
  aProjekt.PrekresliVsechny(false);
  // The layer box and the status show the layers as they are now.
  HlavniOkno().ObnovStatus(&aProjekt, aOkno);
  HlavniOkno().UpravMenu();
}

void EditVrstva(tProjekt& aProjekt, tOkno* aOkno) {
  const std::vector<tPrvekPudorysu*> prvky = VybranePrvkyPudorysu(aProjekt);
  if (prvky.empty()) return;
  SmallInt spolecna = prvky.front()->Vrstva;
  for (const tPrvekPudorysu* p : prvky)
    if (p->Vrstva != spolecna) spolecna = -1;
  // A layer added in the dialog and the elements moved into it are one step.
  tOperace operace(aProjekt, aOkno);
  operace.MeniStavProjektu();
  TVrstvyForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt, true, true, spolecna, nullptr);
  if (SpustModalne(dialog) != mrOk) {
    // The layers the dialog added stay, and can be taken back.
    operace.PotvrdZmenu();
    HlavniOkno().UpravMenu();
    return;
  }
  aProjekt.PresunVyberDoVrstvy(aOkno, dialog.vyb_Vrstva, true);
  operace.PotvrdSPoslednimKrokem();
  HlavniOkno().UpravMenu();
}

void EditBarvaCara(tProjekt& aProjekt, tOkno* aOkno) {
  const std::vector<tPrvekPudorysu*> prvky = VybranePrvkyPudorysu(aProjekt);
  if (prvky.empty()) return;
  tCaraBgra cara = prvky.front()->CaraBgra;
  for (size_t i = 1; i < prvky.size(); ++i) cara.Kombinuj(prvky[i]->CaraBgra);
  tOperace operace(aProjekt, aOkno);
  TNastaveniCaryForm dialog(TMainForm::Instance());
  dialog.Nastav(&cara, true, true, true);
  if (SpustModalne(dialog) != mrOk) return;
  for (tPrvekPudorysu* p : prvky) {
    operace.Meni(p);
    p->CaraBgra.NastavPodleVzoru(cara);
    p->Changed(chVlastnosti, 0, 0);
  }
  operace.Potvrd();
  aProjekt.SetZmeneno(true);
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyVybrane);
}

void ZmenBarvyCary(tProjekt& aProjekt, tOkno* aOkno) {
  tWhoAmi info;
  if (const Integer n = aProjekt.Vyber->GetCount(); n > 0) aProjekt.Vyber->GetItem(n - 1)->WhoAmI(&info, &aProjekt);
  TKategorieForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt, info.KKat);
  if (SpustModalne(dialog) != mrOk) return;
  aProjekt.PrekresliVsechny(false);
  aProjekt.SetZmeneno(true);
  HlavniOkno().ObnovStatus(&aProjekt, aOkno);
}

void ZmenSadHodnoty(tProjekt& aProjekt) {
  Integer vychozi = -1;
  if (const Integer n = aProjekt.Vyber->GetCount(); n > 0) {
    tObjektTV* p = aProjekt.Vyber->GetItem(n - 1);
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    // Single plants, rows and groups carry plant data with a grade.
    const Word typ = p->WhoAmI(nullptr, &aProjekt);
    if (typ == kpRostlina || typ == kpSkupina || typ == kpRadovaVysadba) p->DejRostlinu(r, pocet);
    if (r) vychozi = r->SadHodnota;
  }
  TSadHodnotyForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt, vychozi);
  if (SpustModalne(dialog) != mrOk) return;
  aProjekt.PrekresliVsechny(false);
  aProjekt.SetZmeneno(true);
}
