/*
 * Checks the strokes drawn across a slope between its upper and lower edge. PripravCache computes
 * them for a given position and keeps them in CacheSrafy; Changed empties that cache, and the hit
 * test fills it again when needed. Most expectations rest on the default slope, 4 wide and 2 high
 * around its origin, while the last tests cover saving, loading and drawing.
 */
#include "elements/SvahoveSrafy.h"

#include "canvas/Platno.h"
#include "elements/KodyPrvku.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

std::vector<Double> Delky(const tSrafovaniSvahu& s) {
  std::vector<Double> d;
  for (const tSrafaSvahu& r : s.CacheSrafy) d.push_back(std::hypot(r.x2 - r.x1, r.y2 - r.y1));
  return d;
}

void OcekavejDelky(const tSrafovaniSvahu& s, std::initializer_list<Double> aDelky) {
  const std::vector<Double> d = Delky(s);
  // A wrong count leaves only this helper, before d could be read past its end.
  ASSERT_EQ(d.size(), aDelky.size());
  size_t i = 0;
  for (Double o : aDelky) EXPECT_NEAR(d[i++], o, 1e-9) << i - 1;
}

}  // namespace

TEST(SvahoveSrafy, DefaultSlopeHasFiveStrokesLongAndShortInTurn) {
  tSrafovaniSvahu s(nullptr);
  s.PripravCache(0, 0, 0);
  // The strokes stand 1 apart, from x = -2 to x = 2. Long ones span the full height of 2, short
  // ones 40 percent of it, 0.8.
  OcekavejDelky(s, {2, 0.8, 2, 0.8, 2});
  EXPECT_NEAR(s.CacheSrafy[1].x1, -1, 1e-9);
  EXPECT_NEAR(s.CacheSrafy[1].y1, 1, 1e-9);
  EXPECT_NEAR(s.CacheSrafy[4].x2, 2, 1e-9);
  EXPECT_NEAR(s.CacheSrafy[4].y2, -1, 1e-9);
  EXPECT_TRUE(s.CacheSrafyPripravena);

  // The cache lies where the call put the element.
  s.Uhel = M_PI;
  // The first stroke starts at (-2, 1); half a turn makes it (2, -1), and the shift by 10 gives
  // (12, -1).
  s.PripravCache(10, 0, 0);
  EXPECT_NEAR(s.CacheSrafy[0].x1, 12, 1e-9);
  EXPECT_NEAR(s.CacheSrafy[0].y1, -1, 1e-9);
}

TEST(SvahoveSrafy, PercentagesAreClampedAndMaximaShortenStrokes) {
  struct {
    // A maximum of 1 cuts the long strokes from 2 to 1; zero or less means no limit. 150 percent
    // counts as 100 and -10 as 0, and a stroke of zero length still keeps its place in the cache.
    Double DlouheProcent, DlouheMax, KratkeProcent, KratkeMax;
    std::initializer_list<Double> Delky;
  } const pripady[] = {
      {100, 1, 40, 100, {1, 0.8, 1, 0.8, 1}},
      {100, 0, 150, 0, {2, 2, 2, 2, 2}},
      {100, -5, -10, 0, {2, 0, 2, 0, 2}},
  };
  for (const auto& p : pripady) {
    tSrafovaniSvahu s(nullptr);
    s.DlouheSrafyProcent = p.DlouheProcent;
    s.DlouheSrafyMaxDelka = p.DlouheMax;
    s.KratkeSrafyProcent = p.KratkeProcent;
    s.KratkeSrafyMaxDelka = p.KratkeMax;
    s.PripravCache(0, 0, 0);
    OcekavejDelky(s, p.Delky);
  }
}

TEST(SvahoveSrafy, ShortAndDegenerateEdges) {
  // An upper edge shorter than the spacing still gets two pieces.
  tSrafovaniSvahu s(nullptr);
  // The edge is only 4 long, but it is still halved, which gives strokes at its start, middle and
  // end.
  s.RozestupDlouhychSraf = 10;
  s.PripravCache(0, 0, 0);
  OcekavejDelky(s, {2, 0.8, 2});

  // A lower edge of no length is one point: one stroke.
  tSrafovaniSvahu t(nullptr);
  t.ZmenBodCary(1, 1, {}, {-2, -1, 0});
  t.PripravCache(0, 0, 0);
  ASSERT_EQ(t.CacheSrafy.size(), 1u);
  EXPECT_NEAR(t.CacheSrafy[0].y2, -1, 1e-9);
}

TEST(SvahoveSrafy, ChangesDropTheCacheAndStreamsRoundTrip) {
  tSrafovaniSvahu s(nullptr);
  s.PripravCache(0, 0, 0);
  s.Changed(chPresunBodu, 0, 0);
  EXPECT_FALSE(s.CacheSrafyPripravena);
  EXPECT_TRUE(s.CacheSrafy.empty());
  // The hit test builds it for the element's own place and measures the strokes too.
  EXPECT_NEAR(s.HowFar(0, 0), 0, 1e-12);
  // The short stroke at x = 1 runs from y = 1 down to 0.2, so the point is 0.2 away. HowFar
  // answers with the square, 0.04.
  EXPECT_NEAR(s.HowFar(1, 0), 0.04, 1e-12);  // below the short stroke
  EXPECT_TRUE(s.CacheSrafyPripravena);

  s.KratkeSrafyProcent = 55;
  s.RozestupDlouhychSraf = 0.5;
  s.ZobrazitDolniKrivku = false;
  TMemoryStream m;
  s.Put(m);
  m.SetPosition(0);
  tSrafovaniSvahu k(nullptr);
  k.Get(m);
  // Get must read exactly what Put wrote; bytes left over would shift whatever follows in a
  // stream.
  EXPECT_EQ(m.Zbyva(), 0);
  EXPECT_EQ(k.KratkeSrafyProcent, 55);
  EXPECT_EQ(k.RozestupDlouhychSraf, 0.5);
  EXPECT_FALSE(k.ZobrazitDolniKrivku);
  EXPECT_TRUE(k.ZobrazitHorniKrivku);
  EXPECT_EQ(k.DejPocetCar(), 2);
  tWhoAmi info;
  EXPECT_EQ(k.WhoAmI(&info, nullptr), kpSrafovaniSvahu);
  EXPECT_EQ(info.KKat, 83);
  // One byte less must raise the read error and not pass as a complete record.
  TMemoryStream kratky(std::vector<uint8_t>(m.Data().begin(), m.Data().end() - 1));
  EXPECT_THROW(k.Get(kratky), EReadError);
}

TEST(SvahoveSrafy, HiddenEdgesStillShowTheStrokes) {
  tPlatno platno;
  auto c = std::make_unique<tZaznamovePlatno>(&platno);
  // Ownership moves to platno on the next line, so a plain pointer is kept for reading the
  // recorded lines.
  tZaznamovePlatno* canvas = c.get();
  platno.NastavUniCanvas(std::move(c));
  tSrafovaniSvahu s(nullptr);
  s.ZobrazitHorniKrivku = s.ZobrazitDolniKrivku = false;
  s.Zobraz(platno, 0, 0, 0);
  EXPECT_EQ(canvas->Useky.size(), 5u);
  canvas->Useky.clear();
  s.ZobrazitHorniKrivku = s.ZobrazitDolniKrivku = true;
  s.Zobraz(platno, 0, 0, 0);
  // Five strokes plus one line for each of the two straight edges.
  EXPECT_EQ(canvas->Useky.size(), 7u);
}
