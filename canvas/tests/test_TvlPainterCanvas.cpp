// The painter canvas on image targets, checked with pixel probes. The context maps
// one world unit to one pixel with the world origin at the bottom-left corner.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "canvas/Obrazek.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "testing/TestSupport.h"

namespace {

constexpr double kStupen = std::numbers::pi / 180;

class PainterCanvas : public ::testing::Test {
protected:
  void SetUp() override {
    obraz = QImage(200, 100, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    platno.PripravProPainter(&obraz, obraz.rect(), true, false);
    c = static_cast<tTvlPainterCanvas*>(platno.UniCanvas);
    c->BeginDraw();
    c->VyhlazovaniVypnout();
  }
  void TearDown() override {
    if (c->IsDrawing()) c->EndDraw();
  }
  // Pixel of the world point (x, y).
  QRgb Bod(double x, double y) {
    if (c->IsDrawing()) c->EndDraw();
    return obraz.pixel(static_cast<int>(x), static_cast<int>(100 - y));
  }
  bool Bila(double x, double y) { return Bod(x, y) == qRgb(255, 255, 255); }

  QImage obraz;
  tPlatno platno;
  tTvlPainterCanvas* c = nullptr;
};

}  // namespace

TEST_F(PainterCanvas, PripravaNastaviPrevodALimity) {
  EXPECT_EQ(platno.PlusY, 100);
  EXPECT_DOUBLE_EQ(platno.LimX1, 0);
  EXPECT_DOUBLE_EQ(platno.LimY1, 0);
  EXPECT_DOUBLE_EQ(platno.LimX2, 200);
  EXPECT_DOUBLE_EQ(platno.LimY2, 100);
  EXPECT_TRUE(c->AntiAliasing() == false);
}

TEST_F(PainterCanvas, CaryAOrezavaniMimoLimity) {
  c->XXPen.SetWidth(5);
  c->XXPen.SetColor(0x0000FF);  // red
  c->Line(10, 50, 60, 50);
  // Both ends below the view: skipped even though the thick stroke would reach inside.
  c->Line(100, -2, 150, -2);
  c->PolyLine(nullptr, 0);
  const tDoublePoint jeden[] = {{5, 5}};
  c->PolyLine(jeden, 1);
  EXPECT_EQ(Bod(30, 50), qRgb(255, 0, 0));
  EXPECT_EQ(Bod(30, 52), qRgb(255, 0, 0));
  EXPECT_TRUE(Bila(30, 54));
  EXPECT_TRUE(Bila(120, 0.5));
}

// Batched pieces: each drawn, a piece wholly outside the view skipped, a dashed pen still
// restarting its pattern in every piece.
TEST_F(PainterCanvas, VicecaryKresliKazdyKusZvlast) {
  c->XXPen.SetColor(0x0000FF);
  const tDoublePoint body[] = {{10, 20}, {60, 20}, {10, 40}, {30, 40}, {30, 60}, {100, -5}, {150, -5}};
  const Cardinal pocty[] = {2, 3, 2};
  c->PolyPolyLine(body, pocty, 3);
  EXPECT_EQ(Bod(35, 20), qRgb(255, 0, 0));
  EXPECT_EQ(Bod(20, 40), qRgb(255, 0, 0));
  EXPECT_EQ(Bod(30, 50), qRgb(255, 0, 0));
  EXPECT_TRUE(Bila(40, 30));

  obraz.fill(Qt::white);
  c->BeginDraw();
  c->XXPen.SetDashCapsRounded(false);
  c->XXPen.SetStyle(psUserStyle);
  c->XXPen.SetUserDashes({4, 4});
  const tDoublePoint carky[] = {{10, 50}, {16, 50}, {16, 50}, {22, 50}};
  const Cardinal dva[] = {2, 2};
  c->PolyPolyLine(carky, dva, 2);
  EXPECT_FALSE(Bila(16.5, 50));
  EXPECT_TRUE(Bila(20.5, 50));
}

// Segments, polylines and dots handed over at once give the picture of the same segments
// and dots drawn one by one: sub-pixel, empty, crossing and partly or wholly outside ones,
// smoothed or not, in a see-through colour, with a thin and a thick pen, on a painter
// moved as a band's is and on a scaled one.
TEST_F(PainterCanvas, SegmentsAndDotsAtOnceGiveThePictureOfThemOneByOne) {
  std::mt19937 nahoda(87);
  std::uniform_real_distribution<double> x(-20, 220), y(-20, 120), kus(-3, 3);
  std::vector<tDoublePoint> usecky;
  for (int i = 0; i < 3000; ++i) {
    const tDoublePoint a{x(nahoda), y(nahoda)};
    const bool dlouha = i % 10 == 0, prazdna = i % 97 == 0;
    usecky.push_back(a);
    usecky.push_back(prazdna ? a : dlouha ? tDoublePoint{x(nahoda), y(nahoda)} : tDoublePoint{a.x + kus(nahoda), a.y + kus(nahoda)});
  }
  // Empty ones on whole, half and eighth pixels, at the picture's edges and inside.
  for (const double ox : {0.0, 100.0, 200.0})
    for (const double oy : {0.0, 50.0, 100.0})
      for (int i = -16; i <= 16; ++i)
        for (int j = -16; j <= 16; j += 3) {
          const tDoublePoint a{ox + i / 8.0, oy + j / 8.0};
          usecky.push_back(a);
          usecky.push_back(a);
        }
  const auto useckami = [&](bool aNaraz) {
    if (aNaraz) {
      c->Usecky(usecky.data(), static_cast<Integer>(usecky.size() / 2));
    } else {
      for (size_t i = 0; i < usecky.size(); i += 2) c->Line(usecky[i].x, usecky[i].y, usecky[i + 1].x, usecky[i + 1].y);
    }
  };
  // Chained into polylines of six vertices, as outlines and frames come.
  const auto lomenymi = [&](bool aNaraz) {
    for (size_t i = 0; i + 6 <= usecky.size(); i += 6) {
      if (aNaraz) {
        c->PolyLine(&usecky[i], 6);
      } else {
        for (size_t k = i; k + 1 < i + 6; ++k) c->Line(usecky[k].x, usecky[k].y, usecky[k + 1].x, usecky[k + 1].y);
      }
    }
  };
  // As a hatch gives them: dashes, then dots.
  const auto srafou = [&](bool aNaraz) {
    if (aNaraz) {
      std::vector<Cardinal> pocty(usecky.size() / 2, 2);
      c->PolyPolyLine(usecky.data(), pocty.data(), static_cast<Cardinal>(pocty.size()));
      c->PolyPoints(usecky.data(), static_cast<Cardinal>(usecky.size()));
    } else {
      useckami(false);
      const Boolean vyhlazovani = c->VyhlazovaniVypnout();
      for (const tDoublePoint& b : usecky) c->Point(b.x, b.y);
      c->VyhlazovaniNastavit(vyhlazovani);
    }
  };
  enum tZpusob { kUseckami, kLomenymi, kSrafou };
  struct tPripad {
    Boolean Vyhlazovani;
    Single Sirka;
    QTransform Posun;
    tZpusob Zpusob;
  };
  const tPripad pripady[] = {{true, 1, {}, kUseckami},
                             {false, 1, {}, kUseckami},
                             {true, 3, {}, kUseckami},
                             {true, 1, QTransform::fromTranslate(0, -37), kUseckami},
                             {true, 1, QTransform::fromScale(1.5, 1.5), kUseckami},
                             {true, 1, {}, kLomenymi},
                             {false, 1, {}, kLomenymi},
                             {true, 3, {}, kLomenymi},
                             {true, 1, QTransform::fromTranslate(0, -37), kLomenymi},
                             {true, 1, {}, kSrafou},
                             {false, 1, {}, kSrafou},
                             {true, 1, QTransform::fromTranslate(0, -37), kSrafou}};
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.Vyhlazovani << " " << p.Sirka << " " << p.Posun.type() << " " << p.Zpusob);
    const auto kresli = [&](bool aNaraz) {
      obraz.fill(Qt::white);
      c->BeginDraw();
      c->VyhlazovaniNastavit(p.Vyhlazovani);
      c->RenderTarget()->setTransform(p.Posun);
      c->XXPen.SetWidth(p.Sirka);
      c->XXPen.SetColorBgra(0x8020A040);
      if (p.Zpusob == kSrafou)
        srafou(aNaraz);
      else if (p.Zpusob == kLomenymi)
        lomenymi(aNaraz);
      else
        useckami(aNaraz);
      c->EndDraw();
      return obraz.copy();
    };
    const QImage poJedne = kresli(false);
    EXPECT_TRUE(kresli(true) == poJedne);
  }
}

TEST_F(PainterCanvas, OblukyMeriUhelProtiSmeruHodin) {
  c->XXPen.SetWidth(3);
  c->Arc(50, 50, 40, 40, 350 * kStupen, 10 * kStupen);  // 20 degrees through 0
  c->Arc(150, 50, 40, 40, 10 * kStupen, 350 * kStupen);  // 340 degrees through 180
  EXPECT_FALSE(Bila(90, 50));
  EXPECT_TRUE(Bila(10, 50));
  EXPECT_TRUE(Bila(50, 90));
  EXPECT_TRUE(Bila(190, 50));
  EXPECT_FALSE(Bila(110, 50));
  EXPECT_FALSE(Bila(150, 90));
}

TEST_F(PainterCanvas, PolygonyObklopujiciAMimoPohled) {
  c->Brush.SetColor(0x00FF00);
  c->XXPen.SetWidth(20);
  const tDoublePoint vlevo[] = {{-10, 10}, {-1, 10}, {-1, 90}, {-10, 90}};
  c->Polygon(vlevo, 4);
  const tDoublePoint dva[] = {{10, 10}, {190, 90}};
  c->Polygon(dva, 2);
  EXPECT_TRUE(Bila(5, 50));
  EXPECT_TRUE(Bila(100, 50));

  c->BeginDraw();
  c->XXPen.SetStyle(psClear);
  const tDoublePoint kolem[] = {{-50, -50}, {300, -50}, {300, 200}, {-50, 200}};
  c->Polygon(kolem, 4);
  EXPECT_EQ(Bod(100, 50), qRgb(0, 255, 0));
}

TEST_F(PainterCanvas, PolygonSDirouAVyplnenimJenMimoNi) {
  c->Brush.SetColor(0x000000);
  c->XXPen.SetStyle(psClear);
  const tDoublePoint vnejsi[] = {{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  const tDoublePoint dira[] = {{30, 30}, {70, 30}, {70, 70}, {30, 70}};
  const tDoublePoint* kruhy[] = {vnejsi, nullptr, dira};
  const Integer pocty[] = {4, 4, 4};
  c->PolygonWithHoles(kruhy, pocty);
  EXPECT_EQ(Bod(20, 50), qRgb(0, 0, 0));
  EXPECT_TRUE(Bila(50, 50));
}

TEST_F(PainterCanvas, CarkyZacinajiZnovuVKazdemVrcholu) {
  c->XXPen.SetDashCapsRounded(false);
  c->XXPen.SetStyle(psUserStyle);
  c->XXPen.SetUserDashes({4, 4});
  const tDoublePoint body[] = {{10, 50}, {16, 50}, {22, 50}};
  c->PolyLine(body, 3);
  // A pattern running on would be in its gap 2 units after the vertex.
  // A pattern running on through the vertex would be in its gap at 16..17.
  EXPECT_FALSE(Bila(11, 50));
  EXPECT_TRUE(Bila(14.5, 50));
  EXPECT_FALSE(Bila(16.5, 50));
  EXPECT_FALSE(Bila(17.5, 50));
  EXPECT_TRUE(Bila(20.5, 50));
}

TEST_F(PainterCanvas, BufferUsecekSeVyprazdniPri401UseckaVeSveBarve) {
  c->XXPen.SetColor(0x00FF00);
  const TAlphaColor puvodni = c->XXPen.ColorBgra();
  c->PointBuffered_Start(0x0000FF, false);
  for (int i = 0; i < 400; ++i) c->LineBuffered(i * 0.25, 10, i * 0.25, 20);
  ASSERT_TRUE(Bila(50, 15));  // nothing drawn while the buffer fills
  c->BeginDraw();
  c->LineBuffered(150, 10, 150, 20);
  EXPECT_EQ(Bod(50, 15), qRgb(255, 0, 0));
  EXPECT_TRUE(Bila(150, 15));  // the 401st waits in the emptied buffer
  EXPECT_EQ(c->XXPen.ColorBgra(), puvodni);
  c->BeginDraw();
  c->PointBuffered_Flush();
  EXPECT_EQ(Bod(150, 15), qRgb(255, 0, 0));
}

TEST_F(PainterCanvas, OrezyseVnoriAVraceji) {
  c->ClipReset();  // nothing to pop
  c->Brush.SetColor(0x000000);
  c->XXPen.SetStyle(psClear);
  c->ClipSet({{10, 10}, {100, 10}, {100, 90}, {10, 90}});
  c->ClipSet({{50, 0}, {150, 0}, {150, 100}, {50, 100}});
  c->FillRectangle(0, 0, 200, 100);
  c->ClipReset();
  EXPECT_EQ(c->ActiveClipData().size(), 4u);
  c->FillRectangle(0, 40, 200, 60);
  c->ClipReset();
  EXPECT_EQ(c->PocetClipu(), 0u);
  c->FillRectangle(190, 0, 200, 100);
  EXPECT_EQ(Bod(70, 20), qRgb(0, 0, 0));   // in both clips
  EXPECT_TRUE(Bila(30, 20));               // only in the outer one
  EXPECT_TRUE(Bila(120, 20));              // only in the inner one
  EXPECT_EQ(Bod(30, 50), qRgb(0, 0, 0));   // after popping the inner one
  EXPECT_TRUE(Bila(150, 50));
  EXPECT_EQ(Bod(195, 95), qRgb(0, 0, 0));  // with no clip
}

TEST_F(PainterCanvas, PrekresleniZCacheSeShodujeSPlnym) {
  auto kresliSpodek = [this] {
    c->Clear(0xFFFFFFFF);
    c->VyhlazovaniZapnout();
    c->XXPen.SetWidth(3);
    c->XXPen.SetColor(0x804020);
    for (int i = 0; i < 20; ++i) c->Line(i * 10, 0, 200 - i * 7, 100);
    c->Brush.SetColor(0x20C040);
    c->Ellipse(20, 20, 120, 80);
  };
  auto kresliVrch = [this] {
    c->XXPen.SetColor(0x0000FF);
    c->Arc(100, 50, 30, 20, 0, 4);
  };
  kresliSpodek();
  kresliVrch();
  c->EndDraw();
  const QImage plne = obraz.copy();

  obraz.fill(Qt::black);
  c->BeginDraw();
  c->SetTargetToMain();  // not drawing to the cache: nothing happens
  c->SetTargetToCache();
  ASSERT_TRUE(c->DrawingToCache());
  kresliSpodek();
  c->SetTargetToMain();
  c->SetCacheContent(coRastrPodPrvky);
  c->DrawCacheBitmap();
  kresliVrch();
  c->EndDraw();
  EXPECT_EQ(obraz, plne);

  obraz.fill(Qt::black);
  c->BeginDraw();
  c->DrawCacheBitmap();
  kresliVrch();
  c->EndDraw();
  EXPECT_EQ(obraz, plne);
  c->DeleteCache();
  EXPECT_TRUE(c->CacheBitmap().isNull());
  EXPECT_EQ(c->CacheContent(), coPrazdnaPlocha);
}

TEST_F(PainterCanvas, ObrazekVisiZKotvyDoluAOtaciSe) {
  QImage cerveny(10, 10, QImage::Format_RGB32);
  cerveny.fill(Qt::red);
  c->DrawBitmap(cerveny, 20, 80, 40, 20, 0);
  c->DrawBitmap(cerveny, 150, 50, 40, 10, std::numbers::pi / 2);  // turned up
  c->DrawBitmap(cerveny, -100, 50, 40, 10, 0);                     // wholly left: culled
  EXPECT_EQ(Bod(40, 70), qRgb(255, 0, 0));
  EXPECT_TRUE(Bila(40, 85));
  EXPECT_TRUE(Bila(40, 55));
  EXPECT_EQ(Bod(155, 80), qRgb(255, 0, 0));
  EXPECT_TRUE(Bila(170, 45));
}

TEST_F(PainterCanvas, PripojenyObrazekJenKdyzJePlatny) {
  // Left half opaque red, right half blue at half opacity.
  QImage zdroj(4, 2, QImage::Format_ARGB32);
  zdroj.fill(qRgba(255, 0, 0, 255));
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) zdroj.setPixel(x, y, qRgba(0, 0, 255, 128));
  const QString soubor = DocasnaSlozkaTestu() + "obrazek.png";
  ASSERT_TRUE(zdroj.save(soubor));
  // Kept straight or premultiplied, the picture must blend the same.
  tObrazek rovny(soubor, false, 0, 0, false, 0, 255, false, 0);
  tObrazek premultiplikovany(soubor, true, 0, 0, false, 0, 255, false, 0);
  tObrazek chybny(DocasnaSlozkaTestu() + "neni.png", true, 0, 0, false, 0, 255, false, 0);
  ASSERT_TRUE(chybny.Chyba());

  c->DrawImage2(&rovny, 10, 90, 40, 20, 0);
  c->DrawImage2(&premultiplikovany, 10, 40, 40, 20, 0);
  c->DrawImage2(nullptr, 110, 90, 40, 20, 0);
  c->DrawImage2(&chybny, 110, 40, 40, 20, 0);
  for (const double y : {80.0, 30.0}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(Bod(15, y), qRgb(255, 0, 0));
    const QRgb pulka = Bod(45, y);
    EXPECT_NEAR(qRed(pulka), 127, 2);
    EXPECT_NEAR(qGreen(pulka), 127, 2);
    EXPECT_EQ(qBlue(pulka), 255);
    EXPECT_TRUE(Bila(30, y + 15));  // above the anchor
  }
  EXPECT_TRUE(Bila(130, 80));
  EXPECT_TRUE(Bila(130, 30));
}

TEST_F(PainterCanvas, TextyVeSvemRamecku) {
  EXPECT_EQ(c->CreateTextLayout(10, 90, 100, 30, 0, 0, 0, 0, "Arial", false, false, false, false,
                                "X", false, zlNezalamovat, 1),
            nullptr);
  // A box at the top left; the text aligned to its right edge.
  auto vpravo = c->CreateTextLayout(10, 90, 100, 30, 20, 0, 2, 0, "Arial", true, false, false,
                                    false, "HHH", false, zlNezalamovat, 1);
  ASSERT_NE(vpravo, nullptr);
  const auto m = vpravo->Metrics();
  ASSERT_TRUE(m.Ready);
  EXPECT_EQ(m.LineCount, 1);
  // Lines end where the text breaks them, in any of the usual ways.
  for (const char* text : {"d = 4,10 m\nS = 2,20 m²", "a\r\nb", "a\rb"}) {
    auto dva = c->CreateTextLayout(10, 90, 0, 0, 20, 0, 0, 0, "Arial", false, false, false, false,
                                   QString::fromUtf8(text), false, zlNezalamovat, 1);
    ASSERT_NE(dva, nullptr);
    EXPECT_EQ(dva->Metrics().LineCount, 2) << text;
    EXPECT_NEAR(dva->Metrics().Height, 40, 0.01) << text;
  }
  EXPECT_NEAR(m.Left + m.Width, 110, 1.5);
  EXPECT_NEAR(m.Top, 90, 0.01);
  EXPECT_NEAR(m.Height, 20, 0.01);
  c->DrawTextLayout(vpravo.get(), 0x000000, 0);
  // Turned a quarter to the left about its anchor: it rises from (150, 10).
  auto otoceny = c->CreateTextLayout(150, 10, 80, 20, 20, std::numbers::pi / 2, 0, 0, "Arial",
                                     true, false, false, false, "HHHH", false, zlNezalamovat, 1);
  c->DrawTextLayout(otoceny.get(), 0x000000, 0);
  c->EndDraw();
  auto tmave = [this](int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = 100 - y2; y < 100 - y1; ++y)
      for (int x = x1; x < x2; ++x) n += qRed(obraz.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(tmave(80, 70, 110, 90), 40);  // right end of the box
  EXPECT_EQ(tmave(10, 70, 50, 90), 0);    // left part of the box stays empty
  EXPECT_GT(tmave(150, 20, 170, 60), 40);  // left of the anchor column going up
  EXPECT_EQ(tmave(130, 0, 150, 60), 0);
}

TEST_F(PainterCanvas, PrusvitnostPlatiProPeroIStetec) {
  c->Brush.SetColor(0x000000);
  c->XXPen.SetStyle(psClear);
  const Single puvodni = c->OpacityMultiply(0.5f);
  EXPECT_FLOAT_EQ(puvodni, 1.0f);
  c->FillRectangle(0, 0, 100, 100);
  c->SetOpacity(puvodni);
  c->FillRectangle(100, 0, 200, 100);
  EXPECT_NEAR(qRed(Bod(50, 50)), 128, 1);
  EXPECT_EQ(Bod(150, 50), qRgb(0, 0, 0));
}

