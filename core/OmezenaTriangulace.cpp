/*
 * Builds a Delaunay triangulation by inserting points one at a time into a large surrounding
 * triangle, then forces sides in by flipping those that cross them. The constructor sorts the
 * points; each goes through Najdi, a split and Legalizuj, with Preklop turning the diagonals.
 * ZachovejHranu may follow, and Trojuhelniky fixes the hull, restores the free sides and copies
 * out the triangles that have no surrounding corner. Triangles in fT name each other by index, so
 * a change to one must be matched in its neighbour.
 */
#include "core/OmezenaTriangulace.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

namespace {

// Corners run counter-clockwise, and side i is the one opposite corner i: it goes from Dalsi(i) to
// Predchozi(i) with the triangle on its left.
Integer Dalsi(Integer i) { return (i + 1) % 3; }
// Adds 2 instead of subtracting 1, since -1 % 3 is -1 in C++ and would index before the array.
Integer Predchozi(Integer i) { return (i + 2) % 3; }

// The share of a product of lengths below which points count as lying on one line.
constexpr Double RelativniTolerance = 1e-12;

}  // namespace

// fPocet reads the size of fBody after the move, so fBody has to stay declared before fPocet. It
// counts the given points only, not the three corners added below.
tOmezenaTriangulace::tOmezenaTriangulace(std::vector<tBod> aBody)
    : fBody(std::move(aBody)), fPocet(static_cast<Integer>(fBody.size())) {
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (size_t i = 0; i < fBody.size(); ++i) {
    const tBod& b = fBody[i];
    if (i == 0 || b.X < x1) x1 = b.X;
    if (i == 0 || b.X > x2) x2 = b.X;
    if (i == 0 || b.Y < y1) y1 = b.Y;
    if (i == 0 || b.Y > y2) y2 = b.Y;
  }
  // The lower limit keeps the surrounding triangle from collapsing when there are no points or all
  // lie in one place.
  const Double rozmer = std::max({x2 - x1, y2 - y1, 1e-6});
  fTolerance = rozmer * 1e-12;
  // A triangle round everything, far enough for its corners to change little; the sides
  // of the hull are kept before its triangles are given, so that none goes missing.
  const Double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, m = 10 * rozmer;
  // These corners take the indices from fPocet up, which is how JeSuper knows them. For points
  // spanning 0 to 100 both ways, m is 1000 and the corners are (-950, -950), (1050, -950) and (50,
  // 1050).
  fBody.push_back({cx - m, cy - m});
  fBody.push_back({cx + m, cy - m});
  fBody.push_back({cx, cy + m});
  fT.push_back({{fPocet, fPocet + 1, fPocet + 2}, {-1, -1, -1}, {false, false, false}, {false, false, false}});
  fTrojBodu.assign(fBody.size(), 0);

  // Neighbours one after another, so that the search for each point's triangle is short:
  // rows of cells, every other one backwards.
  const auto bunek = static_cast<Integer>(std::max(1.0, std::ceil(std::sqrt(fPocet / 4.0))));
  const auto bunka = [&](Double v, Double od, Double delka) {
    // The largest coordinate would fall one cell past the end, hence the clamp. With zero extent
    // the numerator is 0 too, so the quotient stays 0.
    return std::clamp(static_cast<Integer>((v - od) / std::max(delka, 1e-300) * bunek), 0, bunek - 1);
  };
  std::vector<int64_t> klic(static_cast<size_t>(fPocet));
  for (Integer i = 0; i < fPocet; ++i) {
    const Integer radek = bunka(fBody[size_t(i)].Y, y1, y2 - y1), sloupec = bunka(fBody[size_t(i)].X, x1, x2 - x1);
    // With 5 cells a side, row 0 ends at key 4 in column 4, and row 1 starts there with key 5 and
    // ends at key 9 in column 0.
    klic[size_t(i)] = int64_t(radek) * bunek + (radek % 2 ? bunek - 1 - sloupec : sloupec);
  }
  std::vector<Integer> poradi(static_cast<size_t>(fPocet));
  std::iota(poradi.begin(), poradi.end(), 0);
  // Coincident points share a cell and a stable sort keeps their input order, so the one with the
  // lowest index is inserted and the later ones are dropped.
  std::stable_sort(poradi.begin(), poradi.end(), [&](Integer a, Integer b) { return klic[size_t(a)] < klic[size_t(b)]; });
  for (const Integer p : poradi) VlozBod(p);
}

// Twice the signed area of abc: positive when the corners run counter-clockwise, that is, when c
// lies left of a→b.
Double tOmezenaTriangulace::Orientace(Integer a, Integer b, Integer c) const {
  const tBod &A = fBody[size_t(a)], &B = fBody[size_t(b)], &C = fBody[size_t(c)];
  return (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X);
}

Integer tOmezenaTriangulace::Strana(Integer a, Integer b, Integer c) const {
  const tBod &A = fBody[size_t(a)], &B = fBody[size_t(b)], &C = fBody[size_t(c)];
  const Double o = Orientace(a, b, c);
  // Dividing the product by both lengths gives the sine of the angle at a, so the limit is the
  // same at any scale. If c coincides with a or b, the result is 0.
  const Double mez = RelativniTolerance * std::hypot(B.X - A.X, B.Y - A.Y) * std::hypot(C.X - A.X, C.Y - A.Y);
  return o > mez ? 1 : o < -mez ? -1 : 0;
}

Boolean tOmezenaTriangulace::VKruznici(Integer a, Integer b, Integer c, Integer d) const {
  const tBod &A = fBody[size_t(a)], &B = fBody[size_t(b)], &C = fBody[size_t(c)], &D = fBody[size_t(d)];
  const Double adx = A.X - D.X, ady = A.Y - D.Y, bdx = B.X - D.X, bdy = B.Y - D.Y, cdx = C.X - D.X, cdy = C.Y - D.Y;
  const Double ad = adx * adx + ady * ady, bd = bdx * bdx + bdy * bdy, cd = cdx * cdx + cdy * cdy;
  // For counter-clockwise a, b, c the determinant is positive when d lies inside their circle. The
  // sum below adds the same terms as absolute values, so the limit grows with the rounding error.
  // The unit square (0,0), (1,0), (1,1), (0,1) gives 0, so its diagonal is not flipped.
  const Double det = adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
  const Double velikost = std::abs(adx) * (std::abs(bdy) * cd + bd * std::abs(cdy)) +
                          std::abs(ady) * (std::abs(bdx) * cd + bd * std::abs(cdx)) +
                          ad * (std::abs(bdx * cdy) + std::abs(bdy * cdx));
  // Points on one circle (a survey grid's squares) leave the side as it is.
  return det > 1e-10 * velikost;
}

Integer tOmezenaTriangulace::Novy() {
  // Growing fT can move its elements, so references into it end here. The split methods work on
  // copies of the old triangles for this reason.
  fT.push_back({});
  return static_cast<Integer>(fT.size() - 1);
}

void tOmezenaTriangulace::Presmeruj(Integer aTroj, Integer aStary, Integer aNovy) {
  // A negative index means there is nothing beyond that side, so no back link needs changing.
  if (aTroj < 0) return;
  for (Integer& n : fT[size_t(aTroj)].n)
    if (n == aStary) n = aNovy;
}

Integer tOmezenaTriangulace::Naproti(Integer u, Integer t) const {
  for (Integer k = 0; k < 3; ++k)
    if (fT[size_t(u)].n[size_t(k)] == t) return k;
  return -1;
}

void tOmezenaTriangulace::OznacRohy(Integer t) {
  for (const Integer v : fT[size_t(t)].v) fTrojBodu[size_t(v)] = t;
}

Integer tOmezenaTriangulace::Index(const tT& t, Integer aBod) const {
  for (Integer i = 0; i < 3; ++i)
    if (t.v[size_t(i)] == aBod) return i;
  return -1;
}

Integer tOmezenaTriangulace::Najdi(Integer p) const {
  // Starts at the newest triangle, which tends to be near p because the points come in cell order.
  Integer t = static_cast<Integer>(fT.size()) - 1;
  const size_t kroku = 4 * fT.size() + 100;
  for (size_t krok = 0; krok < kroku; ++krok) {
    const tT& s = fT[size_t(t)];
    Integer dal = -1;
    for (Integer k = 0; k < 3 && dal < 0; ++k) {
      // Each step starts from another side, so that rounding cannot walk in a circle.
      const Integer i = (k + static_cast<Integer>(krok)) % 3;
      // Crosses a side only when p is strictly outside it; a point on a side or corner therefore
      // ends the walk, and VlozBod sorts out which it is.
      if (s.n[size_t(i)] >= 0 && Strana(s.v[size_t(Dalsi(i))], s.v[size_t(Predchozi(i))], p) < 0) dal = s.n[size_t(i)];
    }
    if (dal < 0) return t;
    t = dal;
  }
  // Reached only when the walk runs out of steps: tries the triangles one by one, with the same
  // tolerance.
  for (size_t i = 0; i < fT.size(); ++i) {
    const tT& s = fT[i];
    if (Strana(s.v[0], s.v[1], p) >= 0 && Strana(s.v[1], s.v[2], p) >= 0 && Strana(s.v[2], s.v[0], p) >= 0)
      return static_cast<Integer>(i);
  }
  return -1;
}

void tOmezenaTriangulace::VlozBod(Integer p) {
  // Stays -1 if the point is dropped, which makes Vynut refuse it and Obal leave it out.
  fTrojBodu[size_t(p)] = -1;
  const Integer t = Najdi(p);
  if (t < 0) return;
  const tT& s = fT[size_t(t)];
  Integer naHrane = -1, nul = 0;
  // A point inside a side is on the line of one side; a point at a corner is on the lines of the
  // two sides meeting there.
  for (Integer i = 0; i < 3; ++i)
    if (Strana(s.v[size_t(Dalsi(i))], s.v[size_t(Predchozi(i))], p) == 0) {
      naHrane = i;
      ++nul;
    }
  // On a corner: the same place as a point before.
  if (nul > 1) return;
  if (naHrane >= 0)
    RozdelHranu(t, naHrane, p);
  else
    RozdelTrojuhelnik(t, p);
}

void tOmezenaTriangulace::RozdelTrojuhelnik(Integer t, Integer p) {
  const tT s = fT[size_t(t)];
  const Integer a = s.v[0], b = s.v[1], c = s.v[2];
  const Integer t1 = Novy(), t2 = Novy();
  // The new point is corner 2 in all three parts, so the side opposite corner 2 is the old outer
  // side and takes over its neighbour and flags.
  fT[size_t(t)] = {{a, b, p}, {t1, t2, s.n[2]}, {false, false, s.c[2]}, {false, false, s.z[2]}};
  fT[size_t(t1)] = {{b, c, p}, {t2, t, s.n[0]}, {false, false, s.c[0]}, {false, false, s.z[0]}};
  fT[size_t(t2)] = {{c, a, p}, {t, t1, s.n[1]}, {false, false, s.c[1]}, {false, false, s.z[1]}};
  // The neighbour across side 2 needs no change, as that part keeps the index t.
  Presmeruj(s.n[0], t, t1);
  Presmeruj(s.n[1], t, t2);
  for (const Integer k : {t, t1, t2}) OznacRohy(k);
  std::vector<tHrana> zasobnik{{t, 2}, {t1, 2}, {t2, 2}};
  Legalizuj(zasobnik, false);
}

void tOmezenaTriangulace::RozdelHranu(Integer t, Integer i, Integer p) {
  const tT s = fT[size_t(t)];
  const Integer c = s.v[size_t(i)], a = s.v[size_t(Dalsi(i))], b = s.v[size_t(Predchozi(i))];
  const Integer u = s.n[size_t(i)];
  if (u < 0) return;
  const tT r = fT[size_t(u)];
  const Integer j = Naproti(u, t);
  if (j < 0) return;
  // t is c, a, b and its neighbour u is d, b, a, sharing the side a–b. The point p on it makes
  // four triangles, and both halves of the side inherit its flags.
  const Integer d = r.v[size_t(j)];
  const Integer ta = s.n[size_t(Dalsi(i))], tb = s.n[size_t(Predchozi(i))];
  const Integer uad = r.n[size_t(Dalsi(j))], udb = r.n[size_t(Predchozi(j))];
  const Boolean cab = s.c[size_t(i)], zab = s.z[size_t(i)];
  const Integer t2 = Novy(), u2 = Novy();
  fT[size_t(t)] = {{c, a, p}, {u, t2, tb}, {cab, false, s.c[size_t(Predchozi(i))]}, {zab, false, s.z[size_t(Predchozi(i))]}};
  fT[size_t(t2)] = {{c, p, b}, {u2, ta, t}, {cab, s.c[size_t(Dalsi(i))], false}, {zab, s.z[size_t(Dalsi(i))], false}};
  fT[size_t(u)] = {{d, p, a}, {t, uad, u2}, {cab, r.c[size_t(Dalsi(j))], false}, {zab, r.z[size_t(Dalsi(j))], false}};
  fT[size_t(u2)] = {{d, b, p}, {t2, u, udb}, {cab, false, r.c[size_t(Predchozi(j))]}, {zab, false, r.z[size_t(Predchozi(j))]}};
  // t and u keep their neighbours across c–a and a–d; only the two beyond b see a new index.
  Presmeruj(ta, t, t2);
  Presmeruj(udb, u, u2);
  for (const Integer k : {t, t2, u, u2}) OznacRohy(k);
  // Each entry names the side opposite p, the old outline of the pair; those are the sides whose
  // circle test the new point can upset.
  std::vector<tHrana> zasobnik{{t, 2}, {t2, 1}, {u, 1}, {u2, 2}};
  Legalizuj(zasobnik, false);
}

// Does not look at whether the side is fixed: the new diagonal starts with cleared flags, so
// callers must rule out fixed sides first.
Boolean tOmezenaTriangulace::Preklop(Integer t, Integer i) {
  const tT s = fT[size_t(t)];
  const Integer u = s.n[size_t(i)];
  if (u < 0) return false;
  const tT r = fT[size_t(u)];
  const Integer j = Naproti(u, t);
  if (j < 0) return false;
  const Integer p = s.v[size_t(i)], q = s.v[size_t(Dalsi(i))], rr = s.v[size_t(Predchozi(i))], v = r.v[size_t(j)];
  // Only a convex pair of triangles turns its diagonal.
  if (Strana(p, q, v) <= 0 || Strana(v, rr, p) <= 0) return false;
  const Integer A = s.n[size_t(Dalsi(i))], B = s.n[size_t(Predchozi(i))];
  const Integer C = r.n[size_t(Dalsi(j))], D = r.n[size_t(Predchozi(j))];
  // The pair p, q, rr and v, rr, q becomes p, q, v and v, rr, p. The new diagonal lies opposite
  // corner 1 in both, which Legalizuj and Vynut rely on.
  fT[size_t(t)] = {{p, q, v}, {C, u, B}, {r.c[size_t(Dalsi(j))], false, s.c[size_t(Predchozi(i))]},
                   {r.z[size_t(Dalsi(j))], false, s.z[size_t(Predchozi(i))]}};
  fT[size_t(u)] = {{v, rr, p}, {A, t, D}, {s.c[size_t(Dalsi(i))], false, r.c[size_t(Predchozi(j))]},
                   {s.z[size_t(Dalsi(i))], false, r.z[size_t(Predchozi(j))]}};
  // Of the four outer sides, rr–p moves from t to u and q–v from u to t; the other two stay with
  // their triangle.
  Presmeruj(A, t, u);
  Presmeruj(C, u, t);
  OznacRohy(t);
  OznacRohy(u);
  return true;
}

void tOmezenaTriangulace::Legalizuj(std::vector<tHrana>& aZasobnik, Boolean aJenSkutecne) {
  // Lawson's flips end by themselves; the bound only guards against rounding.
  size_t zbyva = 64 * fT.size() + 1000;
  while (!aZasobnik.empty() && zbyva-- > 0) {
    // An entry may be older than a flip and then names whatever side now has that place. This only
    // costs a test, because each flip puts the outer sides on again.
    const tHrana h = aZasobnik.back();
    aZasobnik.pop_back();
    const tT& s = fT[size_t(h.t)];
    const Integer u = s.n[size_t(h.i)];
    if (u < 0 || s.c[size_t(h.i)]) continue;
    const Integer j = Naproti(u, h.t);
    if (j < 0) continue;
    const Integer d = fT[size_t(u)].v[size_t(j)];
    if (aJenSkutecne && (JeSuper(s.v[0]) || JeSuper(s.v[1]) || JeSuper(s.v[2]) || JeSuper(d))) continue;
    if (!VKruznici(s.v[0], s.v[1], s.v[2], d) || !Preklop(h.t, h.i)) continue;
    // Corner 1 is left out because the side opposite it is the diagonal just made.
    aZasobnik.insert(aZasobnik.end(), {{h.t, 0}, {h.t, 2}, {u, 0}, {u, 2}});
  }
}

tOmezenaTriangulace::tHrana tOmezenaTriangulace::NajdiHranu(Integer a, Integer b) const {
  const Integer t0 = fTrojBodu[size_t(a)];
  if (t0 < 0) return {-1, -1};
  // Round the point one way, and the other way from where its triangles end.
  for (const Boolean vpred : {true, false}) {
    Integer t = t0;
    for (size_t krok = 0; krok <= fT.size(); ++krok) {
      const tT& s = fT[size_t(t)];
      const Integer k = Index(s, a);
      if (k < 0) return {-1, -1};
      if (s.v[size_t(Dalsi(k))] == b) return {t, Predchozi(k)};
      if (s.v[size_t(Predchozi(k))] == b) return {t, Dalsi(k)};
      t = s.n[size_t(vpred ? Dalsi(k) : Predchozi(k))];
      if (t < 0 || t == t0) break;
    }
    if (t == t0) break;
  }
  return {-1, -1};
}

void tOmezenaTriangulace::OznacPevnou(Integer a, Integer b, Boolean aUzivatel) {
  const tHrana h = NajdiHranu(a, b);
  if (h.t < 0) return;
  tT& s = fT[size_t(h.t)];
  s.c[size_t(h.i)] = true;
  // Only ever adds the mark, so fixing the hull later does not erase that the side was asked for.
  s.z[size_t(h.i)] = s.z[size_t(h.i)] || aUzivatel;
  if (const Integer u = s.n[size_t(h.i)]; u >= 0)
    if (const Integer k = Naproti(u, h.t); k >= 0) {
      fT[size_t(u)].c[size_t(k)] = true;
      fT[size_t(u)].z[size_t(k)] = fT[size_t(u)].z[size_t(k)] || aUzivatel;
    }
}

Boolean tOmezenaTriangulace::ZachovejHranu(Integer a, Integer b) { return Vynut(a, b, true); }

Boolean tOmezenaTriangulace::Vynut(Integer a, Integer b, Boolean aUzivatel) {
  // The last two tests turn away points left out at insertion; the range tests also keep out the
  // surrounding corners.
  if (a == b || a < 0 || b < 0 || a >= fPocet || b >= fPocet || fTrojBodu[size_t(a)] < 0 || fTrojBodu[size_t(b)] < 0)
    return false;
  if (NajdiHranu(a, b).t >= 0) {
    OznacPevnou(a, b, aUzivatel);
    return true;
  }
  const tBod &A = fBody[size_t(a)], &B = fBody[size_t(b)];
  // True for a point ahead of a and nearer than b. On the line a–b, this means it lies between
  // them.
  const auto blizeNezB = [&](Integer q) {
    const Double dx = fBody[size_t(q)].X - A.X, dy = fBody[size_t(q)].Y - A.Y;
    return dx * (B.X - A.X) + dy * (B.Y - A.Y) > 0 && dx * dx + dy * dy < (B.X - A.X) * (B.X - A.X) + (B.Y - A.Y) * (B.Y - A.Y);
  };
  // The triangle at a that the side leaves a through.
  Integer t = fTrojBodu[size_t(a)], q = -1, r = -1;
  for (size_t krok = 0;; ++krok) {
    if (krok > fT.size()) return false;
    const tT& s = fT[size_t(t)];
    const Integer k = Index(s, a);
    q = s.v[size_t(Dalsi(k))];
    r = s.v[size_t(Predchozi(k))];
    const Integer sq = Strana(a, b, q);
    // Splits the side at the point on it. If the first piece fails the second is not tried; if the
    // second fails the first stays fixed.
    if (sq == 0 && blizeNezB(q)) return Vynut(a, q, aUzivatel) && Vynut(q, b, aUzivatel);
    // With q on the right and r on the left, the line a–b leaves through the side q–r. If they
    // were swapped, the triangle would lie behind a.
    if (sq < 0 && Strana(a, b, r) > 0) break;
    t = s.n[size_t(Dalsi(k))];
    if (t < 0 || t == fTrojBodu[size_t(a)]) return false;
  }
  // The sides it crosses, each from its right end to its left one.
  std::deque<std::pair<Integer, Integer>> krizene;
  for (Integer aktualni = t;;) {
    const tT& s = fT[size_t(aktualni)];
    // Corner indices add up to 3, so with q at 2 and r at 0 the remaining corner is 1.
    const Integer i = 3 - Index(s, q) - Index(s, r);
    // The walk only collects sides and flips nothing, so giving up here leaves the mesh as this
    // call found it.
    if (s.c[size_t(i)]) return false;
    krizene.emplace_back(q, r);
    const Integer u = s.n[size_t(i)];
    if (u < 0) return false;
    const tT& dalsi = fT[size_t(u)];
    const Integer v = dalsi.v[size_t(3 - Index(dalsi, q) - Index(dalsi, r))];
    if (v == b) break;
    const Integer sv = Strana(a, b, v);
    if (sv == 0) return Vynut(a, v, aUzivatel) && Vynut(v, b, aUzivatel);
    (sv > 0 ? r : q) = v;
    aktualni = u;
  }
  // Turned one by one until none crosses; a side whose pair is not convex waits for
  // its neighbours to turn first.
  size_t zbyva = 1000 + 50 * krizene.size() * krizene.size();
  while (!krizene.empty()) {
    if (zbyva-- == 0) return false;
    const auto [x, y] = krizene.front();
    krizene.pop_front();
    // Looked up afresh, since earlier flips may have moved the side to other triangles.
    const tHrana h = NajdiHranu(x, y);
    if (h.t < 0) continue;
    const Integer p = fT[size_t(h.t)].v[size_t(h.i)];
    if (!Preklop(h.t, h.i)) {
      krizene.emplace_back(x, y);
      continue;
    }
    // After the flip, index 1 leads across the new diagonal and the far corner is at 0 in the
    // neighbour. Its ends are p and v.
    const Integer u = fT[size_t(h.t)].n[1];
    const Integer v = fT[size_t(u)].v[0];
    const Integer sp = Strana(a, b, p), sv = Strana(a, b, v);
    // The new diagonal goes back in the queue if it still crosses a–b; one that ends at a or b
    // cannot.
    if (p != a && p != b && v != a && v != b && sp * sv < 0) krizene.emplace_back(sp < 0 ? p : v, sp < 0 ? v : p);
  }
  OznacPevnou(a, b, aUzivatel);
  return true;
}

std::vector<Integer> tOmezenaTriangulace::Obal() const {
  std::vector<Integer> body;
  for (Integer i = 0; i < fPocet; ++i)
    if (fTrojBodu[size_t(i)] >= 0) body.push_back(i);
  std::sort(body.begin(), body.end(), [&](Integer a, Integer b) {
    return fBody[size_t(a)].X != fBody[size_t(b)].X ? fBody[size_t(a)].X < fBody[size_t(b)].X
                                                    : fBody[size_t(a)].Y < fBody[size_t(b)].Y;
  });
  if (body.size() < 3) return {};
  std::vector<Integer> obal(2 * body.size());
  size_t k = 0;
  // Drops the last point while it makes no left turn, so points on a straight hull side are left
  // out; Vynut splits the side at them later.
  const auto pridej = [&](Integer p, size_t aSpodek) {
    while (k >= aSpodek + 2 && Orientace(obal[k - 2], obal[k - 1], p) <= 0) --k;
    obal[k++] = p;
  };
  for (const Integer p : body) pridej(p, 0);
  // The upper chain starts from the rightmost point and may not remove it or anything of the lower
  // chain.
  const size_t spodni = k - 1;
  for (size_t i = body.size() - 1; i-- > 0;) pridej(body[i], spodni);
  // The upper chain ends by adding the first point again, so the last entry goes. Points all on
  // one line leave two and give an empty hull.
  obal.resize(k - 1);
  return obal.size() >= 3 ? obal : std::vector<Integer>{};
}

std::vector<tOmezenaTriangulace::tTrojuhelnik> tOmezenaTriangulace::Trojuhelniky() {
  if (!fObalPevny) {
    const std::vector<Integer> obal = Obal();
    // Passing false keeps hull sides out of Pevna unless they were also asked for.
    for (size_t i = 0; i < obal.size(); ++i) Vynut(obal[i], obal[(i + 1) % obal.size()], false);
    fObalPevny = true;
  }
  std::vector<tHrana> zasobnik;
  for (size_t t = 0; t < fT.size(); ++t)
    for (Integer i = 0; i < 3; ++i) zasobnik.push_back({static_cast<Integer>(t), i});
  // Forcing sides may have left others that fail the circle test, so all are queued. Pairs
  // touching the surrounding corners are skipped.
  Legalizuj(zasobnik, true);

  std::vector<Integer> nove(fT.size(), -1);
  std::vector<tTrojuhelnik> vysledek;
  for (size_t t = 0; t < fT.size(); ++t) {
    const tT& s = fT[t];
    // Flat triangles go too, so a neighbour index can become -1 where one was removed.
    if (JeSuper(s.v[0]) || JeSuper(s.v[1]) || JeSuper(s.v[2]) || Strana(s.v[0], s.v[1], s.v[2]) <= 0) continue;
    nove[t] = static_cast<Integer>(vysledek.size());
    vysledek.push_back({s.v, s.n, s.z});
  }
  for (tTrojuhelnik& t : vysledek)
    for (Integer& n : t.Sousedi) n = n >= 0 ? nove[size_t(n)] : -1;
  return vysledek;
}
