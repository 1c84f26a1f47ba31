/*
 * Checks the base canvas through a recording back end that notes drawing calls as text in Zaznam,
 * so a test compares what arrived, and in what order, with expected strings. The fixture joins a
 * canvas to a context: limits set on the context govern trimming, and a text layout finds its
 * canvas through it. Other tests cover state kept by the base, such as opacity, cache target and
 * clip data. The last one compares the order of picture parts for three kinds of view and needs no
 * canvas.
 */
#include "canvas/CastiObrazu.h"
#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"
#include "core/Konfigurace.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class UniCanvas : public ::testing::Test {
protected:
  tPlatno Platno;
  // Built after Platno, whose address it takes, and destroyed before it; keep the two in this
  // order.
  tZaznamovyCanvas Canvas{&Platno};
};

}  // namespace

TEST_F(UniCanvas, SettersClampOpacityAndBuffer) {
  struct {
    Single zadano, ulozeno;
  } const opacity[] = {{1.5f, 1}, {-0.2f, 0}, {0.3f, 0.3f}};
  for (const auto& p : opacity) {
    Canvas.SetOpacity(p.zadano);
    EXPECT_FLOAT_EQ(Canvas.Opacity(), p.ulozeno) << p.zadano;
  }
  struct {
    Integer zadano, ulozeno;
  } const buffery[] = {{5, 1}, {-3, 0}, {1, 1}, {0, 0}};
  for (const auto& p : buffery) {
    Canvas.SetActiveBuffer(p.zadano);
    EXPECT_EQ(Canvas.ActiveBuffer(), p.ulozeno) << p.zadano;
  }
}

TEST_F(UniCanvas, OpacityMultiplyReturnsTheOpacityToRestore) {
  Canvas.SetOpacity(0.8f);
  EXPECT_FLOAT_EQ(Canvas.OpacityMultiply(1), 0.8f);
  EXPECT_FLOAT_EQ(Canvas.Opacity(), 0.8f);
  // The opacity becomes 0.8 * 0.5 = 0.4 while the call hands back the 0.8 it replaced, ready for
  // SetOpacity.
  const Single puvodni = Canvas.OpacityMultiply(0.5f);
  EXPECT_FLOAT_EQ(puvodni, 0.8f);
  EXPECT_FLOAT_EQ(Canvas.Opacity(), 0.4f);
  Canvas.SetOpacity(puvodni);
  EXPECT_FLOAT_EQ(Canvas.Opacity(), 0.8f);
}

TEST(UniCanvasVytvoreni, PenMinWidthFollowsTheConfiguredThinnestLine) {
  // The setting outlives this test, so it is saved here and written back at the end. The checks
  // between are EXPECT, not ASSERT, so a failed one still reaches the restore.
  const float puvodni = Konfigurace().NejmensiTloustkaCaryPx;
  struct {
    // MinWidth is the setting held to 0.05..3, and the starting width of 1 is raised to it if
    // lower: 10 gives 3 and 3, while 0.01 gives 0.05 and leaves the width at 1.
    float nastaveno, minWidth, width;
  } const pripady[] = {{0.01f, 0.05f, 1}, {10, 3, 3}, {0.5f, 0.5f, 1}};
  for (const auto& p : pripady) {
    Konfigurace().NejmensiTloustkaCaryPx = p.nastaveno;
    tZaznamovyCanvas c(nullptr);
    EXPECT_FLOAT_EQ(c.XXPen.MinWidth(), p.minWidth) << p.nastaveno;
    EXPECT_FLOAT_EQ(c.XXPen.Width(), p.width) << p.nastaveno;
    EXPECT_FLOAT_EQ(c.Opacity(), 1);
    EXPECT_EQ(c.CacheContent(), coPrazdnaPlocha);
    EXPECT_FALSE(c.AntiAliasing());
  }
  Konfigurace().NejmensiTloustkaCaryPx = puvodni;
}

TEST_F(UniCanvas, PolyPolyLineDrawsEachPolylineAndSkipsShortOnes) {
  const tDoublePoint body[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  // The counts split the six points into 0-2, 3 and 4-5. The lone point draws nothing but is still
  // used up, so the last line starts at 4,4.
  const Cardinal pocty[] = {3, 1, 2};
  Canvas.PolyPolyLine(body, pocty, 3);
  EXPECT_EQ(Canvas.Zaznam, QStringList({"Line 0,0 1,1", "Line 1,1 2,2", "Line 4,4 5,5"}));
}

TEST_F(UniCanvas, ShapesArriveAsPolylinesAndPolygons) {
  Canvas.Rectangle(0, 0, 2, 1);
  Canvas.FillRectangle(0, 0, 2, 1);
  // A quarter turn about the centre (1, 0.5) swaps the sides.
  Canvas.FillRotatedRect(1, 0.5, 0, 0, 2, 1, std::numbers::pi / 2);
  ASSERT_EQ(Canvas.Zaznam.size(), 3);
  EXPECT_EQ(Canvas.Zaznam[0], "PolyLine 0,0 0,1 2,1 2,0 0,0");
  EXPECT_TRUE(Canvas.Zaznam[1].startsWith("Polygon 0,0 0,1 2,1 2,0 ")) << Canvas.Zaznam[1].toStdString();
  // Corner (0, 0) lies at (-1, -0.5) from the centre; the turn makes that (0.5, -1), which gives
  // the point (1.5, -0.5).
  EXPECT_TRUE(Canvas.Zaznam[2].startsWith("Polygon 1.5,-0.5 0.5,-0.5 0.5,1.5 1.5,1.5 "))
      << Canvas.Zaznam[2].toStdString();
}

TEST_F(UniCanvas, PointsAndBufferedCallsFallBackToPlainOperations) {
  const tDoublePoint body[] = {{1, 2}, {3, 4}};
  // A null array is skipped even with a count of 2.
  Canvas.PolyPoints(nullptr, 2);
  Canvas.PolyPoints(body, 2);
  Canvas.PointBuffered_Start(0, true);
  Canvas.PointBuffered_Point(5, 6);
  Canvas.PointBuffered_Point5(7, 8);
  Canvas.LineBuffered(0, 0, 1, 0);
  Canvas.PointBuffered_Flush();
  EXPECT_EQ(Canvas.Zaznam,
            QStringList({"Point 1,2", "Point 3,4", "Point 5,6", "Point5 7,8", "Line 0,0 1,0"}));
}

TEST_F(UniCanvas, LineTrimmedClipsToTheContextLimits) {
  Platno.LimX1 = -10;
  Platno.LimY1 = -5;
  Platno.LimX2 = 10;
  Platno.LimY2 = 5;
  Canvas.LineTrimmed(-1e9, 0, 1e9, 0);
  // Only the end outside is moved: y goes from -1e9 to the limit -5, while 3 stays.
  Canvas.LineTrimmed(0, -1e9, 0, 3);
  EXPECT_EQ(Canvas.Zaznam, QStringList({"Line -10,0 10,0", "Line 0,-5 0,3"}));
}

TEST_F(UniCanvas, StateOperationsOfTheBase) {
  Canvas.BeginDraw();
  EXPECT_TRUE(Canvas.IsDrawing());
  Canvas.SetTargetToCache();
  EXPECT_TRUE(Canvas.DrawingToCache());
  Canvas.SetTargetToMain();
  EXPECT_FALSE(Canvas.DrawingToCache());
  Canvas.EndDraw();
  EXPECT_FALSE(Canvas.IsDrawing());

  Canvas.SetCacheContent(coTerenBody);
  Canvas.DeleteCache();
  EXPECT_EQ(Canvas.CacheContent(), coPrazdnaPlocha);

  Canvas.ClipSet({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(Canvas.ActiveClipData().size(), 3u);
  Canvas.ClipReset();
  EXPECT_TRUE(Canvas.ActiveClipData().empty());

  // The three calls return the state they replace: off, then on, then on again.
  EXPECT_FALSE(Canvas.VyhlazovaniZapnout());
  EXPECT_TRUE(Canvas.VyhlazovaniNastavit(true));
  EXPECT_TRUE(Canvas.VyhlazovaniVypnout());
  EXPECT_FALSE(Canvas.AntiAliasing());
}

TEST_F(UniCanvas, GradientObjectsOfTheBase) {
  const tUniCanvasGradientStops stopy = {{0, 0xFF0000FFu}, {1, 0xFFFF0000u}};
  auto kolekce = Canvas.CreateGradientStopCollection(stopy);
  ASSERT_NE(kolekce, nullptr);
  EXPECT_EQ(kolekce->Platno(), &Platno);
  ASSERT_EQ(kolekce->Stops().size(), 2u);
  EXPECT_EQ(kolekce->Stops()[1].ColorBgra, 0xFFFF0000u);
  EXPECT_EQ(Canvas.CreateLinearGradientBrush(0, 0, 1, 1, kolekce.get()), nullptr);
}

// A layout with prepared metrics, as a back end would make.
class tHotovyLayout : public tUniCanvasTextLayout {
public:
  tHotovyLayout(tPlatno* aPlatno, Boolean aReady) : tUniCanvasTextLayout(aPlatno, 0, 0, 10, 5, 0) {
    fMetrics.Ready = aReady;
    fMetrics.Left = 1;
    // Top is the larger y here: the box runs from 4 down to 2, and from 1 to 4 across.
    fMetrics.Top = 4;
    fMetrics.Width = 3;
    fMetrics.Height = 2;
  }
};

TEST_F(UniCanvas, TextBoxIsDrawnFromTheMetricsAndTheStylesAreReset) {
  // The layout draws through this pointer. It is cleared at the end because Canvas is destroyed
  // before Platno.
  Platno.UniCanvas = &Canvas;
  struct {
    Boolean vyplnit, ohranicit;
    QString ocekavano;
  } const pripady[] = {
      {true, true, "Polygon 1,4 4,4 4,2 1,2 brush 0 pen 0"},
      {false, false, "Polygon 1,4 4,4 4,2 1,2 brush 1 pen 5"},
  };
  for (const auto& p : pripady) {
    Canvas.Zaznam.clear();
    tHotovyLayout layout(&Platno, true);
    layout.Zobraz(clRed, p.vyplnit, clBlue, p.ohranicit, 0.5f);
    EXPECT_EQ(Canvas.Zaznam, QStringList({p.ocekavano}));
    // Both cases end with the same styles, whatever was drawn, and the opacity of 0.5 does not
    // outlast the call.
    EXPECT_EQ(Canvas.Brush.Style(), bsClear);
    EXPECT_EQ(Canvas.XXPen.Style(), psSolid);
    EXPECT_FLOAT_EQ(Canvas.Opacity(), 1);
  }
  EXPECT_EQ(Canvas.Brush.Color(), clRed);
  EXPECT_EQ(Canvas.XXPen.Color(), clBlue);

  Canvas.Zaznam.clear();
  tHotovyLayout nepripraveny(&Platno, false);
  nepripraveny.Zobraz(clRed, true, clBlue, true, 0.5f);
  EXPECT_TRUE(Canvas.Zaznam.empty());
  Platno.UniCanvas = nullptr;
}

TEST(UniCanvasTextLayout, MovesWithAndWithoutRotation) {
  tUniCanvasTextLayout rovny(nullptr, 1, 1, 4, 2, 0);
  rovny.MoveToWithRotation(0, 0, 2, 0);
  EXPECT_DOUBLE_EQ(rovny.X1, 2);
  EXPECT_DOUBLE_EQ(rovny.Y1, 0);
  EXPECT_FALSE(rovny.Metrics().Ready);

  tUniCanvasTextLayout otoceny(nullptr, 1, 1, 4, 2, std::numbers::pi / 2);
  // The point (3, 1) is turned about (1, 1) by the layout's angle: the offset (2, 0) becomes (0,
  // 2), giving (1, 3).
  otoceny.MoveToWithRotation(1, 1, 3, 1);
  EXPECT_NEAR(otoceny.X1, 1, 1e-12);
  EXPECT_NEAR(otoceny.Y1, 3, 1e-12);
  otoceny.MoveTo(7, 8);
  EXPECT_DOUBLE_EQ(otoceny.X1, 7);
  EXPECT_DOUBLE_EQ(otoceny.Y1, 8);
}

TEST(CastiObrazu, EachKindOfViewHasItsOwnOrder) {
  tZobrazitCastiObrazu casti;
  casti.NastavProPudorys();
  EXPECT_EQ(casti.Obsah(), zoPudorys);
  EXPECT_EQ(casti, (std::vector<tCastiObrazu>{
                       coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coTerenTrojuhelniky,
                       coTerenVrstevnice, coTerenBody, coDxfPodPrvky, coPrvkyNevybrane,
                       coPrvkyVybrane, coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha,
                       coTazeni, coPopredi}));
  // Compared with the plan, this order drops the three coTeren parts and adds coPrvkyPodTerenem
  // and coVykopy.
  casti.NastavProTeren();
  EXPECT_EQ(casti.Obsah(), zoTeren);
  EXPECT_EQ(casti, (std::vector<tCastiObrazu>{
                       coPrazdnaPlocha, coPozadi, coWMS, coRastrPodPrvky, coDxfPodPrvky,
                       coPrvkyPodTerenem, coPrvkyNevybrane, coPrvkyVybrane, coVykopy,
                       coDxfNadPrvky, coRastrNadPrvky, coVodiciCary, coObsluha, coTazeni,
                       coPopredi}));
  // Setting again replaces the list rather than appending to it.
  casti.NastavProRozvrzeniTisku();
  EXPECT_EQ(casti.Obsah(), zoRozvrzeniTisku);
  EXPECT_EQ(casti, (std::vector<tCastiObrazu>{coPrazdnaPlocha, coPozadi, coPozadiRozvrzeniTisku,
                                              coPrvkyNevybrane, coPrvkyVybrane, coVodiciCary,
                                              coObsluha, coTazeni, coPopredi}));
}
