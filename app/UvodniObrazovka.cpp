// The welcome screen from the main window: after the start, and for the examples alone.
#include "app/MainForm.h"
#include "app/UvodniObrazovkaForm.h"

void TMainForm::UkazUvodniObrazovku(Boolean aSmiNovy, Boolean aSmiNedavne, Boolean aSmiUkazky) {
  TUvodniObrazovkaForm uvodni(this);
  uvodni.Nastav(aSmiNovy, aSmiNedavne, aSmiUkazky);
  // The opening shows the busy cursor itself; the choice is the user's own pace.
  if (uvodni.ShowModal() != mrOk) return;
  switch (uvodni.Vysledek) {
    case uoOtevritProjekt:
      if (!JeSouborJizOtevren(uvodni.VysledekSoubor, false)) FileOpen0(uvodni.VysledekSoubor, false);
      break;
    case uoOtevritUkazku: FileOpen0({}, false, uvodni.VysledekData, uvodni.VysledekSoubor); break;
    // The empty project of the start is there already.
    case uoNovyProjekt: break;
  }
}
