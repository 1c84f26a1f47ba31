// Plantings in the 3D views, rendered off screen: a wall of climbers follows the ground
// over a crest, a bed's slab is speckled with its colours by their weights, a ground cover
// shows the shades of its foliage, and all leave texturing off behind them.
#include "canvas/Platno.h"
#include "elements/RadovaVysadba.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/Skupina.h"
#include "elements/Zahon.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>
#include <QImage>
#include <set>
#include <gtest/gtest.h>

namespace {

// Ground with a crest along the plan's y axis, 2.5 m high there and falling a metre per
// metre to either side, over plan −3..3 in four triangles.
class tHrebenVysadby : public TObject, public iTerenTrojuhelniky, public iVyskaTerenu {
public:
  Integer PocetTrojuhelniku() const override { return static_cast<Integer>(fRohy.size()); }
  const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const override { return &fRohy[static_cast<size_t>(i)]; }
  Double ZjistiVysku(Double x, Double y, Integer&, Boolean& Chyba) const override {
    Chyba = std::abs(x) > 3 || std::abs(y) > 3;
    return 2.5 - std::abs(x);
  }
  Double DejMinZ() const override { return 0; }

private:
  std::vector<std::array<tBod, 3>> fRohy{{tBod{-3, -3}, tBod{0, -3}, tBod{0, 3}}, {tBod{-3, -3}, tBod{0, 3}, tBod{-3, 3}},
                                         {tBod{0, -3}, tBod{3, -3}, tBod{3, 3}}, {tBod{0, -3}, tBod{3, 3}, tBod{0, 3}}};
};

constexpr int Velikost = 72;
constexpr Double Rozsah = 4.5;

// The element in the body pass over plan and heights −Rozsah..Rozsah, seen from the side
// (the picture's y is the height) or, turned by 90°, from above (the picture's y is the
// plan's y).
QImage Vykresli(tObjektOpengl& aGl, tObjektTV& aPrvek, TObject* aTeren, float aUhel) {
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D};
  kde.AktTeren = aTeren;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-Rozsah, Rozsah, -Rozsah, Rozsah, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(aUhel, 1, 0, 0);
  aPrvek.Zobraz_GL(kde);
  // Whatever the element turned on for its textures it turns off again.
  EXPECT_FALSE(TexturovaniZapnuto || glIsEnabled(GL_TEXTURE_2D));
  QImage obraz;
  aGl.StahniVysledekRgba(obraz, false);
  return obraz;
}

}  // namespace

// Seen from the side (the picture's y is the height), the wall across the crest stands on
// the crest instead of running straight from end to end through it.
TEST(Vysadby3D, AWallOfClimbersStandsOnTheGroundAcrossACrest) {
  tDrevina brectan = RostlinaZeVzoru({"Hedera helix", tpDrevina, 1, 2, 100, 50, 10}, 1);
  std::fill(std::begin(brectan.Cha.kListy), std::end(brectan.Cha.kListy), Byte(10));
  const tTestovaciDatabanka db({brectan});
  tRadovaVysadba rada(nullptr);
  rada.Typ = 4;
  rada.r->Rost = 0;
  rada.r->Vek = 10;
  rada.DejLomenouCaru(0).Vrcholy = {{-2.5, 0, 0}, {2.5, 0, 0}};
  Single vyska = 0, sirka = 0;
  SpoctiRozmery(*Dreviny->RStrom_P(0), rada.r->Vek, rada.r->Vyska, rada.r->Sirka, rada.r->OmezenaVyska,
                rada.r->KoeficientRustu, nullptr, vyska, sirka);
  ASSERT_GT(vyska, 0.2);
  ASSERT_LT(vyska, 2);

  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tHrebenVysadby hreben;
  const QImage obraz = Vykresli(gl, rada, &hreben, 0);

  // Lit pixels within 0.2 m of the point of the picture (the texture leaves gaps in the foliage).
  const auto rozsvicenych = [&](Double x, Double h) {
    const auto px = [&](Double c) { return static_cast<int>((c + Rozsah) / (2 * Rozsah) * Velikost); };
    int n = 0;
    for (int i = px(x - 0.2); i < px(x + 0.2); ++i)
      for (int j = px(h - 0.2); j < px(h + 0.2); ++j) n += qGray(obraz.pixel(i, Velikost - 1 - j)) > 0;
    return n;
  };
  // On the crest (2.5 m) and 1.5 m off it (1 m); the ground falls 0.2 m within a probe.
  for (const auto& [x, zem] : {std::pair{0.0, 2.5}, std::pair{1.5, 1.0}, std::pair{-1.5, 1.0}}) {
    EXPECT_GT(rozsvicenych(x, zem + vyska / 2), 0) << x;
    EXPECT_EQ(rozsvicenych(x, zem - 0.5), 0) << x;
    EXPECT_EQ(rozsvicenych(x, zem + vyska + 0.5), 0) << x;
  }
}

// A bed drawn as a slab from above shows its leaf and flower colours side by side, about
// in the shares of their weights, and the same speckle in every drawing.
TEST(Vysadby3D, ABedsSlabIsSpeckledWithItsColoursByTheirWeights) {
  tZahon zahon(nullptr);
  zahon.Pokryv = true;
  zahon.BarvyListuBgra = {0xFF00C000u, 0xFF00C000u};
  zahon.ListyV = {50, 50};
  zahon.BarvyKvetuBgra = {0xFFE00000u, 0, 0, 0, 0};
  zahon.KvetyV = {50, 0, 0, 0, 0};
  zahon.Changed(chVlastnosti, 0, 0);
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  const QImage obraz = Vykresli(gl, zahon, nullptr, 90);
  int zelenych = 0, cervenych = 0;
  for (int x = 0; x < Velikost; ++x)
    for (int y = 0; y < Velikost; ++y) {
      const QColor c = obraz.pixelColor(x, y);
      zelenych += c.green() > 100 && c.red() < 50;
      cervenych += c.red() > 100 && c.green() < 50;
    }
  // The 3 m square covers a ninth of the picture.
  EXPECT_GT(zelenych + cervenych, Velikost * Velikost / 12);
  EXPECT_NEAR(cervenych, (zelenych + cervenych) / 3.0, (zelenych + cervenych) / 10.0);
  EXPECT_EQ(Vykresli(gl, zahon, nullptr, 90), obraz);
}

// A ground cover seen from above is its foliage in several shades, not one flat colour.
TEST(Vysadby3D, AGroundCoverShowsTheShadesOfItsFoliage) {
  tDrevina brectan = RostlinaZeVzoru({"Hedera helix", tpDrevina, 1, 2, 30, 50, 10}, 1);
  std::fill(std::begin(brectan.Cha.kListy), std::end(brectan.Cha.kListy), Byte(10));
  const tTestovaciDatabanka db({brectan});
  tSkupina skupina(nullptr);
  skupina.Pokryv = true;
  skupina.r->Rost = 0;
  skupina.r->Vek = 10;
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  const QImage obraz = Vykresli(gl, skupina, nullptr, 90);
  std::set<QRgb> barvy;
  for (int x = 0; x < Velikost; ++x)
    for (int y = 0; y < Velikost; ++y)
      if (qGray(obraz.pixel(x, y)) > 0) barvy.insert(obraz.pixel(x, y));
  EXPECT_GE(barvy.size(), 3u);
}
