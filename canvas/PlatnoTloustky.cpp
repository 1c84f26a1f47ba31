// Heavy lines of the drawing context: the device widths of the twelve line classes and
// the pen widths elements ask for.
#include "canvas/Platno.h"

#include "canvas/DokumentPlatna.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"

#include <cmath>

void tPlatno::SpocitejTloustkyCar(Boolean RozvrzeniTisku, Double PouzitMeritko) {
  // A print layout's world unit is the millimetre of the sheet, otherwise the metre.
  const Double d = RozvrzeniTisku ? 100 : 1000;
  Double b = 1;
  if (!RozvrzeniTisku) {
    if (PouzitMeritko <= 0) PouzitMeritko = Meritko;
    if (Projekt) {
      // Above N the widths grow with the square root of the scale, below it linearly.
      const Double n = Projekt->SilneCaryNepouzivatPod();
      if (PouzitMeritko > n)
        b = std::sqrt(PouzitMeritko / 100);
      else
        b = std::sqrt(n / 100) * PouzitMeritko / n;
    }
  }
  const Double k = fKX * b / d;
  const Boolean vyhlazovani = Konfigurace().Vyhlazovani2D;
  for (size_t i = 0; i < AktWideTab.size(); ++i) {
    const Double w = TloustkyCarSetinyMm[i] * k;
    AktWideTab[i] = static_cast<Single>(vyhlazovani ? w : std::round(w));
  }
}

Boolean tPlatno::SilneCaryZapnute() const {
  if (!Projekt) return false;
  return Projekt->SilneCaryZapnute(Tisk);
}

void tPlatno::UseWide(Byte tl) {
  if (!UniCanvas) return;
  if (SilneCaryZapnute() && tl >= 1 && tl <= AktWideTab.size())
    UniCanvas->XXPen.SetWidth(AktWideTab[tl - 1]);
  else
    UniCanvas->XXPen.SetWidth(1);
}

void tPlatno::UseAbsWide(Single aWidth) {
  if (!UniCanvas) return;
  UniCanvas->XXPen.SetWidth(SilneCaryZapnute() ? aWidth : 1);
}
