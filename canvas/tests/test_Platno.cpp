/*
 * Checks tPlatno, the drawing context that maps world coordinates to device points and holds the
 * limits, line widths, colours and canvas used for drawing. Most tests set its public fields
 * directly and compare the results with values worked out by hand. Where a canvas is needed, a
 * tZaznamovyCanvas that records the calls takes the place of a device, and tDokumentTestu supplies
 * the project settings. A context starts without canvas and project, so a test has to give it
 * these before using what depends on them.
 */
#include "canvas/DokumentPlatna.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"
#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Switches the 2D antialiasing of the configuration for one test.
struct tVyhlazovani {
  // The old value is read before the body overwrites it. The destructor puts it back even when a
  // failed ASSERT leaves the test early; otherwise later tests would compute other line widths.
  // The object therefore needs a name, so that it lives to the end of its block.
  explicit tVyhlazovani(bool a) : Puvodni(Konfigurace().Vyhlazovani2D) { Konfigurace().Vyhlazovani2D = a; }
  ~tVyhlazovani() { Konfigurace().Vyhlazovani2D = Puvodni; }
  bool Puvodni;
};

// The lower corner comes first; the values are stored as given and not sorted.
void NastavLimity(tPlatno& p, Double x1, Double y1, Double x2, Double y2) {
  p.LimX1 = x1;
  p.LimY1 = y1;
  p.LimX2 = x2;
  p.LimY2 = y2;
}

// The heavy-line settings of a document as a new project has them.
struct tDokumentTestu : iDokumentPlatna {
  // Screen and print have a switch each, chosen by aTisk, so a test can turn off one and leave the
  // other on.
  Boolean SilneCaryObr = true, SilneCaryPrn = true;
  Double NepouzivatPod = 50.0;
  Boolean SilneCaryZapnute(Boolean aTisk) const override { return aTisk ? SilneCaryPrn : SilneCaryObr; }
  Double SilneCaryNepouzivatPod() const override { return NepouzivatPod; }
  // Fixed answers that the interface requires; no test here depends on them.
  void RezimBarev3D(Integer, tRezimBarev0& aRezim, Byte& aMin, Byte& aMax) const override {
    aRezim = trbStandardni, aMin = 0, aMax = 255;
  }
  Double DejSever() const override { return 0; }
};

}  // namespace

TEST(Platno, NovyKontext) {
  tPlatno p;
  EXPECT_EQ(p.fKX, 1);
  EXPECT_EQ(p.fKY, 1);
  EXPECT_EQ(p.dpiX, 72);
  EXPECT_EQ(p.dpiY, 72);
  EXPECT_TRUE(p.PovolitCislovaniRostlin);
  EXPECT_EQ(p.PovoleneSrafovani, 0);
  ASSERT_NE(p.VlnLine, nullptr);
  ASSERT_NE(p.ChybyPriVykreslovani, nullptr);
  EXPECT_EQ(p.UniCanvas, nullptr);
}

TEST(Platno, TransformaceZaokrouhlujePolovinyKSude) {
  tPlatno p;
  // A device point is (x − PosunX) · fKX + PlusX, and likewise for y. The negative fKY turns the
  // axis over, because world y grows upwards and device y downwards.
  p.fKX = 2;
  p.fKY = -2;
  p.PosunX = 10;
  p.PosunY = 20;
  p.PlusX = 100;
  p.PlusY = 50;
  struct tPripad {
    Double x, y;
    Integer nx, ny;
    Double wx, wy;
  };
  const tPripad pripady[] = {
      {10.25, 20.25, 100, 50, 10, 20},  // 0.5 and -0.5 go to 0
      {10.75, 19.25, 102, 52, 11, 19},  // 1.5 and 1.5 go to 2
      {11.25, 20.75, 102, 48, 11, 21},  // 2.5 to 2, -1.5 to -2
      {9.0, 21.0, 98, 48, 9, 21},
  };
  for (const auto& c : pripady) {
    Integer nx = 0, ny = 0;
    p.TransMonXy(c.x, c.y, nx, ny);
    EXPECT_EQ(nx, c.nx) << c.x;
    EXPECT_EQ(ny, c.ny) << c.y;
    // Back to the world without loss for whole device points.
    Double wx, wy;
    // The way back starts from the rounded point, so 10.75 returns as 11: (102 − 100) / 2 + 10.
    p.TransPrjXy(nx, ny, wx, wy);
    EXPECT_DOUBLE_EQ(wx, c.wx);
    EXPECT_DOUBLE_EQ(wy, c.wy);
  }
  // A length is only scaled, without the shift: 1.25 gives 2.5 and rounds to 2, while 1.75 gives
  // 3.5 and rounds to 4.
  EXPECT_EQ(p.TransMon(1.25), 2);
  EXPECT_EQ(p.TransMon(1.75), 4);
  Double dx, dy;
  p.TransMonXyDouble(10.25, 20.25, dx, dy);
  EXPECT_DOUBLE_EQ(dx, 100.5);
  EXPECT_DOUBLE_EQ(dy, 49.5);
  p.dpiX = 254;
  // 10 mm at 254 dots per inch are 100 device points, which fKX = 2 makes 50 world units.
  EXPECT_DOUBLE_EQ(p.TransMmNaPrj(10), 50);
}

TEST(Platno, PocetSegmentuKruzniceMaMeze) {
  tPlatno p;
  p.fKX = 1;
  // A zero or negative radius still gets the lowest count, so a caller always has a polygon to
  // draw.
  EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(0), 20);
  EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(-3), 20);
  // The count is twice the radius in device points with halves going to the even number: 200.5
  // gives 200, and 4999.5 below gives 5000.
  EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(100.25), 200);
  EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(2499.75), 5000);
  EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(2500), 5000);
  // Twice this radius fits no Integer, and the result must still be the upper limit.
  EXPECT_EQ(p.DejPocetPotrebnychSegmentuKruznice(1e300), 5000);
}

TEST(Platno, KlasifikaceBoduProtiLimitum) {
  tPlatno p;
  NastavLimity(p, 0, 0, 10, 10);
  struct tPripad {
    std::vector<tDoublePoint> Body;
    // −1 or 1 when all the points lie beyond the same limit of the axis, otherwise 0. Points
    // beyond opposite limits give 0, because the line between them may cross the view.
    SmallInt X, Y;
  };
  const tPripad pripady[] = {
      {{{-1, -1}, {5, -2}, {12, -3}}, 0, -1},  // both sides of LimX1, all below
      {{{11, 1}, {12, 20}}, 1, 0},
      {{{-1, 11}, {-5, 12}}, -1, 1},
      {{{-1, 5}, {5, 5}}, 0, 0},
      {{{0, 0}, {10, 10}}, 0, 0},  // on the limits is inside
      {{}, 0, 0},
  };
  for (const auto& c : pripady) {
    // The last case passes a count of zero, for which the data pointer may be null.
    const tKlasifikaceBodu k = p.KlasifikujBody(c.Body.data(), static_cast<Integer>(c.Body.size()));
    EXPECT_EQ(k.X, c.X);
    EXPECT_EQ(k.Y, c.Y);
    // One axis is enough for the whole set to be out of view, so the total is nonzero as soon as
    // either part is.
    EXPECT_EQ(k.Celkova() != 0, c.X != 0 || c.Y != 0);
  }
  EXPECT_FALSE(p.BodJeMimoLimity(0, 10));
  EXPECT_TRUE(p.BodJeMimoLimity(-0.001, 5));
  // Two opposite corners are given, in any order; both lie left of the view here.
  EXPECT_TRUE(p.ObdelnikJeMimoLimity(-1, 5, -2, 6));
  EXPECT_FALSE(p.ObdelnikJeMimoLimity(-1, 5, 11, 6));  // crosses the view
  EXPECT_TRUE(p.ObdelnikMinMaxJeMimoLimity(11, 0, 12, 5));
  // Touching the view at the single point (0, 0) counts as being inside.
  EXPECT_FALSE(p.ObdelnikMinMaxJeMimoLimity(-5, -5, 0, 0));
}

TEST(Platno, TloustkyCarBezProjektu) {
  tPlatno p;
  p.fKX = 50;
  p.Meritko = 100;
  {
    tVyhlazovani v(false);
    p.SpocitejTloustkyCar(false, 0);
    // Without antialiasing the widths are whole device points. Entry 7 is a tenth of fKX, here 5.
    const tWideTabSingle ocekavane = {0, 1, 1, 1, 2, 3, 4, 5, 7, 10, 14, 20};
    EXPECT_EQ(p.AktWideTab, ocekavane);
  }
  {
    tVyhlazovani v(true);
    p.SpocitejTloustkyCar(false, 0);
    // With antialiasing the thin lines keep fractions of a point, while the thickest stays at 20.
    EXPECT_FLOAT_EQ(p.AktWideTab[0], 0.45f);
    EXPECT_FLOAT_EQ(p.AktWideTab[1], 0.65f);
    EXPECT_FLOAT_EQ(p.AktWideTab[11], 20);
  }
}

TEST(Platno, TloustkyCarPodleMeritkaProjektu) {
  tVyhlazovani v(true);
  tDokumentTestu projekt;
  projekt.NepouzivatPod = 50;
  tPlatno p;
  p.Projekt = &projekt;
  p.fKX = 1000;
  struct tPripad {
    // b is the factor expected on the basic width, 0.1 · fKX = 100 for entry 7. At 400 it is √(400
    // / 100) = 2. At 25 it is the value at the threshold, √(50 / 100), times 25 / 50, about 0.354,
    // so the two rules meet at 50.
    Double Meritko, b;
  };
  // Above 1:50 with the square root of the scale, below it linearly.
  for (const tPripad c : {tPripad{100, 1}, tPripad{400, 2}, tPripad{25, std::sqrt(0.5) / 2}}) {
    p.SpocitejTloustkyCar(false, c.Meritko);
    EXPECT_NEAR(p.AktWideTab[7], 100 * c.b, 1e-4) << c.Meritko;
  }
  // A print layout works in millimetres of the sheet and ignores the scale.
  p.fKX = 10;
  // Entry 7 is fKX itself in a layout, and the scale of 400 passed here must not double it.
  p.SpocitejTloustkyCar(true, 400);
  EXPECT_FLOAT_EQ(p.AktWideTab[7], 10);
}

TEST(Platno, SilneCaryJenKdyzJsouProVystupZapnute) {
  tDokumentTestu projekt;
  tPlatno p;
  p.NastavUniCanvas(std::make_unique<tZaznamovyCanvas>(&p));
  tUniPen& pero = p.UniCanvas->XXPen;
  pero.SetMinWidth(1);
  // From the second entry on, the value equals the number passed to UseWide, which counts from 1:
  // UseWide(3) takes the entry at index 2, and 12 is the last one.
  p.AktWideTab = {1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

  p.UseWide(3);
  // Without a project nothing says that heavy lines are on, so the pen stays at its lowest width.
  EXPECT_EQ(pero.Width(), 1) << "bez projektu";
  p.UseAbsWide(6);
  EXPECT_EQ(pero.Width(), 1) << "bez projektu";

  p.Projekt = &projekt;
  p.UseWide(3);
  EXPECT_EQ(pero.Width(), 3);
  p.UseAbsWide(6);
  EXPECT_EQ(pero.Width(), 6);
  p.UseWide(12);
  EXPECT_EQ(pero.Width(), 12);
  // Numbers outside 1..12 must not reach the table; both 0 and 13 give the thin pen.
  p.UseWide(0);
  EXPECT_EQ(pero.Width(), 1);
  p.UseWide(13);
  EXPECT_EQ(pero.Width(), 1);

  // Print follows its own switch.
  projekt.SilneCaryPrn = false;
  p.Tisk = true;
  p.UseWide(3);
  EXPECT_EQ(pero.Width(), 1);
  p.Tisk = false;
  p.UseWide(3);
  EXPECT_EQ(pero.Width(), 3);

  // The pen keeps its lower limit.
  pero.SetMinWidth(2);
  p.UseWide(13);
  EXPECT_EQ(pero.Width(), 2);
}

TEST(Platno, ZapisACteniPosunu) {
  tPlatno a;
  // This sum has no short decimal form, so a detour through text or a smaller type would change
  // its bits, which are compared below.
  a.PosunX = 0.1 + 0.2;
  a.PosunY = -1e-300;
  TMemoryStream s;
  a.Put(s);
  EXPECT_EQ(s.Size(), 16);
  s.SetPosition(0);
  tPlatno b;
  b.Get(s);
  EXPECT_EQ(std::memcmp(&a.PosunX, &b.PosunX, sizeof(Double)), 0);
  EXPECT_EQ(std::memcmp(&a.PosunY, &b.PosunY, sizeof(Double)), 0);

  TMemoryStream kratky;
  // Twelve bytes hold the first Double and half of the second, so the read fails partway.
  kratky.WriteBuffer(s.Memory(), 12);
  kratky.SetPosition(0);
  EXPECT_THROW(b.Get(kratky), EReadError);
}

TEST(Platno, QuickInit) {
  tPlatno p;
  p.Tisk = true;
  p.QuickInit(300, 2, 5, 6, 150, 140);
  // Tisk was set before the call to show that QuickInit turns it off.
  EXPECT_FALSE(p.Tisk);
  EXPECT_EQ(p.fKX, 150);
  EXPECT_EQ(p.fKY, -150);
  EXPECT_EQ(p.dpiX, 300);
  // 300 points per inch and 2 world units per inch give fKX = 300 / 2 = 150; the scale is 2 /
  // 0.0254.
  EXPECT_DOUBLE_EQ(p.Meritko, 78.74015748031496);
  // This is 1 / 150², and the value below is 9 / 150², the squares of one and of three device
  // points in world units.
  EXPECT_DOUBLE_EQ(p.BezierNLQ1, 4.4444444444444447e-05);
  EXPECT_DOUBLE_EQ(p.BezierNLQ0, 0.0004);
  EXPECT_EQ(p.Pozadi3D, 0x008000);
  Integer nx, ny;
  p.TransMonXy(5, 6, nx, ny);
  // The world point (5, 6) passed to QuickInit lands on the device point (150, 140) passed with
  // it.
  EXPECT_EQ(nx, 150);
  EXPECT_EQ(ny, 140);
}

TEST(Platno, AssignSdiliCanvasAleNevlastniHo) {
  tDokumentTestu projekt;
  tPlatno zdroj;
  zdroj.NastavUniCanvas(std::make_unique<tZaznamovyCanvas>(&zdroj));
  zdroj.Projekt = &projekt;
  zdroj.fKX = 3;
  zdroj.Pozadi = 0x123456;
  zdroj.PovoleneSrafovani = -1;
  NastavLimity(zdroj, 1, 2, 3, 4);
  zdroj.AktWideTab[0] = 9;
  {
    tPlatno kopie;
    // The copy first has a canvas of its own, so Assign has to replace an owned canvas by one it
    // does not own.
    kopie.NastavUniCanvas(std::make_unique<tZaznamovyCanvas>(&kopie));
    kopie.Assign(&zdroj);
    EXPECT_EQ(kopie.UniCanvas, zdroj.UniCanvas);
    EXPECT_EQ(kopie.Projekt, &projekt);
    EXPECT_EQ(kopie.fKX, 3);
    EXPECT_EQ(kopie.Pozadi, 0x123456);
    EXPECT_EQ(kopie.PovoleneSrafovani, -1);
    // The limits and the width table are not copied and must be set anew for the copy.
    EXPECT_EQ(kopie.LimX2, 0);
    EXPECT_EQ(kopie.AktWideTab[0], 0);
    // Assigning null changes nothing.
    kopie.Assign(nullptr);
    EXPECT_EQ(kopie.fKX, 3);
  }
  // The copy is gone; the source's canvas still works.
  zdroj.UniCanvas->Line(0, 0, 1, 1);
  // Had the copy destroyed the shared canvas, this call would use freed memory. The one record
  // shows that the line arrived.
  EXPECT_EQ(static_cast<tZaznamovyCanvas*>(zdroj.UniCanvas)->Zaznam.size(), 1);
}

TEST(Platno, BarvyPohleduZeSchematu) {
  tPlatno p;
  const tConfigBarvy schema = Konfigurace().DejBarevneSchema(TypOknaTeren);
  p.NastavBarvyBgra2(toTeren, 0);
  EXPECT_EQ(p.Pozadi, PrevedBgraNaBarvu(schema.BarvaPlochyBgra));
  EXPECT_EQ(p.VybranyBod, PrevedBgraNaBarvu(schema.BarvaAktBoduBgra));
  p.Pozadi3D = 7;
  p.NastavBarvyBgra2(toTeren, 0xFF0000FF);
  // A nonzero second argument replaces the background of the scheme. The word holds blue in its
  // lowest byte and TColor in its third, so 0xFF0000FF becomes 0xFF0000, without the alpha.
  EXPECT_EQ(p.Pozadi, 0xFF0000);
  EXPECT_EQ(p.Pozadi3D, 7);

  p.NastavPrevodBgra(true, 0xFF102030, 0xFFF0E0D0);
  // The starting values differ from the expected ones, so an output left unwritten would show.
  Boolean prevod = false;
  TColor tmava = 0, svetla = 0;
  p.DejPrevod(prevod, tmava, svetla);
  EXPECT_TRUE(prevod);
  EXPECT_EQ(tmava, 0x302010);
  EXPECT_EQ(svetla, 0xD0E0F0);
}

TEST(Platno, TiskovyVyrezJdeDoCanvasu) {
  tPlatno p;
  p.NastavUniCanvas(std::make_unique<tZaznamovyCanvas>(&p));
  // Left, top, right and bottom in millimetres, the top being the larger y. The canvas gets the
  // four corners in the same units, going round from the left top one.
  p.TiskClipRectMm = {10, 200, 110, 20};
  p.AplikujTiskClipRectMm();
  const tArrayOfDoublePoint ocekavane = {{10, 200}, {110, 200}, {110, 20}, {10, 20}};
  EXPECT_EQ(p.UniCanvas->ActiveClipData(), ocekavane);
}

TEST(Platno, KresleneTvaryPodlePohledu) {
  tPlatno p;
  EXPECT_TRUE(p.SmiKresleneTvary());
  tParAxonometrieObj a;
  // The views belong to the test and p holds only a pointer to them.
  p.Par3D = &a;
  a.SetNadhled(59.9);
  EXPECT_TRUE(p.SmiKresleneTvary());
  a.SetNadhled(60);
  // The limit itself is already refused: 60 for the axonometry, and −50 for the perspective below.
  EXPECT_FALSE(p.SmiKresleneTvary());
  tParPerspektivaObj per;
  p.Par3D = &per;
  per.SetSklonPohledu(-49);
  EXPECT_TRUE(p.SmiKresleneTvary());
  per.SetSklonPohledu(-50);
  EXPECT_FALSE(p.SmiKresleneTvary());
}
