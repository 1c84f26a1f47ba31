#include "canvas/KrivkyNaUsecky.h"

#include "canvas/Platno.h"

#include <algorithm>

void KresliKvadratickouKrivku(Integer x0, Integer y0, Integer x1, Integer y1, Integer x2, Integer y2,
                              Integer Pocet, iCilCelociselneKrivky* Cil) {
  if (Cil == nullptr) return;
  Cil->MoveTo(x0, y0);
  if (Pocet <= 0) return;
  const int64_t n = Pocet, m = 2 * n, N = n * n;
  int64_t X = x0 * N, Y = y0 * N;
  int64_t dX = (m - 2) * x1 + x2 - (m - 1) * x0;
  int64_t dY = (m - 2) * y1 + y2 - (m - 1) * y0;
  const int64_t ddX = 2 * (int64_t{x0} + x2 - 2 * int64_t{x1});
  const int64_t ddY = 2 * (int64_t{y0} + y2 - 2 * int64_t{y1});
  for (int64_t i = 0; i < n; ++i) {
    X += dX;
    Y += dY;
    Cil->LineTo(static_cast<Integer>(X / N), static_cast<Integer>(Y / N));
    dX += ddX;
    dY += ddY;
  }
}

namespace {

// 2^16 pieces at most: enough for any curve on any device, and a bound for coordinates
// so large that the flatness test overflows.
constexpr int kHloubkaPuleni = 16;

// The curve lies within the triangle of its control points: beyond one side of the
// limits all three lie there.
Boolean MimoLimity(const tPlatno& Kde, tBod P0, tBod P1, tBod P2) {
  return Kde.ObdelnikMinMaxJeMimoLimity(std::min({P0.xx, P1.xx, P2.xx}), std::min({P0.yy, P1.yy, P2.yy}),
                                        std::max({P0.xx, P1.xx, P2.xx}), std::max({P0.yy, P1.yy, P2.yy}));
}

// aLimity: the context whose invisible pieces are not halved; nullptr halves all.
void Pul(tPlatno* Kde, void* Objekt, Integer Parametr, tBod P0, tBod P1, tBod P2, Double Tolerance, tLine Usecka,
         int aHloubka, const tPlatno* aLimity) {
  const Double cx = P2.xx - P0.xx, cy = P2.yy - P0.yy;
  const Double q = cx * cx + cy * cy;
  const Double v = cx * (P1.yy - P0.yy) - cy * (P1.xx - P0.xx);
  // Written so that a NaN anywhere stops here rather than halving for ever.
  if (aHloubka >= kHloubkaPuleni || !(q > 0) || !(Tolerance > 0) || !(v * v / q > Tolerance) ||
      (aLimity && MimoLimity(*aLimity, P0, P1, P2))) {
    Usecka(Kde, Objekt, Parametr, P0.xx, P0.yy, P2.xx, P2.yy);
    return;
  }
  const tBod A{(P0.xx + P1.xx) / 2, (P0.yy + P1.yy) / 2};
  const tBod B{(P1.xx + P2.xx) / 2, (P1.yy + P2.yy) / 2};
  const tBod M{(A.xx + B.xx) / 2, (A.yy + B.yy) / 2};
  Pul(Kde, Objekt, Parametr, P0, A, M, Tolerance, Usecka, aHloubka + 1, aLimity);
  Pul(Kde, Objekt, Parametr, M, B, P2, Tolerance, Usecka, aHloubka + 1, aLimity);
}

}  // namespace

void RozlozBezierNaUsecky(tPlatno* Kde, void* Objekt, Integer Parametr, tBod P0, tBod P1, tBod P2,
                          Double Tolerance, tLine Usecka) {
  Pul(Kde, Objekt, Parametr, P0, P1, P2, Tolerance, Usecka, 0, nullptr);
}

void RozlozViditelnyBezierNaUsecky(tPlatno& Kde, void* Objekt, Integer Parametr, tBod P0, tBod P1, tBod P2,
                                   Double Tolerance, tLine Usecka) {
  Pul(&Kde, Objekt, Parametr, P0, P1, P2, Tolerance, Usecka, 0, &Kde);
}

void RozlozKrivkuTremiBody(tPlatno* Kde, void* Objekt, tBod P0, tBod P1, tBod P2, tLine Usecka) {
  if (Usecka == nullptr) return;
  const tBod A{(P0.xx - 2 * P1.xx + P2.xx) / 2, (P0.yy - 2 * P1.yy + P2.yy) / 2};
  const tBod B{(4 * P1.xx - P2.xx - 3 * P0.xx) / 2, (4 * P1.yy - P2.yy - 3 * P0.yy) / 2};
  constexpr Integer kUseku = 15;
  tBod pred = P0;
  for (Integer k = 1; k <= kUseku; ++k) {
    tBod b = P2;
    if (k < kUseku) {
      const Double s = 2.0 * k / kUseku;
      b = {A.xx * s * s + B.xx * s + P0.xx, A.yy * s * s + B.yy * s + P0.yy};
    }
    Usecka(Kde, Objekt, k, pred.xx, pred.yy, b.xx, b.yy);
    pred = b;
  }
}
