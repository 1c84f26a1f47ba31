#include "app/PrikazyReportu.h"

#include "app/MainForm.h"
#include "core/Zpravy.h"
#include "editors/SeznamVsechPrvkuForm.h"
#include "editors/ZavlahyOznaceniForm.h"
#include "platform/ModalniBeh.h"
#include "printing/PrehledKveteniForm.h"
#include "printing/ZavlahyRep.h"
#include "project/Projekt.h"

#include <memory>

namespace {

// A list window of the project: the hourglass while it gathers its data (also when that
// fails), then the window waits for the user.
template <class TOknoSeznamu>
void ZobrazSeznam(tProjekt& aProjekt) {
  std::unique_ptr<TOknoSeznamu> okno;
  {
    const tPresypaciHodiny hodiny;
    okno = std::make_unique<TOknoSeznamu>(TMainForm::Instance());
    okno->Nastav(&aProjekt);
  }
  SpustModalne(*okno);
}

}  // namespace

void ZmenOznaceniZavlah(tProjekt& aProjekt) {
  TZavlahyOznaceniForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt);
  if (dialog.ShowModal() != mrOk) return;
  aProjekt.PrekresliVsechny(true);
  aProjekt.SetZmeneno(true);
}

void SeznamZavlah(tProjekt& aProjekt) { ZobrazSeznam<TrZavlahyRep>(aProjekt); }

void ZobrazSeznamVsechPrvku(tProjekt& aProjekt) { ZobrazSeznam<TSeznamVsechPrvkuForm>(aProjekt); }

void ZobrazPrehledKveteni(tProjekt& aProjekt) { ZobrazSeznam<TPrehledKveteniForm>(aProjekt); }
