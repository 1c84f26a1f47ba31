#include "editors/PrikazyGis.h"

#include "editors/ExportGisForm.h"
#include "editors/PripojeneGisFrmForm.h"
#include "project/Projekt.h"

#include <QApplication>

void EditPodkladyGis(tProjekt& aProjekt, tOkno* aOkno) {
  TPripojeneGisFrmForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, aOkno);
  if (f.ShowModal() == mrOk) aProjekt.PrekresliVsechny(false);
}

void Export_Gis(tProjekt& aProjekt) {
  TExportGisForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt);
  f.ShowModal();
}
