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
#include "gl3d/DrapovaniCar.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A picture of plan −Rozsah..Rozsah on both axes, looking down at Uhel degrees from the
// horizon (90 straight down: the picture's y is the plan's y; lower, a height shows as
// a shift up by its height times the cosine).
struct tPohled {
  int Velikost = 64;
  Double Rozsah = 4;
  float Uhel = 90;
  TObject* Teren = nullptr;
  // Back faces culled as the 3D views have them; wireframe outlines.
  bool Orezani = false, Obrysy = false;
};

// Lit pixels in the square of half-size aPulka around (x, y) in picture coordinates.
int Rozsvicenych(const QImage& aObraz, Double x, Double y, const tPohled& aPohled = {}, Double aPulka = 0.5) {
  int n = 0;
  const int v = aPohled.Velikost;
  const auto px = [&](Double c) { return static_cast<int>((c + aPohled.Rozsah) / (2 * aPohled.Rozsah) * v); };
  for (int i = px(x - aPulka); i < px(x + aPulka); ++i)
    for (int j = px(y - aPulka); j < px(y + aPulka); ++j)
      if (aObraz.rect().contains(i, v - 1 - j) && qGray(aObraz.pixel(i, v - 1 - j)) > 0) ++n;
  return n;
}

QImage Vykresli(tObjektOpengl& aGl, tObjektTV& aPrvek, tZobrazitCast aPruchod, const tPohled& aPohled = {}) {
  tPlatno kde;
  kde.Co = tZobrazitCasti{aPruchod};
  kde.AktTeren = aPohled.Teren;
  kde.BezierNLQ0 = kde.BezierNLQ1 = 1e-4;
  kde.Dratene3D_obrysy = aPohled.Obrysy;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  if (aPohled.Orezani)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, aPohled.Obrysy ? GL_LINE : GL_FILL);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const Double r = aPohled.Rozsah;
  glOrtho(-r, r, -r, r, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(aPohled.Uhel, 1, 0, 0);
  aPrvek.Zobraz_GL(kde);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  EXPECT_FALSE(TexturovaniZapnuto);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  QImage obraz;
  aGl.StahniVysledekRgba(obraz, false);
  return obraz;
}

// Ground rising from both sides to a ridge along the plan's y axis: 2 m on the ridge,
// half a metre less per metre off it, over plan −4..4 in four triangles.
class tHrebenTestu : public TObject, public iTerenTrojuhelniky, public iVyskaTerenu {
public:
  Integer PocetTrojuhelniku() const override { return 4; }
  const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const override { return &fRohy[static_cast<size_t>(i)]; }
  Double ZjistiVysku(Double x, Double y, Integer&, Boolean& Chyba) const override {
    Chyba = std::abs(x) > 4 || std::abs(y) > 4;
    return Chyba ? 0 : 2 - 0.5 * std::abs(x);
  }
  Double DejMinZ() const override { return 0; }

private:
  std::array<std::array<tBod, 3>, 4> fRohy{{{{{-4, -4}, {0, -4}, {0, 4}}},
                                            {{{-4, -4}, {0, 4}, {-4, 4}}},
                                            {{{0, -4}, {4, -4}, {4, 4}}},
                                            {{{0, -4}, {4, 4}, {0, 4}}}}};
};

struct tPripad3D {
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
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  const tPripad3D pripady[] = {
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
  for (const tPripad3D& p : pripady) {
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

TEST(CestyAVoda3D, AJunctionDrawsItsFilletsWithTheInnerCornerOpenAndAPathItsExtension) {
  // 64 pixels to the metre over plan −2..2.
  const tPohled pohled{.Velikost = 256, .Rozsah = 2};
  tObjektOpengl gl(pohled.Velikost, pohled.Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tTestSeznam s;
  s.Pridej(PrimaKomunikace<tCesta>(-4, 0, -1, 0));
  s.Pridej(PrimaKomunikace<tCesta>(0, -4, 0, -1));
  auto& kri = s.Pridej(KrizovatkaV(0, 0));
  kri.Changed(chPresun, 0, 0);
  ASSERT_EQ(kri.DejPocetCar(), 2);
  const QImage obraz = Vykresli(gl, kri, zcPovrch, pohled);
  EXPECT_GT(Rozsvicenych(obraz, 0, 0, pohled, 0.03), 0);
  EXPECT_EQ(Rozsvicenych(Vykresli(gl, kri, zc3D, pohled), 0, 0, pohled), 0);
  // Between the straight cut from (−1, −0.5) to (−0.5, −1) and the corner of the sides
  // the fillet curves inwards: its middle stays open, the junction's side of it is full.
  EXPECT_EQ(Rozsvicenych(obraz, -0.69, -0.69, pohled, 0.03), 0);
  EXPECT_GT(Rozsvicenych(obraz, -0.5, -0.5, pohled, 0.03), 0);
  // Beyond the outer fillet, whose curve keeps far inside the outer corner at (0.5, 0.5).
  EXPECT_EQ(Rozsvicenych(obraz, 0.45, 0.45, pohled, 0.03), 0);
  // A path ending short of a paved area covers the gap up to it.
  tTestSeznam t;
  auto& cesta = t.Pridej(PrimaKomunikace<tCesta>(-4, 0, -1.5, 0));
  t.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(-0.5, -2, 3, 2));
  cesta.Changed(chPresunBodu, 0, 0);
  EXPECT_GT(Rozsvicenych(Vykresli(gl, cesta, zcPovrch, pohled), -1, 0, pohled, 0.2), 10);
}

TEST(CestyAVoda3D, WaysAndAreasLieOnTheTerrainAcrossItsRidge) {
  const tPohled pohled{.Velikost = 128, .Uhel = 45};
  tObjektOpengl gl(pohled.Velikost, pohled.Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  tHrebenTestu hreben;
  const struct {
    const char* Co;
    std::function<std::unique_ptr<tObjektTV>()> Vytvor;
    Double Pulka;  // half the plan depth across the ridge
  } pripady[] = {
      {"cesta", [] { return std::unique_ptr<tObjektTV>(PrimaKomunikace<tCesta>(-3, 0, 3, 0)); }, 0.5},
      {"potok", [] { return std::unique_ptr<tObjektTV>(PrimaKomunikace<tPotok>(-3, 0, 3, 0)); }, 0.5},
      {"zpevněná plocha", Prvek<tZpevnenaPlocha>(), 1.5},
      {"jezírko", Prvek<tJezirko>(), 1.5},
      {"rovné pískoviště", Prvek<tPiskoviste>([](tPiskoviste& p) { p.Vyska = 0; }), 1.5},
      {"bazén", Prvek<tBazen>(), 1.5},
      {"šlapáky", Prvek<tCesta>([](tCesta& c) {
         c.DejLomenouCaru(0).Vrcholy = {{-3, 0, 0}, {3, 0, 0}};
         c.Typ = tcSlapakyKulate;
       }), 0.25},
  };
  // Seen from 45°: a point at height h and plan y shows at (h + y)·0.71.
  const Double k = std::sqrt(0.5);
  for (const auto& p : pripady) {
    std::unique_ptr<tObjektTV> prvek = p.Vytvor();
    tPohled sTerenem = pohled;
    sTerenem.Teren = &hreben;
    const QImage naTerenu = Vykresli(gl, *prvek, zcPovrch, sTerenem);
    const QImage bezTerenu = Vykresli(gl, *prvek, zcPovrch, pohled);
    // On the ridge the surface stands 2 m up, flat it lies at 0.
    const Double nahore = (2 + p.Pulka * 0.6) * k, dole = -p.Pulka * 0.6 * k;
    EXPECT_GT(Rozsvicenych(naTerenu, 0, nahore, pohled, 0.1), 0) << p.Co;
    EXPECT_EQ(Rozsvicenych(naTerenu, 0, dole, pohled, 0.1), 0) << p.Co;
    EXPECT_EQ(Rozsvicenych(bezTerenu, 0, nahore, pohled, 0.1), 0) << p.Co;
    EXPECT_GT(Rozsvicenych(bezTerenu, 0, dole, pohled, 0.1), 0) << p.Co;
  }
  // A raised path stands its height above the ground wherever it goes.
  auto cesta = PrimaKomunikace<tCesta>(-3, 0, 3, 0);
  cesta->Vyska = 0.4;
  tPohled sTerenem = pohled;
  sTerenem.Teren = &hreben;
  const QImage obraz = Vykresli(gl, *cesta, zc3D, sTerenem);
  EXPECT_GT(Rozsvicenych(obraz, 0, (2.4 + 0.3) * k, pohled, 0.1), 0);
  EXPECT_EQ(Rozsvicenych(obraz, 0, 0, pohled, 0.1), 0);
}


// Stones of every shape on flat ground face up, so the 3D views' culling keeps them,
// and in wireframe outlines show their edge alone, nothing across their middle.
TEST(CestyAVoda3D, SteppingStonesOnFlatGroundFaceUpAndOutlineTheirEdgeAlone) {
  tPohled pohled{.Velikost = 512, .Orezani = true};
  tObjektOpengl gl(pohled.Velikost, pohled.Velikost);
  ASSERT_TRUE(gl.Pripraveno());
  for (const Byte typ : {tcSlapakyObdelnikove, tcSlapakyKulate, tcSlapakyNepravidelne}) {
    tCesta c(nullptr);
    c.DejLomenouCaru(0).Vrcholy = {{-3, 0, 0}, {3, 0, 0}};
    c.Typ = typ;
    c.SlapSirka = c.SlapDelka = 0.5;
    // The first stone's middle: half a pitch along, shifted right of the way.
    const Double x = -3 + c.SlapRoztec / 2, y = -c.SlapVyoseni / 2;
    pohled.Obrysy = false;
    const QImage plne = Vykresli(gl, c, zcPovrch, pohled);
    EXPECT_GT(Rozsvicenych(plne, x, y, pohled, 0.08), 90) << int(typ);
    EXPECT_EQ(Rozsvicenych(plne, x, y + 0.4, pohled, 0.05), 0) << int(typ);
    pohled.Obrysy = true;
    const QImage obrysy = Vykresli(gl, c, zcPovrch, pohled);
    EXPECT_EQ(Rozsvicenych(obrysy, x, y, pohled, 0.08), 0) << int(typ);
    EXPECT_GT(Rozsvicenych(obrysy, x, y, pohled, 0.3), 20) << int(typ);
  }
}
