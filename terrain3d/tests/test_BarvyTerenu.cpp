/*
 * Checks how terrain heights turn into palette indices, texture coordinates, colours and contour
 * lines. The palette tests set a height range or colour stops on a bare terrain, have the palette
 * prepared and then read single entries. The contour tests pass triangles straight to the drawing
 * functions and look at the segments that come back, so none of the tests needs a window or a
 * canvas.
 */
#include "core/Barvy.h"
#include "core/PixelyBarvy.h"
#include "terrain3d/KresleniTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BarvyTerenu, VyskaNaBarvuATexturu) {
  tProjekt pr;
  tTeren t(&pr);
  t.MinZ = 0;
  t.MaxZ = 2;
  // The range 0 to 2 is spread over indices 0 to 254, so height 1 gives 254 / 2 = 127. Heights
  // below the range stay at 0.
  EXPECT_EQ(t.Vyska2Barva(1), 127);
  EXPECT_EQ(t.Vyska2Barva(-1), 0);
  EXPECT_EQ(t.Vyska2Barva(2), 254);
  EXPECT_FLOAT_EQ(t.Vyska2Textura(-0.05), 0);
  EXPECT_FLOAT_EQ(t.Vyska2Textura(1), 0.5);
  EXPECT_FLOAT_EQ(t.Vyska2Textura(2.05), 1);
}

TEST(BarvyTerenu, PaletaZeStupnice) {
  tProjekt pr;
  tTeren t(&pr);
  tTexturaTerenu paleta{}, textura{};
  paleta[255] = 0x123456;
  t.PripravPaletuTerenu(VychoziBarvyTerenu(), &paleta, textura, nullptr, nullptr);
  EXPECT_EQ(paleta[0], 0x00B400);        // green
  EXPECT_EQ(paleta[152], 0x0A8CE6);      // orange
  EXPECT_EQ(paleta[254], 0x003C80);      // brown
  EXPECT_EQ(paleta[255], 0x123456);      // outside the scale: kept
  // Halfway from green to orange, channel by channel truncated.
  EXPECT_EQ(paleta[76], static_cast<TColor>((0 + (230 * 76) / 152) | ((180 + (-40 * 76) / 152) << 8) | ((10 * 76 / 152) << 16)));
  // The texture has its last entry filled too: 255 takes the top colour that the palette has at
  // 254.
  EXPECT_EQ(textura[0], 0x00B400);
  EXPECT_EQ(textura[255], 0x003C80);
  // A scale whose third stop is unused stops after two.
  tBarvyTerenu dve = VychoziBarvyTerenu();
  // The second stop moves to the end of the scale, and index 0 in the third marks it unused.
  // Orange then ends the palette, and the gradient's last position is 1.
  dve[1].ind = 254;
  dve[2] = {0, 0xFFFFFF};
  tTexturaTerenu p2{};
  tGradient gradient;
  t.PripravPaletuTerenu(dve, &p2, textura, &gradient, nullptr);
  EXPECT_EQ(p2[254], 0x0A8CE6);
  ASSERT_EQ(gradient.size(), 2u);
  EXPECT_FLOAT_EQ(gradient[1].Pozice, 1);
}

TEST(BarvyTerenu, PaletaVykopuStejneSilnaNahoruIDolu) {
  tProjekt pr;
  tTeren t(&pr);
  // These fields hold red in bits 16 to 23, while a TColor holds it in the lowest byte, so
  // 0xFFFF0000 comes out as 0x0000FF.
  t.BarvaOdkopBgra = 0xFF0000FF;               // blue
  t.BarvaNasypBgra = 0xFFFF0000;               // red
  t.BarvaTerenBezeZmenyBgra = 0xFFFFFFFF;      // white
  t.VykopNastavMinMaxZ(-0.1, 0.3);
  t.PripravPaletuVykopu();
  EXPECT_EQ(t.PaletaVykopu[64], 0xFFFFFF);     // zero change at 63.5 rounded to even
  EXPECT_EQ(t.PaletaVykopu[254], 0x0000FF);    // full fill colour (red as TColor)
  // Index 0 is only 64/190 of the way to the cut colour.
  const Integer kroku = 255 - (255 * 64) / 190;
  // Both sides use the step of the longer one, 254 - 64 = 190 entries. Here 255 * 64 / 190
  // truncates to 85, which leaves 170 for red and green beside full blue.
  EXPECT_EQ(t.PaletaVykopu[0], static_cast<TColor>(kroku | (kroku << 8) | (0xFF << 16)));
  EXPECT_EQ(t.Vykop2BarvaCary(0.000001), 0);
  EXPECT_EQ(t.Vykop2BarvaCary(0.3), ZtmavBarvu(0x0000FF, 60));
  // An empty range is replaced by -0.1 to 0.1.
  t.VykopNastavMinMaxZ(0.5, 0.5);
  EXPECT_EQ(t.VykopMinZ(), -0.1);
  EXPECT_EQ(t.VykopMaxZ(), 0.1);
}

struct tUsek {
  Double h, x1, y1, x2, y2;
};

std::vector<tUsek> Vrstevnice(const tTriBodyTrojuhelnikaD& b, Double krok) {
  std::vector<tUsek> v;
  VrstevniceTrojuhelniku(b, krok, [&](Double h, Double x1, Double y1, Double x2, Double y2) {
    v.push_back({h, x1, y1, x2, y2});
  });
  return v;
}

TEST(BarvyTerenu, VrstevniceTrojuhelniku) {
  const tTriBodyTrojuhelnikaD b = {tBodTrojuhelnikaD{0, 0, 0}, {2, 0, 0.5}, {0, 2, 1}};
  const std::vector<tUsek> v = Vrstevnice(b, 0.5);
  // Heights 0, 0.5 and 1 with a step of 0.5 give the levels 0, 0.5 and 1, from the lowest up.
  ASSERT_EQ(v.size(), 3u);
  // Level 0 shrinks to the low vertex, level 1 to the high one.
  EXPECT_EQ(v[0].h, 0);
  EXPECT_EQ(v[0].x1, 0);
  EXPECT_EQ(v[0].x2, 0);
  EXPECT_EQ(v[0].y2, 0);
  EXPECT_EQ(v[2].h, 1);
  EXPECT_EQ(v[2].y1, 2);
  EXPECT_EQ(v[2].y2, 2);
  // Level 0.5 joins the middle vertex to the middle of the long edge.
  EXPECT_EQ(v[1].x1, 2);
  EXPECT_EQ(v[1].y1, 0);
  EXPECT_DOUBLE_EQ(v[1].x2, 0);
  EXPECT_DOUBLE_EQ(v[1].y2, 1);
  // A flat triangle gives no contour even when it lies exactly on a level, and neither does a step
  // as small as 0.009.
  EXPECT_TRUE(Vrstevnice({tBodTrojuhelnikaD{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 0.5).empty());
  EXPECT_TRUE(Vrstevnice(b, 0.009).empty());
}

TEST(BarvyTerenu, ZvyrazneneVrstevnice) {
  // Every tenth contour at a step of 0.5 is a multiple of 5 m, below zero as well. With a count of
  // 1 nothing is highlighted, not even level 0.
  for (Double h : {-5.0, 0.0, 5.0, 10.0}) EXPECT_TRUE(JeVrstevniceZvyraznena(h, 0.5, 10)) << h;
  for (Double h : {-4.5, 0.5, 2.5, 9.5}) EXPECT_FALSE(JeVrstevniceZvyraznena(h, 0.5, 10)) << h;
  EXPECT_FALSE(JeVrstevniceZvyraznena(0, 0.5, 1));
}

TEST(BarvyTerenu, VrstevniceProExport) {
  tProjekt pr;
  tTeren t(&pr);
  std::vector<tBodTrojuhelnikaD> cil;
  SpoctiVrstevniceTrojuhelniku(t, {tBodTrojuhelnikaD{0, 0, 0}, {2, 0, 0.5}, {0, 2, 1}}, cil);
  // Each segment is stored as two points in a row, so three levels make six, and index 3 is the
  // second end of level 0.5.
  ASSERT_EQ(cil.size(), 6u);
  EXPECT_EQ(cil[3].z, 0.5);
  cil.clear();
  SpoctiVrstevniceTrojuhelniku(t, {tBodTrojuhelnikaD{0, 0, 1}, {2, 0, 1}, {0, 2, 1}}, cil);
  EXPECT_TRUE(cil.empty());
}

}  // namespace
