/*
 * Runs the two GIS dialogs modally and, after a change to the backgrounds, marks the project
 * changed and redraws it.
 */
#include "editors/PrikazyGis.h"

#include "editors/ExportGisForm.h"
#include "editors/PripojeneGisFrmForm.h"
#include "project/Projekt.h"

#include <QApplication>

void EditPodkladyGis(tProjekt& aProjekt, tOkno* aOkno) {
  TPripojeneGisFrmForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aOkno);
  // The list closes by Esc as well after a change.
  f.ShowModal();
  // Zmeneno decides here, not the result of ShowModal.
  if (!f.Zmeneno) return;
  aProjekt.SetZmeneno(true);
  aProjekt.PrekresliVsechny(false);
}

void Export_Gis(tProjekt& aProjekt) {
  TExportGisForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt);
  f.ShowModal();
}
