// Draws every annotation through the painter canvas, one pixel per unit: a free text
// with Czech diacritics, frame, background and leader, the six north arrows, scale bars
// on the plan and on a 1 : 500 layout, dimensions, a measuring line and a title block.
// The picture is left in the test folder for a look.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/KotaVykresu.h"
#include "elements/MerickaPrimka.h"
#include "elements/MeritkoVykresu.h"
#include "elements/PopisovePole.h"
#include "elements/Severka.h"
#include "elements/VolnyText.h"
#include "elements/tests/AnotaceTestu.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

void CernaCara(tPrvekPudorysu& p) {
  p.CaraBgra.BarvaBgra = 0xFF000000u;
  p.CaraBgra.TypCary = 0;
  p.CaraBgra.Tloustka = 0;
}

// Dark pixels in the picture rectangle of plan x1..x2, y1..y2 (y up from the bottom).
int Tmavych(const QImage& aObraz, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int x = x1; x < x2; ++x)
    for (int y = y1; y < y2; ++y) {
      const QColor c = aObraz.pixelColor(x, aObraz.height() - 1 - y);
      if (c.red() < 110 && c.green() < 110 && c.blue() < 110) ++n;
    }
  return n;
}

}  // namespace

TEST(ObrazekAnotaci, EveryAnnotationOnOnePicture) {
  QImage obraz(900, 600, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.LimX1 = platno.LimY1 = -1e6;
  platno.LimX2 = platno.LimY2 = 1e6;
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  c.Clear(0xFFFFFFFFu);

  tVolnyText t(nullptr);
  CernaCara(t);
  t.X = 60, t.Y = 560;
  t.MaxSirka = 300, t.MaxVyska = 90;
  t.Velikost = 22;
  t.Text = QStringLiteral("Žluťoučký kůň úpěl\r\nďábelské ódy");
  t.Ramecek = true;
  t.PozadiBarvaBgra = 0xFFFFF0C0u;
  t.Vynaseci = true;
  t.ZnackaNaKonciCary = skSipkaUzkaPlna;
  t.VelikostZnacky = 12;
  t.SipkaX1 = -5, t.SipkaY1 = -20, t.SipkaX2 = -40, t.SipkaY2 = -80;
  t.Zobraz(platno, t.X, t.Y, 0);

  for (Integer typ = 0; typ <= 5; ++typ) {
    tSeverka s(nullptr);
    CernaCara(s);
    s.Typ = typ;
    s.Prumer = 50;
    s.ZobrazitOznaceniSeveru = true;
    s.X = 450 + typ % 3 * 150, s.Y = typ < 3 ? 520 : 390;
    s.Zobraz(platno, s.X, s.Y, 0);
  }

  tMeritko m(nullptr);
  CernaCara(m);
  m.X = 40, m.Y = 300, m.Sirka = 300, m.NejmensiDilek = 30, m.VelikostPisma = 20;
  m.Zobraz(platno, m.X, m.Y, 0);
  // On a 1 : 500 layout 100 mm of paper carry 50 m.
  tTestRozvrzeni rozvrzeni;
  tMeritko r(nullptr);
  r.SetRodic(&rozvrzeni);
  CernaCara(r);
  r.X = 40, r.Y = 220, r.Sirka = 300, r.NejmensiDilek = 30, r.VelikostPisma = 20, r.Umisteni = 1;
  r.Zobraz(platno, r.X, r.Y, 0);
  r.SetRodic(nullptr);

  tKotaVykresu k(nullptr);
  CernaCara(k);
  k.X = 500, k.Y = 260;
  k.BodyKoty = {tBod{0, 40}, tBod{-100, 0}, tBod{100, 0}, tBod{}};
  k.VelikostPisma = 20, k.VelikostSipky = 14, k.OdsazeniTextu = 4, k.PresahVynaseciCary = 8, k.OdsazeniVynaseciCary = 4;
  k.Zobraz(platno, k.X, k.Y, 0);
  tKotaVykresu x = k;
  x.X = 760, x.Y = 200;
  x.Druh = dkSouradniceXY;
  x.BodyKoty = {tBod{-20, 40}, tBod{0, 0}, tBod{}, tBod{}};
  x.Zobraz(platno, x.X, x.Y, 0);

  tMerickaPrimka p(nullptr);
  CernaCara(p);
  p.X = 420, p.Y = 20;
  p.KonecX = 0, p.KonecY = 140;
  p.VelikostPisma = 14;
  p.PridejOrtoBod(-60, 50, QString());
  p.PridejOrtoBod(70, 110, QString());
  p.Zobraz(platno, p.X, p.Y, 0);

  tPopisovePole pole(nullptr);
  CernaCara(pole);
  pole.X = 560, pole.Y = 170;
  pole.Sirka = 320, pole.Vyska = 150, pole.StdVelikost = 11;
  pole.PozadiBarvaBgra = 0xFFF0F8FFu;
  pole.BunkyObj.Bunka(7, 2).Text = QStringLiteral("Zahrada u řeky");
  pole.BunkyObj.Bunka(16, 2).Text = QStringLiteral("1 : 200");
  pole.Zobraz(platno, pole.X, pole.Y, 0);
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "anotace.png");

  EXPECT_GT(Tmavych(obraz, 70, 480, 350, 555), 400);  // the two text lines
  EXPECT_GT(Tmavych(obraz, 430, 470, 470, 575), 30);   // the first north arrow
  EXPECT_GT(Tmavych(obraz, 40, 300, 340, 340), 200);   // the scale bar's labels
  EXPECT_GT(Tmavych(obraz, 470, 300, 530, 330), 30);   // the dimension's value
  EXPECT_GT(Tmavych(obraz, 560, 20, 880, 170), 1000);  // the title block
}
