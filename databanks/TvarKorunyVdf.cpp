#include "databanks/TvarKorunyVdf.h"

#include "databanks/ObrysKoruny.h"

#include <algorithm>

Integer PrvniVyskaObrysu(const tTvar& t) { return int8_t(t.y[0]); }
Integer PosledniVyskaObrysu(const tTvar& t) { return t.Pocet > 0 ? int8_t(t.y[std::min<int>(t.Pocet, 5) - 1]) : 0; }

Double PrumerSpodnichPolomeruKoruny(const tglVDF_TransPasy& aPasy) {
  Double soucet = 0;
  Integer pocet = 0;
  for (Integer i = 0; i < 120; ++i)
    if (i / 119.0 >= 0.8) soucet += aPasy[size_t(i) + 1], ++pocet;
  return soucet / pocet;
}

void PrevedTvarNaPasy(const tTvar& aTvar, Double aPolomer, tglVDF_TransPasy& aPasy) {
  auto body = SpoctiObrysKoruny(aTvar, aPolomer, 1.0, 25);
  if (body.size() > 100) body.resize(100);
  const Double e = PrvniVyskaObrysu(aTvar), m = PosledniVyskaObrysu(aTvar);
  const Double a = e < 100 ? (m - e) / 120 / (100 - e) : 0;
  size_t b = 0;
  for (int j = 1; j <= 120; ++j) {
    // In the outline's own precision, so that the last band meets its last point.
    const Single h = Single(1 - j * a);
    while (b < body.size() && body[b].y > h) ++b;
    if (b >= body.size()) {
      aPasy[size_t(j)] = Single(aPolomer);
    } else if (b == 0) {
      // An outline that does not descend (last height not below the first) has no span
      // to interpolate in: the top point's width stands.
      aPasy[size_t(j)] = body[0].x;
    } else {
      const TVector3f& p0 = body[b - 1];
      const TVector3f& p1 = body[b];
      aPasy[size_t(j)] = p1.y == p0.y ? p1.x : Single(p0.x + (h - p0.y) * (p1.x - p0.x) / (p1.y - p0.y));
    }
  }
  aPasy[0] = aPasy[1];
  aPasy[121] = Single(aPolomer);
}

void NastavTvarKorunyVdf(const tPlatno& Kde, tVDFtvar* aTvar, const tTvar& aTvarKoruny, Double r, Double H,
                         Byte BarvaListu, Byte BarvaKmene) {
  if (!aTvar) return;
  tglVDF_TransPasy pasy{};
  PrevedTvarNaPasy(aTvarKoruny, r, pasy);
  NastavTvarKorunyVdf(Kde, aTvar, pasy, PrvniVyskaObrysu(aTvarKoruny), PosledniVyskaObrysu(aTvarKoruny), Single(H), BarvaListu,
                      BarvaKmene);
}
