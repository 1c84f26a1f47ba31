// Snapshots of grown trees rendered off screen: a tree on a transparent ground, its
// trunk's base and extent where the picture shows them, the same pixels every time, and
// no snapshot for a plant whose tree cannot be grown.
#include "plantlook/SnimekModeluStromu.h"

#include "core/Nahoda.h"
#include "core/Slozky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "resources/Textury.h"
#include "resources/VestaveneTextury.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const tTvar KulovitaSnimku = {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};

tParametrySnimku ParametrySnimku(const tModelStromuDefinice& d) {
  tParametrySnimku p;
  p.Definice = &d;
  p.DefiniceHash = d.Hash();
  p.Seminko = 3;
  p.MaximalniVyskaCm = 1200;
  p.TvarKoruny = KulovitaSnimku;
  p.Nadhled = 26;
  p.VelikostProcent = 100;
  p.PomerStran = 80;
  p.StdPomerStran = 80;
  p.BarvaOlisteni = 16 + 36 * 1 + 6 * 3 + 1;
  p.BarvaKury = 16 + 36 * 2 + 6 * 1;
  return p;
}

void UlozProOko(const QImage& aObrazek, const char* aNazev) {
  const QByteArray slozka = qgetenv("TVL_GL_SNIMKY");
  if (!slozka.isEmpty()) aObrazek.save(QString::fromUtf8(slozka) + QStringLiteral("/%1.png").arg(QLatin1String(aNazev)));
}

}  // namespace

TEST(SnimekModeluStromuGl, ATreeIsRenderedTheSameEveryTime) {
  const QString dat = std::exchange(SlozkaDat, DocasnaSlozkaTestu());
  const QString textury = std::exchange(SlozkaTextur, SlozkaDatSestaveni() + QStringLiteral("../Textury/"));
  if (Textury().Count() == 0) NaplnVestaveneTextury(Textury());
  tModelStromuDefinice d;
  d.SetAtraktoryPocet(400);
  RandSeed = 99;
  tModelStromuSnimek a, b;
  ASSERT_TRUE(VykresliSnimekModeluStromu(ParametrySnimku(d), a));
  ASSERT_TRUE(VykresliSnimekModeluStromu(ParametrySnimku(d), b));
  EXPECT_EQ(RandSeed, 99) << "the foliage's seed is put back";
  UlozProOko(a.Obrazek, "SnimekStromu");
  EXPECT_EQ(a.Obrazek, b.Obrazek) << "pixel for pixel";
  // The trunk's base near the bottom middle, the tree filling most of the height.
  EXPECT_NEAR(a.BazeKmeneX, 0.5, 0.1);
  EXPECT_GT(a.BazeKmeneY, 0.0);
  EXPECT_LT(a.BazeKmeneY, 0.3);
  EXPECT_GT(a.VyskaVObrazku, 0.5);
  EXPECT_GT(a.SirkaVObrazku, 0.3);
  // Opaque leaves and bark on a transparent ground; the leaves green.
  int nepruhlednych = 0, zelenych = 0;
  for (int y = 0; y < a.Obrazek.height(); ++y)
    for (int x = 0; x < a.Obrazek.width(); ++x) {
      const QColor c = a.Obrazek.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      ++nepruhlednych;
      if (c.green() > c.red() && c.green() > c.blue()) ++zelenych;
    }
  EXPECT_GT(nepruhlednych, 256 * 256 / 10);
  EXPECT_GT(zelenych, nepruhlednych / 2);
  EXPECT_LT(a.Obrazek.pixelColor(2, 253).alpha(), 128) << "a corner stays clear";

  // A winter tree shows its bark alone.
  tParametrySnimku zima = ParametrySnimku(d);
  zima.BarvaOlisteni = 0;
  tModelStromuSnimek c;
  ASSERT_TRUE(VykresliSnimekModeluStromu(zima, c));
  UlozProOko(c.Obrazek, "SnimekStromuVZime");
  EXPECT_NE(c.Obrazek, a.Obrazek);

  // An outline that grows no tree gives no snapshot.
  tParametrySnimku bez = ParametrySnimku(d);
  bez.TvarKoruny = tTvar{};
  tModelStromuSnimek e;
  EXPECT_FALSE(VykresliSnimekModeluStromu(bez, e));
  SlozkaDat = dat;
  SlozkaTextur = textury;
}
