// Every construction in one off-screen 3D frame, seen from the south at 60°: each shows
// where its body stands. The frame is left in the test folder for a look.
#include "canvas/Platno.h"
#include "constructions/Hriste.h"
#include "constructions/Mobiliar.h"
#include "constructions/ObloukProRostliny.h"
#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/TrelazHranice.h"
#include "constructions/ZahradniDoplnky.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "resources/Material.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int Pixelu = 40;  // per metre
constexpr int Sirka = 32 * Pixelu, Vyska = 24 * Pixelu;

void Cara(tLomenice& p, std::vector<tVrchol> v) {
  const Integer typ = p.DejTypCary(0);
  p.OdstranCary();
  p.VytvorCaru(static_cast<Integer>(v.size()), v.data(), typ);
}

// Something other than the background within a few pixels of where the plan point at
// the height lands in the frame.
bool NecoVidet(const QImage& o, double x, double y, double h) {
  const int px = int(x * Pixelu), py = Vyska - 1 - int((y * std::sin(M_PI / 3) + h * 0.5) * Pixelu);
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j) {
      const QColor c = o.pixelColor(std::clamp(px + i, 0, Sirka - 1), std::clamp(py + j, 0, Vyska - 1));
      if (!(c.red() == 255 && c.green() == 0 && c.blue() == 255)) return true;
    }
  return false;
}

// Plan 0..aSirka × 0..aVyska metres on a fuchsia ground, looking down at aSklon degrees
// from the horizon.
void PripravPohled(double aSirka, double aVyska, double aSklon) {
  MglTexturyCache().GenTextures();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, aSirka, 0, aVyska, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotated(aSklon, 1, 0, 0);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace

TEST(Konstrukce3D, EveryConstructionStandsWhereItIsPlaced) {
  tObjektOpengl gl(Sirka, Vyska);
  ASSERT_TRUE(gl.Pripraveno());
  PripravPohled(32, 24, 60);
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D, zcPovrch};

  struct tPripad {
    const char* Nazev;
    std::unique_ptr<tPrvekPudorysu> Prvek;
    double x, y, h;  // a point of its body
  };
  std::vector<tPripad> pripady;
  const auto pridej = [&](const char* n, std::unique_ptr<tPrvekPudorysu> p, double x, double y, double px, double py, double h) {
    p->X = x, p->Y = y;
    pripady.push_back({n, std::move(p), px, py, h});
  };
  pridej("lavicka", std::make_unique<tLavicka>(nullptr), 3, 21, 3, 21, 0.45);
  pridej("kos", std::make_unique<tKos>(nullptr), 7, 21, 7.2, 21, 0.3);
  pridej("lampa", std::make_unique<tLampa>(nullptr), 10, 21, 10, 21, 4.3);
  auto oblouk = std::make_unique<tObloukProRostliny>(nullptr);
  oblouk->PrumerKrajnichTrubek = 0.1;
  pridej("oblouk", std::move(oblouk), 14, 21, 14.6, 20.8, 1.0);
  pridej("kolotoc", std::make_unique<tKolotoc>(nullptr), 19, 20.5, 20.35, 20.5, 0.57);
  pridej("houpacka", std::make_unique<tHoupacka>(nullptr), 24, 20.5, 24, 21.8, 0.5);
  pridej("prolezacka", std::make_unique<tProlezacka>(nullptr), 28.5, 20.5, 28.5, 20.5, 1.6);
  pridej("susak", std::make_unique<tSusak>(nullptr), 3, 15, 3, 15, 0.8);
  pridej("slunecnik", std::make_unique<tSlunecnik>(nullptr), 8, 15, 8.5, 15, 2.2);
  pridej("praporek", std::make_unique<tPraporek>(nullptr), 12, 15, 12.2, 15, 1.85);
  auto plot = std::make_unique<tPodezdenyPlot>(nullptr);
  Cara(*plot, {{0, 0, 0}, {9, 0, 0}, {9, 4, 0}});
  pridej("podezdeny plot", std::move(plot), 15, 12, 19.5, 12, 0.15);
  auto palisada = std::make_unique<tPalisada>(nullptr);
  Cara(*palisada, {{0, 0, 0}, {4, 0, 0}});
  palisada->Changed(chVlastnosti, 0, 0);
  pridej("palisada", std::move(palisada), 1, 9, 3, 9, 0.6);
  auto plotProsty = std::make_unique<tPlot>(nullptr);
  Cara(*plotProsty, {{0, 0, 0}, {6.3, 0, 0}});
  pridej("plot", std::move(plotProsty), 1, 4, 4, 4, 0.6);
  auto zidka = std::make_unique<tZidka>(nullptr);
  Cara(*zidka, {{0, 0, 0}, {5, 0, 0}, {7, 3, 0}});
  pridej("zidka", std::move(zidka), 10, 3, 12, 3, 0.5);
  auto trelaz = std::make_unique<tTrelaz>(nullptr);
  Cara(*trelaz, {{0, 0, 0}, {3, 0, 0}});
  pridej("trelaz", std::move(trelaz), 20, 2, 21.5, 2, 1.0);
  auto hranice = std::make_unique<tHranice>(nullptr);
  hranice->BarvaMonitorBgra = 0xFF00FF00u;
  pridej("hranice", std::move(hranice), 28, 5, 30.5, 5, 0);

  for (auto& p : pripady) p.Prvek->Zobraz_GL(kde);
  QImage obraz;
  gl.StahniVysledekRgba(obraz, false);
  obraz.save(DocasnaSlozkaTestu() + "konstrukce3d.png");
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    obraz.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/konstrukce3d.png"));
  ASSERT_EQ(obraz.width(), Sirka);
  for (const auto& p : pripady) EXPECT_TRUE(NecoVidet(obraz, p.x, p.y, p.h)) << p.Nazev;
  EXPECT_FALSE(NecoVidet(obraz, 16, 18, 0)) << "nothing stands there";

  // A boundary without colours draws nothing at all.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  tHranice bezBarev(nullptr);
  bezBarev.X = 28, bezBarev.Y = 5;
  bezBarev.Zobraz_GL(kde);
  gl.StahniVysledekRgba(obraz, false);
  EXPECT_FALSE(NecoVidet(obraz, 30.5, 5, 0));
  MglTexturyCache().DeleteTextures();
}

// An L-shaped low wall seen from straight above: its sides slope in by 0.2 m on each
// side of a wall 0.6 m wide, the top in its own colour between them, and at the corner
// the top's edges stay parallel to the wall's.
TEST(Konstrukce3D, LowWallShowsItsTopInsideItsSlopedFacesWithinItsOutline) {
  constexpr int Px = 100;  // per metre
  tObjektOpengl gl(6 * Px, 5 * Px);
  ASSERT_TRUE(gl.Pripraveno());
  PripravPohled(6, 5, 90);
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D};
  tZidka z(nullptr);
  Cara(z, {{1, 1, 0}, {5, 1, 0}, {5, 4, 0}});
  z.Sirka = 0.6;
  z.VyskaNaZacatku = z.VyskaNaKonci = 1;
  z.SklonL = z.SklonP = std::atan(1 / 0.2) * 180 / M_PI;
  z.MaterialZidky->SetBarvaBgra(0xFF0000FFu, 0, 0);
  z.MaterialVrsku->SetBarvaBgra(0xFFFF0000u, 0, 0);
  z.Zobraz_GL(kde);
  QImage obraz;
  gl.StahniVysledekRgba(obraz, false);
  enum tCo { Nic, Bok, Vrch };
  const auto co = [&](double x, double y) {
    const QColor c = obraz.pixelColor(int(x * Px), 5 * Px - 1 - int(y * Px));
    if (c.red() > 200 && c.blue() > 200) return Nic;
    return c.red() > c.blue() ? Vrch : Bok;
  };
  struct tBod {
    double x, y;
    tCo Cekane;
  };
  for (const tBod& b : {tBod{3, 1.0, Vrch}, tBod{3, 1.2, Bok}, tBod{3, 0.8, Bok}, tBod{3, 1.4, Nic},
                         tBod{3, 0.6, Nic}, tBod{1.05, 1.0, Vrch}, tBod{0.95, 1.0, Nic}, tBod{5, 3.95, Vrch},
                         tBod{5, 4.05, Nic}, tBod{5.0, 1.0, Vrch}, tBod{5.25, 0.75, Bok}, tBod{5.35, 0.65, Nic},
                         tBod{5.14, 0.86, Bok}, tBod{5.06, 0.94, Vrch}, tBod{4.75, 1.25, Bok}})
    EXPECT_EQ(co(b.x, b.y), b.Cekane) << b.x << " " << b.y;
  MglTexturyCache().DeleteTextures();
}

// A fence and a fence on a low wall seen from the south, level: slats, mesh and horizontal
// slats let the ground through between their bars, a solid panel does not.
TEST(Konstrukce3D, FencePanelsShowTheirSlatsAndMeshWithGapsBetween) {
  constexpr int Px = 320;  // per metre
  constexpr double Metru = 1.6;
  tObjektOpengl gl(int(Metru * Px), int(Metru * Px));
  ASSERT_TRUE(gl.Pripraveno());
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D, zcPovrch};
  struct tPripad {
    Byte Vypln;
    bool Mezery, CeleSloupce, CeleRadky;
  };
  const tPripad pripady[] = {{0, true, true, false}, {1, true, false, false}, {2, false, false, false}, {3, true, false, true}};
  for (const bool naZidce : {false, true})
    for (const tPripad& p : pripady) {
      SCOPED_TRACE(testing::Message() << (naZidce ? "fence on a low wall" : "fence") << ", fill " << int(p.Vypln));
      PripravPohled(Metru, Metru, 0);
      std::unique_ptr<tLomenice> plot;
      if (naZidce) {
        auto z = std::make_unique<tPodezdenyPlot>(nullptr);
        z->TypPole = p.Vypln;
        plot = std::move(z);
      } else {
        auto o = std::make_unique<tPlot>(nullptr);
        o->MaterialPole = p.Vypln;
        plot = std::move(o);
      }
      Cara(*plot, {{0, 0, 0}, {1.4, 0, 0}});
      plot->X = 0.1, plot->Y = 0;
      plot->Zobraz_GL(kde);
      QImage obraz;
      gl.StahniVysledekRgba(obraz, false);
      // Inside the panel of either fence: 0.4 to 1.2 m along it, 0.5 to 0.9 m high.
      const QRect panel(QPoint(int(0.4 * Px), int((Metru - 0.9) * Px)), QPoint(int(1.2 * Px), int((Metru - 0.5) * Px)));
      const auto zeme = [&](int x, int y) { return obraz.pixelColor(x, y) == QColor(255, 0, 255); };
      int pozadi = 0;
      bool celySloupec = false, celyRadek = false;
      for (int x = panel.left(); x <= panel.right(); ++x) {
        bool cely = true;
        for (int y = panel.top(); y <= panel.bottom(); ++y) {
          pozadi += zeme(x, y);
          cely = cely && zeme(x, y);
        }
        celySloupec = celySloupec || cely;
      }
      for (int y = panel.top(); y <= panel.bottom(); ++y) {
        bool cely = true;
        for (int x = panel.left(); x <= panel.right(); ++x) cely = cely && zeme(x, y);
        celyRadek = celyRadek || cely;
      }
      const double podil = double(pozadi) / (panel.width() * panel.height());
      if (p.Mezery) {
        EXPECT_GT(podil, 0.2);
        EXPECT_LT(podil, 0.9);
      } else {
        EXPECT_EQ(pozadi, 0);
      }
      EXPECT_EQ(celySloupec, p.CeleSloupce);
      EXPECT_EQ(celyRadek, p.CeleRadky);
    }
  MglTexturyCache().DeleteTextures();
}

// A fence on a low wall of three fields seen from the south, level: the wall under each
// field keeps its own material, also after the panels drawn before it.
TEST(Konstrukce3D, FenceOnALowWallKeepsItsWallColourUnderEveryField) {
  constexpr int Px = 100;  // per metre
  constexpr double Metru = 4;
  tObjektOpengl gl(int(Metru * Px), int(Metru * Px));
  ASSERT_TRUE(gl.Pripraveno());
  tPlatno kde;
  kde.Co = tZobrazitCasti{zc3D, zcPovrch};
  PripravPohled(Metru, Metru, 0);
  // Lit as the 3D views light their scene: the colours follow the material.
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_CULL_FACE);
  tPodezdenyPlot plot(nullptr);
  plot.SirkaPole = 1;
  Cara(plot, {{0, 0, 0}, {3.4, 0, 0}});
  plot.X = 0.1, plot.Y = 0;
  plot.Changed(chVlastnosti, 0, 0);
  plot.Zobraz_GL(kde);
  QImage obraz;
  gl.StahniVysledekRgba(obraz, false);
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    obraz.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/podezdeny-plot.png"));
  const int y = int((Metru - 0.15) * Px);
  const QColor prvni = obraz.pixelColor(int(0.7 * Px), y);
  EXPECT_NE(prvni, QColor(255, 0, 255)) << "the wall stands";
  for (const double x : {1.8, 2.9}) EXPECT_EQ(obraz.pixelColor(int(x * Px), y), prvni) << x << " m";
  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_CULL_FACE);
  MglTexturyCache().DeleteTextures();
}
