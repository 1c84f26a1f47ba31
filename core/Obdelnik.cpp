/*
 * Clips segments to a rectangle, measures distances to its edge, finds where a ray from its centre
 * leaves it, and fits it to an aspect ratio. Clipping and fitting change the caller's coordinates
 * in place. Most routines accept the corners in either order, by taking minima and maxima or by
 * swapping.
 */
#include "core/Obdelnik.h"

#include "core/Primka.h"
#include "core/Vzdalenosti.h"

#include <algorithm>
#include <cmath>

namespace {
// Clips against x ≥ hranice (aVetsi false) or x ≤ hranice (aVetsi true) in the first
// coordinate; the second one is interpolated along the segment.
void OrizniKHranici(Double hranice, bool aVetsi, Double& a1, Double& b1, Double& a2, Double& b2) {
  const auto venku = [&](Double a) { return aVetsi ? a > hranice : a < hranice; };
  const bool v1 = venku(a1), v2 = venku(a2);
  // With both ends on the same side there is nothing to cut; a segment wholly outside stays
  // unchanged too.
  if (v1 == v2) return;
  if (v1) {
    // The ends lie on different sides, so a1 - a2 is not zero. The old a1 is needed here and is
    // replaced only afterwards. For border 0, the segment (-2, 0) to (2, 4) gets b1 = 4 - 2 = 2.
    b1 = b2 + (b1 - b2) * (hranice - a2) / (a1 - a2);
    a1 = hranice;
  } else {
    b2 = b1 + (b2 - b1) * (hranice - a1) / (a2 - a1);
    a2 = hranice;
  }
}
}  // namespace

void OrizniUseckuObdelnikem(Double rx1, Double ry1, Double rx2, Double ry2, Double& x1, Double& y1,
                            Double& x2, Double& y2) {
  const Double xmin = std::min(rx1, rx2), xmax = std::max(rx1, rx2);
  const Double ymin = std::min(ry1, ry2), ymax = std::max(ry1, ry2);
  OrizniKHranici(xmin, false, x1, y1, x2, y2);
  OrizniKHranici(xmax, true, x1, y1, x2, y2);
  // Swapping the coordinates lets the same helper clip in y.
  OrizniKHranici(ymin, false, y1, x1, y2, x2);
  OrizniKHranici(ymax, true, y1, x1, y2, x2);
}

Double VzdalenostOdHranyObdelnikuWH(Double aSirka, Double aVyska, Double px, Double py) {
  const auto d = [&](Double ax, Double ay, Double bx, Double by) {
    return std::abs(VzdalenostBoduOdUsecky(ax, ay, bx, by, px, py, vuObaKonce));
  };
  // The distance is to the outline, so a point inside also gets its distance to the nearest side,
  // not 0.
  return std::min({d(0, 0, aSirka, 0), d(aSirka, 0, aSirka, aVyska), d(aSirka, aVyska, 0, aVyska),
                   d(0, aVyska, 0, 0)});
}

Double VzdalenostOdHranyObdelniku(Double x1, Double y1, Double x2, Double y2, Double px, Double py) {
  return VzdalenostOdHranyObdelnikuWH(x2 - x1, y2 - y1, px - x1, py - y1);
}

void PrusecikPaprskuSObdelnikem(Double x1, Double y1, Double x2, Double y2, Double dx, Double dy,
                                Double& X, Double& Y) {
  const Double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  X = mx;
  Y = my;
  if (dx == 0 && dy == 0) return;
  const Double qx = mx + dx, qy = my + dy;
  bool mame = false;
  Double nejblizsi = 0;
  const auto uvaz = [&](bool aPodarilo, Double cx, Double cy) {
    if (!aPodarilo) return;
    const Double d = CtverecVelikosti(cx - mx, cy - my);
    // The farther hit lies on the extension of a side, so the nearer one wins. For the rectangle
    // (0, 0) to (4, 2) and direction (1, 1), the hits are (4, 3) and (3, 2), and (3, 2) is taken.
    if (!mame || d < nejblizsi) {
      mame = true;
      nejblizsi = d;
      X = cx;
      Y = cy;
    }
  };
  Double cx = 0, cy = 0;
  if (dx != 0) {
    const bool ok = BodPrimkyProX(mx, my, qx, qy, dx < 0 ? std::min(x1, x2) : std::max(x1, x2), cx, cy);
    uvaz(ok, cx, cy);
  }
  if (dy != 0) {
    const bool ok = BodPrimkyProY(mx, my, qx, qy, dy < 0 ? std::min(y1, y2) : std::max(y1, y2), cx, cy);
    uvaz(ok, cx, cy);
  }
}

Double ZachovejPomerStran(Double& aSirka, Double& aVyska, Double aPomerW, Double aPomerH) {
  if (std::abs(aSirka) <= 1e-12 || std::abs(aVyska) <= 1e-12 || aPomerW == 0 || aPomerH == 0)
    return 0;
  // The side that is too long is shortened, its sign kept, and its new value returned. A size of
  // 100 × 100 at ratio 2:1 becomes 100 × 50.
  if (std::abs(aPomerH / aPomerW) > std::abs(aVyska / aSirka)) {
    aSirka = std::copysign(std::abs(aPomerW * aVyska / aPomerH), aSirka);
    return aSirka;
  }
  aVyska = std::copysign(std::abs(aPomerH * aSirka / aPomerW), aVyska);
  return aVyska;
}

namespace {
// Takes the surplus e from both ends for 1, from the lower end for 2, and otherwise from the upper
// end.
void OdeberPrebytek(Double& a1, Double& a2, Double e, Integer aZarovnani) {
  if (aZarovnani == 1) {
    a1 += e / 2;
    a2 -= e / 2;
  } else if (aZarovnani == 2) {
    a1 += e;
  } else {
    a2 -= e;
  }
}
}  // namespace

void UpravObdelnikNaPomerStran(Double& x1, Double& y1, Double& x2, Double& y2, Double aPomerW,
                               Double aPomerH, Integer aZarovnaniX, Integer aZarovnaniY) {
  if (x1 == x2 || y1 == y2 || aPomerW == 0 || aPomerH == 0) return;
  // The corners come back ordered, even if the caller passed them reversed.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const Double w = x2 - x1, h = y2 - y1;
  if (aPomerH / aPomerW > h / w)
    OdeberPrebytek(x1, x2, w - h * aPomerW / aPomerH, aZarovnaniX);
  else
    OdeberPrebytek(y1, y2, h - w * aPomerH / aPomerW, aZarovnaniY);
}

void UpravTRectNaPomerStran(Integer& aLeft, Integer& aTop, Integer& aRight, Integer& aBottom,
                            Double aPomerW, Double aPomerH, Integer aZarovnaniX, Integer aZarovnaniY) {
  Double l = aLeft, t = aTop, r = aRight, b = aBottom;
  UpravObdelnikNaPomerStran(l, t, r, b, aPomerW, aPomerH, aZarovnaniX, aZarovnaniY);
  // In the default rounding mode halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
  aLeft = static_cast<Integer>(std::nearbyint(l));
  aTop = static_cast<Integer>(std::nearbyint(t));
  aRight = static_cast<Integer>(std::nearbyint(r));
  aBottom = static_cast<Integer>(std::nearbyint(b));
}
