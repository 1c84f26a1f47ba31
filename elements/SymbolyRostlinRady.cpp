/*
 * Draws what a row planting needs: a repeating edge motif and small marks for single plants. The
 * tables give the motif in 1/32 of a segment, and KresliMotivUseku turns them into plan
 * coordinates and hands the pieces to the caller's line handler.
 */
#include "canvas/KrivkyNaUsecky.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/SymbolyRostlin.h"

#include <cstdlib>

// The last step of a motif ends at (32, 0), which is Q itself, so motifs on successive segments
// join without a gap.
const std::array<tKrokMotivu, 6> MotivListnateho = {{
    {7, 0, 7, -8}, {4, 4, 8, 1}, {12, 4, 8, 2}, {21, 4, 15, -3}, {23, 2, MotivRovne, -1}, {32, 0, 22, -6},
}};

const std::array<tKrokMotivu, 7> MotivJehlicnateho = {{
    {7, 1, 7, -8}, {11, 8, 9, -7}, {15, -1, 12, -5}, {20, 1, 17, -7}, {24, 7, 23, -4}, {29, -2, 25, -8},
    {32, 0, 32, -6},
}};

const std::array<tKrokMotivu, 9> MotivPnouciho = {{
    {5, 2, 3, 0}, {10, 3, 5, 4}, {13, 2, MotivRovne, 0}, {17, 2, 15, 4}, {20, 3, 18, 0}, {24, 2, 21, 5},
    {27, 1, MotivRovne, 0}, {30, 3, 28, 0}, {32, 0, 31, 3},
}};

void KresliMotivUseku(tPlatno& Kde, tLine Obsluha, void* Data, tBod P, tBod Q, const tKrokMotivu* Motiv,
                      Integer NejvyssiKrok) {
  const Double dx = Q.xx - P.xx, dy = Q.yy - P.yy;
  const auto bod = [&](Integer podel, Integer napric) {
    // Across is measured along (-dy, dx), the left normal, and both directions scale with the
    // segment's length. From (0, 0) to (64, 0) the step end {4, 4} falls at (8, 8).
    return tBod{P.xx + podel * dx / 32 - napric * dy / 32, P.yy + podel * dy / 32 + napric * dx / 32};
  };
  tBod akt = P;
  // NejvyssiKrok is the last index, not a count: 5 for a motif of six steps.
  for (Integer i = 0; i <= NejvyssiKrok; ++i) {
    const tKrokMotivu& k = Motiv[i];
    const tBod konec = bod(k.KonecPodel, k.KonecNapric);
    // MotivRovne is negative too, so this test has to come before the one for negative controls.
    if (k.RidiciPodel == MotivRovne)
      Obsluha(&Kde, Data, i, akt.xx, akt.yy, konec.xx, konec.yy);
    else if (k.RidiciPodel < 0)
      RozlozKrivkuTremiBody(&Kde, Data, akt, bod(std::abs(k.RidiciPodel), k.RidiciNapric), konec, Obsluha);
    else
      RozlozBezierNaUsecky(&Kde, Data, i, akt, bod(k.RidiciPodel, k.RidiciNapric), konec, Kde.BezierNLQ1, Obsluha);
    akt = konec;
  }
}

// Odd kinds are small and even ones twice as large; each pair shares a shape. Druh 4 gives d =
// 0.05 and (4 + 1) / 2 = 2, the upright cross.
void KresliZnackuJednotliveRostliny(tPlatno& Kde, Double x, Double y, Integer Druh) {
  if (Druh < 1 || Druh > 6) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  const Double d = Druh % 2 == 1 ? 0.025 : 0.05;
  switch ((Druh + 1) / 2) {
    case 1:
      uc.Line(x - d, y - d, x + d, y + d);
      uc.Line(x - d, y + d, x + d, y - d);
      break;
    case 2:
      uc.Line(x - d, y, x + d, y);
      uc.Line(x, y - d, x, y + d);
      break;
    default:
      uc.Brush.SetStyle(bsClear);
      uc.Ellipse(x - d, y + d, x + d, y - d);
      break;
  }
}
