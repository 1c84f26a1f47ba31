/*
 * Runs the import dialog and, after OK, flags the project and redraws its windows.
 */
#include "app/PrikazyInventarizace.h"

#include "app/MainForm.h"
#include "core/Zpravy.h"
#include "inventory/ImportInventarizaceForm.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"

#include <memory>

void ImportInventarizace(tProjekt& aProjekt, tOkno* aOkno) {
  std::unique_ptr<TImportInventarizaceForm> dialog;
  {
    // The inner block ends this object's life before the dialog runs; the dialog itself outlives
    // it.
    const tPresypaciHodiny hodiny;
    dialog = std::make_unique<TImportInventarizaceForm>(TMainForm::Instance());
    dialog->Nastav(aOkno);
  }
  if (SpustModalne(*dialog) != mrOk) return;
  const tPresypaciHodiny hodiny;
  aProjekt.PouzityRozsireneFunkce = true;
  aProjekt.PrekresliVsechny(true);
}
