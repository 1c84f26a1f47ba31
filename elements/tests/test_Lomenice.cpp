/*
 * Exercises polylines made of one or more lines: their direction, merging, removing and inserting
 * vertices, distances, length, recentring, scaling and two stream formats. Vertices are local to
 * the element, and X, Y and Uhel place them in the plan. The type bits of each line decide which
 * operations touch it, so the tests often give the same vertices different bits. A drag takes two
 * steps, ZmenBodCary to move the vertex and then ZmenilBod to finish, which is where merging
 * happens.
 */
#include "elements/Lomenice.h"

#include "canvas/Platno.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

// Adds nothing to tLomenice but a zero identity and a clone, so the tests see the behaviour of the
// base class.
class tObrys : public tLomenice {
public:
  explicit tObrys(iDokumentPrvku* pr = nullptr) : tLomenice(pr) {}
  Word WhoAmI(tWhoAmi*, iDokumentPrvku*) const override { return 0; }
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tObrys>(*this); }
};

constexpr Integer TypObrysu = tcUzavrena | tcEditovatelna | tcOtocitProtiSmeru | tcGeometrie | tcObrys;
// Lacks tcObrys, so ZmenilBod does not merge its vertices, and lacks tcUzavrena, so its ends are
// free to be extended by a click.
constexpr Integer TypOtevrene = tcEditovatelna | tcGeometrie;

// The same square in both directions, both starting at (0, 0). Reversing the first list gives one
// that starts at (0, 10), so it is not equal to the second; comparisons after a turn need the
// reversed list.
const std::vector<tVrchol> CtverecCcw = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
const std::vector<tVrchol> CtverecCw = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};

void Pridej(tLomenice& l, const std::vector<tVrchol>& v, Integer typ) {
  l.VytvorCaru(static_cast<Integer>(v.size()), v.data(), typ);
}

// Returns a copy, so a list already taken does not follow later edits of the line.
std::vector<tVrchol> Vrcholy(const tLomenice& l, SmallInt cara = 0) {
  const tLomenaCara& c = l.DejLomenouCaru(cara);
  return c.Vrcholy;
}

}  // namespace

TEST(Lomenice, ClosedOutlinesAreKeptClockwise) {
  // Each entry is a separate occasion on which the direction is put right. The flip runs twice so
  // that the coordinates come back and the lists can be compared exactly.
  struct {
    const char* Jak;
    void (*Udelej)(tLomenice&);
  } spousteni[] = {
      {"Inicializace", [](tLomenice& l) { l.Inicializace(nullptr); }},
      {"Changed", [](tLomenice& l) { l.Changed(chPresunBodu, 0, 0); }},
      {"flip", [](tLomenice& l) { l.PreklopPrvekSvisle(0, 0); l.PreklopPrvekSvisle(0, 0); }},
  };
  for (const auto& s : spousteni) {
    tObrys ccw;
    Pridej(ccw, CtverecCcw, TypObrysu);
    // A second line without the reversal bit stays as it is.
    Pridej(ccw, CtverecCcw, tcUzavrena | tcEditovatelna);
    s.Udelej(ccw);
    const std::vector<tVrchol> obracene(CtverecCcw.rbegin(), CtverecCcw.rend());
    EXPECT_EQ(Vrcholy(ccw), obracene) << s.Jak;
    EXPECT_EQ(Vrcholy(ccw, 1), CtverecCcw) << s.Jak;

    tObrys cw;
    Pridej(cw, CtverecCw, TypObrysu);
    s.Udelej(cw);
    EXPECT_DOUBLE_EQ(cw.SpocitejPlochu(), 100) << s.Jak;
  }

  // A move or a turn cannot change the direction: it is not looked at then.
  tObrys posunuty;
  Pridej(posunuty, CtverecCcw, TypObrysu);
  posunuty.Changed(chPresun, 1, 0);
  posunuty.Changed(chRotace, 0, 0);
  EXPECT_EQ(Vrcholy(posunuty), CtverecCcw);

  // An open first line turns nothing.
  tObrys otevrena;
  // Only the closed bit is cleared and the reversal bit stays set, so being open is the sole
  // reason why nothing turns.
  Pridej(otevrena, CtverecCcw, TypObrysu & ~tcUzavrena);
  otevrena.Changed(chPresunBodu, 0, 0);
  EXPECT_EQ(Vrcholy(otevrena), CtverecCcw);
}

TEST(Lomenice, DraggedOutlineVertexMergesWithinEightPixels) {
  tPlatno platno;
  platno.fKX = platno.fKY = 2;  // pixels per unit
  for (const Double pixelu : {7.0, 8.0}) {
    tObrys l;
    Pridej(l, CtverecCw, TypObrysu);
    // Vertex 2 is put straight above vertex 1 at (0, 10). At 2 pixels per unit, 7 pixels are 3.5
    // units and merge, while 8 pixels are 4 units and do not: the limit itself is excluded.
    l.ZmenBodCary(0, 2, {}, {0, 10 + pixelu / 2, 0});
    const Boolean slouceno = l.ZmenilBod(&platno, 0, 2);
    EXPECT_EQ(slouceno, pixelu < 8) << pixelu;
    EXPECT_EQ(l.DejPocetBodu(0), pixelu < 8 ? 3 : 4) << pixelu;
  }

  // Two vertices cannot lose one: nothing merges and the answer says so.
  tObrys dva;
  Pridej(dva, {{0, 0, 0}, {0, 1, 0}}, TypObrysu);
  // Clears the record so that the beep counted below can only come from the next call.
  ZaznamDialogu().Vymaz();
  // The vertices are 1 unit, or 2 pixels, apart, well within reach. Only the minimum of two
  // vertices prevents the merge.
  EXPECT_FALSE(dva.ZmenilBod(&platno, 0, 1));
  EXPECT_EQ(dva.DejPocetBodu(0), 2);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 1);

  // Lines that are no outline never merge.
  tObrys cara;
  Pridej(cara, {{0, 0, 0}, {0, 0.1, 0}, {5, 5, 0}}, TypOtevrene);
  EXPECT_FALSE(cara.ZmenilBod(&platno, 0, 1));
  EXPECT_EQ(cara.DejPocetBodu(0), 3);
}

TEST(Lomenice, RemovingVerticesKeepsTwoAtLeast) {
  tObrys dva;
  Pridej(dva, {{0, 0, 0}, {0, 1, 0}}, TypOtevrene);
  // The value 7 is a marker: a refused removal beeps and leaves the output as it was.
  SmallInt nc = 7;
  Integer nb = 7;
  ZaznamDialogu().Vymaz();
  dva.OdstranBod(0, 1, nc, nb);
  EXPECT_EQ(dva.DejPocetBodu(0), 2);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 1);
  EXPECT_EQ(nc, 7);

  tObrys ctverec;
  Pridej(ctverec, CtverecCw, TypObrysu);
  ctverec.OdstranBod(0, 0, nc, nb);
  EXPECT_EQ(nc, 0);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(Vrcholy(ctverec)[0], CtverecCw[1]);
  // Three vertices are left, and removing the last one reports the vertex before it. Removing
  // vertex 0 above reported 0, where the former vertex 1 now stands.
  ctverec.OdstranBod(0, 2, nc, nb);
  EXPECT_EQ(nb, 1);
  // An index past the end is answered with line -1, unlike the refusal above, which does not touch
  // the output.
  ctverec.OdstranBod(0, 5, nc, nb);
  EXPECT_EQ(nc, -1);

  // A line that does not exist has -1 vertices, which keeps it distinct from an empty one.
  EXPECT_EQ(ctverec.DejPocetBodu(1), -1);
  EXPECT_EQ(ctverec.DejPocetBodu(-1), -1);
}

TEST(Lomenice, ClickAddsVertexAtFreeEndOrIntoNearestEdge) {
  tObrys l;
  l.X = 100;
  l.Y = 50;
  Pridej(l, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, TypOtevrene);
  // The cases share one polyline and must run in this order. The first click makes four vertices
  // and the second five, so the edge from (0, 0) to (10, 0) then starts at vertex 1 and the third
  // click lands at index 2.
  struct {
    Double x, y;
    Integer nBod;
    tVrchol Novy;
  } pripady[] = {
      {-3, 0.5, 0, {-3, 0.5, 0}},          // beyond the start
      {10.5, 14, 4, {10.5, 14, 0}},        // beyond the end (after the start was added)
      {5, -1, 2, {5, -1, 0}},              // into the first edge
  };
  for (const auto& p : pripady) {
    // Neither a real index nor the -1 for no result, so an output that was not written would show.
    SmallInt nc = -5;
    Integer nb = -5;
    // Clicks come in plan coordinates, while the new vertex is stored relative to X and Y.
    l.PridejBod(100 + p.x, 50 + p.y, nc, nb);
    EXPECT_EQ(nc, 0);
    ASSERT_EQ(nb, p.nBod) << p.x << "," << p.y;
    EXPECT_NEAR(Vrcholy(l)[nb].xx, p.Novy.xx, 1e-12);
    EXPECT_NEAR(Vrcholy(l)[nb].yy, p.Novy.yy, 1e-12);
  }

  // Outside a convex corner both edges are equally near (their nearest point is the
  // corner itself): the side of the corner's bisector decides.
  struct {
    // From the corner (0, 10), the first click is 0.5 left and 1 up, nearer the side of the top
    // edge, so it goes in after the corner at 2. The second is 1 left and 0.5 up and goes in
    // before it, at 1.
    Double x, y;
    Integer nBod;
  } rohy[] = {{-0.5, 11, 2}, {-1, 10.5, 1}};
  for (const auto& r : rohy) {
    tObrys c;
    // Corner (0, 10) is vertex 1, between the edges 0-1 (x = 0) and 1-2 (y = 10).
    Pridej(c, CtverecCw, TypObrysu);
    SmallInt nc;
    Integer nb;
    c.PridejBod(r.x, r.y, nc, nb);
    EXPECT_EQ(nb, r.nBod) << r.x << "," << r.y;
    EXPECT_EQ(Vrcholy(c)[nb], (tVrchol{r.x, r.y, 0}));
  }

  // No editable line: nothing added.
  tObrys pevna;
  Pridej(pevna, CtverecCw, tcUzavrena);
  SmallInt nc;
  Integer nb;
  pevna.PridejBod(5, 5, nc, nb);
  EXPECT_EQ(nc, -1);
  EXPECT_EQ(nb, -1);
  EXPECT_EQ(pevna.DejPocetBodu(0), 4);
}

TEST(Lomenice, NearestEdgeAndHitDistanceInPlanCoordinates) {
  tObrys l;
  l.X = 10;
  l.Uhel = std::numbers::pi / 2;
  Pridej(l, {{0, 0, 0}, {4, 0, 0}}, TypOtevrene);
  SmallInt c;
  Integer b;
  // The line runs from (10, 0) up to (10, 4).
  EXPECT_NEAR(l.HowFarCary(13, 2, c, b, -1, false), 9, 1e-5);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(b, 0);
  // The point lies 1 beyond the upper end. The distance runs to the end vertex; to the line
  // extended it would be 0.
  EXPECT_NEAR(l.HowFar(10, 5), 1, 1e-9);
  EXPECT_EQ(l.HowFarCary(13, 2, c, b, -1, true) < HowFarNic, true);

  tObrys bez;
  EXPECT_EQ(bez.HowFarCary(0, 0, c, b, -1, false), HowFarNic);
  EXPECT_EQ(c, -1);
}

TEST(Lomenice, LengthIncludesGapsAndClosesExceptOneOpenLine) {
  tObrys jedna;
  Pridej(jedna, {{0, 0, 0}, {3, 4, 0}}, TypOtevrene);
  // A single open line is not closed back to its start, which would give 10.
  EXPECT_DOUBLE_EQ(jedna.SpocitejDelku(false), 5);

  tObrys dve;
  Pridej(dve, {{0, 0, 0}, {3, 4, 0}}, TypOtevrene);
  Pridej(dve, {{3, 8, 0}, {0, 8, 0}}, TypOtevrene);
  // 5, the gap 4, 3, and 8 back to the start.
  EXPECT_DOUBLE_EQ(dve.SpocitejDelku(false), 5 + 4 + 3 + 8);
}

TEST(Lomenice, CentreMovesToTheOutlineMean) {
  tObrys l;
  l.X = 100;
  l.Uhel = std::numbers::pi / 2;
  Pridej(l, {{2, 0, 0}, {4, 0, 1}, {4, 2, 0}, {2, 2, 0}}, TypObrysu);
  Pridej(l, {{0, 0, 0}, {1, 1, 0}}, TypOtevrene);
  l.OptimalizujStred();
  // The outline's mean is (3, 1), which turned by 90° is (-1, 3), so the origin goes from (100, 0)
  // to (99, 3). Vertex 1 becomes (4, 0) - (3, 1) = (1, -1) and keeps its third member.
  EXPECT_NEAR(l.X, 99, 1e-12);
  EXPECT_NEAR(l.Y, 3, 1e-12);
  EXPECT_EQ(Vrcholy(l)[1], (tVrchol{1, -1, 1}));
  EXPECT_EQ(Vrcholy(l, 1)[1], (tVrchol{1, 1, 0})) << "other lines stay";
}

TEST(Lomenice, ResizeScalesGeometryLinesOnly) {
  tObrys l;
  l.X = 2;
  Pridej(l, {{1, 0, 0}, {0, 1, 0}}, TypOtevrene);
  // Without tcGeometrie the line keeps its size, while the element's own X is still scaled.
  Pridej(l, {{1, 0, 0}, {0, 1, 0}}, tcEditovatelna);
  l.ZmenVelikost(3, true);
  EXPECT_EQ(l.X, 6);
  EXPECT_EQ(Vrcholy(l)[0].xx, 3);
  EXPECT_EQ(Vrcholy(l, 1)[0].xx, 1);
}

TEST(Lomenice, StreamRoundTripAndTruncation) {
  tObrys l;
  l.X = 1.5;
  Pridej(l, CtverecCw, TypObrysu);
  Pridej(l, {{1, 2, 1}}, 0x123);
  l.DejLomenouCaru(1).Shift1 = 0.25;
  l.DejLomenouCaru(1).Shift2 = -4;
  TMemoryStream s;
  l.Put(s);

  tObrys prazdna;
  TMemoryStream s0;
  // An element without lines gives the offset at which the first line starts in s. The size check,
  // the cuts and the altered count below are all based on it.
  prazdna.Put(s0);

  tObrys nacteny;
  // A line already present shows that Get replaces the old lines and does not append to them.
  Pridej(nacteny, {{9, 9, 0}}, 0);
  s.SetPosition(0);
  nacteny.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  ASSERT_EQ(nacteny.DejPocetCar(), 2);
  EXPECT_EQ(nacteny.X, 1.5);
  EXPECT_EQ(Vrcholy(nacteny), CtverecCw);
  EXPECT_EQ(nacteny.DejTypCary(1), 0x123);
  EXPECT_EQ(nacteny.DejLomenouCaru(1).Shift1, 0.25);
  EXPECT_EQ(nacteny.DejLomenouCaru(1).Shift2, -4);
  EXPECT_EQ(Vrcholy(nacteny, 1)[0], (tVrchol{1, 2, 1}));
  // Two lines: 2 + 4·(4 + 4 + 8 + 8) + 5·17 bytes after the base fields.
  EXPECT_EQ(s.Size() - s0.Size(), 2 * 24 + 5 * 17);

  // The cuts fall in the last vertex, in the 24-byte head of the first line and in the data before
  // any line.
  for (const int64_t delka : {s.Size() - 1, s0.Size() + 10, s0.Size() - 1}) {
    TMemoryStream kratky(std::vector<uint8_t>(s.Data().begin(), s.Data().begin() + delka));
    tObrys x;
    EXPECT_THROW(x.Get(kratky), EReadError) << delka;
  }
  // A vertex count far beyond the data fails before anything is allocated.
  std::vector<uint8_t> data = s.Data();
  const size_t poziceCary = static_cast<size_t>(s0.Size());
  // The fourth byte is the top one of the little-endian count, so 4 vertices turn into 0x7F000004,
  // over two billion.
  data[poziceCary + 3] = 0x7F;
  TMemoryStream velky(data);
  tObrys y;
  EXPECT_THROW(y.Get(velky), EReadError);
}

TEST(Lomenice, OldFormatLines) {
  TMemoryStream s;
  const auto i16 = [&](int16_t v) { s.WriteValue<int16_t>(v); };
  // Common head: id, layer, 2 skipped, x, y.
  s.WriteValue<uint16_t>(7);
  s.WriteValue<uint8_t>(1);
  i16(0);
  i16(-100);
  i16(50);
  // Angle 90°, sx, sy, one line, typ, 4 skipped.
  i16(90);
  i16(3);
  i16(4);
  i16(1);
  s.WriteValue<uint8_t>(9);
  s.WriteValue<int32_t>(0);
  // Second part: a word, the line head, a word, two vertices.
  s.WriteValue<uint16_t>(0);
  s.WriteValue<uint8_t>(0);
  i16(2);
  i16(10);
  i16(20);
  s.WriteValue<int64_t>(0);
  s.WriteValue<uint16_t>(0);
  i16(100);
  i16(200);
  s.WriteValue<uint8_t>(1);
  i16(-100);
  i16(-200);
  s.WriteValue<uint8_t>(2);

  tObrys l;
  tImportInfo ii;
  ii.mul = 0.01;
  s.SetPosition(0);
  // The second call reads on from where the first one stopped and gets the same import record, so
  // the two must run in this order.
  l.ImportZeStareVerze_Get(s, ii);
  l.ImportZeStareVerze_Get2(s, ii);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_DOUBLE_EQ(l.X, -1);
  // The old angle is in degrees and turns the other way: 90 becomes -π/2.
  EXPECT_DOUBLE_EQ(l.Uhel, -std::numbers::pi / 2);
  EXPECT_EQ(ii.sx, 3);
  EXPECT_EQ(ii.typ, 9);
  ASSERT_EQ(l.DejPocetCar(), 1);
  EXPECT_EQ(l.DejTypCary(0), 0xF003);
  // Old lengths are whole numbers multiplied by ii.mul: 20 × 0.01 = 0.2.
  EXPECT_DOUBLE_EQ(l.DejLomenouCaru(0).Shift2, 0.2);
  // The y axis is turned over as well as scaled: the stored (100, 200) becomes (1, -2).
  EXPECT_EQ(Vrcholy(l)[0], (tVrchol{1, -2, 1}));
  EXPECT_EQ(Vrcholy(l)[1], (tVrchol{-1, 2, 0}));
}
