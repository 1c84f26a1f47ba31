/*
 * Draws one irrigation label, either at the end of a leader with an underline or centred by the
 * anchor. Points are moved into the drawing and turned about the element's position before the
 * text layout is made, and the layout's width then sets the underline. The text stays level
 * whatever the element's angle and takes the colour of the canvas pen.
 */
#include "elements/PopisekZavlahy.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Uhly.h"
#include "elements/DokumentPrvku.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/RostlinaObj.h"

#include <cmath>

namespace {

// Draws a leader part: always when selected or not hidden; hidden ones show faintly
// on a selected element.
void KresliCast(tUniCanvas& c, Boolean aSkryta, Boolean aVybrany, Double x1, Double y1, Double x2, Double y2) {
  if (!aSkryta) {
    c.Line(x1, y1, x2, y2);
  } else if (aVybrany) {
    c.SetOpacity(0.25f);
    c.Line(x1, y1, x2, y2);
    // The opacity ends at 1 whatever it was before the call.
    c.SetOpacity(1);
  }
}

}  // namespace

void KresliPopisekZavlahy(tPlatno& Kde, const tKota& Kota, Boolean VynesenaKota, tBod Stred, tBod Kotva,
                          Double Uhel, const QString& Text, Boolean Vybrany) {
  iDokumentPrvku* projekt = DokumentPrvku(Kde);
  if (!projekt || !Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  const tOznaceniZavlah& o = projekt->DejOznaceniZavlah();
  if (std::fabs(Kde.TransMonYSingle(o.VelikostPisma)) <= 1) return;
  const auto vytvor = [&](Double x, Double y, Byte aAlignX) {
    return c.CreateTextLayout(x, y, 0, 0, o.VelikostPisma, 0, aAlignX, 1, o.Pismo, false, false, false, false,
                              Text, false, zlNezalamovat, 1);
  };

  std::unique_ptr<tUniCanvasTextLayout> layout;
  if (VynesenaKota) {
    Double x1 = Stred.xx + Kotva.xx + Kota.x1, y1 = Stred.yy + Kotva.yy + Kota.y1;
    Double x2 = Stred.xx + Kotva.xx + Kota.x2, y2 = Stred.yy + Kotva.yy + Kota.y2;
    OtocBodKolemStredu(Stred.xx, Stred.yy, x1, y1, Uhel);
    OtocBodKolemStredu(Stred.xx, Stred.yy, x2, y2, Uhel);
    Byte zarovnani = 0;
    // Share of the text's width to the right of the far end: for width 2, f = 1 underlines x2 + 2
    // to x2, f = 0.5 x2 + 1 to x2 - 1, and f = 0 x2 to x2 - 2.
    Double f = 1;
    switch (Kota.Zarovnani) {
      case 1: zarovnani = 2; f = 0; break;
      case 2: zarovnani = 1; f = 0.5; break;
      case 3: break;
      default:
        // Compared after turning, so the text follows the side on which the leader appears in the
        // drawing.
        if (x2 < x1) {
          zarovnani = 2;
          f = 0;
        }
        break;
    }
    layout = vytvor(x2, y2, zarovnani);
    if (!layout) return;
    const Double w = layout->GetMetrics().Width;
    const Byte obe = BezVynaseciCaryZavlahy | BezPodtrzeniZavlahy;
    if ((Kota.par & obe) != obe) Kde.UseWide(2);
    KresliCast(c, Kota.par & BezVynaseciCaryZavlahy, Vybrany, x1, y1, x2, y2);
    KresliCast(c, Kota.par & BezPodtrzeniZavlahy, Vybrany, x2 + w * f, y2, x2 + w * (f - 1), y2);
  } else {
    Double x = Stred.xx + Kotva.xx, y = Stred.yy + Kotva.yy;
    OtocBodKolemStredu(Stred.xx, Stred.yy, x, y, Uhel);
    // The shift is added after turning, so it goes along the drawing's y axis and not the
    // element's.
    layout = vytvor(x, y + 0.6 * o.VelikostPisma, 1);
    if (!layout) return;
  }
  c.DrawTextLayout(layout.get(), c.XXPen.Color(), 1);
}
