// Cut and fill of a terrain model against the base model: volumes checked by closed
// forms and by an independent clipping in shapely, the split at the zero line, the cache.
#include "core/Nahoda.h"
#include "elements/Vykres.h"
#include "terrain3d/PropojeniBodu.h"
#include "terrain3d/TerenVykopy.h"
#include "terrain3d/tests/ObrazTerenuTestu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace {

using tVyskaVBode = std::function<Double(Double x, Double y)>;

// Two models in one project, the first the base: each gets a network given by its points
// and triangles (indexes into the points).
struct tDvaTereny : tVlastniProjektTestu {
  tSitTerenuProjektu Vychozi{VlastniProjekt}, Novy{VlastniProjekt};

  static void Sit(tSitTerenuProjektu& s, const std::vector<std::array<Double, 2>>& aBody,
                  const std::vector<std::array<Integer, 3>>& aTrojuhelniky, const tVyskaVBode& aVyska) {
    std::vector<tBodTerenu*> b;
    for (const auto& p : aBody) b.push_back(s.Bod(p[0], p[1], aVyska(p[0], p[1])));
    std::map<std::pair<Integer, Integer>, Boolean> spojene;
    for (const auto& t : aTrojuhelniky)
      for (Integer i = 0; i < 3; ++i) {
        const Integer a = std::min(t[i], t[(i + 1) % 3]), c = std::max(t[i], t[(i + 1) % 3]);
        if (spojene.emplace(std::pair{a, c}, true).second) s.Spoj(b[a], b[c]);
      }
    ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), aTrojuhelniky.size());
  }

  tTerenVykopy& Vypocet() {
    Novy.T->Vykopy->Priprav(VlastniProjekt);
    return *Novy.T->Vykopy;
  }
};

// The square 0..10 split by either diagonal.
const std::vector<std::array<Double, 2>> kCtverec{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<std::array<Integer, 3>> kUhloprickaAC{{0, 1, 2}, {0, 2, 3}}, kUhloprickaBD{{0, 1, 3}, {1, 2, 3}};

const tVyskaVBode kRovina = [](Double, Double) { return 0.0; };

TEST(TerenVykopy, ObjemyUzavrenychTvaru) {
  // A pit 4 x 4 m, 1 m deep, under a rim of 6 x 6 m in flat ground 10 x 10 m: a frustum.
  const std::vector<std::array<Double, 2>> jama{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {8, 2},
                                                {8, 8}, {2, 8}, {3, 3}, {7, 3}, {7, 7}, {3, 7}};
  const std::vector<std::array<Integer, 3>> jamaTroj{{0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5}, {2, 3, 7},
                                                     {2, 7, 6}, {3, 0, 4}, {3, 4, 7}, {4, 5, 9}, {4, 9, 8},
                                                     {5, 6, 10}, {5, 10, 9}, {6, 7, 11}, {6, 11, 10},
                                                     {7, 4, 8}, {7, 8, 11}, {8, 9, 10}, {8, 10, 11}};
  const auto dno = [](Double x, Double y) { return x > 2.5 && x < 7.5 && y > 2.5 && y < 7.5 ? -1.0 : 0.0; };
  struct tPripad {
    const char* Nazev;
    std::vector<std::array<Double, 2>> Body;
    std::vector<std::array<Integer, 3>> TrojVychozi, TrojNovy;
    tVyskaVBode VyskaNova;
    Double Odkop, Nasyp, Min, Max;
  };
  const tPripad pripady[] = {
      {"stejne tereny", kCtverec, kUhloprickaAC, kUhloprickaAC, kRovina, 0, 0, -0.01, 0.01},
      {"zvednuty o metr", kCtverec, kUhloprickaAC, kUhloprickaBD, [](Double, Double) { return 1.0; }, 0, 100, -0.01,
       1},
      {"sikma rovina", kCtverec, kUhloprickaAC, kUhloprickaBD, [](Double x, Double) { return x - 5; }, 125, 125, -5,
       5},
      {"jama", jama, kUhloprickaAC, jamaTroj, dno, 76.0 / 3, 0, -1, 0.01},
  };
  for (const tPripad& p : pripady) {
    tDvaTereny t;
    tDvaTereny::Sit(t.Vychozi, kCtverec, p.TrojVychozi, kRovina);
    tDvaTereny::Sit(t.Novy, p.Body, p.TrojNovy, p.VyskaNova);
    const tTerenVykopy& v = t.Vypocet();
    EXPECT_FALSE(v.Chyba()) << p.Nazev;
    EXPECT_NEAR(v.Vysledky_Odkop(), p.Odkop, 1e-9) << p.Nazev;
    EXPECT_NEAR(v.Vysledky_Nasyp(), p.Nasyp, 1e-9) << p.Nazev;
    EXPECT_NEAR(v.Vysledky_Bilance(), p.Nasyp - p.Odkop, 1e-9) << p.Nazev;
    EXPECT_NEAR(v.ZmenaMin(), p.Min, 1e-12) << p.Nazev;
    EXPECT_NEAR(v.ZmenaMax(), p.Max, 1e-12) << p.Nazev;
    // Every wedge lies on one side of the zero line.
    for (Integer i = 0; i < v.Count(); ++i) EXPECT_FALSE(v.Items(i).ProtnutNulovouCarou()) << p.Nazev;
  }
}

TEST(TerenVykopy, RovinyKrizeneDeliKlinNaNasypAOdkop) {
  tDvaTereny t;
  tDvaTereny::Sit(t.Vychozi, kCtverec, kUhloprickaAC, kRovina);
  tDvaTereny::Sit(t.Novy, kCtverec, kUhloprickaAC, [](Double x, Double) { return x - 5; });
  const tTerenVykopy& v = t.Vypocet();
  // Each base triangle meets the new one above it (a split pair) and touches the other
  // along the diagonal only.
  ASSERT_EQ(v.Count(), 4);
  for (Integer i = 0; i < 4; i += 2) {
    const tTerenVykopyKlin &nasyp = v.Items(i), &odkop = v.Items(i + 1);
    EXPECT_EQ(nasyp.TrojVychozi, odkop.TrojVychozi);
    EXPECT_EQ(nasyp.TrojNovy, odkop.TrojNovy);
    Double a, b, zmenaNasypu, zmenaOdkopu;
    nasyp.DejObjemy(a, b, zmenaNasypu);
    odkop.DejObjemy(a, b, zmenaOdkopu);
    EXPECT_GT(zmenaNasypu, 0);
    EXPECT_LT(zmenaOdkopu, 0);
    // The cut at x = 5 is a point of both parts.
    for (const tTerenVykopyKlin* k : {&nasyp, &odkop}) {
      Integer naNule = 0;
      for (const tBod& b : k->Body) naNule += std::abs(b.xx - 5) < 1e-9;
      EXPECT_EQ(naNule, 2);
    }
  }
}

TEST(TerenVykopy, DeleniKlinu) {
  struct tPripad {
    const char* Nazev;
    std::vector<Double> Rozdily;
    size_t BodyA, BodyB;
  };
  // A unit square whose base height is 0; the new heights are the differences.
  const tPripad pripady[] = {
      {"vse nad", {1, 1, 2, 2}, 4, 0},
      {"nepatrne pod nedeli", {1, -1e-8, 1, 1}, 4, 0},
      {"prusecik", {1, -1, -1, 1}, 4, 4},
      {"jeden vrchol na nule", {1, 0, -1, 0}, 3, 3},
  };
  for (const tPripad& p : pripady) {
    tTerenVykopyKlin k;
    const std::vector<tBod> body{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<tBod> vysky;
    for (Double d : p.Rozdily) vysky.push_back({0, d});
    k.NastavBody(4, body.data(), vysky.data());
    const auto druhy = k.OddelJednuCast();
    EXPECT_EQ(k.Body.size(), p.BodyA) << p.Nazev;
    EXPECT_EQ(druhy ? druhy->Body.size() : 0, p.BodyB) << p.Nazev;
    for (const tBod& v : k.Vysky) EXPECT_GE(v.yy - v.xx, -1e-8) << p.Nazev;
    if (druhy)
      for (const tBod& v : druhy->Vysky) EXPECT_LE(v.yy - v.xx, 0) << p.Nazev;
  }
  // A repeat within 1e-6 goes, and the first point when the polygon closes on it.
  tTerenVykopyKlin k;
  const std::vector<tBod> body{{0, 0}, {1, 0}, {1, 0.0000005}, {0, 1}, {0, 0}};
  const std::vector<tBod> vysky(5);
  k.NastavBody(5, body.data(), vysky.data());
  k.VypustShodne();
  EXPECT_EQ(k.Body, (std::vector<tBod>{{1, 0}, {0, 1}, {0, 0}}));
}

TEST(TerenVykopy, DotykyAChybejiciVychoziTeren) {
  tDvaTereny t;
  // Only an edge and a vertex are shared: no wedge, nothing to count.
  tDvaTereny::Sit(t.Vychozi, {{0, 0}, {10, 0}, {0, 10}}, {{0, 1, 2}}, kRovina);
  tDvaTereny::Sit(t.Novy, {{10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, -10}}, {{0, 1, 2}, {0, 3, 4}},
                  [](Double, Double) { return 2.0; });
  tTerenVykopy& v = t.Vypocet();
  EXPECT_FALSE(v.Chyba());
  EXPECT_EQ(v.Count(), 0);
  EXPECT_EQ(v.Vysledky_Nasyp(), 0);
  for (const SmallInt index : {SmallInt(2), SmallInt(-1)}) {
    t.VlastniProjekt.Vykres->VychoziTerenIndex = index;
    t.Vypocet();
    EXPECT_TRUE(v.Chyba());
    EXPECT_TRUE(v.Pripraveno());
    EXPECT_EQ(v.Count(), 0);
    EXPECT_EQ(v.Vysledky_Odkop(), 0);
    EXPECT_EQ(v.Vysledky_Nasyp(), 0);
  }
}

TEST(TerenVykopy, TrojuhelnikNaHraneSeVynecha) {
  tDvaTereny t;
  tDvaTereny::Sit(t.Vychozi, kCtverec, kUhloprickaAC, kRovina);
  tDvaTereny::Sit(t.Novy, kCtverec, kUhloprickaBD, [](Double, Double) { return 1.0; });
  // A triangle whose vertices lie on one line in the plan has no height to give.
  tSitTerenuProjektu& s = t.Vychozi;
  auto troj = std::make_unique<tTrojuhelnikTerenu>(&s.Pr);
  troj->MakeNew(s.Bod(1, 1, 0)->IdPrvku(), s.Bod(2, 2, 5)->IdPrvku(), s.Bod(3, 3, 0)->IdPrvku());
  troj->SetIdPrvku(s.T->Prvky->DejVolneIdPrvku());
  s.T->Prvky->Pridej(std::move(troj));
  const tTerenVykopy& v = t.Vypocet();
  EXPECT_FALSE(v.Chyba());
  EXPECT_NEAR(v.Vysledky_Nasyp(), 100, 1e-9);
}

TEST(TerenVykopy, OpakovanePripraveniNepocitaZnovu) {
  tDvaTereny t;
  tDvaTereny::Sit(t.Vychozi, kCtverec, kUhloprickaAC, kRovina);
  tDvaTereny::Sit(t.Novy, kCtverec, kUhloprickaAC, [](Double, Double) { return 1.0; });
  tProjekt& pr = t.VlastniProjekt;
  EXPECT_NEAR(t.Vypocet().Vysledky_Nasyp(), 100, 1e-9);
  // Heights changed behind the project's back are not seen until an operation ends.
  for (tBodTerenu* b : t.Novy.Prvky<tBodTerenu>()) b->Z = 2;
  EXPECT_NEAR(t.Vypocet().Vysledky_Nasyp(), 100, 1e-9);
  ++pr.CisloPosledniOperace;
  EXPECT_NEAR(t.Vypocet().Vysledky_Nasyp(), 200, 1e-9);
  for (tBodTerenu* b : t.Novy.Prvky<tBodTerenu>()) b->Z = 3;
  EXPECT_NEAR(t.Vypocet().Vysledky_Nasyp(), 200, 1e-9);
  // Another base model: the new model against itself.
  pr.Vykres->VychoziTerenIndex = 1;
  EXPECT_EQ(t.Vypocet().Vysledky_Nasyp(), 0);
  EXPECT_EQ(t.Vypocet().Count(), 2);
}

// Clips every pair of triangles on its own, splits the piece at the zero line of the
// difference and sums area times the difference at the piece's centroid.
const char* kKontrolaObjemu = R"(
import json, sys
import numpy as np
from shapely.geometry import Polygon, LineString
from shapely.ops import split

def nacti(soubor):
    t = np.loadtxt(soubor).reshape(-1, 3, 3)
    roviny = [np.linalg.solve(np.c_[k[:, :2], np.ones(3)], k[:, 2]) for k in t]
    return [(Polygon(k[:, :2]), r) for k, r in zip(t, roviny)]

vychozi, novy = nacti(sys.argv[1]), nacti(sys.argv[2])
nasyp = odkop = 0.0
for pv, rv in vychozi:
    for pn, rn in novy:
        if not pv.intersects(pn):
            continue
        p = pv.intersection(pn)
        if p.geom_type != 'Polygon' or p.area < 1e-12:
            continue
        a, b, c = rn - rv
        casti = [p]
        if abs(a) > 1e-12 or abs(b) > 1e-12:
            x0, y0, x1, y1 = p.bounds
            r = 10 * (x1 - x0 + y1 - y0 + 1)
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            n = np.hypot(a, b)
            t = (a * cx + b * cy + c) / n
            px, py = cx - t * a / n, cy - t * b / n
            cara = LineString([(px - r * b / n, py + r * a / n), (px + r * b / n, py - r * a / n)])
            casti = list(split(p, cara).geoms)
        for k in casti:
            d = a * k.centroid.x + b * k.centroid.y + c
            if d > 0:
                nasyp += k.area * d
            else:
                odkop -= k.area * d
print(json.dumps({'nasyp': nasyp, 'odkop': odkop}))
)";

void ZapisTrojuhelniky(tSitTerenuProjektu& s, const QString& aSoubor) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QTextStream t(&f);
  t.setRealNumberPrecision(17);
  for (const tTrojuhelnikTerenu* k : s.Prvky<tTrojuhelnikTerenu>())
    for (Integer i = 0; i < 3; ++i) {
      const tBodTerenu* b = k->Bodyp(i);
      t << b->X << ' ' << b->Y << ' ' << b->Z << (i == 2 ? '\n' : ' ');
    }
}

void NahodnySpojenyTeren(tSitTerenuProjektu& s, Integer aSeminko) {
  tGeneratorNahody nahoda(aSeminko);
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < 500; ++i)
    body.push_back(s.Bod(nahoda.Random() * 100, nahoda.Random() * 100, nahoda.Random() * 4 - 2));
  s.Spoj(body[0], body[1]);
  PropojVsechnyBody(s.Pr, nullptr, *s.T, [](Integer, Integer, tVolbyPropojeni&) { return true; },
                    [] { return false; });
}

TEST(TerenVykopy, NahodneTerenySouhlasiSeShapely) {
  for (const Integer seminko : {3, 11}) {
    tDvaTereny t;
    NahodnySpojenyTeren(t.Vychozi, seminko);
    NahodnySpojenyTeren(t.Novy, seminko + 100);
    const QString a = DocasnaSlozkaTestu() + QStringLiteral("vychozi.txt"),
                  b = DocasnaSlozkaTestu() + QStringLiteral("novy.txt");
    ZapisTrojuhelniky(t.Vychozi, a);
    ZapisTrojuhelniky(t.Novy, b);
    const tTerenVykopy& v = t.Vypocet();
    const QJsonObject o = SpustPythonJson(kKontrolaObjemu, {a, b});
    const Double nasyp = o[QStringLiteral("nasyp")].toDouble(), odkop = o[QStringLiteral("odkop")].toDouble();
    ASSERT_GT(nasyp, 100);
    ASSERT_GT(odkop, 100);
    EXPECT_NEAR(v.Vysledky_Nasyp(), nasyp, nasyp * 1e-6);
    EXPECT_NEAR(v.Vysledky_Odkop(), odkop, odkop * 1e-6);
  }
}

}  // namespace

namespace {

QImage ObrazTerenu(tDvaTereny& t) {
  tObrazTerenuTestu o(t.VlastniProjekt);
  return o.Prekresli(t.VlastniProjekt, t.Novy.T);
}

// Left half cut, right half fill: two colours, lines of equal difference between, and
// the plan showing through at half opacity.
TEST(TerenVykopy, KresleniVOknuTerenu) {
  tDvaTereny t;
  const std::vector<std::array<Double, 2>> ctverec{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  tDvaTereny::Sit(t.Vychozi, ctverec, kUhloprickaAC, kRovina);
  tDvaTereny::Sit(t.Novy, ctverec, kUhloprickaBD, [](Double x, Double) { return (x - 50) / 50; });
  tTerenZobrazit& z = t.Novy.T->Zobrazit2D;
  z.ZobrazitBody = z.ZobrazitUsecky = z.ZobrazitPrechody = false;
  z.ZobrazitPrvkyVykresu = false;
  t.Novy.T->KrokCarVykopu = 0.25;
  EXPECT_EQ(ObrazTerenu(t).pixelColor(20, 100), QColor(Qt::white));
  z.ZobrazitVykopy = true;
  const QImage plne = ObrazTerenu(t);
  z.ZobrazitPrvkyVykresu = true;
  const QImage pruhledne = ObrazTerenu(t);
  const QColor odkop = plne.pixelColor(10, 100), nasyp = plne.pixelColor(190, 100);
  EXPECT_NE(odkop, QColor(Qt::white));
  EXPECT_NE(nasyp, QColor(Qt::white));
  EXPECT_GT(std::abs(odkop.hue() - nasyp.hue()), 60);
  // Half opacity over the white ground is lighter.
  EXPECT_GT(pruhledne.pixelColor(10, 100).lightness(), odkop.lightness() + 20);
  // The line of a quarter metre of cut runs at x = 37.5 m (pixel 75), darker than beside it.
  Integer nejtmavsi = 255;
  for (int x = 73; x <= 77; ++x) nejtmavsi = std::min(nejtmavsi, plne.pixelColor(x, 120).lightness());
  EXPECT_LT(nejtmavsi + 10, plne.pixelColor(80, 120).lightness());
}

}  // namespace
