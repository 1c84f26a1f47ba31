// The interaction tools of a plan window driven through their mouse handlers: measuring,
// zoom rectangle, panning and rectangle selection.
#include "app/ObsluhaNastroje.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/OknoZobrazeniTestu.h"
#include "canvas/Platno.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "project/Projekt.h"
#include "project/Vyber.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr auto Levym = Qt::LeftButton;

// Remembers where and how the texts are anchored.
class tPlatnoSTexty : public tZaznamovePlatno {
public:
  using tZaznamovePlatno::tZaznamovePlatno;
  struct tText {
    Double x, y;
    Byte AlignX, AlignY;
    QString Text;
  };
  std::vector<tText> Texty;
  // Records the anchor and the text, then returns no layout, so nothing is really laid out.
  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double x1, Double y1, Double, Double, Double, Double,
                                                         Byte AlignX, Byte AlignY, const QString&, Boolean, Boolean,
                                                         Boolean, Boolean, const QString& Text, Boolean,
                                                         tZalamovaniTextu, Double) override {
    Texty.push_back({x1, y1, AlignX, AlignY, Text});
    return nullptr;
  }
};

// Dragging from (0, 0) to (3, 4) gives the length 5 by Pythagoras and the area 3 × 4 = 12 of the
// rectangle between the points. A print layout shows the length in millimetres and leaves the area
// text empty, although the area is still computed.
TEST(ObsluhaMereni, VzdalenostAPlochaPodleDruhuOkna) {
  struct {
    tTypOkna Typ;
    const char* Info1;
    const char* Info2;
  } const pripady[] = {
      {toPudorys, "d = 5,00 m", "S = 12,00 m²"},
      {toRozvrzeniTisku, "d = 5,00 mm", ""},
  };
  for (const auto& p : pripady) {
    tOknoZobrazeniTestu t;
    if (p.Typ == toRozvrzeniTisku) t.Okno->Info.NastavRozvrzeniTisku(nullptr, 0);
    tMereniVzdalenosti m(*t.Okno);
    m.MouseDown(Levym, {}, 0, 0);
    EXPECT_TRUE(m.Aktivni);
    m.MouseMove({}, 3, 4);
    EXPECT_DOUBLE_EQ(m.Delka, 5);
    EXPECT_DOUBLE_EQ(m.Vymera, 12);
    // Filled beforehand so that the empty second text of the print layout proves the tool cleared
    // it.
    QString i1 = QStringLiteral("x"), i2 = QStringLiteral("x");
    m.DejInformace(i1, i2);
    EXPECT_EQ(i1, p.Info1);
    EXPECT_EQ(i2, p.Info2);
    // The release lies on the opposite side of the start, where the rectangle is again 3 × 4, so
    // the area stays a positive 12.
    m.MouseUp(Levym, {}, -3, -4);
    EXPECT_FALSE(m.Aktivni);
    EXPECT_DOUBLE_EQ(m.Vymera, 12);
  }
}

TEST(ObsluhaMereni, PopisekStojiNaStraneKurzoru) {
  tOknoZobrazeniTestu t;
  tPlatno kde;
  kde.fKX = 10;
  kde.fKY = -10;
  kde.dpiX = 96;
  auto zaznam = std::make_unique<tPlatnoSTexty>(&kde);
  // Taken before ownership passes to the canvas; the object itself stays where it is, so the
  // reference remains valid as long as the canvas keeps it.
  tPlatnoSTexty& platno = *zaznam;
  kde.NastavUniCanvas(std::move(zaznam));
  tMereniVzdalenosti m(*t.Okno);
  m.MouseDown(Levym, {}, 0, 0);
  for (const Double x : {6.0, -6.0}) {
    m.MouseMove({}, x, 2);
    m.Zobraz(kde);
    ASSERT_FALSE(platno.Texty.empty());
    const auto& text = platno.Texty.back();
    // The length is √(6² + 2²) ≈ 6.32 and the area 6 × 2 = 12, the same for both directions.
    EXPECT_EQ(text.Text, "d = 6,32 m\nS = 12,00 m²");
    // Rightwards the label reads away from the cursor, leftwards it ends at it.
    EXPECT_EQ(text.AlignX, x > 0 ? 0 : 2);
    EXPECT_EQ(text.AlignY, 2);
    EXPECT_EQ(text.x > x, x > 0);
    EXPECT_LT(text.y, 2);
  }
}

// The width in project units of aPx pixels of the window.
Double Pixelu(const tOknoZobrazeniTestu& t, Double aPx) { return t.Platno().TransPrjDouble(aPx); }

TEST(ObsluhaZmenaMeritka, DevetPixeluNicDesetPriblizi) {
  for (const Integer px : {9, 10, 40}) {
    tOknoZobrazeniTestu t;
    const Double a = Pixelu(t, px);
    tZmenaMeritka z(*t.Okno);
    z.MouseDown(Levym, {}, 5, 7);
    z.MouseMove({}, 5 + a, 7);
    z.MouseUp(Levym, {}, 5 + a, 7);
    if (px < 10) {
      EXPECT_DOUBLE_EQ(t.Okno->Meritko, 100);
      continue;
    }
    // The dragged width fills the window.
    const Double ocekavane = std::trunc(100.0 * px / t.Okno->PaintBox->width() * 1000) / 1000;
    // The scale is cut to thousandths, so the tolerance allows for one step of rounding. For
    // example, 40 pixels dragged in a window 800 pixels wide turn 100 into 5.
    EXPECT_NEAR(t.Okno->Meritko, ocekavane, 0.0011) << px;
    EXPECT_DOUBLE_EQ(t.Platno().PosunX, 5 + a / 2);
    // The mouse moved only sideways; the height comes from the window's proportions, and the new
    // centre is the middle of that completed rectangle.
    EXPECT_GT(z.LastY, 7);
    EXPECT_DOUBLE_EQ(t.Platno().PosunY, (7 + z.LastY) / 2);
  }
}

// The window is 2 : 1, and the side that is too short grows while keeping its direction. A drag of
// 100 × 100 is widened to 200 × 100; one of 100 × 10 is raised to 100 × 50.
TEST(ObsluhaZmenaMeritka, ObdelnikMaProporceOkna) {
  tOknoZobrazeniTestu t;
  t.Okno->PaintBox->resize(400, 200);
  tZmenaMeritka z(*t.Okno);
  z.MouseDown(Levym, {}, 0, 0);
  z.MouseMove({}, 100, -100);
  EXPECT_DOUBLE_EQ(z.LastX, 200);
  EXPECT_DOUBLE_EQ(z.LastY, -100);
  z.MouseMove({}, -100, 10);
  EXPECT_DOUBLE_EQ(z.LastX, -100);
  EXPECT_DOUBLE_EQ(z.LastY, 50);
}

TEST(ObsluhaPosunVykresu, VykresSePosunePoZastaveniAPriUvolneni) {
  tOknoZobrazeniTestu t;
  tPlatno& kde = t.Platno();
  const Double x0 = kde.PosunX, y0 = kde.PosunY;
  // The window's timer reaches the window's own tool.
  t.Okno->NastavObsluhu(&VytvorObsluhu<tPosunVykresu>);
  tObsluha& p = *t.Okno->Obsluha;
  p.MouseDown(Levym, {}, 10, 20);
  p.MouseMove({}, 12, 21);
  // Nothing moves while the mouse keeps moving.
  EXPECT_DOUBLE_EQ(kde.PosunX, x0);
  EXPECT_TRUE(t.Okno->CasovacObsluhy->isActive());
  // However loaded the machine, the timer fires once the mouse stays still.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !t.Okno->CasovacObsluhy->isActive(); }, 10000));
  // The view's centre moves against the drag: 2 to the right and 1 up in coordinates take 2 and 1
  // off it.
  EXPECT_DOUBLE_EQ(kde.PosunX, x0 - 2);
  EXPECT_DOUBLE_EQ(kde.PosunY, y0 - 1);
  // The grabbed point is under the cursor again; the release drags once more.
  EXPECT_DOUBLE_EQ(p.LastX, 10);
  // From the grabbed point (10, 20) the release goes 1 to the left, which gives 1 back to PosunX
  // and leaves PosunY alone.
  p.MouseUp(Levym, {}, 9, 20);
  EXPECT_DOUBLE_EQ(kde.PosunX, x0 - 1);
  EXPECT_DOUBLE_EQ(kde.PosunY, y0 - 1);
  EXPECT_FALSE(p.Aktivni);
  // Waits to see that no late timer tick shifts the drawing again after the release.
  QTest::qWait(120);
  EXPECT_DOUBLE_EQ(kde.PosunX, x0 - 1);
}

TEST(ObsluhaObdelnikovyVyber, SmerTazeniRozhodujeAVyberSePridava) {
  struct {
    Double OdX, DoX;
    Boolean Uvnitr, Krizujici;
  } const pripady[] = {
      {0, 10, true, false},  // rightwards: wholly inside only
      {10, 0, true, true},   // leftwards: crossing too
  };
  for (const auto& p : pripady) {
    tOknoZobrazeniTestu t;
    tKresleniUsecka* uvnitr = t.PridejUsecku(5, 5, 1);
    tKresleniUsecka* krizujici = t.PridejUsecku(10, 5, 2);
    tKresleniUsecka* venku = t.PridejUsecku(30, 5, 1);
    tKresleniUsecka* drivejsi = t.PridejUsecku(50, 50, 1);
    // Selected beforehand and far outside the rectangle, so it shows that the tool adds to the
    // selection instead of replacing it.
    t.Projekt().Select(drivejsi, t.Okno, true);
    tObsluhaObdelnikovyVyber v(*t.Okno);
    v.MouseDown(Levym, {}, p.OdX, 0);
    v.MouseMove({}, p.DoX, 10);
    v.MouseUp(Levym, {}, p.DoX, 10);
    EXPECT_EQ(uvnitr->Sel, p.Uvnitr);
    EXPECT_EQ(krizujici->Sel, p.Krizujici);
    EXPECT_FALSE(venku->Sel);
    EXPECT_TRUE(drivejsi->Sel);
    // The earlier element plus those caught now: 2 when dragging rightwards, 3 leftwards.
    EXPECT_EQ(t.Projekt().Vyber->GetCount(), 1 + p.Uvnitr + p.Krizujici);
  }
}

TEST(ObsluhaObdelnikovyVyber, KratkeTazeniNevybiraNic) {
  tOknoZobrazeniTestu t;
  tKresleniUsecka* u = t.PridejUsecku(0, 0, 0.001);
  ASSERT_GT(t.Okno->LimitTazeni, 0);
  // The limit is compared as a squared distance, hence the root. The drag runs from -0.5 d to 0.2
  // d on both axes, about 0.99 d along the diagonal, and so stays under the limit while still
  // spanning the origin where the element sits.
  const Double d = std::sqrt(t.Okno->LimitTazeni) * 0.9;
  tObsluhaObdelnikovyVyber v(*t.Okno);
  v.MouseDown(Levym, {}, -d / 2, -d / 2);
  v.MouseUp(Levym, {}, d / 2 - d * 0.3, d / 2 - d * 0.3);
  EXPECT_FALSE(u->Sel);
}

}  // namespace
