/*
 * Carries out the commands for 3D views: opening a stored view, managing the list of views,
 * exporting, printing, editing a window's view and renewing previews. FotoNeboPohled and
 * ZmenPohledy both lead to UkazPohled, which opens a window from the parameters of the view. The
 * functions that start from the selection look at its last element alone. Export, printing and
 * view editing check the window's type first and do nothing for a window that is not 3D.
 */
#include "app/PrikazyPohledu.h"

#include "canvas/TiskarnaProgramu.h"
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/TovarnaOken.h"
#include "app/VkladaniNovehoPrvku.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "editors/ExportObrazku.h"
#include "editors/PohledForm.h"
#include "editors/PohledVTisku.h"
#include "editors/PohledyForm.h"
#include "editors/TiskAxonForm.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

namespace {

// OpenGL pictures larger than a small main window fail on some computers: the user is
// offered to maximise it first (Cancel ends the command).
void NabidniMaximalizaci() {
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->MelByMaximalizovat();
}

}  // namespace

// A view selected earlier does not count: with a view and then another kind of element selected,
// the result is null.
tObjektTV* VybranyPohled(const tProjekt& aProjekt) {
  const Integer n = aProjekt.Vyber->GetCount();
  tObjektTV* p = n > 0 ? aProjekt.Vyber->GetItem(n - 1) : nullptr;
  return dynamic_cast<tPohled*>(p) ? p : nullptr;
}

Boolean LzeUkazatFotoNeboPohled(const tProjekt& aProjekt) {
  const Integer n = aProjekt.Vyber->GetCount();
  tObjektTV* p = n > 0 ? aProjekt.Vyber->GetItem(n - 1) : nullptr;
  return p && (dynamic_cast<tPohled*>(p) || p->DejRostlinu() >= 0);
}

void UkazPohled(tProjekt& aProjekt, TZobrazeniForm& aOkno, tObjektTV* aPohled) {
  const auto* pohled = dynamic_cast<const tPohled*>(aPohled);
  if (!pohled) return;
  // The view's parameters are read after this call, so deselecting must leave the element alive.
  aProjekt.Deselect(&aOkno);
  VytvorNoveOkno3D(aProjekt, pohled->JePerspektiva(), &pohled->Parametry());
}

void FotoNeboPohled(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  const Integer n = aProjekt.Vyber->GetCount();
  tObjektTV* p = n > 0 ? aProjekt.Vyber->GetItem(n - 1) : nullptr;
  if (dynamic_cast<tPohled*>(p))
    UkazPohled(aProjekt, aOkno, p);
  else if (p)
    p->UkazFoto(&aProjekt);
}

void ZmenPohledy(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  TPohledyForm f;
  f.Nastav(aProjekt, &aOkno);
  if (aOkno.TypOkna() == toAxonometrie)
    f.NastavAktAxon(static_cast<TZobrazeniAxonForm&>(aOkno).Axon());
  else if (aOkno.TypOkna() == toPerspektiva)
    f.NastavAktPersp(static_cast<TZobrazeniPerspForm&>(aOkno).Persp());
  const TModalResult vysledek = SpustModalne(f);
  if (vysledek == mrOk) {
    aProjekt.PrekresliVsechny(false);
    aProjekt.SetZmeneno(true);
  }
  // These branches do not depend on the dialog's result, and at most one runs: a new view goes
  // before a command, and a command before a view to show.
  if (f.vyb_NovyPohled) {
    // The view keeps the place its parameters give it.
    tDalsiParametryPrvku parametry;
    parametry.NenastavovatSouradnice = true;
    VlozNovyPrvekDoOkna(aOkno, std::move(f.vyb_NovyPohled), true, true, true, &parametry);
  } else if (f.vyb_Prikaz) {
    PosliPrikazOknu(&aOkno, f.vyb_Prikaz);
  } else if (f.vyb_Zobrazit) {
    tObjektTV* pohled = f.vyb_Zobrazit;
    // From a 3D window the view replaces it, unless it is the project's last window.
    if (f.ExAkt != 0 && aProjekt.Okna().size() > 1) {
      aProjekt.Deselect(&aOkno);
      PosliPrikazOknu(&aOkno, 1051);
      // From here on aOkno is not touched; the new window is made from the project and the view
      // alone. With a single window open, the code goes to UkazPohled instead, which sends no such
      // command.
      VytvorNoveOkno3D(aProjekt, static_cast<const tPohled*>(pohled)->JePerspektiva(),
                       &static_cast<const tPohled*>(pohled)->Parametry());
      return;
    }
    UkazPohled(aProjekt, aOkno, pohled);
  }
}

void ExportObrazku3D(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  auto* okno = dynamic_cast<TZobrazeniForm3D*>(&aOkno);
  if (!okno) return;
  NabidniMaximalizaci();
  // Must come before the scale and the 3D parameters are read from the canvas below.
  okno->PrepocitejPlatno(false);
  tPlatno& k = *okno->Platno();
  // The picture spans what the window shows, whatever its size in pixels.
  const QSize velikost = okno->PaintBox->size();
  // Pixels divided by the canvas scale: 800 pixels at a scale of 2 give a width of 400. A scale
  // that is not positive gives 0 instead of a division by zero.
  const Double sirka = k.fKX > 0 ? velikost.width() / k.fKX : 0;
  ExportObrazku(aProjekt, *k.Par3D, okno->TypOkna() == toPerspektiva, sirka, velikost.width(), velikost.height(), {},
                {}, true, true, true, nullptr, nullptr);
}

void Tisk3D(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  auto* okno = dynamic_cast<TZobrazeniForm3D*>(&aOkno);
  if (!okno) return;
  NabidniMaximalizaci();
  const Boolean perspektiva = okno->TypOkna() == toPerspektiva;
  QPrinter tiskarna(QPrinter::HighResolution);
  // The printer set up for the program, a PDF file without a printer of the system.
  PrevezmiTiskarnuProgramu(tiskarna);
  // Each round asks for the printer and then shows the print dialog; vyb_Zpet there leads back to
  // the printer choice. The printer object lives outside the loop, so the next round starts from
  // the settings chosen before.
  for (;;) {
    QPrintDialog d(&tiskarna, okno);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (SpustModalne(d) != mrOk) return;
    okno->PrepocitejPlatno(false);
    // The view as large on paper as on the screen.
    const Double mmNaPixel = SirkaMonitoruMm() / std::max(VelikostObrazovky().width(), 1);
    // A screen 520 mm and 2080 pixels wide makes 0.25 mm per pixel, so a box 800 pixels wide
    // prints 200 mm wide. The lower bound of 1 keeps the divisor from being zero.
    const QSize velikost = okno->PaintBox->size();
    // A perspective gets a fixed 100 here. The cast is unchecked and relies on a 3D window that is
    // not a perspective being a TZobrazeniAxonForm.
    const Double meritko = perspektiva ? 100 : static_cast<TZobrazeniAxonForm*>(okno)->Axon().Meritko();
    TTiskAxonForm f(okno);
    f.Nastav(aProjekt, *okno->Platno()->Par3D, MmNaDelku(velikost.width() * mmNaPixel),
             MmNaDelku(velikost.height() * mmNaPixel), MmNaDelku(okno->HorizScroll->value() / 100.0),
             MmNaDelku(-okno->VertScroll->value() / 100.0), MmNaDelku(meritko), perspektiva, tiskarna);
    SpustModalne(f);
    // The modal result is ignored: without vyb_Zpet the command ends, whether the dialog was
    // confirmed or cancelled.
    if (!f.vyb_Zpet) return;
  }
}

void NastavPohled3D(TZobrazeniForm& aOkno) {
  // The dialog edits a copy: the window may redraw while it is open.
  if (auto* persp = dynamic_cast<TZobrazeniPerspForm*>(&aOkno)) {
    tParPerspektiva0Obj par;
    par.Assign(&persp->Persp());
    TPohledPerspektivaForm f;
    f.Nastav2(&par, persp->Projekt());
    if (f.Zobraz() != mrOk) return;
    // Reached only after OK, so Cancel leaves the window's view as it was. The canvas is
    // recomputed after the copy back, since it has to use the new parameters.
    persp->Persp().Assign(&par);
    persp->PrepocitejPlatno(true);
  } else if (auto* axon = dynamic_cast<TZobrazeniAxonForm*>(&aOkno)) {
    tParAxonometrie0Obj par;
    par.Assign(&axon->Axon());
    TPohledAxonometrieForm f;
    f.Nastav2(&par);
    if (f.Zobraz() != mrOk) return;
    axon->Axon().Assign(&par);
    // The window's scale is its view's.
    axon->NastavMeritko(par.Meritko());
  }
}

// The search stops at the first preview found; a window without a list of elements has none.
Boolean MaNahledy3D(const TZobrazeniForm& aOkno) {
  if (const tVlastnenePrvky* prvky = aOkno.Prvky())
    for (Integer i = 0; i < prvky->GetCount(); ++i)
      if (dynamic_cast<const tPohledVTisku*>(prvky->GetItem(i))) return true;
  return false;
}

void AktualizujNahledy3D(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  if (const tVlastnenePrvky* prvky = aOkno.Prvky())
    for (Integer i = 0; i < prvky->GetCount(); ++i)
      if (auto* p = dynamic_cast<tPohledVTisku*>(prvky->GetItem(i))) p->ZrusNahled();
  // Comes after the loop, so that no window is redrawn while some previews are still to be
  // dropped. It covers all windows of the project, although only the elements of aOkno were
  // visited.
  aProjekt.PrekresliVsechny(false);
}
