/*
 * Computes the vertices of ellipses, rectangles and spirals around the origin. Each public
 * function first passes its limits to Over, which throws before any vertex is made. The closed
 * shapes then go through Uzavreny, which derives the open line from the outline, while both
 * spirals share the loop in Spirala and differ only in the radius function they hand it.
 */
#include "project/PravidelnyTvar.h"

#include "platform/Vyjimky.h"

#include <cmath>
#include <functional>
#include <QCoreApplication>

namespace {

// The conditions are phrased as what must hold, so a NaN fails its comparison and is refused too.
void Over(Boolean aPlati) {
  if (!aPlati) throw Exception(QCoreApplication::translate("PravidelnyTvar", "Prosím opravte hodnoty - se zadanými hodnotami nelze tvar vytvořit."));
}

tPravidelnyTvar Uzavreny(std::vector<tVrchol> aVrcholy) {
  tPravidelnyTvar t;
  t.Uzavreny = std::move(aVrcholy);
  t.Otevreny = t.Uzavreny;
  t.Otevreny.push_back(t.Uzavreny.front());
  return t;
}

tPravidelnyTvar Spirala(Double R, Double N, Byte aZp, const std::function<Double(Integer i, Double uhel)>& aPolomer) {
  tPravidelnyTvar t;
  t.MaUzavreny = false;
  for (Integer i = 0;; ++i) {
    const Double uhel = 2 * M_PI * i / N;
    const Double r = aPolomer(i, uhel);
    // A point beyond R is dropped, not moved onto the circle: with d = 1, N = 4 and R = 0.9 the
    // line ends at radius 0.75.
    if (r <= R) {
      const tVrchol v{r * std::cos(uhel), r * std::sin(uhel), aZp};
      // Consecutive points with the same coordinates are stored once.
      if (t.Otevreny.empty() || t.Otevreny.back().xx != v.xx || t.Otevreny.back().yy != v.yy) t.Otevreny.push_back(v);
    }
    // Written as a negation so that a NaN radius also ends the loop.
    if (!(r < R) || t.Otevreny.size() > 10000) break;
  }
  return t;
}

}  // namespace

tPravidelnyTvar TvarNaElipse(Integer n, Double a, Double b, Byte aZp) {
  Over(n >= 3 && n <= 10000 && a >= 0.001 && b >= 0.001);
  std::vector<tVrchol> v;
  v.reserve(static_cast<size_t>(n));
  for (Integer i = 0; i < n; ++i) {
    // The minus sign makes the order clockwise: n = 4 gives (a, 0), (0, -b), (-a, 0), (0, b), up
    // to rounding.
    const Double uhel = -2 * M_PI * i / n;
    v.push_back({a * std::cos(uhel), b * std::sin(uhel), aZp});
  }
  return Uzavreny(std::move(v));
}

tPravidelnyTvar TvarObdelnik(Double a, Double b, Byte aZp) {
  Over(a >= 0.001 && b >= 0.001);
  return Uzavreny({{-a, -b, aZp}, {-a, b, aZp}, {a, b, aZp}, {a, -b, aZp}});
}

tPravidelnyTvar TvarSpiralaArchimedova(Double R, Double N, Double d, Byte aZp) {
  Over(R >= 0.001 && d >= 0.01 && N >= 4 && N <= 10000);
  return Spirala(R, N, aZp, [&](Integer i, Double) { return d * i / N; });
}

tPravidelnyTvar TvarSpiralaLogaritmicka(Double R, Double N, Double p, Double k, Byte aZp) {
  Over(R >= 0.001 && N >= 4 && N <= 10000 && p >= 0.01 && k >= 0.001);
  return Spirala(R, N, aZp, [&](Integer, Double uhel) { return p * std::exp(k * uhel); });
}
