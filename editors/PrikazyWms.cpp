/*
 * Runs the modal list of web map backgrounds and marks the project as changed only when the dialog
 * reports it.
 */
#include "editors/PrikazyWms.h"

#include "editors/PripojeneWmsFrmForm.h"
#include "project/Projekt.h"

#include <QApplication>

void EditPodkladyWms(tProjekt& aProjekt, tOkno* aOkno) {
  if (!aProjekt.PripojeneWms) return;
  TPripojeneWmsFrmForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aOkno);
  f.ShowModal();
  if (f.Zmeneno) aProjekt.SetZmeneno(true);
  aProjekt.PrekresliVsechny(false);
}
