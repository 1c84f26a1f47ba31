// Draws a segment with end marks, a circle, an arc, slope hachures and every line end
// mark through the painter canvas; the picture is left in the test folder for a look.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/JednoduchePrvky.h"
#include "elements/SvahoveSrafy.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

void CernaCaraPrvku(tPrvekPudorysu& p) {
  p.CaraBgra.BarvaBgra = 0xFF000000u;
  p.CaraBgra.TypCary = 0;
  p.CaraBgra.Tloustka = 0;
}

// A hairline may fall between two pixel rows: anything dark within a pixel counts.
Boolean JeTmavy(const QImage& aObraz, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const QColor c = aObraz.pixelColor(x + dx, y + dy);
      if (c.red() < 128 && c.green() < 128 && c.blue() < 128) return true;
    }
  return false;
}

}  // namespace

TEST(ObrazekJednoduchePrvky, OneOfEachElementAndEveryMark) {
  QImage obraz(400, 240, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  c.Clear(0xFFFFFFFFu);

  tKresleniUsecka u(nullptr);
  CernaCaraPrvku(u);
  u.X = 80;
  u.Y = 200;
  u.ZacatekX = -60;
  u.KonecX = 60;
  u.ZnackaNaKonciCary1 = skTeckaPlna;
  u.ZnackaNaKonciCary2 = skSipkaUzkaPlna;
  u.ZnackaNaKonciVelikost = 16;
  u.Zobraz(platno, u.X, u.Y, 0);

  tKresleniKruznice k(nullptr);
  CernaCaraPrvku(k);
  k.X = 220;
  k.Y = 190;
  k.Polomer = 30;
  k.Zobraz(platno, k.X, k.Y, 0);

  tKresleniKruhovyOblouk o(nullptr);
  CernaCaraPrvku(o);
  o.X = 330;
  o.Y = 170;
  o.Polomer = 40;
  o.Zobraz(platno, o.X, o.Y, 0);

  tSrafovaniSvahu s(nullptr);
  CernaCaraPrvku(s);
  s.X = 300;
  s.Y = 70;
  for (SmallInt cara = 0; cara < 2; ++cara)
    for (Integer b = 0; b < 2; ++b) {
      const tBodCary v = s.DejBodCary(cara, b);
      s.ZmenBodCary(cara, b, {}, {v.v.xx * 20, v.v.yy * 20, 0});
    }
  s.RozestupDlouhychSraf = 10;
  s.Zobraz(platno, s.X, s.Y, 0);

  c.XXPen.SetColorBgra(0xFF000000u);
  for (int z = 1; z <= 19; ++z) {
    const Double x = 12 + (z - 1) % 10 * 22, y = z <= 10 ? 110 : 50;
    Double zkraceni = 0;
    ZobrazZnackuNaKonciCary(platno, tSipkaKoty(z), x, y, x, y - 30, 12, zkraceni);
    c.Line(x, y - zkraceni, x, y - 30);
  }
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "jednoduche_prvky.png");

  // Plan y points up: the picture row is 240 - y.
  EXPECT_TRUE(JeTmavy(obraz, 80, 40));        // the segment's middle
  EXPECT_TRUE(JeTmavy(obraz, 137, 40));       // inside its filled arrow
  EXPECT_TRUE(JeTmavy(obraz, 250, 50));       // the circle's right side
  EXPECT_FALSE(JeTmavy(obraz, 220, 50));      // its hollow centre
  EXPECT_TRUE(JeTmavy(obraz, 330, 30));       // the arc's top at 90°
  EXPECT_FALSE(JeTmavy(obraz, 330, 110));     // no arc below its centre
  EXPECT_TRUE(JeTmavy(obraz, 260, 240 - 80));  // a long hachure near the upper edge
  EXPECT_TRUE(JeTmavy(obraz, 12, 240 - 104));  // the first mark, a filled arrow
}
