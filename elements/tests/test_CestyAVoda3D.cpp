// Ways, water and ground rendered off screen from above: each family draws only in the
// passes it belongs to, something shows where it does, and texturing is off afterwards.
#include "canvas/Platno.h"
#include "elements/Cesta.h"
#include "elements/Kamen.h"
#include "elements/Mustek.h"
#include "elements/Plocha0.h"
#include "elements/PrvkySOkrajem.h"
#include "elements/Schody.h"
#include "elements/tests/CestyTestu.h"
#include "elements/tests/SeznamPrvkuTestu.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyGl.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Velikost = 64;

// Lit pixels in the square of plan half-size 0.5 around (x, y); the frame shows plan
// −4..4 on both axes.
int Rozsvicenych(const QImage& aObraz, Double x, Double y) {
  int n = 0;
  const auto px = [](Double v) { return static_cast<int>((v + 4) / 8 * Velikost); };
  for (int i = px(x - 0.5); i < px(x + 0.5); ++i)
    for (int j = px(y - 0.5); j < px(y + 0.5); ++j)
      if (aObraz.rect().contains(i, Velikost - 1 - j) && qGray(aObraz.pixel(i, Velikost - 1 - j)) > 0) ++n;
  return n;
}

QImage Vykresli(tObjektOpengl& aGl, tObjektTV& aPrvek, tZobrazitCast aPruchod) {
  tPlatno kde;
  kde.Co = tZobrazitCasti{aPruchod};
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-4, 4, -4, 4, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(90, 1, 0, 0);
  aPrvek.Zobraz_GL(kde);
  EXPECT_FALSE(TexturovaniZapnuto);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  QImage obraz;
  aGl.StahniVysledekRgba(obraz, false);
  return obraz;
}

struct tPripad {
  const char* Co;
  std::function<std::unique_ptr<tObjektTV>()> Vytvor;
  Boolean Povrch, Teleso;
  Double x = 0, y = 0;  // a plan point the element covers
};

template <class T>
std::function<std::unique_ptr<tObjektTV>()> Prvek(std::function<void(T&)> aNastav = nullptr) {
  return [aNastav] {
    auto p = std::make_unique<T>(nullptr);
    if (aNastav) aNastav(*p);
    return std::unique_ptr<tObjektTV>(std::move(p));
  };
}

}  // namespace

TEST(CestyAVoda3D, EachFamilyDrawsInItsOwnPasses) {
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  const tPripad pripady[] = {
      {"cesta", Prvek<tCesta>(), true, false},
      {"zvýšená cesta", Prvek<tCesta>([](tCesta& c) { c.Vyska = 0.2; }), false, true},
      {"šlapáky", Prvek<tCesta>([](tCesta& c) { c.Typ = tcSlapakyObdelnikove; }), true, false, 0.075, -1.175},
      {"potok", Prvek<tPotok>(), true, false},
      {"jezírko", Prvek<tJezirko>(), true, false},
      {"zpevněná plocha", Prvek<tZpevnenaPlocha>(), true, false},
      {"zvýšená plocha", Prvek<tZpevnenaPlocha>([](tZpevnenaPlocha& p) { p.Vyska = 0.1; }), false, true},
      {"bazén", Prvek<tBazen>(), true, false},
      {"kašna", Prvek<tKasna>(), false, true},
      {"rovné pískoviště", Prvek<tPiskoviste>([](tPiskoviste& p) { p.Vyska = 0; }), true, false},
      {"pískoviště", Prvek<tPiskoviste>(), false, true},
      {"můstek", Prvek<tMustek>(), false, true},
      {"schody", Prvek<tSchody>([](tSchody& s) { s.NadZemiKonec = 0.5; }), false, true},
      {"kámen", Prvek<tKamen>([](tKamen& k) { k.ZmenVelikost(3, false); }), false, true},
  };
  for (const tPripad& p : pripady) {
    std::unique_ptr<tObjektTV> prvek = p.Vytvor();
    for (const auto& [pruchod, ma] : {std::pair{zcPovrch, p.Povrch}, {zc3D, p.Teleso}, {zcStin, p.Teleso}}) {
      const QImage obraz = Vykresli(gl, *prvek, pruchod);
      if (ma)
        EXPECT_GT(Rozsvicenych(obraz, p.x, p.y), 10) << p.Co << " " << int(pruchod);
      else
        EXPECT_EQ(Rozsvicenych(obraz, p.x, p.y), 0) << p.Co << " " << int(pruchod);
    }
  }
}

TEST(CestyAVoda3D, AJunctionDrawsItsFilletsAndAPathItsExtension) {
  tObjektOpengl gl(Velikost, Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tTestSeznam s;
  s.Pridej(PrimaKomunikace<tCesta>(-4, 0, -1, 0));
  s.Pridej(PrimaKomunikace<tCesta>(0, -4, 0, -1));
  auto& kri = s.Pridej(KrizovatkaV(0, 0));
  kri.Changed(chPresun, 0, 0);
  ASSERT_EQ(kri.DejPocetCar(), 2);
  const QImage obraz = Vykresli(gl, kri, zcPovrch);
  EXPECT_GT(Rozsvicenych(obraz, -0.5, 0), 0);
  EXPECT_EQ(Rozsvicenych(Vykresli(gl, kri, zc3D), -0.5, 0), 0);
  // A path ending short of a paved area covers the gap up to it.
  tTestSeznam t;
  auto& cesta = t.Pridej(PrimaKomunikace<tCesta>(-4, 0, -1.5, 0));
  t.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(-0.5, -2, 3, 2));
  cesta.Changed(chPresunBodu, 0, 0);
  EXPECT_GT(Rozsvicenych(Vykresli(gl, cesta, zcPovrch), -1, 0), 10);
}
