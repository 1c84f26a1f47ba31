/*
 * Tests of a project view window: its scale, panning, scroll bars, zoom to the selection, repaint
 * requests and its ties to the main window. The cases that concern a single window build a test
 * fixture holding the window, its project and its canvas context, drive the window through its
 * public calls and read the result back from the window or the context. Scale and pan are the
 * shared state: the window recomputes the context's limits and pixel factors from them, so a
 * directly written pan takes effect only after a recalculation. The last cases build real windows,
 * most of them inside a main form, because the status bar text and the dropping of a selection
 * depend on which window is active.
 */
#include "app/MainForm.h"
#include "app/MalovaniZobrazeni.h"
#include "app/StavovyRadek.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/OknoZobrazeniTestu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "elements/JednoduchePrvky.h"
#include "testing/TestSupport.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The scale is a denominator, so zooming in lowers it: from 137 the next step in is 100 and the
// next step out 150. Plan views stop at 1 and 1000000, while a print layout has finer steps and
// goes down to 0.01.
TEST(ZobrazeniMeritko, StepsInAndOutStayWithinTheKindsLimits) {
  const struct {
    tTypOkna Typ;
    Double Od, Dovnitr, Ven;
  } pripady[] = {
      {toPudorys, 100, 50, 150},
      {toPudorys, 137, 100, 150},
      {toPudorys, 2880, 2500, 5000},
      // Past the last step the scale doubles, and the limit takes it back.
      {toPudorys, 1000000, 500000, 1000000},
      {toPudorys, 10, 5, 20},
      {toPudorys, 1, 1, 10},
      {toRozvrzeniTisku, 1, 0.5, 1.5},
      {toRozvrzeniTisku, 100, 50, 100},
      {toRozvrzeniTisku, 0.01, 0.01, 0.02},
  };
  for (const auto& p : pripady) {
    tOknoZobrazeniTestu t;
    // The kind is switched before the scale is set, because the limits belong to the kind: a start
    // of 0.01 is below the lowest plan scale.
    if (p.Typ == toRozvrzeniTisku) t.Okno->Info.NastavRozvrzeniTisku(nullptr, 0);
    t.Okno->NastavMeritko(p.Od);
    // If the starting scale were changed by a limit, the steps expected from it would mean
    // nothing, so the test stops here.
    ASSERT_DOUBLE_EQ(t.Okno->Meritko, p.Od);
    t.Okno->ZvetsiMeritko();
    EXPECT_DOUBLE_EQ(t.Okno->Meritko, p.Dovnitr) << p.Typ << " in from " << p.Od;
    // Zooming in has moved the scale, so it is put back before the step out is tried.
    t.Okno->NastavMeritko(p.Od);
    t.Okno->ZmensiMeritko();
    EXPECT_DOUBLE_EQ(t.Okno->Meritko, p.Ven) << p.Typ << " out from " << p.Od;
    // The context follows the window's scale.
    EXPECT_DOUBLE_EQ(t.Platno().Meritko, p.Ven);
  }
}

TEST(ZobrazeniMeritko, IgnoredDuringADrag) {
  tOknoZobrazeniTestu t;
  Tazeni.Tahne = taTahne;
  t.Okno->ZvetsiMeritko();
  // The drag state is global and outlives this window, so it is reset before the check and does
  // not reach the tests that follow.
  Tazeni.Tahne = taNic;
  EXPECT_DOUBLE_EQ(t.Okno->Meritko, 100);
}

// A difference of 0.004 disappears together with the decimals, while 0.5 keeps two of them,
// written with a decimal comma.
TEST(ZobrazeniMeritko, TextDropsDecimalsOfNearlyWholeScales) {
  EXPECT_EQ(TextMeritka(100), "M 1:100");
  EXPECT_EQ(TextMeritka(100.004), "M 1:100");
  EXPECT_EQ(TextMeritka(100.5), "M 1:100,50");
  EXPECT_EQ(TextMeritka(0.25), "M 1:0,25");
}

TEST(ZobrazeniMeritko, ContextIsTrueToScaleAndCentredOnThePan) {
  tOknoZobrazeniTestu t;
  tPlatno& k = t.Platno();
  k.PosunX = 12;
  k.PosunY = -3;
  // The pan was written straight into the context, so the limits and the pixel transformation have
  // to be computed again before any conversion.
  t.Okno->PrepocitejPlatno(false);
  // The centre of the paint box is the pan offset; one metre at 1:100 is 10 mm.
  Double x, y;
  t.Okno->PixelNaProjekt(k.PlusX, k.PlusY, x, y);
  EXPECT_DOUBLE_EQ(x, 12);
  EXPECT_DOUBLE_EQ(y, -3);
  Integer px, py;
  // The point (13, -2) lies one metre right of and one metre above the pan (12, -3), which makes
  // 10 mm on paper each way, times the pixels per millimetre. Pixel rows grow downwards, hence the
  // swapped difference for y. The tolerance of 1 allows for rounding to whole pixels.
  t.Okno->ProjektNaPixel(13, -2, px, py);
  EXPECT_NEAR(px - k.PlusX, 10 * k.fKoef, 1);
  EXPECT_NEAR(k.PlusY - py, 10 * k.fKoef, 1);
  // The limits belong to the first and the last pixel column, and n columns are only n - 1 steps
  // apart.
  EXPECT_NEAR(k.LimX2 - k.LimX1, (t.Okno->PaintBox->width() - 1) / k.fKX, 1e-9);
  EXPECT_GT(k.LimY2, k.LimY1);
  // Zooming out twice as far halves the pixels per metre.
  const Double kx = k.fKX;
  t.Okno->NastavMeritko(200);
  EXPECT_DOUBLE_EQ(k.fKX, kx / 2);
}

TEST(ZobrazeniPosuvniky, PressingAgainstAnEndKeepsScrolling) {
  tOknoZobrazeniTestu t;
  QScrollBar& h = *t.Okno->HorizScroll;
  const Integer krok = h.singleStep();
  // Starting one unit before the end leaves room for a change: a Qt scroll bar reports no change
  // when it is given the value it already has. The window puts the bar back to this place after
  // each press, so setting the maximum counts as a new press in all three rounds, and each one
  // moves the pan by a single step. Bar units are hundredths of a metre, hence the division by
  // 100.
  h.setValue(h.maximum() - 1);
  const Double x0 = t.Platno().PosunX;
  for (int i = 1; i <= 3; ++i) {
    h.setValue(h.maximum());
    EXPECT_EQ(h.value(), h.maximum() - 1);
    EXPECT_NEAR(t.Platno().PosunX, x0 + i * krok / 100.0, 1e-9);
  }
  // The vertical bar moves the view down as it goes down.
  QScrollBar& v = *t.Okno->VertScroll;
  const Double y0 = t.Platno().PosunY;
  // 500 units are 5 m, and the pan's y falls as the bar's value rises.
  v.setValue(v.value() + 500);
  EXPECT_NEAR(t.Platno().PosunY, y0 - 5, 1e-9);
}

TEST(ZobrazeniPosuvniky, CentringAndBarsFollowThePan) {
  tOknoZobrazeniTestu t;
  t.Platno().PosunX = 50;
  t.Platno().PosunY = 1000;
  // This goes from the pan to the bars, the opposite way to scrolling. A pan of 50 m gives 5000
  // units. The vertical bar runs against y, so 1000 m upwards ends at its minimum, and the spare
  // unit there keeps a further press possible.
  t.Okno->NastavPosuvnikyPodlePosunuti();
  EXPECT_EQ(t.Okno->HorizScroll->value(), 5000);
  // Beyond the range the bar stops one unit short of its end.
  EXPECT_EQ(t.Okno->VertScroll->value(), t.Okno->VertScroll->minimum() + 1);
  t.Okno->CentrClick();
  EXPECT_EQ(t.Platno().PosunX, 0);
  EXPECT_EQ(t.Platno().PosunY, 0);
  EXPECT_EQ(t.Okno->HorizScroll->value(), 0);
  EXPECT_EQ(t.Okno->VertScroll->value(), 0);
}

TEST(ZobrazeniVybrane, ShowingTheSelectionCentresItAndNeverZoomsTooClose) {
  const struct {
    const char* Nazev;
    Boolean Dva;  // a second element two view widths to the right of the first
    Double Polomer, MeritkoPred, MeritkoPo;
  } pripady[] = {
      // Zoomed in too far to see it whole at 1:1.
      {"one element: not closer than the standard scale", false, 1, 1, 100},
      // Wider than the view whatever the screen's resolution.
      {"several elements: not closer than half of it", true, 0.05, 1, 50},
      {"inside the view already: only centred, never zoomed in", false, 0.05, 5000, 5000},
  };
  for (const auto& p : pripady) {
    tOknoZobrazeniTestu t;
    t.Okno->NastavMeritko(p.MeritkoPred);
    std::vector<tBod> stredy = {{1000, 2000}};
    // The limits are read after the scale was set, so the distance is two view widths at the scale
    // before zooming, and the pair cannot fit without zooming out.
    if (p.Dva) stredy.push_back({1000 + 2 * (t.Platno().LimX2 - t.Platno().LimX1), 2000});
    for (const tBod& s : stredy)
      t.Projekt().Select(t.PridejKruznici(s.xx, s.yy, p.Polomer), t.Okno, true);
    t.Okno->UkazVybranePrvky();
    EXPECT_DOUBLE_EQ(t.Okno->Meritko, p.MeritkoPo) << p.Nazev;
    const tBod& prvni = stredy.front();
    const tBod& posledni = stredy.back();
    // For a single element the first and the last centre are the same, so the mean is its own x.
    // Both elements share one y.
    EXPECT_NEAR(t.Platno().PosunX, (prvni.xx + posledni.xx) / 2, 1e-9) << p.Nazev;
    EXPECT_NEAR(t.Platno().PosunY, prvni.yy, 1e-9) << p.Nazev;
  }
  // A large selection is zoomed out to fill about half of the view.
  tOknoZobrazeniTestu t;
  t.Projekt().Select(t.PridejKruznici(0, 0, 100), t.Okno, true);
  t.Okno->UkazVybranePrvky();
  const tPlatno& k = t.Platno();
  // The circle of radius 100 is 200 m across. The larger of its shares of the width and the height
  // decides the scale, so that one is compared with a half.
  EXPECT_NEAR(std::max(200 / (k.LimX2 - k.LimX1), 200 / (k.LimY2 - k.LimY1)), 0.5, 0.01);
}

TEST(ZobrazeniPozadavky, TheEarliestPartInTheWindowsOrderWins) {
  const struct {
    const char* Nazev;
    Boolean Rozvrzeni;
    tCastiObrazu Ceka, Pozadavek, Potom;
  } pripady[] = {
      {"selected after the background", false, coPozadi, coPrvkyVybrane, coPozadi},
      {"background after the selected", false, coPrvkyVybrane, coPozadi, coPozadi},
      {"a later part leaves the earlier one", false, coPrvkyNevybrane, coObsluha, coPrvkyNevybrane},
      {"anything after a complete paint", false, coPopredi, coTazeni, coTazeni},
      // A print layout draws no grid under the elements: that part counts as the first.
      {"a part the layout lacks replaces the background", true, coPozadi, coRastrPodPrvky, coRastrPodPrvky},
      {"a pending part the layout lacks is replaced", true, coRastrPodPrvky, coPopredi, coPopredi},
  };
  for (const auto& p : pripady) {
    tOknoZobrazeniTestu t;
    if (p.Rozvrzeni) t.Okno->Info.NastavRozvrzeniTisku(nullptr, 0);
    // The pending part is set directly, standing for an earlier request that has not been painted
    // yet. The new request may move the start of the repaint to an earlier part but not to a later
    // one.
    t.Okno->PrekreslitOdCasti = p.Ceka;
    t.Okno->VyvolejPrekresleni(p.Pozadavek);
    EXPECT_EQ(t.Okno->PrekreslitOdCasti, p.Potom) << p.Nazev;
  }
}

TEST(ZobrazeniPozadavky, CompletePaintBringsTheWindowInStep) {
  tOknoZobrazeniTestu t;
  t.PridejKruznici(0, 0, 1);
  t.Projekt().EndOp();
  EXPECT_TRUE(t.Okno->OUTOFSYNC());
  // The later checks make sense only after a paint that ran to its end, so a failure stops the
  // test here.
  ASSERT_TRUE(t.Okno->Malovani().Vykresli());
  EXPECT_FALSE(t.Okno->OUTOFSYNC());
  EXPECT_EQ(t.Okno->PrekreslitOdCasti, coPopredi);
  EXPECT_FALSE(t.Okno->Dokreslit);
  t.Okno->Prekresli();
  EXPECT_TRUE(t.Okno->Dokreslit);
  EXPECT_EQ(t.Okno->PrekreslitOdCasti, coPozadi);
}

TEST(ZobrazeniStav, OnlyTheActiveViewWritesItsScaleToTheStatusBar) {
  TMainForm hlavni;
  tProjekt* p = &hlavni.PridejProjekt(std::make_unique<tProjekt>());
  auto* prvni = new TZobrazeniForm(*p);
  auto* druhe = new TZobrazeniForm(*p);
  hlavni.AktivujOkno(prvni);
  const QLabel* meritko = TStavovyRadek::Instance()->xMeritko;
  prvni->NastavMeritko(100.5);
  EXPECT_EQ(meritko->text(), "M 1:100,50");
  // The second view is not active, so its new scale must leave the label alone. The label shows it
  // only once that view is activated.
  druhe->NastavMeritko(2000);
  EXPECT_EQ(meritko->text(), "M 1:100,50");
  hlavni.AktivujOkno(druhe);
  EXPECT_EQ(meritko->text(), "M 1:2000");
  EXPECT_EQ(TZobrazeniForm::PosledniAktivniOkno(), druhe);
  // The main window lets the project go with its last window.
  prvni->Uvolni();
  druhe->Uvolni();
  EXPECT_TRUE(hlavni.SeznamOken.empty());
}

TEST(ZobrazeniStav, SwitchingToAnotherKindOfViewOfTheProjectDropsTheSelection) {
  TMainForm hlavni;
  for (const Boolean jinyDruh : {false, true}) {
    tProjekt* p = &hlavni.PridejProjekt(std::make_unique<tProjekt>());
    auto* plan = new TZobrazeniForm(*p);
    auto* druhe = new TZobrazeniForm(*p);
    // The kind is set before the windows are shown and activated, since activation compares the
    // kinds. With two plan views the circle stays selected, with a plan and a layout the count
    // falls to 0.
    if (jinyDruh) druhe->Info.NastavRozvrzeniTisku(nullptr, 0);
    // The frame activates only windows it shows.
    plan->ZobrazNaPopredi();
    druhe->ZobrazNaPopredi();
    hlavni.AktivujOkno(plan);
    auto* k = new tKresleniKruznice(p);
    Boolean ok = false;
    // The project takes over the element here, and the plain pointer is kept only to select it.
    p->PridejPrvek(*p->VsechnyPrvky, std::unique_ptr<tObjektTV>(k), true, ok);
    p->Select(k, plan, true);
    hlavni.AktivujOkno(druhe);
    EXPECT_EQ(p->Vyber->GetCount(), jinyDruh ? 0 : 1) << jinyDruh;
    plan->Uvolni();
    druhe->Uvolni();
  }
}

}  // namespace

// A window made while its file is still being read is named after that file, not "Okno".
TEST(ZobrazeniStav, AWindowBeingLoadedIsNamedAfterItsFile) {
  // The project is declared before the window, so it is destroyed after it. The name is set before
  // the window is made, because the title is checked straight after construction, without folder
  // or extension.
  tProjekt p;
  p.NazevSouboru = QStringLiteral("/home/zahradnik/Projekty/Zahrada u lesa.PRJ");
  auto okno = std::make_unique<TZobrazeniForm>(p);
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Zahrada u lesa"));
}
