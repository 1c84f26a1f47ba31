#include "core/Nahoda.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/UseckaTerenu.h"
#include "terrain3d/ZastineniBodu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The angle a line spans seen from the end only spares the exact tests: the answer is
// that of testing every line, near the origin and as far out as surveyed coordinates go,
// for lines pointing at the end, for points on the lines' own rays and on their ends.
TEST(ZastineniBodu, OdpovidaZkouseniVsechUsecek) {
  for (const Double posun : {0.0, -1.1e6}) {
    tSitTerenuTestu s;
    tGeneratorNahody nahoda(23);
    const tBodTerenu& od = *s.Bod(posun + 5, posun + 5);
    tZastineniBodu zastineni;
    zastineni.Vycisti(od);
    std::vector<std::pair<std::array<Double, 4>, Boolean>> usecky;
    for (Integer i = 0; i < 16; ++i) {
      std::array<Double, 4> u{};
      u[0] = posun + nahoda.Random() * 10;
      u[1] = posun + nahoda.Random() * 10;
      u[2] = u[0] + nahoda.Random() * 3 - 1.5;
      u[3] = u[1] + nahoda.Random() * 3 - 1.5;
      if (i == 0) u = {posun + 6, posun + 6, posun + 8, posun + 8};  // pointing at the end
      usecky.push_back({u, i % 2 == 0});
      zastineni.Pridej(u, i % 2 == 0);
    }
    Integer zakrytych = 0;
    for (Integer i = 0; i < 20000; ++i) {
      Double x = posun + nahoda.Random() * 12 - 1, y = posun + nahoda.Random() * 12 - 1;
      if (i % 10 == 0) {
        // Just past an end of a line, on the ray from the end through it.
        const auto& u = usecky[static_cast<size_t>(i / 10) % usecky.size()].first;
        x = od.X + (u[0] - od.X) * 1.5;
        y = od.Y + (u[1] - od.Y) * 1.5;
      } else if (i % 10 == 1) {
        // On an end of a line, as the joining tries the points its lines end at.
        const auto& u = usecky[static_cast<size_t>(i / 10) % usecky.size()].first;
        x = u[(i / 10) % 2 * 2];
        y = u[(i / 10) % 2 * 2 + 1];
      }
      const Boolean ocekavano = std::any_of(usecky.begin(), usecky.end(), [&](const auto& u) {
        const auto& [a, jakoIndex] = u;
        if (jakoIndex) return tIndexSiteTerenu::KriziUsecku(od.X, od.Y, x, y, a);
        constexpr Double Okraj = 1e-6;
        return std::max(od.X, x) >= std::min(a[0], a[2]) - Okraj && std::min(od.X, x) <= std::max(a[0], a[2]) + Okraj &&
               std::max(od.Y, y) >= std::min(a[1], a[3]) - Okraj && std::min(od.Y, y) <= std::max(a[1], a[3]) + Okraj &&
               tUseckaTerenu::Krizi(od.X, od.Y, x, y, a[0], a[1], a[2], a[3]);
      });
      ASSERT_EQ(zastineni.Zakryva(x, y), ocekavano) << posun << ": " << x << ' ' << y;
      zakrytych += ocekavano;
    }
    EXPECT_GT(zakrytych, 2000) << posun;
    EXPECT_LT(zakrytych, 18000) << posun;
  }
}

}  // namespace
