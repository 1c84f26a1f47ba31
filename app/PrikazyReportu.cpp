/*
 * Opens the project's lists and reports, and the dialog for marking the irrigation. The lists
 * share ZobrazSeznam, which gathers the data, creates the window, fills it and then runs it
 * modally; the window class is the template argument. Further pointers a window's Nastav needs are
 * passed on behind the project.
 */
#include "app/PrikazyReportu.h"

#include "app/MainForm.h"
#include "core/Zpravy.h"
#include "editors/SeznamVsechPrvkuForm.h"
#include "editors/ZavlahyOznaceniForm.h"
#include "elements/LegendaRostlin.h"
#include "inventory/InventarizaceZobrazForm.h"
#include "platform/ModalniBeh.h"
#include "printing/LegendaZobrazForm.h"
#include "printing/UlozeniLegendy.h"
#include "printing/PrehledKveteniForm.h"
#include "printing/ZavlahyRep.h"
#include "project/Projekt.h"

#include <functional>
#include <memory>

namespace {

// A list window of the project: the hourglass while it gathers its data (also when that
// fails), then the window waits for the user. aPriprav gathers what the window shows.
template <class TOknoSeznamu, class... tDalsi>
void ZobrazSeznam(tProjekt& aProjekt, const std::function<void()>& aPriprav = {}, tDalsi*... aDalsi) {
  // Declared outside the inner block, because the window must outlive the hourglass, which ends
  // with that block before the user gets the window.
  std::unique_ptr<TOknoSeznamu> okno;
  {
    const tPresypaciHodiny hodiny;
    if (aPriprav) aPriprav();
    okno = std::make_unique<TOknoSeznamu>(TMainForm::Instance());
    okno->Nastav(&aProjekt, aDalsi...);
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

void ZobrazLegendu(tProjekt& aProjekt) {
  tLegenda& legenda = *aProjekt.Legenda;
  // The legend is rebuilt in the preparation step, so it runs under the hourglass and is finished
  // before Nastav receives the pointer to it.
  ZobrazSeznam<TLegendaZobrazForm>(
      aProjekt,
      [&] { SestavLegenduProjektu(aProjekt); },
      &legenda);
}

void InventarizaceZobraz(tProjekt& aProjekt) { ZobrazSeznam<TInventarizaceZobrazForm>(aProjekt); }
