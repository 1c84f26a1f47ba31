// Draws every construction through the painter canvas on one plan picture, left in the
// test folder for a look, and probes a few places of it.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Hriste.h"
#include "constructions/Mobiliar.h"
#include "constructions/ObloukProRostliny.h"
#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/TrelazHranice.h"
#include "constructions/ZahradniDoplnky.h"
#include "elements/SrafovaniVPudorysu.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Builds one element of each kind with its symbol-defining vertices, gives them all an opaque
// black line, and draws them on a white 32 × 24 m picture of 1280 × 960 pixels. Elements are
// collected first and painted in one pass between BeginDraw and EndDraw; only then is the picture
// saved and probed. Vertices are relative to the position given on adding, so a probe's place is
// the sum of the two.
constexpr int PixeluKonstrukci = 40;  // per metre

// A dark pixel within two pixels of the plan point.
bool Tmavy(const QImage& aObraz, double x, double y) {
  // Plan y grows upwards and image rows downwards, so the row is flipped: (15, 12.1) looks around
  // column 600, row 475. The point has to lie at least two pixels inside the picture, as Qt
  // returns an invalid colour with zero channels beyond it, which would count as dark.
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j) {
      const QColor c = aObraz.pixelColor(int(x * PixeluKonstrukci) + i, aObraz.height() - 1 - int(y * PixeluKonstrukci) + j);
      if (c.red() < 110 && c.green() < 110 && c.blue() < 110) return true;
    }
  return false;
}

}  // namespace

TEST(ObrazekKonstrukci, EveryConstructionOnOnePlan) {
  QImage obraz(32 * PixeluKonstrukci, 24 * PixeluKonstrukci, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.fKX = PixeluKonstrukci;
  platno.fKY = -PixeluKonstrukci;
  platno.BezierNLQ0 = platno.BezierNLQ1 = 1e-4;
  platno.LimX1 = platno.LimY1 = -1e6;
  platno.LimX2 = platno.LimY2 = 1e6;
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  // A new QImage has undefined pixels, so without this the probe for an empty place could meet
  // leftovers.
  c.Clear(0xFFFFFFFFu);

  std::vector<std::unique_ptr<tPrvekPudorysu>> prvky;
  // Takes ownership, so the caller sets its own properties before the move. Black is what the
  // threshold of 110 in the probes relies on.
  const auto pridej = [&](std::unique_ptr<tPrvekPudorysu> p, double x, double y) {
    p->X = x, p->Y = y;
    p->CaraBgra.BarvaBgra = 0xFF000000u;
    p->CaraBgra.TypCary = 0;
    p->CaraBgra.Tloustka = 0;
    prvky.push_back(std::move(p));
  };
  const auto cara = [](tLomenice& p, std::vector<tVrchol> v) {
    // The type is read from the first side before the sides are removed, then given to all the new
    // ones.
    const Integer typ = p.DejTypCary(0);
    p.OdstranCary();
    p.VytvorCaru(static_cast<Integer>(v.size()), v.data(), typ);
    return &p;
  };
  auto lavicka = std::make_unique<tLavicka>(nullptr);
  lavicka->Uhel = 0.3;
  pridej(std::move(lavicka), 3, 21);
  pridej(std::make_unique<tKos>(nullptr), 7, 21);
  pridej(std::make_unique<tLampa>(nullptr), 10, 21);
  pridej(std::make_unique<tObloukProRostliny>(nullptr), 14, 21);
  pridej(std::make_unique<tKolotoc>(nullptr), 19, 20.5);
  pridej(std::make_unique<tHoupacka>(nullptr), 24, 20.5);
  pridej(std::make_unique<tProlezacka>(nullptr), 28.5, 20.5);
  pridej(std::make_unique<tSusak>(nullptr), 3, 15);
  pridej(std::make_unique<tSlunecnik>(nullptr), 8, 15);
  auto praporek = std::make_unique<tPraporek>(nullptr);
  praporek->PrumerTyce = 0.1;
  pridej(std::move(praporek), 12, 15);
  auto plot = std::make_unique<tPodezdenyPlot>(nullptr);
  cara(*plot, {{0, 0, 0}, {9, 0, 0}, {9, 4, 0}, {4, 6, 0}});
  pridej(std::move(plot), 15, 12);
  auto palisada = std::make_unique<tPalisada>(nullptr);
  cara(*palisada, {{0, 0, 0}, {4, 0, 0}, {5, 2, 0}});
  pridej(std::move(palisada), 1, 9);
  auto plotProsty = std::make_unique<tPlot>(nullptr);
  cara(*plotProsty, {{0, 0, 0}, {6.3, 0, 0}, {6.3, 3, 0}});
  pridej(std::move(plotProsty), 1, 4);
  auto zidka = std::make_unique<tZidka>(nullptr);
  zidka->Sirka = 0.4;
  cara(*zidka, {{0, 0, 0}, {5, 0, 0}, {7, 3, 0}});
  pridej(std::move(zidka), 10, 3);
  auto trelaz = std::make_unique<tTrelaz>(nullptr);
  cara(*trelaz, {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
  pridej(std::move(trelaz), 20, 2);
  auto hranice = std::make_unique<tHranice>(nullptr);
  hranice->Srafovani->NastavPlneSrafovani();
  pridej(std::move(hranice), 28, 5);
  for (auto& p : prvky) p->Zobraz(platno, p->X, p->Y, 0);
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "konstrukce.png");
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    obraz.save(QString::fromLocal8Bit(slozka) + QStringLiteral("/konstrukce.png"));

  // The end post of the fence on a base wall, a stake of the palisade, the boundary's outline.
  EXPECT_TRUE(Tmavy(obraz, 15.0, 12.1));
  EXPECT_TRUE(Tmavy(obraz, 1.0, 9.05));
  // The boundary is a 5 m square placed at x = 28, so its left side runs at 28 − 2.5 = 25.5.
  EXPECT_TRUE(Tmavy(obraz, 25.5, 5.0));
  // Blank paper inside the bend of the fence: its last side goes from (24, 16) to (19, 18) and
  // passes x = 20 at y = 17.6.
  EXPECT_FALSE(Tmavy(obraz, 20.0, 16.0));
}
