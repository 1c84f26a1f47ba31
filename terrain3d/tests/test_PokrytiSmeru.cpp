#include "core/Nahoda.h"
#include "terrain3d/PokrytiSmeru.h"
#include "terrain3d/UseckaTerenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr Double Stupen = std::numbers::pi / 180;

// A ring of lines around a point, with an arc around the direction of each corner as the
// joining adds for the lines at the point: past the reach every direction is ruled out,
// and every place there is hidden by a line or lies within an arc of a corner, near the
// origin and as far out as surveyed coordinates go. Without one corner's arc, the way
// through that corner stays open.
TEST(PokrytiSmeru, ZakrytaMistaJsouZaCarou) {
  constexpr Double SirkaRohu = 3 * Stupen;
  for (const Double posun : {0.0, -1.1e6}) {
    tGeneratorNahody nahoda(31);
    std::vector<std::array<Double, 2>> rohy;
    for (Integer i = 0; i < 7; ++i) {
      const Double u = (i + 0.4 * nahoda.Random()) * 2 * std::numbers::pi / 7, r = 0.5 + 1.5 * nahoda.Random();
      rohy.push_back({r * std::cos(u), r * std::sin(u)});
    }
    for (const Boolean bezRohu : {false, true}) {
      tPokrytiSmeru p;
      for (size_t i = 0; i < rohy.size(); ++i) {
        const auto& [ax, ay] = rohy[i];
        const auto& [bx, by] = rohy[(i + 1) % rohy.size()];
        p.PridejZakryti(ax, ay, bx, by);
        const Double u = std::atan2(ay, ax);
        if (!(bezRohu && i == 3)) p.Pridej(u - SirkaRohu, u + SirkaRohu, 1.01 * std::hypot(ax, ay));
      }
      p.Uzavri();
      EXPECT_EQ(p.Uplne(), !bezRohu) << posun;
      if (bezRohu) continue;
      for (Integer i = 0; i < 20000; ++i) {
        const Double u = nahoda.Random() * 2 * std::numbers::pi, r = p.Dosah() * (1 + 4 * nahoda.Random());
        const Double x = r * std::cos(u), y = r * std::sin(u);
        Boolean vyloucen = false;
        for (size_t j = 0; j < rohy.size() && !vyloucen; ++j) {
          const auto& [ax, ay] = rohy[j];
          const auto& [bx, by] = rohy[(j + 1) % rohy.size()];
          vyloucen = tUseckaTerenu::Krizi(posun, posun, posun + x, posun + y, posun + ax, posun + ay, posun + bx,
                                          posun + by) ||
                     std::abs(std::remainder(u - std::atan2(ay, ax), 2 * std::numbers::pi)) < SirkaRohu;
        }
        ASSERT_TRUE(vyloucen) << posun << " " << x << " " << y;
      }
    }
  }
}

// The directions open around two ends are compared around the circle, across 0 too, and
// a direction where two open arcs meet stays open.
TEST(PokrytiSmeru, MezeryObouKoncu) {
  // Everything but od..po (degrees, across 0 when od > po).
  const auto krome = [](Double od, Double po) {
    tPokrytiSmeru p;
    p.Pridej(po * Stupen, (od < po ? od + 360 : od) * Stupen, 1);
    p.Uzavri();
    return p;
  };
  const struct {
    Double Od1, Po1, Od2, Po2, Uhel;
    Boolean Daleko;
  } pripady[] = {
      {10, 20, 25, 30, 4, true},  {10, 20, 25, 30, 6, false}, {10, 20, 355, 5, 4, true},
      {10, 20, 355, 5, 6, false}, {350, 2, 358, 5, 1, false}, {10, 20, 15, 30, 0, false},
  };
  for (const auto& c : pripady)
    EXPECT_EQ(krome(c.Od1, c.Po1).MezeryDalOd(krome(c.Od2, c.Po2), c.Uhel * Stupen), c.Daleko)
        << c.Od1 << " " << c.Po1 << " " << c.Od2 << " " << c.Po2 << " " << c.Uhel;

  tPokrytiSmeru dotyk;
  dotyk.Pridej(0, std::numbers::pi, 1);
  dotyk.Pridej(std::numbers::pi, 2 * std::numbers::pi + 0.1, 1);
  dotyk.Uzavri();
  EXPECT_FALSE(dotyk.Uplne());
  tPokrytiSmeru celek;
  celek.Pridej(-0.1, std::numbers::pi, 2);
  celek.Pridej(3, 6.5, 3);
  celek.Uzavri();
  EXPECT_TRUE(celek.Uplne());
  EXPECT_EQ(celek.Dosah(), 3);
  celek.OtevriVse();
  celek.Uzavri();
  EXPECT_FALSE(celek.Uplne());
}

}  // namespace
