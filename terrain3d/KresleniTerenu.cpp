/*
 * Turns single terrain triangles into contour lines, grid lines and colour-graded fills. Contours
 * and grid are worked out by functions that know no canvas and hand each segment to a callback;
 * wrappers then draw the segments or, for contours, collect them as points. For contours z is a
 * height, while for the fill it is a position in the gradient, 0 to 1. The fill finds the axis
 * along which that value rises and has the canvas brush paint it, or takes a single colour.
 */
#include "terrain3d/KresleniTerenu.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "core/Primka.h"
#include "core/ZaokrouhleniNaMista.h"
#include "core/Zaokrouhlovani.h"
#include "resources/CaraBgra.h"
#include "terrain3d/Teren.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives nullptr when the canvas has no current terrain or one of another type, so callers test the
// result before use.
const tTeren* AktTeren(const tPlatno& Kde) { return dynamic_cast<const tTeren*>(Kde.AktTeren); }

}  // namespace

// Sorts the corners into H, M, L from highest to lowest and cuts the triangle at each multiple of
// the step between L and H. One end of a segment lies on the long edge L-H, the other on L-M or
// M-H. With heights 0, 4, 10 and step 5, level 5 is above M, so its ends lie 1/6 of the way from M
// to H and halfway from L to H. A level that only touches a single corner gives a segment of zero
// length.
void VrstevniceTrojuhelniku(const tTriBodyTrojuhelnikaD& Body, Double aKrok, const tUsekVrstevnice& Usek) {
  if (aKrok < 0.01) return;
  tTriBodyTrojuhelnikaD b = Body;
  for (tBodTrojuhelnikaD& p : b) p.z = RoundTo(p.z, -5);
  std::sort(b.begin(), b.end(), [](const tBodTrojuhelnikaD& p, const tBodTrojuhelnikaD& q) { return p.z > q.z; });
  const tBodTrojuhelnikaD &H = b[0], &M = b[1], &L = b[2];
  if (H.z - L.z < 1e-5) return;
  const Boolean e1 = std::abs(M.z - L.z) < 1e-5, e2 = std::abs(M.z - H.z) < 1e-5;
  if (e1 && e2) return;
  // The point of the edge from the lower A to the upper B at the level.
  const auto naHrane = [](const tBodTrojuhelnikaD& A, const tBodTrojuhelnikaD& B, Double h, Double& x, Double& y) {
    // Snapping to the upper end also keeps a level within the tolerance above B from landing
    // beyond the edge.
    if (std::abs(h - B.z) < 1e-5) {
      x = B.x;
      y = B.y;
      return;
    }
    const Double t = (h - A.z) / (B.z - A.z);
    x = A.x + t * (B.x - A.x);
    y = A.y + t * (B.y - A.y);
  };
  const Double prvni = ZaokrouhliNahoruNaNasobek(L.z, aKrok);
  for (Integer k = 0;; ++k) {
    // Multiplying rather than adding the step up keeps rounding errors from piling up over many
    // levels.
    const Double h = prvni + k * aKrok;
    if (h > H.z + 1e-5) break;
    Double x1, y1, x2, y2;
    // Up to M the edge L-M is used, above it M-H. When L and M are level, L-M has no rise to
    // divide by, so M-H serves and the level bottom edge comes out whole. When M and H are level,
    // a level just past M within the tolerance stays on L-M and snaps to M.
    const Boolean dolni = h <= M.z ? !e1 : e2;
    if (dolni)
      naHrane(L, M, h, x1, y1);
    else
      naHrane(M, H, h, x1, y1);
    naHrane(L, H, std::min(h, H.z), x2, y2);
    Usek(h, x1, y1, x2, y2);
  }
}

// The level's number is its height over the step, rounded because the quotient may fall just short
// of a whole number. With step 0.5 and every fifth highlighted, 2.5 is number 5 and stands out, as
// do 0 and -2.5. A count below 2 turns highlighting off and never reaches the remainder.
Boolean JeVrstevniceZvyraznena(Double Hladina, Double aKrok, Integer aZvyrazneniPo) {
  return aZvyrazneniPo >= 2 && static_cast<Int64>(std::nearbyint(Hladina / aKrok)) % aZvyrazneniPo == 0;
}

void KresliVrstevniceTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body, Double aKrok,
                                  Boolean aPodleZmeny, Integer aZvyrazneniPo) {
  const tTeren* t = AktTeren(Kde);
  if (!t || aKrok < 0.01 || !Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  Kde.UseWide(t->TloustkaVrstevnicZakladni);
  c.XXPen.SetStyle(psSolid);
  const TColor zakladni = ZamenBarvuBgraSPozadim(t->BarvaVrstevniceBgra, Kde.Pozadi);
  if (!aPodleZmeny) c.XXPen.SetColor(zakladni);
  VrstevniceTrojuhelniku(Body, aKrok, [&](Double h, Double x1, Double y1, Double x2, Double y2) {
    // When coloured by change, the pen is set for each level, and highlighting alters only the
    // width.
    if (aPodleZmeny) c.XXPen.SetColor(t->Vykop2BarvaCary(h));
    const Boolean zvyraznena = JeVrstevniceZvyraznena(h, aKrok, aZvyrazneniPo);
    if (zvyraznena) {
      if (!aPodleZmeny) c.XXPen.SetColor(ZamenBarvuBgraSPozadim(t->BarvaVrstevniceZvyraznenaBgra, Kde.Pozadi));
      Kde.UseWide(t->TloustkaVrstevnicZvyraznena);
    }
    c.Line(x1, y1, x2, y2);
    // Base width and colour are put back here, since ordinary levels do not set them themselves.
    if (zvyraznena) {
      if (!aPodleZmeny) c.XXPen.SetColor(zakladni);
      Kde.UseWide(t->TloustkaVrstevnicZakladni);
    }
  });
}

void SpoctiVrstevniceTrojuhelniku(const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body,
                                  std::vector<tBodTrojuhelnikaD>& aCil) {
  const Double krok = aTeren.KrokVrstevnic;
  if (krok < 0.01) return;
  // A flat triangle lying on a level would be all contour.
  if (Body[0].z == Body[1].z && Body[1].z == Body[2].z) {
    const Double podil = Body[0].z / krok;
    if (std::abs(podil - std::floor(podil)) < 1e-5) return;
  }
  VrstevniceTrojuhelniku(Body, krok, [&](Double h, Double x1, Double y1, Double x2, Double y2) {
    // Every two points appended make one segment; what the list already held stays.
    aCil.push_back({x1, y1, h});
    aCil.push_back({x2, y2, h});
  });
}

void MrizkaTrojuhelniku(const tTriBodyTrojuhelnikaD& Body, Double aKrok, const tUsekMrizky& Usek) {
  if (aKrok < 0.01) return;
  // Lines across the triangle at multiples of the step along one axis (osa 0 x, 1 y).
  const auto cary = [&](Integer osa, Double aMezHrany) {
    // The corners are sorted along the stepped axis (s), and k is the other coordinate. Each line
    // runs from the long edge A-C to A-B before B and to B-C after it. For corners (1,0), (4,6),
    // (7,0) and step 2, x = 2 gives y from 0 to 2, and x = 4 meets B at 6.
    tTriBodyTrojuhelnikaD b = Body;
    const auto s = [osa](const tBodTrojuhelnikaD& p) { return osa == 0 ? p.x : p.y; };
    const auto k = [osa](const tBodTrojuhelnikaD& p) { return osa == 0 ? p.y : p.x; };
    std::sort(b.begin(), b.end(), [&](const tBodTrojuhelnikaD& p, const tBodTrojuhelnikaD& q) { return s(p) < s(q); });
    const tBodTrojuhelnikaD &A = b[0], &B = b[1], &C = b[2];
    const auto naHrane = [&](const tBodTrojuhelnikaD& P, const tBodTrojuhelnikaD& Q, Double g) {
      // An edge this short along the axis is not divided by; its first end stands for the whole
      // edge.
      if (s(Q) - s(P) <= aMezHrany) return k(P);
      return k(P) + (g - s(P)) / (s(Q) - s(P)) * (k(Q) - k(P));
    };
    Double g = ZaokrouhliNahoruNaNasobek(s(A), aKrok);
    while (g < s(A)) g += aKrok;
    for (; g <= s(C); g += aKrok) {
      const Double k1 = naHrane(A, C, g);
      const Double k2 = g < s(B) ? naHrane(A, B, g) : g == s(B) ? k(B) : naHrane(B, C, g);
      if (osa == 0)
        Usek(g, k1, g, k2);
      else
        Usek(k1, g, k2, g);
    }
  };
  cary(0, 0.01);
  cary(1, 0.001);
}

void KresliMrizkuTrojuhelniku(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body) {
  const tTeren* t = AktTeren(Kde);
  if (!t || t->KrokMrizky < 0.01 || !Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  c.XXPen.SetColor(PrevedBgraNaBarvu(t->BarvaMrizkaBgra));
  c.XXPen.SetStyle(psSolid);
  // The value returned is handed back at the end, after the flush, so the batch is drawn under the
  // grid's own setting.
  const Boolean vyhlazovani = c.VyhlazovaniNastavit(Konfigurace().Vyhlazovani2D);
  // The triangle's grid is one batch in the grid's colour, drawn before the next triangle
  // fills its colours over it.
  c.PointBuffered_Flush();
  c.PointBuffered_Start(PrevedBgraNaBarvu(t->BarvaMrizkaBgra), Konfigurace().Vyhlazovani2D);
  MrizkaTrojuhelniku(Body, t->KrokMrizky,
                     [&](Double x1, Double y1, Double x2, Double y2) { c.LineBuffered(x1, y1, x2, y2); });
  c.PointBuffered_Flush();
  c.VyhlazovaniNastavit(vyhlazovani);
}

namespace {

// The points where the plane's value is 0 and 1; false when the values do not differ.
Boolean PresnaOsa(const tTriBodyTrojuhelnikaD& P, Double& sx, Double& sy, Double& ex, Double& ey) {
  // Expects the corners in rising z. The point q on edge P[0]-P[2] has the value of P[1], so the
  // line P[1]-q is of one value and the gradient runs square to it.
  const Double t0 = P[0].z, t1 = P[1].z, t2 = P[2].z;
  if (t2 - t0 <= 1e-8) return false;
  const Double qx = P[0].x + (P[2].x - P[0].x) * (t1 - t0) / (t2 - t0);
  const Double qy = P[0].y + (P[2].y - P[0].y) * (t1 - t0) / (t2 - t0);
  // Measuring from the corner with the larger step in value keeps the divisor at least half of the
  // whole range, so never zero.
  const Boolean odDolniho = t2 - t1 <= t1 - t0;
  const tBodTrojuhelnikaD& V = odDolniho ? P[0] : P[2];
  Double fx, fy;
  PataKolmice(V.x, V.y, P[1].x, P[1].y, qx, qy, fx, fy);
  if (!std::isfinite(fx) || !std::isfinite(fy)) return false;
  if (odDolniho) {
    // V has value t0 and the foot t1, and the line is extended to 0 and 1. For 0.2, 0.6, 0.8 the
    // end lies 0.8/0.4 = 2 lengths from V, the start 1.5 lengths back from the foot.
    ex = V.x + (fx - V.x) * (1 - t0) / (t1 - t0);
    ey = V.y + (fy - V.y) * (1 - t0) / (t1 - t0);
    sx = fx + (V.x - fx) * t1 / (t1 - t0);
    sy = fy + (V.y - fy) * t1 / (t1 - t0);
  } else {
    sx = V.x + (fx - V.x) * t2 / (t2 - t1);
    sy = V.y + (fy - V.y) * t2 / (t2 - t1);
    ex = fx + (V.x - fx) * (1 - t1) / (t2 - t1);
    ey = fy + (V.y - fy) * (1 - t1) / (t2 - t1);
  }
  return std::isfinite(sx) && std::isfinite(sy) && std::isfinite(ex) && std::isfinite(ey);
}

// So long an axis that the triangle shows the one colour of the middle value.
void PlochaOsa(const tTriBodyTrojuhelnikaD& P, Double& sx, Double& sy, Double& ex, Double& ey) {
  Double x1 = P[0].x, x2 = P[0].x, y1 = P[0].y, y2 = P[0].y;
  for (const tBodTrojuhelnikaD& b : P) {
    x1 = std::min(x1, b.x);
    x2 = std::max(x2, b.x);
    y1 = std::min(y1, b.y);
    y2 = std::max(y2, b.y);
  }
  // The centre gets the value c: with c = 0.3 the start lies 0.3 of the axis before it and the end
  // 0.7 after. The axis is 2^20 times the wider extent, so the value hardly changes across the
  // triangle.
  const Double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, c = (P[0].z + P[2].z) / 2;
  const Boolean podelX = x2 - x1 > y2 - y1;
  const Double w = podelX ? x2 - x1 : y2 - y1;
  sx = cx;
  sy = cy;
  ex = cx;
  ey = cy;
  (podelX ? sx : sy) -= c * w * 1048576;
  (podelX ? ex : ey) += (1 - c) * w * 1048576;
}

}  // namespace

void KresliPolygonPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Osa, std::span<const tDoublePoint> Rohy,
                            const tGradient& aGradient, Single aNepruhlednost) {
  if (!Kde.UniCanvas || Rohy.empty()) return;
  // A polygon is skipped only when all its corners are past the same side of the view; one that
  // surrounds the view has corners past different sides and is drawn.
  const auto vsechny = [&](auto aPodminka) { return std::all_of(Rohy.begin(), Rohy.end(), aPodminka); };
  if (vsechny([&](const tDoublePoint& b) { return b.y < Kde.LimY1; }) ||
      vsechny([&](const tDoublePoint& b) { return b.y > Kde.LimY2; }) ||
      vsechny([&](const tDoublePoint& b) { return b.x < Kde.LimX1; }) ||
      vsechny([&](const tDoublePoint& b) { return b.x > Kde.LimX2; }))
    return;
  tTriIndexy poradi{};
  tBodTrojuhelnikaD_RazeniPodleZ::Serad(Osa, poradi);
  const tTriBodyTrojuhelnikaD P = {Osa[static_cast<size_t>(poradi[0])], Osa[static_cast<size_t>(poradi[1])],
                                   Osa[static_cast<size_t>(poradi[2])]};
  Double sx, sy, ex, ey;
  if (P[2].z - P[0].z < 1e-5 || !PresnaOsa(P, sx, sy, ex, ey)) PlochaOsa(P, sx, sy, ex, ey);
  tUniCanvas& c = *Kde.UniCanvas;
  const Integer pocet = static_cast<Integer>(Rohy.size());
  // Values within one of the 256 colour steps show one colour: no gradient is needed.
  const Boolean jednaBarva = (P[2].z - P[0].z) * 255 < 1 && !aGradient.empty();
  c.SetOpacity(aNepruhlednost);
  try {
    if (Kde.GradientBrush && !jednaBarva) {
      Kde.GradientBrush->ChangeDirection(sx, sy, ex, ey);
      c.XXPen.SetStyle(psClear);
      c.Brush.SetStyle(bsSolid);
      c.ApplyLinearGradientBrush(Kde.GradientBrush.get());
      c.Polygon(Rohy.data(), pocet);
      c.ApplyLinearGradientBrush(nullptr);
    } else if (!aGradient.empty()) {
      c.Brush.SetColor(aGradient.DejBarvu(static_cast<Single>(P[1].z)));
      c.Brush.SetStyle(bsSolid);
      c.XXPen.SetStyle(psClear);
      c.Polygon(Rohy.data(), pocet);
    }
    // The canvas is left with a clear brush and a solid pen, whatever it had before.
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
  } catch (...) {
    // Opacity would otherwise carry over to whatever is drawn next.
    c.SetOpacity(1);
    throw;
  }
  c.SetOpacity(1);
}

// The triangle serves as both axis and outline. Without a terrain the gradient is empty, so only
// the canvas's gradient brush can fill it.
void KresliTrojuhelnikPrechodem(tPlatno& Kde, const tTriBodyTrojuhelnikaD& Body, Single aNepruhlednost) {
  const tTeren* t = AktTeren(Kde);
  const tDoublePoint rohy[3] = {{Body[0].x, Body[0].y}, {Body[1].x, Body[1].y}, {Body[2].x, Body[2].y}};
  KresliPolygonPrechodem(Kde, Body, rohy, t ? t->GradientVysek : tGradient{}, aNepruhlednost);
}
