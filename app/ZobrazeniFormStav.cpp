// The status bar texts and the information panel of a view window.
#include "app/MainForm.h"
#include "app/Obsluha.h"
#include "app/StavovyRadek.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "core/Format.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenVykopy.h"

// Fills each part of the status bar from this window and its project. With no project, or while
// the window closes, the bar keeps what it shows.
void TZobrazeniForm::UKAZ_STAV() {
  // Only the view the user works in speaks to the status bar.
  if (!fProjekt || Zaviram) return;
  if (TMainForm* hlavni = TMainForm::Instance(); hlavni && hlavni->AktivniOkno() != this) return;
  UkazMeritko(TypOkna() == toPerspektiva ? QString() : TextMeritka(Meritko));
  HlavniOkno().UkazZmeneno(fProjekt->Zmeneno());
  UkazStari(*fProjekt);
  UkazMesic(*fProjekt);
  UkazCas(*fProjekt);
  const tRastrObj* r = fProjekt->Rastr.get();
  // With the raster on, the text gives its size multiplied by the canvas factor, so a size of 2
  // and a factor of 5 give 10. A missing or switched-off raster leaves the bare word.
  UkazRastr(r && r->JeZapnuty() ? Format(tr("R %f"), {r->Velikost * fPlatno->RastrKrat}) : tr("Rastr"));
  if (TypOkna() == toAxonometrie || TypOkna() == toPerspektiva) UkazSouradnice(QString());
}

// A text counts only when its flag comes back true; otherwise the caller's string is left
// untouched.
void TZobrazeniForm::DejInformace(Boolean& NastavilHlavni1, Boolean& NastavilHlavni2, Boolean& NastavilKratke1,
                                  Boolean& NastavilKratke2, QString& Hlavni1, QString& Hlavni2, QString& Kratke1,
                                  QString& Kratke2) {
  NastavilHlavni1 = NastavilHlavni2 = NastavilKratke1 = NastavilKratke2 = false;
  if (auto* teren = dynamic_cast<tTeren*>(Info.fTer);
      fProjekt && TypOkna() == toTeren && teren && teren->Zobrazit2D.ZobrazitVykopy) {
    // Priprav has to run before Pripraveno is asked, and the volumes are read only after it
    // answers true.
    teren->Vykopy->Priprav(*fProjekt);
    if (teren->Vykopy->Pripraveno()) {
      Kratke1 = Format(tr("Odkop: %.3n m3"), {teren->Vykopy->Vysledky_Odkop()});
      Kratke2 = Format(tr("Násyp: %.3n m3"), {teren->Vykopy->Vysledky_Nasyp()});
      NastavilKratke1 = NastavilKratke2 = true;
    }
  }
  if (!Obsluha) return;
  QString a, b;
  Obsluha->DejInformace(a, b);
  if (!a.isEmpty()) {
    Hlavni1 = a;
    NastavilHlavni1 = true;
  }
  if (!b.isEmpty()) {
    Hlavni2 = b;
    NastavilHlavni2 = true;
  }
}
