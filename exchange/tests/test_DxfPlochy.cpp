// Splines, hatches and meshes: what they read, draw and write.
#include "DxfTestu.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfSit.h"
#include "exchange/DxfSpline.h"
#include "exchange/DxfSrafovani.h"
#include "platform/Proud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A clamped cubic: degree 3, eight knots (four 0, four 1) and four control points. With such knots
// the spline is the single Bézier curve over (0,0), (1,2), (3,2), (4,0).
const QStringList Bezier = {"0",  "SPLINE", "8",  "V", "71", "3", "72", "8", "73", "4", "40", "0", "40", "0", "40",
                            "0",  "40",     "0",  "40", "1",  "40", "1", "40", "1", "40", "1", "10", "0", "20", "0",
                            "10", "1",      "20", "2", "10", "3",  "20", "2", "10", "4",  "20", "0"};

// A hatch of one polyline path of the given vertices (x, y, bulge), closed.
QStringList Srafa(Boolean aPlna, const std::vector<std::array<const char*, 3>>& aVrcholy) {
  // The groups end where a pattern definition may follow, so a caller hatching with a pattern
  // appends its families, from group 78 on, to the returned list.
  QStringList p = {"0", "HATCH", "8", "V", "2", aPlna ? "SOLID" : "ANSI31", "70", aPlna ? "1" : "0", "91", "1",
                   "92", "2", "72", "1", "73", "1", "93", QString::number(aVrcholy.size())};
  for (const auto& v : aVrcholy) p << "10" << v[0] << "20" << v[1] << "42" << v[2];
  p << "97" << "0" << "75" << "0" << "76" << "1";
  return p;
}

}  // namespace

TEST(DxfPlochy, SplinesDrawTheirCurveFromTheControlPoints) {
  tKresbaDxf k;
  QStringList malo = Bezier;
  malo[9] = "3";  // three control points cannot carry a cubic
  auto d = NakresliPary(Bezier + malo, k);
  const auto& u = k.Zaznam->Useky;
  // All 20 chords belong to the first spline; the second, with its count cut to three, must add
  // none.
  ASSERT_EQ(u.size(), 20u);
  EXPECT_EQ(u.front().x1, 0);
  EXPECT_NEAR(u.back().x2, 4, 1e-12);
  // Chord 10 ends at the parameter 0.5, where a cubic weighs its points 1, 3, 3, 1 over 8: x = (0
  // + 3 + 9 + 4) / 8 = 2 and y = (0 + 6 + 6 + 0) / 8 = 1.5.
  EXPECT_NEAR(u[9].x2, 2, 1e-12);
  EXPECT_NEAR(u[9].y2, 1.5, 1e-12);
  // The extents are those of the control polygon, not of the curve.
  tDxfLimitsWithSum l;
  d->GetLimits(l);
  EXPECT_EQ(l.y2, 2);
}

// Equal weights leave the curve as it would be without them, so 1, 1, 1, 1 is dropped on writing,
// while 1, 2, 1, 1 must survive a write and a second read.
TEST(DxfPlochy, SplineWeightsAreWrittenOnlyWhenTheyMatter) {
  for (const char* vaha : {"1", "2"}) {
    SCOPED_TRACE(vaha);
    QStringList p = Bezier;
    // The first "10" starts the control points, so the weights go in between the knots and the
    // points. Adding j keeps them in their order.
    const qsizetype i = p.indexOf("10");
    const QStringList vahy = {"41", "1", "41", vaha, "41", "1", "41", "1"};
    for (qsizetype j = 0; j < vahy.size(); ++j) p.insert(i + j, vahy[j]);
    auto d = NactiDxf(DxfSEntitami(p));
    d->Header.SetDxfVersion(Dxf2000);
    TMemoryStream s;
    d->SaveToStream(s, Dxf2000);
    const QStringList r = QString::fromLatin1(s.DejByteArray()).split("\r\n");
    // The search starts at SPLINE because the header and tables may hold lines of "10" as well.
    // The weights must all stand before this point.
    const qsizetype prvniBod = r.indexOf("10", r.indexOf("SPLINE"));
    EXPECT_EQ(r.count("41") > 0, *vaha == '2');
    if (*vaha == '2') EXPECT_LT(r.lastIndexOf("41"), prvniBod);
    auto znovu = NactiDxf(s.DejByteArray());
    const auto* sp = dynamic_cast<const tDxfSpline*>(znovu->Entities.GetItem(0));
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->ControlPoints.Hodnoty.size(), 4u);
    EXPECT_EQ(sp->KnotValues.Hodnoty.size(), 8u);
    if (*vaha == '2') EXPECT_EQ(sp->Weights.Hodnoty[1], 2);
  }
}

// Each case loads one hatch, draws it on a recording canvas and checks what arrived: single
// polygons, polygons with holes, or the lines of a pattern.
TEST(DxfPlochy, HatchPathsAndFills) {
  struct tPripad {
    const char* Nazev;
    QStringList Pary;
    std::function<void(const tZaznamDxf&)> Over;
  } pripady[] = {
      {"a bulge of 1 makes the lower half circle of 20 chords after the closing segment",
       Srafa(true, {{"0", "0", "1"}, {"2", "0", "0"}}),
       [](const tZaznamDxf& z) {
         ASSERT_EQ(z.Polygony.size(), 1u);
         const auto& b = z.Polygony[0].Body;
         // The closing segment gives the points (2,0) and (0,0), then the arc's 20 chords add 20
         // more: 22 in all. The arc's middle is therefore at index 11.
         ASSERT_EQ(b.size(), 22u);
         EXPECT_EQ(b[1].x, 0);
         EXPECT_NEAR(b[11].y, -1, 1e-9);
         EXPECT_EQ(z.Polygony[0].StylPera, psClear);
       }},
      {"a path of one vertex draws nothing", Srafa(true, {{"0", "0", "0"}}),
       [](const tZaznamDxf& z) { EXPECT_TRUE(z.Polygony.empty()); }},
      {"a path of no known kind draws nothing",
       {"0", "HATCH", "8", "V", "70", "1", "91", "1", "92", "4", "93", "0"},
       [](const tZaznamDxf& z) { EXPECT_TRUE(z.Polygony.empty()); }},
      {"an edge of unknown type draws nothing",
       {"0", "HATCH", "8", "V", "70", "1", "91", "1", "92", "1", "93", "2", "72", "1", "10", "0", "20", "0", "11", "1",
        "21", "0", "72", "5", "10", "1"},
       [](const tZaznamDxf& z) { EXPECT_TRUE(z.Polygony.empty()); }},
      {"a counter-clockwise arc edge from 350 to 10 degrees",
       {"0", "HATCH", "8", "V", "70", "1", "91", "1", "92", "1", "93", "2", "72", "2", "10", "0", "20", "0", "40", "1",
        "50", "350", "51", "10", "73", "1", "72", "1", "10", "1", "20", "0.2", "11", "1", "21", "-0.2"},
       [](const tZaznamDxf& z) {
         ASSERT_EQ(z.Polygony.size(), 1u);
         const auto& b = z.Polygony[0].Body;
         // The arc edge gives 41 points, indexes 0 to 40, and the straight edge adds its two ends.
         ASSERT_EQ(b.size(), 43u);
         // The arc reaches 10 degrees to either side of the x axis. A sweep the long way round,
         // over 340 degrees, would give points with x below cos 11.
         for (size_t i = 0; i < 41; ++i) EXPECT_GT(b[i].x, std::cos(11 * M_PI / 180));
         EXPECT_NEAR(std::atan2(b[40].y, b[40].x), 10 * M_PI / 180, 1e-9);
       }},
      {"two paths of a solid fill leave a hole",
       {"0", "HATCH", "8", "V", "70", "1", "91", "2", "92", "2", "73", "1", "93", "3", "10", "0", "20", "0", "10",
        "10", "20", "0", "10", "0", "20", "10", "97", "0", "92", "2", "73", "1", "93", "3", "10", "1", "20", "1",
        "10", "2", "20", "1", "10", "1", "20", "2", "97", "0"},
       [](const tZaznamDxf& z) {
         ASSERT_EQ(z.PolygonySDirami.size(), 1u);
         ASSERT_EQ(z.PolygonySDirami[0].size(), 2u);
         // Three vertices become four points, as the ring repeats its first point at the end.
         EXPECT_EQ(z.PolygonySDirami[0][1].size(), 4u);
       }},
      {"a pattern hatches around its islands, a lawn around a pond and a bed",
       {"0", "HATCH", "8", "V", "70", "0", "91", "3", "92", "2", "73", "1", "93", "3", "10", "0", "20", "0", "10",
        "10", "20", "0", "10", "0", "20", "10", "97", "0", "92", "2", "73", "1", "93", "3", "10", "1", "20", "1",
        "10", "2", "20", "1", "10", "1", "20", "2", "97", "0", "92", "2", "73", "1", "93", "4", "10", "4", "20", "1",
        "10", "5", "20", "1", "10", "5", "20", "4", "10", "4", "20", "4", "97", "0", "78", "1", "53", "0", "43",
        "0", "44", "0.5", "45", "0", "46", "1"},
       [](const tZaznamDxf& z) {
         EXPECT_TRUE(z.Polygony.empty());
         // Every line lies inside the triangle and outside both islands, and together
         // they cover each hatch line's whole length less the islands.
         std::map<Double, Double> delky;
         // The lines lie at y = 0.5, 1.5 and so on to 9.5. Pieces of one line are summed under
         // their y as an exact key, so they must share it to the last bit, or the count of 10
         // below fails.
         for (const auto& u : z.Useky) {
           EXPECT_DOUBLE_EQ(u.y1, u.y2);
           const Double y = u.y1, x = (u.x1 + u.x2) / 2;
           // The slanted side of the large triangle is x + y = 10, which bounds x at each height.
           EXPECT_LE(std::max(u.x1, u.x2), 10 - y + 1e-9);
           EXPECT_FALSE(y > 1 && y < 2 && x > 1 && x < 3 - y) << "in the triangular island at y " << y;
           EXPECT_FALSE(y > 1 && y < 4 && x > 4 && x < 5) << "in the square island at y " << y;
           delky[y] += std::abs(u.x2 - u.x1);
         }
         ASSERT_EQ(delky.size(), 10u);
         for (const auto& [y, d] : delky) {
           // At y = 1.5 the triangle is 8.5 wide; the triangular island takes 0.5 and the square
           // one 1, which leaves 7 in the pieces 0..1, 1.5..4 and 5..8.5.
           Double ocekavana = 10 - y;
           if (y > 1 && y < 2) ocekavana -= 2 - y;
           if (y > 1 && y < 4) ocekavana -= 1;
           EXPECT_NEAR(d, ocekavana, 1e-9) << "at y " << y;
         }
       }},
      {"a pattern of spacing -2 hatches every 2 units",
       Srafa(false, {{"0", "0", "0"}, {"10", "0", "0"}, {"10", "9", "0"}, {"0", "9", "0"}}) +
           QStringList{"78", "1", "53", "0", "43", "0", "44", "0.5", "45", "0", "46", "-2", "79", "0"},
       [](const tZaznamDxf& z) {
         std::vector<Double> y;
         for (const auto& u : z.Useky) y.push_back(u.y1);
         // A negative spacing may step through the lines from the top down, so the check doesn't
         // depend on their order.
         std::sort(y.begin(), y.end());
         ASSERT_EQ(y.size(), 5u);
         // The family starts at y 0.5, so an area 9 high holds lines at 0.5, 2.5, 4.5, 6.5 and
         // 8.5.
         for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(y[i], 0.5 + 2 * static_cast<Double>(i), 1e-9);
       }},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    tKresbaDxf k;
    NakresliPary(p.Pary, k);
    p.Over(*k.Zaznam);
  }
}

// One solid and one dashed hatch pass through three writers: DXF 2018 keeps both, while R12 and
// the internal cache format leave them out. Code that loads from the cache can't expect hatches
// there.
TEST(DxfPlochy, HatchesAreWrittenBackAndTheCacheLeavesThemOut) {
  auto d = NactiDxf(DxfSEntitami(Srafa(true, {{"0", "0", "0"}, {"2", "0", "1"}}) +
                                 Srafa(false, {{"0", "0", "0"}, {"4", "0", "0"}, {"4", "4", "0"}}) +
                                 QStringList{"78", "1", "53", "45", "43", "0", "44", "0", "45", "-1", "46", "1", "79",
                                             "2", "49", "1", "49", "-0.5"}));
  ASSERT_EQ(d->Entities.Count(), 2);
  d->Header.SetDxfVersion(Dxf2018);
  TMemoryStream s;
  d->SaveToStream(s, Dxf2018);
  auto znovu = NactiDxf(s.DejByteArray());
  ASSERT_EQ(znovu->Entities.Count(), 2);
  const auto* plna = dynamic_cast<const tDxfHatch*>(znovu->Entities.GetItem(0));
  const auto* vzor = dynamic_cast<const tDxfHatch*>(znovu->Entities.GetItem(1));
  ASSERT_TRUE(plna && vzor);
  EXPECT_TRUE(plna->SolidFill);
  const auto* cesta = dynamic_cast<const tDxfHatchBoundary_Polyline*>(plna->Boundaries.at(0).get());
  ASSERT_NE(cesta, nullptr);
  // The bulge sits on the second vertex, so it belongs to the closing segment and shows that
  // bulges stay with their own vertices.
  EXPECT_EQ(cesta->Vertices.Hodnoty.at(1).Bulge, 1);
  ASSERT_EQ(vzor->Patterns.Count(), 1);
  const tSrafovaniJednaCara& c = *vzor->Patterns.GetItem(0);
  EXPECT_EQ(c.UhelStupnu, 45);
  // The file gives the offset between lines as (-1, 1) in drawing axes, but it is kept in the axes
  // of the line. Turned back by 45 degrees it becomes (0, sqrt 2).
  EXPECT_NEAR(c.DeltaX, 0, 1e-12);
  EXPECT_NEAR(c.DeltaY, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(c.PocetCarek(), 2);

  // The R12 file has no hatch.
  d->Header.SetDxfVersion(DxfR12);
  TMemoryStream r12;
  d->SaveToStream(r12, DxfR12);
  EXPECT_EQ(NactiDxf(r12.DejByteArray())->Entities.Count(), 0);

  TMemoryStream kes;
  tDxfInternalWriter w(kes, d.get());
  d->InternalWrite(w);
  // Writing leaves the position at the end of the stream, so the reader needs it back at the
  // start.
  kes.SetPosition(0);
  tDxf zKese;
  tDxfInternalReader cti(kes, &zKese);
  zKese.InternalRead(cti);
  EXPECT_EQ(zKese.Entities.Count(), 0);
}

TEST(DxfPlochy, MeshesShowTheirEdges) {
  tKresbaDxf k;
  // The first mesh has four vertices, a triangle and a quadrilateral as faces (3 0 1 2, 4 1 2 3 0)
  // and three edges. The second has faces but no edges. The third announces two billion of
  // everything and holds nothing.
  QStringList p = {"0", "MESH", "8", "V", "71", "2", "72", "0", "91", "0", "92", "4", "10", "0", "20", "0", "30",
                   "0", "10", "1", "20", "0", "30", "0", "10", "1", "20", "1", "30", "1", "10", "0", "20", "1", "30",
                   "1", "93", "9", "90", "3", "90", "0", "90", "1", "90", "2", "90", "4", "90", "1", "90", "2", "90",
                   "3", "90", "0", "94", "3", "90", "0", "90", "1", "90", "1", "90", "2", "90", "2", "90", "9", "90",
                   "3", "95", "1", "140", "5", "0", "MESH", "8", "V", "92", "2", "10", "0", "10", "5", "93", "4",
                   "90", "3", "90", "0", "90", "1", "90", "0", "0", "MESH", "8", "V", "92", "2000000000", "93",
                   "2000000000", "94", "2000000000"};
  auto d = NakresliPary(p, k);
  // The third mesh must load as an entity too: its counts are only claims and the data ends right
  // behind them.
  ASSERT_EQ(d->Entities.Count(), 3);
  const auto* m = dynamic_cast<const tDxfMesh*>(d->Entities.GetItem(0));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FacesData.Hodnoty.size(), 9u);
  // Each edge is a pair of vertex numbers, so three edges take six values. The pair 2-9 stays in
  // the data and is left out only in drawing.
  EXPECT_EQ(m->EdgesData.Hodnoty.size(), 6u);
  // Edges 0-1, 1-2; the third names vertex 9, which the list lacks. The mesh without
  // edges shows nothing.
  const auto& u = k.Zaznam->Useky;
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[1].x1, 1);
  EXPECT_EQ(u[1].y2, 1);
  tDxfLimitsWithSum l;
  d->GetLimits(l);
  // The 5 comes from the second mesh: its vertices count in the extents although it draws nothing.
  EXPECT_EQ(l.x2, 5);
  EXPECT_EQ(l.z2, 1);
}

// The hatch patterns of a drawing as PAT text at pattern scale 1: a hatch drawn at
// scale 2 gives half its lengths; one without a scale keeps them instead of dividing
// by zero.
TEST(DxfPlochy, HatchPatternsAreExportedAsPatText) {
  const QStringList rodina = {"78", "1", "53", "45", "43", "0", "44", "0", "45", "-1", "46", "1", "79", "0"};
  QStringList meritko2 = Srafa(false, {{"0", "0", "0"}, {"4", "0", "0"}, {"4", "4", "0"}}) + rodina;
  // Both inserts go before the "78", whose place is looked up again for the second, so the order
  // becomes 41, 2, 78: the pattern scale, then the families.
  meritko2.insert(meritko2.indexOf("78"), "41");
  meritko2.insert(meritko2.indexOf("78"), "2");
  auto d = NactiDxf(DxfSEntitami(meritko2 + Srafa(false, {{"0", "0", "0"}, {"4", "0", "0"}, {"4", "4", "0"}}) +
                                 rodina + Srafa(true, {{"0", "0", "0"}, {"2", "0", "1"}})));
  ASSERT_EQ(d->Entities.Count(), 3);
  QStringList pat;
  d->ExportAllHatches(pat);
  // A pattern block takes three strings: the heading, its one family and an empty one. The blocks
  // therefore start at 0, 3 and 6, and two hatches of the same name aren't merged.
  ASSERT_EQ(pat.size(), 8) << pat.join('|').toStdString();
  EXPECT_EQ(pat[0], QStringLiteral("*ANSI31,ANSI31"));
  EXPECT_EQ(pat[2], QString());
  EXPECT_EQ(pat[6], QStringLiteral("*SOLID,SOLID"));
  // The definitions are parsed back and compared as numbers, so the test doesn't depend on how the
  // text formats them.
  tSrafovaniJednaCara polovina, cela;
  polovina.NactiDefinici(pat[1], 1);
  cela.NactiDefinici(pat[4], 1);
  EXPECT_EQ(polovina.UhelStupnu, 45);
  // The offset (-1, 1) is sqrt 2 across the line, about 1.414; divided by the scale 2 it gives
  // about 0.707.
  EXPECT_NEAR(polovina.DeltaY, std::sqrt(2.0) / 2, 1e-9);
  EXPECT_NEAR(cela.DeltaY, std::sqrt(2.0), 1e-9);
}
