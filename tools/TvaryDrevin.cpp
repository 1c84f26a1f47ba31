#include "tools/TvaryDrevin.h"

#include "gl3d/TvaryVdf.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr int Sirka = 200, Vyska = 400, Stred = 100;
// Colour codes: shadow, darker, the foliage colour, lighter, stem.
enum : Byte { kStin = 1, kTmavsi, kListi, kSvetlejsi, kKmen };

using tBody = std::vector<std::pair<SmallInt, SmallInt>>;
// Half-width of the crown at t, 0 at its top and 1 at its bottom.
using tObrys = std::function<double(double)>;

SmallInt Z(double v) { return SmallInt(std::lround(v)); }

std::unique_ptr<tVDFtvar> NovyTvar(int aY1, int aY2, const tObrys& aObrys) {
  auto t = std::make_unique<tVDFtvar>();
  t->Hlavicka.sx = Sirka;
  t->Hlavicka.sy = Vyska;
  t->Hlavicka.stredx = Stred;
  t->Hlavicka.stredy = Vyska / 2;
  t->PocetKodu = 5;
  t->Kody[kStin - 1] = {1, 0};
  t->Kody[kTmavsi - 1] = {2, 0};
  t->Kody[kListi - 1] = {3, 0};
  t->Kody[kSvetlejsi - 1] = {4, 0};
  t->Kody[kKmen - 1] = {5, 0};
  t->koruna = {SmallInt(aY1), SmallInt(aY2), SmallInt(Stred)};
  // The drawing's half-width at eleven heights of the crown; the stem is measured
  // against the whole half-width.
  for (int i = 0; i <= 10; ++i) t->Pasy[size_t(i)] = std::max<SmallInt>(1, Z(aObrys(i / 10.0)));
  t->Pasy[11] = Stred;
  return t;
}

// The crown outline, or a part of it scaled and moved, right side down and left side up.
tBody Obrys(int aY1, int aY2, const tObrys& aObrys, double aMeritko = 1, double aPosunX = 0, double aOd = 0,
            double aDo = 1, int aBodu = 40) {
  tBody vpravo, vlevo;
  for (int i = 0; i <= aBodu; ++i) {
    const double t = aOd + (aDo - aOd) * i / aBodu;
    const double y = aY1 + t * (aY2 - aY1);
    const double w = aObrys(t) * aMeritko;
    vpravo.push_back({Z(Stred + aPosunX + w), Z(y)});
    vlevo.push_back({Z(Stred + aPosunX - w), Z(y)});
  }
  tBody b = vpravo;
  b.insert(b.end(), vlevo.rbegin(), vlevo.rend());
  return b;
}

tBody Elipsa(double cx, double cy, double rx, double ry, int aBodu = 24) {
  tBody b;
  for (int i = 0; i < aBodu; ++i) {
    const double a = 2 * std::numbers::pi * i / aBodu;
    b.push_back({Z(cx + rx * std::cos(a)), Z(cy + ry * std::sin(a))});
  }
  return b;
}

tBody Kmen(double aHorni, double aSirkaNahore, double aSirkaDole) {
  return {{Z(Stred - aSirkaNahore), Z(aHorni)},
          {Z(Stred + aSirkaNahore), Z(aHorni)},
          {Z(Stred + aSirkaDole), Vyska},
          {Z(Stred - aSirkaDole), Vyska}};
}

// A spruce: a cone of drooping tiers, each darker underneath.
std::unique_ptr<tVDFtvar> Smrk() {
  const int y1 = 10, y2 = 350;
  const tObrys kuzel = [](double t) { return 4 + 92 * t; };
  auto s = NovyTvar(y1, y2, kuzel);
  PridejPolygonVdf(*s, kKmen, Kmen(300, 7, 10));
  const int patra = 7;
  for (int p = 0; p < patra; ++p) {
    const double od = double(p) / patra * 0.92, po = std::min(1.0, od + 0.22);
    PridejPolygonVdf(*s, kListi, Obrys(y1, y2, kuzel, 1, 0, od, po, 12));
  }
  // Shadows and lights over all tiers, so that no tier hides them.
  for (int p = 0; p < patra; ++p) {
    const double od = double(p) / patra * 0.92, po = std::min(1.0, od + 0.22);
    // The shadowed underside of the tier, deepest right of the stem, and its lit edge left.
    const double yDole = y1 + po * (y2 - y1), w = kuzel(po);
    PridejPolygonVdf(*s, kTmavsi, {{Z(Stred - w), Z(yDole)}, {Z(Stred), Z(yDole - 16)}, {Z(Stred + w), Z(yDole)}});
    PridejPolygonVdf(*s, kStin, {{Z(Stred + 4), Z(yDole - 10)}, {Z(Stred + w), Z(yDole)}, {Z(Stred + 4), Z(yDole)}});
    PridejPolygonVdf(*s, kSvetlejsi,
                     {{Z(Stred - 2), Z(y1 + od * (y2 - y1) + 4)}, {Z(Stred - w * 0.7), Z(yDole - 12)},
                      {Z(Stred - w * 0.35), Z(yDole - 14)}});
  }
  return s;
}

// A broadleaved tree: a round crown of clumps on a short trunk.
std::unique_ptr<tVDFtvar> Listnac() {
  const int y1 = 8, y2 = 280;
  const tObrys koule = [](double t) { return 6 + 90 * std::sqrt(std::max(0.0, 1 - (2 * t - 1) * (2 * t - 1))); };
  auto s = NovyTvar(y1, y2, koule);
  PridejPolygonVdf(*s, kKmen, Kmen(220, 9, 14));
  PridejPolygonVdf(*s, kKmen, {{Z(Stred - 4), 250}, {Z(Stred - 45), 200}, {Z(Stred - 38), 196}, {Z(Stred), 238}});
  PridejPolygonVdf(*s, kListi, Obrys(y1, y2, koule));
  const struct {
    double x, y, rx, ry;
    Byte Kod;
  } chomace[] = {{40, 215, 55, 45, kStin},   {-35, 200, 45, 40, kTmavsi}, {-30, 90, 42, 38, kSvetlejsi},
                 {25, 70, 35, 30, kSvetlejsi}, {45, 150, 30, 40, kTmavsi}, {-50, 150, 28, 30, kListi}};
  for (const auto& c : chomace) PridejPolygonVdf(*s, c.Kod, Elipsa(Stred + c.x, c.y, c.rx, c.ry));
  return s;
}

// A shrub: a wide mound down to the ground, no stem.
std::unique_ptr<tVDFtvar> Ker() {
  const int y1 = 120, y2 = Vyska;
  const tObrys kopa = [](double t) { return 8 + 88 * std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1))); };
  auto s = NovyTvar(y1, y2, kopa);
  PridejPolygonVdf(*s, kListi, Obrys(y1, y2, kopa));
  PridejPolygonVdf(*s, kStin, Elipsa(Stred + 35, 330, 50, 55));
  PridejPolygonVdf(*s, kSvetlejsi, Elipsa(Stred - 30, 200, 40, 35));
  PridejPolygonVdf(*s, kTmavsi, Elipsa(Stred - 45, 330, 35, 40));
  return s;
}

// A weeping willow: a dome with strands hanging to the ground.
std::unique_ptr<tVDFtvar> Vrba() {
  const int y1 = 10, y2 = 380;
  const tObrys splyvajici = [](double t) { return 10 + 86 * std::sqrt(std::min(1.0, t * 2.2)); };
  auto s = NovyTvar(y1, y2, splyvajici);
  PridejPolygonVdf(*s, kKmen, Kmen(150, 8, 12));
  PridejPolygonVdf(*s, kListi, Obrys(y1, y2, splyvajici));
  for (int i = -4; i <= 4; ++i) {
    const double x = Stred + i * 19;
    PridejPolygonVdf(*s, i % 2 ? kSvetlejsi : kTmavsi,
                     {{Z(x - 4), Z(70 + std::abs(i) * 10)}, {Z(x + 4), Z(70 + std::abs(i) * 10)}, {Z(x + 6), 360},
                      {Z(x), 375}, {Z(x - 6), 360}});
  }
  return s;
}

}  // namespace

std::vector<std::pair<QString, std::unique_ptr<tVDFtvar>>> VychoziTvaryDrevin() {
  std::vector<std::pair<QString, std::unique_ptr<tVDFtvar>>> tvary;
  tvary.emplace_back(QStringLiteral("SMRK"), Smrk());
  tvary.emplace_back(QStringLiteral("LISTNAC"), Listnac());
  tvary.emplace_back(QStringLiteral("KER"), Ker());
  tvary.emplace_back(QStringLiteral("VRBA"), Vrba());
  return tvary;
}
