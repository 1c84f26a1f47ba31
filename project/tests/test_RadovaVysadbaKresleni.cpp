// The row planting of a project on the plan: a hedge along a curve is as smooth as the
// drawing's curve quality asks, while it lies and while it is dragged.
#include "elements/RadovaVysadba.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(RadovaVysadbaKresleni, AHedgeOutlineFollowsTheCurveQuality) {
  const tTestovaciDatabanka db({RostlinaZeVzoru({"Carpinus betulus", tpDrevina, 1, 0, 300, 100, 40}, 1)});
  tProjekt pr;
  tPocitaciKontext k;
  k.Platno.Projekt = &pr;
  k.Platno.fKX = k.Platno.fKY = 10;
  // A view far out: its coarse curves are single chords, its fine ones follow the curve.
  k.Platno.BezierNLQ1 = 0.01 * 0.01;
  k.Platno.BezierNLQ0 = 400;
  tRadovaVysadba r(&pr);
  r.r->Rost = 0;
  r.Typ = 2;
  r.JednoduchyObrys = true;
  // Bowed up through a curve's control vertex: the line's middle lies 5 m above its ends,
  // the outline's upper side above that, the chord of a coarse curve at the ends' height.
  r.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {10, 10, 1}, {20, 0, 0}};
  // How high the drawn outline reaches.
  const auto vrchol = [&](Boolean aPudorys, Boolean aTahne, Boolean aVybrana) {
    pr.Vykres->NLQ_Pudorys = aPudorys;
    pr.Vykres->NLQ_Tahne = aTahne;
    r.Sel = aVybrana;
    k.Canvas->Vymaz();
    r.Zobraz(k.Platno, 0, 0, 0);
    Double y = -1e9;
    for (const auto& u : k.Canvas->Useky)
      if (u.x1 > 5 && u.x1 < 15) y = std::max(y, u.y1);
    return y;
  };
  EXPECT_GT(vrchol(true, false, false), 5.1);
  EXPECT_LT(vrchol(false, true, false), 1);
  // While dragged, the dragging quality; the line itself is drawn too, up to 5 m.
  EXPECT_GT(vrchol(false, true, true), 5.1);
  EXPECT_LT(vrchol(true, false, true), 5.1);
}
