#include "project/NastaveniProjektu.h"
#include "project/PrekresleniRastr.h"
#include "project/tests/PrekresleniTestu.h"

#include <QRect>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Also writes down the pen colour of lines and the opacity of dots.
class tZaznamRastru : public tZaznamCacheCanvas {
public:
  using tZaznamCacheCanvas::tZaznamCacheCanvas;

  void Line(Double x1, Double y1, Double x2, Double y2) override {
    Zaznam << QStringLiteral("Line %1,%2 %3,%4 barva %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(XXPen.Color(), 0, 16);
  }
  void Ellipse(Double x1, Double y1, Double x2, Double y2) override {
    Zaznam << QStringLiteral("Ellipse %1,%2 %3,%4 kryti %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(Opacity());
  }
};

class PrekresleniRastr : public ::testing::Test {
protected:
  PrekresleniRastr() {
    NastavPlatnoTestu(Kde, Projekt);
    Kde.NastavUniCanvas(std::make_unique<tZaznamRastru>(&Kde));
    Kde.RastrKrat = 1;
    Rastr.Velikost = 10;
    Rastr.BarvaBgra = 0xFF0000FFu;
    Rastr.Barva2Bgra = 0xFFFF0000u;
  }
  ~PrekresleniRastr() override { Kde.UvolniUniCanvas(); }

  QStringList Kresli(Double aMeritko) {
    ZaznamPlatna(Kde).clear();
    KresliRastr(Kde, QRect(0, 0, 100, 100), aMeritko, Rastr);
    return ZaznamPlatna(Kde);
  }

  tProjekt Projekt;
  tPlatno Kde;
  tRastrObj Rastr;
};

}  // namespace

TEST_F(PrekresleniRastr, LinesEveryStepWithEveryFifthEmphasised) {
  Rastr.Zobr = 3;
  Rastr.Odlisit = 1;
  // The view shows x 0..99 and y 1..100: lines at x 0..90 and y 10..100.
  const QStringList cary = Kresli(100);
  ASSERT_EQ(cary.size(), 20);
  EXPECT_EQ(cary.filter(QRegularExpression("barva ff$")).size(), 4);
  EXPECT_TRUE(cary.contains("Line 50,1 50,100 barva ff"));
  EXPECT_TRUE(cary.contains("Line 0,100 99,100 barva ff"));
  EXPECT_TRUE(cary.contains("Line 10,1 10,100 barva ff0000"));
  EXPECT_EQ(Kde.UniCanvas->XXPen.Style(), psSolid);
  EXPECT_TRUE(Kde.UniCanvas->XXPen.DashCapsRounded());

  // A turned grid reaches the corners of the view.
  Rastr.OtoceniStupne = 45;
  EXPECT_GT(Kresli(100).size(), 20);

  // Nothing without a step, switched off or without a scale.
  Rastr.OtoceniStupne = 0;
  Rastr.Velikost = 0;
  EXPECT_TRUE(Kresli(100).isEmpty());
  Rastr.Velikost = 10;
  Rastr.Zobr = 0;
  EXPECT_TRUE(Kresli(100).isEmpty());
  Rastr.Zobr = 3;
  EXPECT_TRUE(Kresli(0).isEmpty());
}

TEST_F(PrekresleniRastr, PrintedDotsTooLargeForTheStepMakeItTenfold) {
  // 2000 µm dots at 1:500 are 1 m wide, more than 0.3 of a 1 m step.
  Rastr.Zobr = 1;
  Rastr.Velikost = 1;
  Rastr.TiskPrumerTecek = Rastr.TiskPrumerTecek2 = 2000;
  Rastr.Kryti = 0.5f;
  Kde.Tisk = true;
  const QStringList tecky = Kresli(500);
  // Every 10 m: x 0..90 and y 10..100.
  ASSERT_EQ(tecky.size(), 100);
  EXPECT_TRUE(tecky.contains("Ellipse -0.5,9.5 0.5,10.5 kryti 0.5"));
  EXPECT_TRUE(tecky.contains("Ellipse 89.5,99.5 90.5,100.5 kryti 0.5"));
  EXPECT_EQ(Kde.UniCanvas->Opacity(), 1.0f);
}
