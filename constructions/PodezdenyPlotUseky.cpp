// The layout of a fence on a base wall: the posts at the vertices (end, straight, obtuse
// and sharp corner posts), the intermediate posts of long runs and the fields between.
#include "constructions/PodezdenyPlot.h"

#include "canvas/Platno.h"
#include "core/OmezenePocty.h"
#include "gl3d/VyskaTerenu.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Double Pi = std::numbers::pi;

tBod operator+(const tBod& a, const tBod& b) { return {a.xx + b.xx, a.yy + b.yy}; }
tBod operator-(const tBod& a, const tBod& b) { return {a.xx - b.xx, a.yy - b.yy}; }
tBod operator*(Double k, const tBod& a) { return {k * a.xx, k * a.yy}; }
Double Delka(const tBod& a) { return std::hypot(a.xx, a.yy); }
// A zero vector stays zero instead of dividing by zero; the lines built from it are then rejected
// by Prusecik.
tBod Jednotkovy(const tBod& a) {
  const Double d = Delka(a);
  return d > 0 ? tBod{a.xx / d, a.yy / d} : tBod{0, 0};
}
// A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
tBod Vlevo(const tBod& a) { return {-a.yy, a.xx}; }
tBod Vpravo(const tBod& a) { return {a.yy, -a.xx}; }
tBod Stred(const tBod& a, const tBod& b) { return {(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; }

// The crossing of the infinite lines a1–a2 and b1–b2; false for (nearly) parallel lines.
Boolean Prusecik(const tBod& a1, const tBod& a2, const tBod& b1, const tBod& b2, tBod& X) {
  const tBod u = a2 - a1, v = b2 - b1;
  // The cross product is zero for parallel lines and also when either line has no length. For
  // (0,0)–(2,0) and (1,-1)–(1,1), d = 4 and t = 2 / 4, so X = (1, 0). X is left untouched on
  // failure.
  const Double d = u.xx * v.yy - u.yy * v.xx;
  if (std::fabs(d) < 1e-12 * std::max(1.0, Delka(u) * Delka(v))) return false;
  const tBod w = b1 - a1;
  const Double t = (w.xx * v.yy - w.yy * v.xx) / d;
  X = a1 + t * u;
  return true;
}

Double SmerNormalizovany(const tBod& a) {
  Double u = std::atan2(a.yy, a.xx);
  if (u < 0) u += 2 * Pi;
  return u;
}

// The corners collapse into G, yet ex stays true so that fields are still laid on both sides; they
// end at the line from G to Rez.
tPodezdeny_Sloupek BezSloupku(const tBod& G, const tBod& Rez) {
  tPodezdeny_Sloupek s;
  s.K = {G, G, G, G};
  s.ex = true;
  s.typ = 4;
  s.predni = s.zadni = {G, Rez, G};
  s.o = Rez;
  return s;
}

}  // namespace

void tPodezdenyPlot::UrciStred(tPlatno* Kde, tPodezdeny_Sloupek& s, Boolean Presne) {
  s.St = Stred(s.K[0], s.K[2]);
  s.vys = 0;
  // With no canvas, no terrain or a failed query the height stays 0.
  if (Kde && VyskaTerenu(*Kde) && VyskaNaTerenu(*Kde, s.St.xx, s.St.yy, Tr, Presne ? 0 : 0.01)) s.vys = Tr.Vyska;
}

void tPodezdenyPlot::ZobrazUseky(tPlatno* Kde, Boolean Srafovat, const tPodezdenyPlot_Sloupek& Sloupek,
                                 const tPodezdenyPlot_Pole& Pole, Boolean Presne) {
  if (DejPocetCar() < 1 || DejLomenouCaru(0).PocetVrcholu() < 2) return;
  const Integer n = DejLomenouCaru(0).PocetVrcholu();
  std::vector<tBod> V(static_cast<size_t>(n));
  for (Integer i = 0; i < n; ++i) V[size_t(i)] = DejAbsBodCary(0, i);
  const Double w = SirkaSloupku, s = SlVnitrni + SlVnejsi;

  // A straight post at G along u reaching m back and f forward.
  const auto rovny = [&](const tBod& G, const tBod& u, Double m, Double f, Double delkaUseku) {
    // With G at the origin, u = (1, 0), m = 0, f = 0.2 and both reaches 0.1, the corners are (0,
    // 0.1), (0.2, 0.1), (0.2, -0.1), (0, -0.1). The front face lies at x = 0 and the rear one at x
    // = 0.2.
    tPodezdeny_Sloupek p;
    const tBod Gb = G - m * u, Gf = G + f * u, l = Vlevo(u), r = Vpravo(u);
    p.K = {Gb + SlVnejsi * l, Gf + SlVnejsi * l, Gf + SlVnitrni * r, Gb + SlVnitrni * r};
    p.predni = {Gb, Gb + l, Gb};
    p.zadni = {Gf, Gf + l, Gf};
    p.o = G + delkaUseku * r;
    p.ex = true;
    return p;
  };
  const auto konecBezSloupku = [&](const tBod& G, const tBod& Pred) { return BezSloupku(G, G + Vpravo(G - Pred)); };

  tPodezdeny_Sloupek predchozi;
  {
    const tBod u = Jednotkovy(V[1] - V[0]);
    // End posts stand wholly inside the line: the first reaches w forward from its vertex, the
    // last w back.
    predchozi = w <= 0 ? BezSloupku(V[0], V[0] + Vpravo(V[0] - V[1])) : rovny(V[0], u, 0, w, Delka(V[1] - V[0]));
    if (Delka(V[1] - V[0]) < 1e-6 && w > 0) predchozi.ex = false;
    UrciStred(Kde, predchozi, Presne);
    if (Sloupek) Sloupek(Kde, Srafovat, predchozi);
  }
  for (Integer i = 1; i < n; ++i) {
    const tBod A = V[size_t(i - 1)], B = V[size_t(i)];
    const Boolean posledni = i == n - 1;
    const tBod u = Jednotkovy(B - A);
    tPodezdeny_Sloupek p;
    if (posledni) {
      p = w <= 0 ? konecBezSloupku(B, A) : rovny(B, u, w, 0, Delka(B - A));
      if (Delka(B - A) < 1e-6) p.ex = false;
    } else {
      const tBod C = V[size_t(i + 1)];
      const Double dA = Delka(A - B), dC = Delka(C - B);
      // Q - B is the sum of two vectors of length dA along the legs, so B–Q halves the corner. For
      // A (0,0), B (2,0), C (2,3), Q is (0, 2).
      const tBod Q = A + dA * Jednotkovy(C - B);
      // Coinciding vertices give no direction; with ex false, the fields on both sides are left
      // out as well.
      if (dA < 1e-6 || dC < 1e-6) {
        p.ex = false;
      } else if (w <= 0) {
        p = BezSloupku(B, Q);
      } else {
        // The angle from the next leg counter-clockwise to the previous one, from 0 to 2π. A
        // right-angled left turn gives π/2, a straight run π, and right turns more than π. The
        // limit for sharp left corners lies 0.01 above π/2, so a slightly inexact right angle
        // still counts as sharp.
        Double v = SmerNormalizovany(A - B) - SmerNormalizovany(C - B);
        if (v < 0) v += 2 * Pi;
        if (std::fabs(v - Pi) < 0.01) {
          p = rovny(B, u, w / 2, w / 2, Delka(B - A));
        } else if (v <= 1.5807963267948966) {
          p.typ = 2;
          // e is the bisector turned by 45°, which lines the square post up with the legs of a
          // right angle. With A (0,0), B (2,0), C (2,2) and both reaches 0.1, e = (-1, 0), X1 =
          // (2, 0.1) and K1 = (1.9, 0.1), and the post spans 1.9 to 2.1 by -0.1 to 0.1. The field
          // before ends at x = 1.9, the next begins at y = 0.1. The side is s, not w.
          const tBod b = Jednotkovy(Q - B), e = Jednotkovy(b + Vlevo(b));
          const tBod B1 = B + (SlVnejsi / std::sqrt(2.0)) * Vpravo(b);
          tBod X1, K1;
          p.ex = Prusecik(B1, B1 + b, B, C, X1) && Prusecik(X1, X1 + e, B, Q, K1);
          if (p.ex) {
            const tBod K4 = K1 + s * Vlevo(e), K2 = K1 - s * e;
            p.K = {K1, K2, K4 + K2 - K1, K4};
            p.predni = {K1, K1 + Vlevo(e), K1};
            p.zadni = {K1, K1 - e, K1};
          }
          p.o = Q;
        } else if (v >= 4.71238898038469) {
          p.typ = 3;
          // The mirror case, measured with SlVnitrni. With C at (2, -2), X = (1.9, -0.1) is the
          // inner corner, and both faces pass through it.
          const tBod b = Jednotkovy(Q - B), e = Jednotkovy(b + Vlevo(b));
          const tBod B1 = B + SlVnitrni * e;
          tBod X;
          p.ex = Prusecik(B1, B1 + (A - B), B, Q, X);
          if (p.ex) {
            const tBod K1 = X - s * e, K3 = X + s * Vlevo(e);
            p.K = {K1, K3 + K1 - X, K3, X};
            p.predni = {X, X + e, X};
            p.zadni = {X, X + Vpravo(e), X};
          }
          p.o = Q;
        } else {
          p.typ = 1;
          // On right turns Q is mirrored through B, so b points to the left of the fence in both
          // cases and c points back along it. The corners below then need no second variant.
          const tBod Qo = v > Pi ? 2.0 * B - Q : Q;
          const tBod b = Jednotkovy(Qo - B), c = Vlevo(b);
          const tBod F1 = B + (w / 2) * c;
          const tBod L1 = A + (SirkaPodezdivky / 2) * Vlevo(u), L2 = B + (SirkaPodezdivky / 2) * Vlevo(u);
          tBod X1;
          p.ex = Prusecik(F1, F1 + b, L1, L2, X1);
          if (p.ex) {
            const tBod K1 = X1 - (SirkaPodezdivky / 2 - SlVnejsi) * b, K2 = K1 - w * c;
            const tBod K4 = K1 - s * b, K3 = K2 - s * b;
            p.K = {K1, K2, K3, K4};
            p.predni = {K4, K4 + b, K4};
            p.zadni = {K3, K3 + b, K3};
          }
          p.o = Qo;
        }
      }
    }
    UrciStred(Kde, p, Presne);
    if (Sloupek) Sloupek(Kde, Srafovat, p);
    // This must precede the copy into predchozi: it stores the plinth ends in p, and the next
    // field starts from them.
    PoleUseku(Kde, Srafovat, Sloupek, Pole, Presne, predchozi, p, A, B, posledni);
    predchozi = p;
  }
}

void tPodezdenyPlot::PoleUseku(tPlatno* Kde, Boolean Srafovat, const tPodezdenyPlot_Sloupek& Sloupek,
                               const tPodezdenyPlot_Pole& Pole, Boolean Presne, tPodezdeny_Sloupek& s1,
                               tPodezdeny_Sloupek& s2, const tBod& A, const tBod& B, Boolean Posledni) {
  const Double w = SirkaSloupku;
  // A step of zero or less would divide by zero below or keep the loop from advancing.
  if (!s1.ex || !s2.ex || SirkaPole + w <= 0) return;
  tBod S, E;
  // S and E are where the axis leaves the first post and meets the second; the distance between
  // them is all there is to share out.
  if (!Prusecik(s1.zadni.P1, s1.zadni.P2, A, B, S) || !Prusecik(s2.predni.P1, s2.predni.P2, A, B, E)) return;
  s2.predni.X = E;
  const tBod u = Jednotkovy(B - A), l = (SirkaPodezdivky / 2) * Vlevo(u);
  const tBod l1 = A + l, l2 = B + l, p1 = A - l, p2 = B - l;
  const Boolean ukazat = (SirkaPodezdivky > 0 && VyskaPodezdivky > 0) || VyskaPole > 0;
  const auto pole = [&](tPodezdeny_Sloupek& a, tPodezdeny_Sloupek& b) {
    if (!Pole || !ukazat) return;
    tPodezdeny_zidka z{l1, l2, p1, p2, {}, {}, {}, {}, {}, {}};
    Boolean ok = true;
    // Without a post, the field takes over the plinth ends stored by the one before, so the two
    // join exactly. Fields must therefore be laid in order along the line.
    if (a.typ == 4 && a.podez.ex) {
      z.r1 = a.podez.P1, z.r4 = a.podez.P2;
    } else {
      ok = Prusecik(a.zadni.P1, a.zadni.P2, l1, l2, z.r1) && Prusecik(a.zadni.P1, a.zadni.P2, p1, p2, z.r4);
    }
    ok = ok && Prusecik(b.predni.P1, b.predni.P2, l1, l2, z.r2) && Prusecik(b.predni.P1, b.predni.P2, p1, p2, z.r3);
    // A corner that cannot be found leaves the field out.
    if (!ok) return;
    if (b.typ == 4) b.podez.P1 = z.r2, b.podez.P2 = z.r3, b.podez.ex = true;
    z.o1 = Stred(z.r1, z.r4), z.o2 = Stred(z.r2, z.r3);
    Pole(Kde, Srafovat, a, b, z);
  };

  const tBod smer = Jednotkovy(E - S);
  Double lambda = Delka(E - S);
  Integer N = 0;
  if (Rovnomerne) {
    // N is the number of inner posts that brings the fields closest to SirkaPole. With lambda 9.6,
    // width 2.5 and posts of 0.2, k = 2: two posts give fields of 3.07, three give 2.25, so N = 3.
    const Integer k = OmezenyPocet(std::trunc((lambda - SirkaPole) / (SirkaPole + w)));
    N = std::fabs((lambda - (k + 1) * w) / (k + 2) - SirkaPole) > std::fabs((lambda - k * w) / (k + 1) - SirkaPole) ? k : k + 1;
  }
  Double D = 0;
  tPodezdeny_Sloupek r = s1;
  tPodezdeny_Sloupek* predchozi = &s1;
  Boolean prvni = true;
  // A rest up to 0.15 longer than a field and a post is left as one wider field.
  while (lambda > SirkaPole + w + 0.15) {
    Double f = SirkaPole;
    Boolean konec = false;
    if (Rovnomerne) {
      if (N <= 0) break;
      f = (lambda - N * w) / (N + 1);
      konec = --N == 0;
    } else if (lambda < 2 * SirkaPole + w) {
      f = (lambda - w) / 2;
    }
    // D measures from S to the near face of the new post, so each step but the first also has to
    // cross the previous post.
    D += f + (prvni ? 0 : w);
    prvni = false;
    const tBod P = S + D * smer;
    tPodezdeny_Sloupek novy = w <= 0 ? BezSloupku(P, P + Vpravo(P - S)) : [&] {
      tPodezdeny_Sloupek p;
      const tBod Gf = P + w * smer, lv = Vlevo(smer), rv = Vpravo(smer);
      p.K = {P + SlVnejsi * lv, Gf + SlVnejsi * lv, Gf + SlVnitrni * rv, P + SlVnitrni * rv};
      p.predni = {P, P + lv, P};
      p.zadni = {Gf, Gf + lv, Gf};
      p.o = P + Delka(B - A) * rv;
      p.ex = true;
      return p;
    }();
    UrciStred(Kde, novy, Presne);
    if (Sloupek) Sloupek(Kde, Srafovat, novy);
    pole(*predchozi, novy);
    // Copied only after pole has stored the plinth ends in novy, and into r because novy dies with
    // this turn of the loop.
    r = novy;
    predchozi = &r;
    tBod X;
    if (!Prusecik(r.predni.P1, r.predni.P2, A, B, X)) return;
    lambda = Delka(X - E) - w;
    if (konec) break;
  }
  if (Posledni) s2.podez.u2 = true;
  // The closing field; s2 itself has already gone to the Sloupek callback in ZobrazUseky.
  pole(*predchozi, s2);
}
