/*
 * Tests the drawn segment, circle, arc and curve: editing by handles, hit testing, drawing, and
 * saving and loading. Most tests share a fixture whose canvas turns each drawing call into a line
 * of text; Body turns such a line back into points, and PresPut sends an element through a stream
 * and back. The hatching and box tests build their own canvas, because they need the polygons and
 * segments as numbers. Recordings pile up until cleared, so tests that draw repeatedly clear them
 * or count on the total.
 */
#include "elements/JednoduchePrvky.h"

#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

// Pinned at compile time, so a changed code stops the build before any test runs.
static_assert(kpKresleniUsecka == 56 && kpKresleniKruznice == 57 && kpKresleniKruhovyOblouk == 60);

namespace {

class JednoduchePrvky : public ::testing::Test {
protected:
  JednoduchePrvky() {
    auto c = std::make_unique<tZaznamovyCanvas>(&Platno);
    // Taken before the move: from then on Platno holds the canvas, and this pointer only borrows
    // it.
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
    // The view is 200 units wide around the origin; the circle test relies on its edge at 100.
    Platno.LimX1 = Platno.LimY1 = -100;
    Platno.LimX2 = Platno.LimY2 = 100;
  }

  // Saves the element, reads it into a new one and returns that. The stream has to be rewound in
  // between, as Put leaves it at its end, and Get has to use up the whole record: a leftover byte
  // means that the two disagree about the fields.
  template <typename T>
  std::unique_ptr<T> PresPut(const T& aPrvek) {
    TMemoryStream s;
    aPrvek.Put(s);
    s.SetPosition(0);
    auto kopie = std::make_unique<T>(nullptr);
    kopie->Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    // Every shorter stream fails cleanly.
    for (int64_t delka : {int64_t(0), s.Size() / 2, s.Size() - 1}) {
      // Three lengths are tried: nothing, half the record, and one byte short, which cuts into the
      // last field.
      TMemoryStream kratky(std::vector<uint8_t>(s.Data().begin(), s.Data().begin() + delka));
      T jiny(nullptr);
      EXPECT_THROW(jiny.Get(kratky), EReadError) << delka;
    }
    return kopie;
  }

  tPlatno Platno;
  tZaznamovyCanvas* Canvas = nullptr;
};

// Keeps the words that hold exactly one comma, so the call's name and single numbers drop out:
// "Ellipse -1.5,5.5 3.5,0.5" gives (−1.5, 5.5) and (3.5, 0.5).
tArrayOfDoublePoint Body(const QString& aZaznam) {
  tArrayOfDoublePoint body;
  for (const QString& c : aZaznam.split(' ', Qt::SkipEmptyParts)) {
    const QStringList xy = c.split(',');
    if (xy.size() == 2) body.push_back({xy[0].toDouble(), xy[1].toDouble()});
  }
  return body;
}

}  // namespace

TEST_F(JednoduchePrvky, SegmentRoundTripsAndDescribesItself) {
  tKresleniUsecka u(nullptr);
  EXPECT_EQ(u.SpocitejDelku(false), 4);
  u.X = 3;
  // The default segment is 4 long in x, so a rise of 3 makes it 5 long. The end height stays out
  // of the described length: with 1.5 m of height it would be about 5.22, and the text could not
  // end in "00 m".
  u.KonecY = 3;
  u.KonecVyska = 1.5;
  u.ZnackaNaKonciCary2 = skTeckaPlna;
  u.ZnackaNaKonciVelikost = 0.25;
  u.ZobrazitVe3D = true;
  u.Barva3DBgra = 0xFF123456;
  const auto k = PresPut(u);
  EXPECT_EQ(k->X, 3);
  EXPECT_EQ(k->KonecY, 3);
  EXPECT_EQ(k->KonecVyska, 1.5);
  EXPECT_EQ(k->ZnackaNaKonciCary2, skTeckaPlna);
  EXPECT_EQ(k->ZnackaNaKonciVelikost, 0.25);
  EXPECT_TRUE(k->ZobrazitVe3D);
  EXPECT_EQ(k->Barva3DBgra, 0xFF123456u);
  tWhoAmi info;
  EXPECT_EQ(k->WhoAmI(&info, nullptr), kpKresleniUsecka);
  EXPECT_EQ(info.KKat, 76);
  EXPECT_EQ(info.Kat, 16);
  EXPECT_TRUE(info.Info1.startsWith(QStringLiteral("Délka úsečky: 5"))) << info.Info1.toStdString();
  EXPECT_TRUE(info.Info1.endsWith(QStringLiteral("00 m")));

  const std::unique_ptr<tObjektTV> kopie = k->Klonuj();
  // A cast to a reference throws if the clone is of another type, which fails the test.
  const auto& c = dynamic_cast<const tKresleniUsecka&>(*kopie);
  EXPECT_EQ(c.KonecY, 3);
  EXPECT_EQ(c.ZnackaNaKonciCary2, skTeckaPlna);
}

TEST_F(JednoduchePrvky, SegmentFromBeforeTheMarksHasNoneAndTheDefaultSize) {
  tKresleniUsecka u(nullptr);
  u.ZnackaNaKonciCary1 = skCarkaSlaba;
  u.ZnackaNaKonciVelikost = 2;
  TMemoryStream s;
  u.Put(s);
  // The same record without the two marks and their size, as version 6220 wrote it.
  std::vector<uint8_t> b = s.Data();
  // Cuts ten bytes, two one-byte marks and an eight-byte Double, and keeps the five that follow
  // them. The offsets count from the end, so a field appended to the record shifts them.
  b.erase(b.end() - 15, b.end() - 5);
  TMemoryStream stary(b);
  // Put stamped the current version; without the older one Get would look for the fields just
  // removed.
  NastavVerziSouboru(stary, 622, 0);
  tKresleniUsecka k(nullptr);
  k.Get(stary);
  EXPECT_EQ(stary.Zbyva(), 0);
  EXPECT_EQ(k.ZnackaNaKonciCary1, skNic);
  EXPECT_EQ(k.ZnackaNaKonciVelikost, 0.5);
}

TEST_F(JednoduchePrvky, SegmentTooShortForItsMarksDrawsThemSmaller) {
  struct {
    tSipkaKoty Znacka1, Znacka2;
    Double Velikost;  // of the marks drawn
  } const pripady[] = {{skSipkaUzkaPlna, skSipkaUzkaPlna, 0.3}, {skNic, skSipkaUzkaPlna, 0.5}};
  // The segment is 0.6 long and a mark is 0.5 by default. Two marks do not fit, so each gets half
  // the length, 0.3; a single one fits and keeps its 0.5.
  for (const auto& p : pripady) {
    tKresleniUsecka u(nullptr);
    u.ZacatekX = -0.3;
    u.KonecX = 0.3;
    u.ZnackaNaKonciCary1 = p.Znacka1;
    u.ZnackaNaKonciCary2 = p.Znacka2;
    Canvas->Zaznam.clear();
    u.Zobraz(Platno, 10, 0, 0);
    const QString cara = Canvas->Zaznam.last();
    ASSERT_TRUE(cara.startsWith("Line")) << cara.toStdString();
    const tArrayOfDoublePoint usecka = Body(cara);
    // Marks are recorded before the line, so the end mark is the entry just before the last,
    // whether or not there is a start mark.
    const tArrayOfDoublePoint konec = Body(Canvas->Zaznam[Canvas->Zaznam.size() - 2]);
    // The end mark's base lies one mark size back from the tip, and the line stops there.
    EXPECT_NEAR(konec[0].x, 10.3, 1e-9);
    EXPECT_NEAR(konec[1].x, 10.3 - p.Velikost, 1e-9);
    EXPECT_NEAR(usecka[1].x, 10.3 - p.Velikost, 1e-4);
    EXPECT_NEAR(usecka[0].x, p.Znacka1 == skNic ? 9.7 : 9.7 + p.Velikost, 1e-4);
  }
}

TEST_F(JednoduchePrvky, DraggingASegmentEndKeepsItsPositionAtTheMidpoint) {
  tKresleniUsecka u(nullptr);
  u.X = 10;
  u.Y = 5;
  u.Uhel = std::numbers::pi / 2;
  u.ZmenBodCary(0, 1, {}, {4, 2, 0});
  // The ends are noted before Changed, which moves X and Y to the midpoint and rewrites the local
  // ends as opposites of each other. Neither end may move in the plan while that happens, and the
  // quarter turn shows that the shift is converted between plan and element axes.
  const tBod konec = u.DejAbsBodCary(0, 1);
  const tBod zacatek = u.DejAbsBodCary(0, 0);
  u.Changed(chPresunBodu, 0, 0);
  EXPECT_NEAR(u.DejAbsBodCary(0, 1).xx, konec.xx, 1e-12);
  EXPECT_NEAR(u.DejAbsBodCary(0, 1).yy, konec.yy, 1e-12);
  EXPECT_NEAR(u.DejAbsBodCary(0, 0).xx, zacatek.xx, 1e-12);
  EXPECT_NEAR(u.X, (konec.xx + zacatek.xx) / 2, 1e-12);
  EXPECT_NEAR(u.Y, (konec.yy + zacatek.yy) / 2, 1e-12);
  EXPECT_NEAR(u.ZacatekX, -u.KonecX, 1e-12);
  EXPECT_NEAR(u.ZacatekY, -u.KonecY, 1e-12);

  u.ZmenDelkuUsecky(2);
  EXPECT_NEAR(u.SpocitejDelku(false), 2, 1e-12);

  // Hit test: beside the segment the perpendicular distance, beyond it the nearer end.
  tKresleniUsecka v(nullptr);
  // HowFar returns a squared distance: half a unit beside the segment gives 0.25. The point (3,
  // −1) lies past the end at (2, 0), one unit off on each axis, which gives 2.
  EXPECT_NEAR(v.HowFar(1, 0.5), 0.25, 1e-12);
  EXPECT_NEAR(v.HowFar(3, -1), 2, 1e-12);
}

TEST_F(JednoduchePrvky, CircleEditsDrawsAndRoundTrips) {
  tKresleniKruznice k(nullptr);
  k.X = 1;
  k.Y = 2;
  // Squared distance from the circumference, not from the centre: with the default radius of 1.5,
  // a point 2 from the centre is 0.5 off, and the centre itself is 1.5 off.
  EXPECT_NEAR(k.HowFar(1, 4), 0.25, 1e-12);
  EXPECT_NEAR(k.HowFar(1, 2), 2.25, 1e-12);
  // Handle 1 sets the radius to its distance from the centre.
  k.ZmenBodCary(0, 1, {}, {0, 2.5, 0});
  EXPECT_EQ(k.Polomer, 2.5);
  k.Uhel = std::numbers::pi / 2;
  k.ZmenBodCary(0, 0, {}, {1, 0, 0});  // the centre handle moves the circle
  // The handle's position is given in the element's own axes. After a quarter turn, (1, 0) points
  // along the plan's y, so Y goes from 2 to 3 and X stays.
  EXPECT_NEAR(k.X, 1, 1e-12);
  EXPECT_NEAR(k.Y, 3, 1e-12);
  EXPECT_NEAR(k.SpocitejDelku(false), 5 * std::numbers::pi, 1e-12);
  EXPECT_NEAR(k.SpocitejPlochu(), 6.25 * std::numbers::pi, 1e-12);

  k.Zobraz(Platno, k.X, k.Y, 0);
  EXPECT_EQ(Canvas->Zaznam, QStringList{"Ellipse -1.5,5.5 3.5,0.5"});
  EXPECT_EQ(Canvas->Brush.Style(), bsClear);

  // Nothing for no radius, nor wholly outside the view.
  Canvas->Zaznam.clear();
  // The position comes from the arguments, not from X and Y. With radius 2.5 the circle at 102
  // still reaches 99.5, inside the view; at 104 it ends at 101.5 and is skipped, so the count
  // stays at 1.
  k.Zobraz(Platno, 102, 0, 0);
  EXPECT_EQ(Canvas->Zaznam.size(), 1);
  k.Zobraz(Platno, 104, 0, 0);
  k.Polomer = 0;
  k.Zobraz(Platno, 0, 0, 0);
  EXPECT_EQ(Canvas->Zaznam.size(), 1);

  k.Polomer = 0.75;
  k.Barva3DBgra = 0xFF00FF00;
  const auto kopie = PresPut(k);
  EXPECT_EQ(kopie->Polomer, 0.75);
  EXPECT_EQ(kopie->Barva3DBgra, 0xFF00FF00u);
  EXPECT_EQ(kopie->WhoAmI(nullptr, nullptr), kpKresleniKruznice);
}

TEST_F(JednoduchePrvky, ArcHandlesFollowItsAngles) {
  tKresleniKruhovyOblouk o(nullptr);
  const tBodCary m = o.DejBodCary(0, 1);
  EXPECT_NEAR(m.v.xx, 0, 1e-12);
  EXPECT_NEAR(m.v.yy, 1.5, 1e-12);
  // An arc across 0°: the middle handle lies opposite the plain mean.
  o.PocatecniUhelDeg = 300;
  o.KoncovyUhelDeg = 30;
  const tBodCary m2 = o.DejBodCary(0, 1);
  // The sweep from 300 to 30 is 90 degrees, and half of it past 300 is 345, which atan2 reports as
  // −15. The plain mean would be 165.
  EXPECT_NEAR(std::atan2(m2.v.yy, m2.v.xx) * 180 / std::numbers::pi, -15, 1e-9);
  // On the arc the distance from the circle; off it the distance to the nearer end.
  EXPECT_NEAR(o.HowFar(2, 0), 0.25, 1e-12);
  // The point (0, 1.5) is on the full circle but outside the sweep, so the distance from the
  // circle, 0, must not be used. Both candidates are squared; the end at 30° is nearer and gives
  // 2.25.
  EXPECT_NEAR(o.HowFar(0, 1.5), std::min(std::pow(1.5 * std::cos(30 * std::numbers::pi / 180), 2) +
                                               std::pow(1.5 - 0.75, 2),
                                           std::pow(1.5 * std::cos(60 * std::numbers::pi / 180), 2) +
                                               std::pow(1.5 + 1.5 * std::sin(60 * std::numbers::pi / 180), 2)),
              1e-9);

  // Mirroring left to right turns 300..30 into 150..240.
  o.PreklopPrvekVodorovne(5, 0);
  // Mirroring takes an angle a to 180 − a and swaps the two ends: 30 gives 150, and 300 gives
  // −120, which is 240. The centre goes from 0 to 10 across the axis at x = 5.
  EXPECT_NEAR(o.PocatecniUhelDeg, 150, 1e-9);
  EXPECT_NEAR(o.KoncovyUhelDeg, 240, 1e-9);
  EXPECT_EQ(o.X, 10);
  EXPECT_EQ(UhelDo360(-30), 330);
  EXPECT_EQ(UhelDo360(725), 5);

  o.Uhel = 1;
  const auto kopie = PresPut(o);
  EXPECT_EQ(kopie->KoncovyUhelDeg, o.KoncovyUhelDeg);
  EXPECT_EQ(kopie->Uhel, 1);
  EXPECT_EQ(kopie->WhoAmI(nullptr, nullptr), kpKresleniKruhovyOblouk);
}

TEST_F(JednoduchePrvky, DraggingTheMiddleHandleAcrossTheChordTurnsTheArcRound) {
  tKresleniKruhovyOblouk o(nullptr);
  // Handles 2 and 3 are the arc's start and end. They are noted now because the drag must leave
  // both in place, while finishing it swaps which handle is which.
  const tBod s = o.DejAbsBodCary(0, 2), e = o.DejAbsBodCary(0, 3);
  // Announces the drag. The calls have to follow this order: start, handle changes, then
  // chPresunBodu, after which DocasnaData must be null again.
  o.Changed(chZacinaMenit, 0, 0);
  o.ZmenBodCary(0, 1, {}, {0, 0.5, 0});
  // The circle through the start, the dragged handle and the end.
  for (const tBod& b : {s, e, tBod{0, 0.5}})
    EXPECT_NEAR(std::hypot(b.xx - o.X, b.yy - o.Y), o.Polomer, 1e-9);
  EXPECT_NEAR(o.X, 0, 1e-9);
  EXPECT_GT(o.Y, 1.06);
  // While dragging, the arc is drawn from the end to the start, through the handle.
  const tBodCary m = o.DejBodCary(0, 1);
  EXPECT_NEAR(m.v.xx, 0, 1e-9);
  EXPECT_NEAR(o.Y + m.v.yy, 0.5, 1e-9);
  o.Zobraz(Platno, o.X, o.Y, 0);
  const QStringList arc = Canvas->Zaznam.last().split(' ');
  // Words 3 and 4 of the recorded arc are its angles in radians. During the drag they come in
  // reverse order, end first, so that the drawn part passes through the handle.
  EXPECT_NEAR(arc[3].toDouble(), o.KoncovyUhelDeg * std::numbers::pi / 180, 1e-4);
  EXPECT_NEAR(arc[4].toDouble(), o.PocatecniUhelDeg * std::numbers::pi / 180, 1e-4);

  o.Changed(chPresunBodu, 0, 0);
  // Finishing the drag swaps the angles for good, so the handles trade places: 2 now stands at the
  // old end and 3 at the old start.
  EXPECT_LT(o.PocatecniUhelDeg, o.KoncovyUhelDeg);
  EXPECT_NEAR(o.DejAbsBodCary(0, 2).xx, e.xx, 1e-9);
  EXPECT_NEAR(o.DejAbsBodCary(0, 3).xx, s.xx, 1e-9);
  EXPECT_EQ(o.DocasnaData, nullptr);
}

TEST_F(JednoduchePrvky, CurveClosesOnPropertyChangeAndRoundTrips) {
  tKresleniKrivka k(nullptr);
  ASSERT_EQ(k.DejPocetCar(), 1);
  EXPECT_EQ(k.DejPocetBodu(0), 2);
  EXPECT_EQ(k.DejTypCary(0), 0xF003);
  k.Uzavrit = true;
  // Changed carries the flag over into the line's type: 0xF00B is 0xF003 with bit 0x0008 added.
  k.Changed(chVlastnosti, 0, 0);
  EXPECT_EQ(k.DejTypCary(0), 0xF00B);
  k.ZnackaNaKonciCary2 = skCtverecPlny;
  k.Barva3DBgra = 0xFF445566;

  const auto kopie = PresPut(k);
  EXPECT_TRUE(kopie->Uzavrit);
  EXPECT_EQ(kopie->ZnackaNaKonciCary2, skCtverecPlny);
  EXPECT_EQ(kopie->Barva3DBgra, 0xFF445566u);
  EXPECT_EQ(kopie->DejTypCary(0), 0xF00B);
  tWhoAmi info;
  EXPECT_EQ(kopie->WhoAmI(&info, nullptr), kpKresleniKrivka);
  EXPECT_EQ(info.KKat, 78);
}

TEST_F(JednoduchePrvky, CurveMarkIsLimitedToItsEdgeAndPullsTheLineBack) {
  tKresleniKrivka k(nullptr);
  // A new curve already has one line; left in place, it would be drawn too and upset the count of
  // two records below.
  k.OdstranCary();
  const tVrchol body[3] = {{0, 0, 0}, {0.2, 0, 0}, {5, 0, 0}};
  k.VytvorCaru(3, body, 0xF003);
  k.ZnackaNaKonciCary1 = skSipkaUzkaPlna;
  k.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Zaznam.size(), 2);
  ASSERT_TRUE(Canvas->Zaznam[0].startsWith("Polygon"));
  const tArrayOfDoublePoint sipka = Body(Canvas->Zaznam[0]);
  EXPECT_NEAR(sipka[1].x, 0.2, 1e-9);  // a mark of the first edge's length, not 0.5
  const tArrayOfDoublePoint cara = Body(Canvas->Zaznam[1]);
  EXPECT_NEAR(cara.front().x, 0.2, 1e-9);
  EXPECT_NEAR(cara.back().x, 5, 1e-9);
}

TEST(JednoduchePrvkyKruznice, ASmallCircleIsHatchedAsATwentyGon) {
  tPlatno platno;
  auto c = std::make_unique<tZaznamovePlatno>(&platno);
  tZaznamovePlatno* canvas = c.get();
  platno.NastavUniCanvas(std::move(c));
  platno.LimX1 = platno.LimY1 = -100;
  platno.LimX2 = platno.LimY2 = 100;
  tKresleniKruznice k(nullptr);
  k.Srafovani->Typ = srPlna;
  k.CaraBgra.BarvaBgra = 0xFF000000u;
  struct {
    Double Meritko;  // pixels per unit
    // The counts fit the diameter in pixels held between 20 and 5000: 3 pixels give 20 corners, 30
    // give 30, and 30000 give 5000.
    size_t Body;
  } const pripady[] = {{1, 20}, {10, 30}, {10000, 5000}};
  for (const auto& p : pripady) {
    canvas->Polygony.clear();
    platno.fKX = p.Meritko;
    k.Zobraz(platno, 0, 0, 0);
    ASSERT_EQ(canvas->Polygony.size(), 1u) << p.Meritko;
    EXPECT_EQ(canvas->Polygony[0].Body.size(), p.Body);
    EXPECT_NEAR(std::hypot(canvas->Polygony[0].Body[7].x, canvas->Polygony[0].Body[7].y), 1.5, 1e-9);
  }
  // No radius, no hatching either.
  canvas->Polygony.clear();
  k.Polomer = 0;
  k.Zobraz(platno, 0, 0, 0);
  EXPECT_TRUE(canvas->Polygony.empty());
}

namespace {

// Keeps, besides what the recording canvas keeps, the corners of every ellipse and arc.
class tPlatnoSOkraji : public tZaznamovePlatno {
public:
  using tZaznamovePlatno::tZaznamovePlatno;
  void Ellipse(Double x1, Double y1, Double x2, Double y2) override {
    Body.push_back({x1, y1});
    Body.push_back({x2, y2});
  }
  // The angles are ignored and the corners of the whole circle kept, so the box test asks an arc's
  // box to hold its full circle.
  void Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY, Double, Double) override {
    Body.push_back({CenterX - RadiusX, CenterY - RadiusY});
    Body.push_back({CenterX + RadiusX, CenterY + RadiusY});
  }
};

}  // namespace

// The plan skips elements whose box misses the view and the mouse finds them by their
// boxes: whatever an element draws must lie inside its box.
TEST(JednoduchePrvkyBox, TheBoxHoldsEverythingTheElementDraws) {
  tPlatno platno;
  auto c = std::make_unique<tPlatnoSOkraji>(&platno);
  tPlatnoSOkraji* canvas = c.get();
  platno.NastavUniCanvas(std::move(c));
  // The elements are placed hundreds of thousands of units from the origin; in a narrow view they
  // would be skipped and record nothing.
  platno.LimX1 = platno.LimY1 = -1e7;
  platno.LimX2 = platno.LimY2 = 1e7;
  platno.fKX = 10;

  tKresleniUsecka usecka(nullptr);
  usecka.ZacatekX = -3;
  usecka.KonecX = 4;
  usecka.KonecY = 1;
  tKresleniUsecka sipky(nullptr);
  sipky.ZacatekX = -3;
  sipky.KonecX = 4;
  sipky.ZnackaNaKonciCary1 = skTeckaPlna;
  sipky.ZnackaNaKonciCary2 = skSipkaUzkaPlna;
  sipky.ZnackaNaKonciVelikost = 1.5;
  tKresleniKruznice kruznice(nullptr);
  kruznice.Polomer = 2.5;
  kruznice.Srafovani->Typ = srPlna;
  tKresleniKruhovyOblouk oblouk(nullptr);
  oblouk.Polomer = 2;
  oblouk.PocatecniUhelDeg = 300;
  oblouk.KoncovyUhelDeg = 100;
  tPrvekPudorysu* const prvky[] = {&usecka, &sipky, &kruznice, &oblouk};
  for (tPrvekPudorysu* p : prvky) {
    for (const Double uhel : {0.0, 35.0, 200.0}) {
      SCOPED_TRACE(testing::Message() << p->WhoAmI(nullptr, nullptr) << " at " << uhel << "°");
      p->X = -743210.37;
      p->Y = 1045.25;
      p->Uhel = uhel;
      // Position and angle were assigned directly, so the element has to be told before it is
      // drawn and its box prepared.
      p->Changed(chPresun, 0, 0);
      canvas->Useky.clear();
      canvas->Body.clear();
      canvas->Polygony.clear();
      p->Zobraz(platno, p->X, p->Y, 0);
      std::vector<tDoublePoint> body = canvas->Body;
      for (const auto& u : canvas->Useky) body.insert(body.end(), {{u.x1, u.y1}, {u.x2, u.y2}});
      for (const auto& poly : canvas->Polygony) body.insert(body.end(), poly.Body.begin(), poly.Body.end());
      // With nothing recorded, the comparisons below would pass without checking a point.
      ASSERT_FALSE(body.empty());
      p->PripravBBox2D();
      ASSERT_EQ(p->BBox2DState, bbsReady);
      // Single precision rounds coordinates this far out by a few centimetres.
      constexpr Double tolerance = 0.1;
      // Near 743210 a float moves in steps of 1/16, so rounding costs up to about 0.03. The
      // tolerance covers that and stays far below the 1.5 size of the marks.
      for (const tDoublePoint& b : body) {
        EXPECT_GE(b.x, p->BBox2D.x1 - tolerance);
        EXPECT_LE(b.x, p->BBox2D.x2 + tolerance);
        EXPECT_GE(b.y, p->BBox2D.y1 - tolerance);
        EXPECT_LE(b.y, p->BBox2D.y2 + tolerance);
      }
    }
  }
}
