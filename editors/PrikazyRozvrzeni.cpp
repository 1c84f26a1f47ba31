/*
 * Carries out the commands on print layouts, mostly by running a dialog and applying its result to
 * the project. Edits of an existing layout follow one order: open a tOperace, register what will
 * change, change it, confirm the step, then mark the project changed and call EndOp. Layout
 * properties are registered through VlastnostiRozvrzeni. Both PDF exports end in Export_Pdf2,
 * which gets a one-item list from Export_Pdf1.
 */
#include "editors/PrikazyRozvrzeni.h"

#include "canvas/CastiObrazu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/ExportPdfForm.h"
#include "editors/HlaseniOPrubehu.h"
#include "editors/RozvrzeniForm.h"
#include "editors/RozvrzeniPrizpusobitForm.h"
#include "editors/RozvrzeniTiskuForm.h"
#include "editors/TiskPudorysuForm.h"
#include "editors/VlastnostiNaMiste.h"
#include "editors/ZarovnaniPrvkuForm.h"
#include "elements/KodyPrvku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/RozvrzeniTiskuSeznam.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

#include <memory>

namespace {

// The default file chooser of Export_Pdf2; false means cancelled. The extension test ignores case:
// "plan" becomes "plan.pdf", while "plan.PDF" stays as it is.
Boolean VyberSouborPdfDialogem(const QString& aSlozka, const QString& aNazev, QString& aVybrany) {
  aVybrany = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), QCoreApplication::translate("PrikazyRozvrzeni", "Export do formátu .PDF"),
      QDir(aSlozka).filePath(aNazev), QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontConfirmOverwrite);
  if (aVybrany.isEmpty()) return false;
  if (!aVybrany.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) aVybrany += QStringLiteral(".pdf");
  return true;
}

// The layout's own fields, traded in place by the step: the layout stays the one its
// windows show.
std::unique_ptr<iStavNaMiste> VlastnostiRozvrzeni(tProjekt& aProjekt, tRozvrzeniTisku& aRT) {
  // The lambda holds aProjekt by reference, so it must not be called once the project is gone.
  return std::make_unique<tVlastnostiNaMiste<tRozvrzeniTisku>>(
      *aProjekt.Rozvrzeni, aRT,
      [&aProjekt](tRozvrzeniTisku& rt) { return std::make_unique<tVlastnenePrvky>(&aProjekt, nullptr, &rt); });
}

}  // namespace

// Until OK the layout belongs only to the local rt, so cancelling destroys it and the project's
// list is untouched.
tRozvrzeniTisku* VytvorNoveOkno_RT(tProjekt& aProjekt, const tRozvrzeniTisku* aZdroj) {
  std::unique_ptr<tRozvrzeniTisku> rt;
  if (aZdroj) {
    rt = std::make_unique<tRozvrzeniTisku>(*aZdroj);
    const QString kopie = QCoreApplication::translate("PrikazyRozvrzeni", " - kopie");
    rt->Nazev = aZdroj->Nazev + kopie;
    rt->VytvorJedinecnyNazev(aProjekt.Rozvrzeni.get(), kopie);
  } else {
    rt = std::make_unique<tRozvrzeniTisku>(&aProjekt);
  }
  TRozvrzeniTiskuForm f;
  f.Nastav2(rt.get(), &aProjekt, true);
  if (f.ShowModal() != mrOk) return nullptr;
  // Order, mark and id are set while the layout is still outside the list, so the searches for the
  // highest order and a free id do not meet it. With 4 as the highest order, the new one gets 5.
  tRozvrzeniTiskuSeznamSerazeny serazene;
  serazene.Napln(*aProjekt.Rozvrzeni);
  rt->Poradi = serazene.NejvyssiPoradi() + 1;
  rt->Oznaceno = false;
  rt->SetIdPrvku(aProjekt.Rozvrzeni->DejVolneIdPrvku());
  // Pridej takes over the ownership and rt is empty from here on; use novy.
  auto* novy = static_cast<tRozvrzeniTisku*>(aProjekt.Rozvrzeni->Pridej(std::move(rt)));
  novy->Inicializace(&aProjekt);
  aProjekt.SetZmeneno(true);
  aProjekt.EndOp();
  OtevriNoveOkno_RT(aProjekt, *novy);
  return novy;
}

void OtevriNoveOkno_RT(tProjekt& aProjekt, tRozvrzeniTisku& aRT) {
  // Without a factory no window opens and nothing is reported; a layout just added still stays in
  // the project.
  if (tTovarnaOkenProjektu* tovarna = TovarnaOkenProjektu()) tovarna->VytvorOknoRozvrzeni(aProjekt, &aRT);
}

Boolean UpravitParametry_RT(tProjekt& aProjekt, tRozvrzeniTisku& aRT) {
  // A step of the layouts, taken back from any window.
  tOperace operace(aProjekt, *aProjekt.Rozvrzeni);
  // Registered before the dialog receives aRT itself. Cancel returns without PotvrdZmenu, so no
  // step is confirmed.
  operace.MeniNaMiste(VlastnostiRozvrzeni(aProjekt, aRT));
  TRozvrzeniTiskuForm f;
  f.Nastav2(&aRT, &aProjekt, false);
  if (f.ShowModal() != mrOk) return false;
  operace.PotvrdZmenu();
  aProjekt.SetZmeneno(true);
  aProjekt.EndOp();
  aProjekt.PrekresliVsechny(true);
  return true;
}

void Prizpusob_RT(tProjekt& aProjekt, tOkno& aOkno, tRozvrzeniTisku& aRT) {
  // Its size and where its items stand, one step of the window that shows them.
  tOperace operace(aProjekt, &aOkno);
  operace.MeniPolohu(*aRT.Prvky);
  operace.MeniNaMiste(VlastnostiRozvrzeni(aProjekt, aRT));
  TRozvrzeniPrizpusobitForm f;
  f.Nastav(&aRT);
  // PotvrdZmenu runs only after OK; when it returns false, the project is neither redrawn nor
  // marked as changed.
  if (f.ShowModal() != mrOk || !operace.PotvrdZmenu()) return;
  aProjekt.PrekresliVsechny(true);
  aProjekt.SetZmeneno(true);
  aProjekt.EndOp();
}

void ZobrazitPrvkyVykresu_RT(tProjekt& aProjekt, tOkno& aOkno, tRozvrzeniTisku& aRT, Boolean aZobrazit) {
  // An unchanged value must not make an undo step or mark the project as changed.
  if (aRT.ZobrazitPrvkyVykresu == aZobrazit) return;
  tOperace operace(aProjekt, *aProjekt.Rozvrzeni);
  operace.MeniNaMiste(VlastnostiRozvrzeni(aProjekt, aRT));
  aRT.ZobrazitPrvkyVykresu = aZobrazit;
  operace.PotvrdZmenu();
  aProjekt.SetZmeneno(true);
  aProjekt.EndOp();
  aOkno.VyvolejPrekresleni(coPrvkyNevybrane);
}

void Tisk_RT(tProjekt& aProjekt, tOkno* aOkno, tRozvrzeniTisku& aRT, Boolean aNahled) {
  // Comes before the check for an empty layout, so the selection is cleared even when printing is
  // refused.
  aProjekt.Deselect(aOkno);
  if (!aRT.Prvky || aRT.Prvky->GetCount() == 0) {
    ZobrazZpravu(
        QCoreApplication::translate("PrikazyRozvrzeni",
                                    "Rozvržení tisku je prázdné - není co tisknout.\n\nPřidejte prosím nejprve "
                                    "jednotlivé oblasti tisku příkazem Rozvržení tisku, Přidat oblast tisku."));
    return;
  }
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TTiskPudorysuForm f(QApplication::activeWindow());
  f.Nastav(&aRT, &aProjekt, aNahled);
  // The hourglass covers only the preparation in Nastav; the user gets the normal cursor back
  // before the dialog appears.
  NastavKurzorObrazovky(kurzor);
  f.ShowModal();
}

void Export_Pdf1(tProjekt& aProjekt, tRozvrzeniTisku& aRT, const tVyberSouboruPdf& aVyber) {
  tRozvrzeniTiskuSeznamSerazeny seznam;
  seznam.push_back(&aRT);
  Export_Pdf2(aProjekt, seznam, false, aVyber);
}

void Export_Pdf2(tProjekt& aProjekt, const tRozvrzeniTiskuSeznamSerazeny& aSeznam, Boolean aViceRozvrzeniJednotlive,
                 const tVyberSouboruPdf& aVyber) {
  TExportPdfForm f(QApplication::activeWindow());
  f.Nastav(&aSeznam, &aProjekt, aViceRozvrzeniJednotlive);
  if (f.ShowModal() != mrOk) return;
  tVolbyExportuPdf volby;
  volby.OkrajLevyMm = f.vyb_OkrajLevyMm;
  volby.OkrajHorniMm = f.vyb_OkrajHorniMm;
  volby.OkrajPravyMm = f.vyb_OkrajPravyMm;
  volby.OkrajDolniMm = f.vyb_OkrajDolniMm;
  volby.Rozliseni = f.vyb_PouzitRozliseni;
  volby.Pdf = {f.vyb_JpgPouzit, f.vyb_JpgKvalita, f.vyb_PdfA, f.vyb_Titul, f.vyb_Autor, f.vyb_Predmet,
               f.vyb_KlicovaSlova};
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  std::unique_ptr<THlaseniOPrubehuForm> hlaseni;
  tVysledekExportuPdf vysledek;
  // The cursor is a plain saved value that nothing restores by itself, so both the failing and the
  // normal path close the progress window first and then put the cursor back.
  try {
    aProjekt.Precislovat();
    vysledek = ExportujRozvrzeniDoPdf(
        aProjekt, aSeznam, aViceRozvrzeniJednotlive, volby, aVyber ? aVyber : tVyberSouboruPdf(VyberSouborPdfDialogem),
        [&](Integer aHotovo, Integer aCelkem) {
          // aHotovo counts from 0, so the first of three layouts reads "1 z 3".
          const QString text =
              Format(QCoreApplication::translate(
                         "PrikazyRozvrzeni", "Probíhá export do PDF, prosím počkejte na jeho dokončení (%d z %d)..."),
                     {aHotovo + 1, aCelkem});
          // Created at the first progress call and reused later. It may come back null, and the
          // export then runs without a progress window.
          if (!hlaseni) hlaseni = THlaseniOPrubehuForm::ZobrazHlaseniADejFormular(text);
          if (hlaseni) {
            hlaseni->NastavText(text);
            // repaint() draws at once, without waiting for the event loop, which the running
            // export may hold up.
            hlaseni->repaint();
          }
        });
  } catch (...) {
    hlaseni.reset();
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  hlaseni.reset();
  NastavKurzorObrazovky(kurzor);
  // No file written, no report.
  if (vysledek.Soubory.isEmpty()) return;
  if (f.vyb_PoExportuOtevrit)
    for (const QString& s : vysledek.Soubory) QDesktopServices::openUrl(QUrl::fromLocalFile(s));
  // A report of success, not a warning.
  ZobrazInformaci(Format(
      QCoreApplication::translate(
          "PrikazyRozvrzeni", "Export do .PDF dokončen.\n\nPočet rozvržení tisku: %d\nPočet vytvořených souborů: %d"),
      {vysledek.PocetStranek, static_cast<Integer>(vysledek.Soubory.size())}));
}

void ZarovnaniPrvkuVRozvrzeni(tProjekt& aProjekt, tOkno* aOkno, tRozvrzeniTisku* aRT) {
  if (!aOkno || !aRT) return;
  if (aProjekt.Vyber->GetCount() == 0) {
    ZobrazZpravu(QCoreApplication::translate("PrikazyRozvrzeni", "Nejsou vybrané žádné prvky."));
    return;
  }
  TZarovnaniPrvkuForm f(QApplication::activeWindow());
  if (f.ShowModal() != mrOk) return;
  // Opened only after the dialog's OK, so a cancelled alignment never starts a step.
  tOperace operace(aProjekt, aOkno);
  operace.Meni(*aProjekt.Vyber);
  Double x1, y1, x2, y2;
  // The sheet's corners are read once, before anything moves, so all items align to the same
  // rectangle.
  aRT->DejSouradniceRohu(x1, y1, x2, y2);
  for (Integer i = 0; i < aProjekt.Vyber->GetCount(); ++i) {
    tObjektTV* p = aProjekt.Vyber->GetItem(i);
    // Attached maps keep their place, though the loop below still calls Changed on them.
    if (p->WhoAmI(nullptr, nullptr) == kpPripojenaMapa) continue;
    p->ZarovnejPrvekVRozvrzeni(f.vyb_Doleva, f.vyb_VodorovneNaStred, f.vyb_Doprava, f.vyb_Nahoru,
                               f.vyb_SvisleNaStred, f.vyb_Dolu, f.vyb_Vodorovne, f.vyb_Svisle, x1, y1, x2, y2);
  }
  // A separate pass, so each item is notified only when the whole selection already stands in its
  // final position.
  for (Integer i = 0; i < aProjekt.Vyber->GetCount(); ++i) aProjekt.Vyber->GetItem(i)->Changed(chPresun, 0, 0);
  operace.Potvrd();
  aProjekt.SetZmeneno(true);
  aProjekt.EndOp();
  aOkno->VyvolejPrekresleni(coPrvkyVybrane);
}

void PRACE_RT(tProjekt& aProjekt) {
  TRozvrzeniForm f(QApplication::activeWindow());
  f.Nastav(&aProjekt, false);
  f.ShowModal();
}
