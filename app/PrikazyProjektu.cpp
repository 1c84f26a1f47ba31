/*
 * Runs the commands that concern the project as a whole, each through a modal dialog with the main
 * window as its parent. The dialog is given the project or a part of it; where it edits the
 * drawing or its settings, only an OK marks the project as changed and redraws the windows. The
 * text search keeps both its text and its place in the project, so a later call goes on where the
 * last one stopped.
 */
#include "app/PrikazyProjektu.h"

#include "app/MainForm.h"
#include "app/NastaveniForm.h"
#include "app/RastrForm.h"
#include "app/ZobrazeniForm.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/StinyForm.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/DatumACas.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "widgets/InfoProjektuForm.h"
#include "widgets/NajitTextForm.h"
#include "widgets/OchrannaPasmaForm.h"

#include <QApplication>
#include <QCoreApplication>

void ZmenOchrannaPasma(tProjekt& aProjekt) {
  TOchrannaPasmaForm dialog(TMainForm::Instance());
  dialog.Nastav(aProjekt.Vykres->OchrannaPasma.get());
  if (dialog.ShowModal() != mrOk) return;
  aProjekt.PrekresliVsechny(false);
  aProjekt.SetZmeneno(true);
}

void InfoOProjektu(tProjekt& aProjekt) {
  TInfoOProjektuForm dialog(TMainForm::Instance());
  dialog.Nastav(aProjekt);
  SpustModalne(dialog);
}

void NastavStiny(tProjekt& aProjekt) {
  TStinyForm dialog(TMainForm::Instance());
  dialog.Nastav(aProjekt);
  if (SpustModalne(dialog) == mrOk) {
    aProjekt.SetZmeneno(true);
    PrekresliVsechny3D(aProjekt);
    HlavniOkno().UkazMesic(aProjekt);
  }
  HlavniOkno().UkazCas(aProjekt);
}

void NajitText(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  TNajitTextForm dialog(TMainForm::Instance());
  dialog.vyb_Data = aProjekt.HledatText;
  if (dialog.ShowModal() != mrOk) return;
  aProjekt.HledatText = dialog.vyb_Data;
  aProjekt.HledatText.PripravNaHledani();
  aProjekt.Deselect(&aOkno);
  const tPrvky* seznam = aOkno.Prvky();
  if (!seznam) return;
  // Taken before the search: a start at 0 or below covers the list from its beginning, so a miss
  // is final and no question is asked. With a start at 5 the elements before it are still untried,
  // and a miss leads to the offer to start again.
  const Boolean odZacatku = aProjekt.HledatTextOdPrvku <= 0;
  Boolean nasel = aProjekt.NajdiDalsiText(&aOkno, *seznam);
  if (!nasel && !odZacatku) {
    // Reset before the question, so that after a "no" the next search also starts at the
    // beginning.
    aProjekt.HledatTextOdPrvku = 0;
    if (OtazkaAnoNe(Format(QCoreApplication::translate(
                               "PrikazyProjektu", "Hledaný text '%s' již nebyl nalezen. Hledat od znovu od začátku?"),
                           {aProjekt.HledatText.HledanyText})) != 1)
      return;
    nasel = aProjekt.NajdiDalsiText(&aOkno, *seznam);
  }
  if (nasel) {
    aOkno.UkazVybranePrvky();
    return;
  }
  aProjekt.HledatTextOdPrvku = 0;
  ZobrazZpravu(Format(QCoreApplication::translate("PrikazyProjektu", "Hledaný text '%s' nebyl nalezen."),
                      {aProjekt.HledatText.HledanyText}));
}

void ZkusZobrazitPoznamky(tProjekt& aProjekt) {
  const tVykres& v = *aProjekt.Vykres;
  if (!v.PoznamkyZobrazitPoOtevreni || v.Poznamky.trimmed().isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TPoznamkyKProjektuForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt);
  // The wait cursor covers only the building and filling of the dialog. It must be restored before
  // the modal run, or the user would read the notes under an hourglass.
  QApplication::restoreOverrideCursor();
  SpustModalne(dialog);
}

void ZmenRastr(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  tOperace operace(aProjekt, &aOkno);
  operace.MeniStavProjektu();
  TRastrForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt);
  // PotvrdZmenu is asked only after OK; when it refuses, nothing is redrawn and the project is not
  // marked.
  if (dialog.ShowModal() != mrOk || !operace.PotvrdZmenu()) return;
  aProjekt.VyvolejPrekresleniVsech(coRastrPodPrvky);
  aProjekt.SetZmeneno(true);
  HlavniOkno().ObnovStatus(&aProjekt, &aOkno);
}

void ZmenNastaveni(tProjekt& aProjekt, Integer aPrikaz, TZobrazeniForm& aOkno) {
  TNastaveniForm dialog(TMainForm::Instance());
  dialog.Nastav(&aProjekt, aPrikaz, aOkno.TypOkna());
  if (dialog.ShowModal() != mrOk) return;
  // The elements are updated before the check and the redraw, so that both work with the new
  // settings.
  if (dialog.AktualizovatPrvky) aProjekt.AktualizujVsechnyPrvky(&aOkno);
  if (aProjekt.Vykres->OdlisitChybne) aProjekt.ZkontrolujVsechnyPrvky();
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(&aOkno);
  aProjekt.PrekresliVsechny(true);
  HlavniOkno().ObnovStatus(&aProjekt, &aOkno);
  aProjekt.SetZmeneno(true);
  // The month, age and raster in the status bar; a 3D view's redraw does not show them.
  aOkno.UKAZ_STAV();
}
