#include "canvas/PasyPodleCeny.h"

#include <gtest/gtest.h>

namespace {

// The cost of each of aVyska rows: each band's spread over its rows.
std::vector<double> CenaRadku(const std::vector<Integer>& aPasy, Integer aVyska, const std::vector<double>& aCeny) {
  std::vector<double> radky;
  for (size_t i = 0; i < aPasy.size(); ++i) {
    const Integer po = i + 1 < aPasy.size() ? aPasy[i + 1] : aVyska;
    radky.insert(radky.end(), static_cast<size_t>(po - aPasy[i]), aCeny[i] / (po - aPasy[i]));
  }
  return radky;
}

const std::vector<Integer> kRovne{0, 100, 200, 300};

}  // namespace

// Bands that cost about alike keep their cuts; others are cut anew so that each gets an
// equal share of the cost, as far as the lowest and highest band allow.
TEST(PasyPodleCeny, CutsSoThatTheBandsCostAlikeWithinTheirLimits) {
  struct tPripad {
    const char* Nazev;
    std::vector<Integer> Pasy;
    std::vector<double> Ceny;
    Integer Nejvyssi;
    std::vector<Integer> Ocekavane;
  };
  const tPripad pripady[] = {
      {"alike", kRovne, {100, 100, 100, 120}, 300, kRovne},
      {"nothing measured", kRovne, {0, 0, 0, 0}, 300, kRovne},
      {"dense at the top", kRovne, {400, 100, 100, 100}, 300, {0, 44, 88, 225}},
      {"dense in the middle", kRovne, {100, 400, 400, 100}, 300, {0, 138, 200, 263}},
      {"the highest band", kRovne, {700, 0, 0, 0}, 300, {0, 25, 50, 100}},
      {"the lowest band", {0, 100, 200, 380}, {0, 0, 0, 20}, 400, {0, 352, 368, 384}},
  };
  for (const tPripad& p : pripady)
    EXPECT_EQ(PasyPodleCeny(p.Pasy, CenaRadku(p.Pasy, 400, p.Ceny), 16, p.Nejvyssi), p.Ocekavane) << p.Nazev;
}

// The cuts a paint leaves are kept per canvas and kind of run, for the view, height and
// count of bands they were made for only; a paint that costs as they foresaw keeps them.
TEST(PasyPodleCeny, CutsAreKeptPerCanvasAndKindAndHoldWhileTheCostIsAsForeseen) {
  const uint64_t kde = 1ull << 60, jinde = kde + 1;
  ZapisCeny(kde, 0, 7, 400, kRovne, {400, 100, 100, 100}, 16, 300);
  ZapisCeny(kde, 1, 7, 400, kRovne, {100, 100, 100, 100}, 16, 300);
  const std::vector<Integer> dense{0, 44, 88, 225};
  EXPECT_EQ(ZapamatovanePasy(kde, 0, 7, 400, 4), dense);
  EXPECT_EQ(ZapamatovanePasy(kde, 1, 7, 400, 4), kRovne);
  EXPECT_TRUE(ZapamatovanePasy(kde, 0, 7, 401, 4).empty());
  EXPECT_TRUE(ZapamatovanePasy(kde, 0, 7, 400, 3).empty());
  EXPECT_TRUE(ZapamatovanePasy(jinde, 0, 7, 400, 4).empty());
  EXPECT_TRUE(ZapamatovanePasy(kde, 0, 8, 400, 4).empty());
  // The rows cost 4 each down to row 100, 1 below it.
  ZapisCeny(kde, 0, 7, 400, dense, {176, 176, 173, 175}, 16, 300);
  EXPECT_EQ(ZapamatovanePasy(kde, 0, 7, 400, 4), dense);
}
