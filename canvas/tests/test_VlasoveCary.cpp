// Hairlines and points drawn straight into the picture must be the very pixels the
// painter itself gives, and the painter must be left to draw wherever they could differ.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "canvas/VlasoveCary.h"

namespace {

// A ground of every kind a picture of the format may have: opaque colours and, where
// the format keeps them, half and wholly transparent pixels.
QImage Podklad(QImage::Format aFormat, int aSirka, int aVyska) {
  QImage obraz(aSirka, aVyska, aFormat);
  for (int y = 0; y < aVyska; ++y)
    for (int x = 0; x < aSirka; ++x)
      obraz.setPixel(x, y,
                     aFormat == QImage::Format_RGB32 || x % 7 > 2
                         ? qRgb((x * 5) & 0xff, (y * 3) & 0xff, (x * y) & 0xff)
                         : (y % 5 > 1 ? qPremultiply(qRgba(x & 0xff, 40, 90, (y * 7) & 0xff)) : 0u));
  return obraz;
}

struct tKresba {
  std::vector<QLineF> Cary;
  std::vector<QPointF> Body;
  std::vector<QRectF> Elipsy;
};

// Hatch-like pieces shorter than a pixel, lines of every direction across the picture,
// steep and flat ones, lines reaching far beyond the edges, lines of no length; ellipses
// from plants' centre marks of a pixel or two to larger than the picture.
tKresba NahodnaKresba(int aSirka, int aVyska, unsigned aSemeno) {
  std::mt19937 nahoda(aSemeno);
  std::uniform_real_distribution<double> x(-20, aSirka + 20), y(-20, aVyska + 20), smer(-1, 1);
  const double delky[] = {0.01, 0.3, 0.9, 2.5, 17, 300};
  tKresba k;
  for (int i = 0; i < 6000; ++i) {
    const QPointF p(x(nahoda), y(nahoda));
    const double d = delky[i % std::size(delky)];
    QPointF q = p + QPointF(smer(nahoda), smer(nahoda)) * d;
    if (i % 97 == 0) q = p;
    if (i % 89 == 0) q = QPointF(p.x(), q.y());
    if (i % 83 == 0) q = QPointF(q.x(), p.y());
    if (i % 79 == 0) q = p + QPointF(d, d);
    k.Cary.emplace_back(p, q);
    k.Body.push_back(p);
    if (i % 5 == 0) k.Elipsy.emplace_back(p, QSizeF(q.x() - p.x(), q.y() - p.y()) * (i % 2 ? 1 : 7));
  }
  return k;
}

TEST(VlasoveCary, GiveThePaintersOwnPixels) {
  struct tPripad {
    QImage::Format Format;
    QColor Barva;
    qreal Tloustka;
    Qt::PenCapStyle Konce;
    QPointF Posun;
    qreal Pruhlednost = 1;
  };
  const tPripad pripady[] = {
      {QImage::Format_ARGB32_Premultiplied, QColor(20, 120, 40), 0, Qt::SquareCap, {}},
      {QImage::Format_ARGB32_Premultiplied, QColor(200, 10, 60, 90), 1, Qt::FlatCap, {}},
      {QImage::Format_RGB32, QColor(250, 250, 250), 1, Qt::SquareCap, {-17, 23}},
      {QImage::Format_RGB32, QColor(0, 0, 0, 200), 0, Qt::RoundCap, {0.25, -0.5}},
      {QImage::Format_ARGB32_Premultiplied, QColor(90, 60, 30), 0.35, Qt::SquareCap, {}},
      {QImage::Format_RGB32, QColor(90, 160, 230, 150), 0.8, Qt::FlatCap, {3, 4}},
      // Selected hatches are drawn half transparent.
      {QImage::Format_ARGB32_Premultiplied, QColor(20, 120, 40), 0, Qt::SquareCap, {}, 0.5},
      {QImage::Format_RGB32, QColor(200, 10, 60, 90), 0.6, Qt::FlatCap, {2, -1}, 0.377},
  };
  int i = 0;
  for (const tPripad& p : pripady) {
    const tKresba k = NahodnaKresba(181, 97, 1000 + i++);
    QImage qt = Podklad(p.Format, 181, 97), nase = qt.copy();
    const QPen pero(p.Barva, p.Tloustka, Qt::SolidLine, p.Konce);
    {
      QPainter a(&qt);
      a.setRenderHint(QPainter::Antialiasing);
      a.setPen(pero);
      a.translate(p.Posun);
      a.setOpacity(p.Pruhlednost);
      a.drawLines(k.Cary.data(), static_cast<int>(k.Cary.size()));
      for (const QRectF& e : k.Elipsy) a.drawEllipse(e);
      a.setRenderHint(QPainter::Antialiasing, false);
      a.drawPoints(k.Body.data(), static_cast<int>(k.Body.size()));
    }
    {
      QPainter b(&nase);
      b.setRenderHint(QPainter::Antialiasing);
      b.setPen(pero);
      b.translate(p.Posun);
      b.setOpacity(p.Pruhlednost);
      const std::optional<tVlasoveCary> cary = tVlasoveCary::ProCary(b);
      ASSERT_TRUE(cary) << i;
      cary->Cary(k.Cary.data(), static_cast<int>(k.Cary.size()));
      const std::optional<tVlasoveCary> elipsy = tVlasoveCary::ProElipsy(b);
      ASSERT_TRUE(elipsy) << i;
      for (const QRectF& e : k.Elipsy) elipsy->Elipsa(e);
      b.setRenderHint(QPainter::Antialiasing, false);
      EXPECT_FALSE(tVlasoveCary::ProCary(b)) << "aliased lines are Qt's";
      const std::optional<tVlasoveCary> body = tVlasoveCary::ProBody(b);
      ASSERT_TRUE(body) << i;
      body->Body(k.Body.data(), static_cast<int>(k.Body.size()));
    }
    EXPECT_EQ(qt, nase) << "case " << i;
  }
}

// Drawn with only some rows kept (a band of a picture painted in bands), lines, points and
// ellipses light those rows as on the whole picture and leave the others alone.
TEST(VlasoveCary, KeepTheirPixelsInTheRowsKept) {
  constexpr int kOd = 31, kDo = 58;
  tKresba k = NahodnaKresba(181, 97, 77);
  // Short flat ones lying a little beyond the rows kept: stepped past their ends, they
  // reach into them.
  for (int i = 0; i < 400; ++i) {
    const double y = (i % 2 ? kOd - 2.6 : kDo + 3.4) + 0.0173 * (i / 2), sklon = -1 + 0.01 * (i % 200);
    const QPointF p(3 + 0.43 * i, y);
    k.Cary.emplace_back(p, p + QPointF(0.3, 0.3 * sklon));
  }
  const QImage podklad = Podklad(QImage::Format_ARGB32_Premultiplied, 181, 97);
  QImage cely = podklad.copy(), pas = podklad.copy();
  for (QImage* obraz : {&cely, &pas}) {
    QPainter p(obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 120, 40), 0));
    p.translate(0.25, -3);
    std::optional<tVlasoveCary> c = tVlasoveCary::ProCary(p);
    ASSERT_TRUE(c);
    if (obraz == &pas) c->DrzRadky(kOd, kDo);
    for (const QLineF& u : k.Cary) c->Usek(u.p1(), u.p2());
    for (const QPointF& b : k.Body) c->Bod(b);
    for (const QRectF& e : k.Elipsy) c->Elipsa(e);
  }
  for (int y = 0; y < podklad.height(); ++y) {
    const QImage& vzor = y >= kOd && y <= kDo ? cely : podklad;
    EXPECT_EQ(std::memcmp(pas.constScanLine(y), vzor.constScanLine(y), static_cast<size_t>(pas.bytesPerLine())), 0)
        << "row " << y;
  }
}

// A band of a picture painted in a picture of its own (its rows and some about them, the
// painter moved up by its first row) gets the whole picture's pixels in its rows from lines
// that reach past the band's picture above, below or both, as from those inside it: they are
// cut and stepped as on the whole picture.
TEST(VlasoveCary, LightABandsRowsAsOnTheWholePicture) {
  constexpr int kSirka = 181, kVyska = 300, kPrvni = 80, kOd = 144, kDo = 175, kPosledni = 239;
  struct tPripad {
    const char* Nazev;
    QLineF Cara;
  };
  const tPripad pripady[] = {
      {"steep, from above the picture", {{40.3, -75.7}, {61.9, 160.2}}},
      {"steep, from above the band's picture", {{12.61, 3.37}, {30.05, 170.4}}},
      {"steep, through the band", {{150.2, 1.3}, {121.7, 298.6}}},
      {"steep, from below the band's picture", {{70.1, 290.6}, {84.7, 150.33}}},
      {"steep, from below the picture", {{99.5, 380.2}, {90.1, 149.9}}},
      {"steep, through the picture", {{20.7, -40.1}, {41.3, 340.8}}},
      {"flat, from above the band's picture", {{-30.2, 20.7}, {175.3, 160.1}}},
      {"flat, through the band", {{-10.5, 60.6}, {190.4, 230.9}}},
      {"flat, from below the picture", {{200.1, 310.2}, {-5.3, 150.6}}},
      {"an end just above the band's picture", {{33.3, 79.41}, {35.9, 150.7}}},
      {"an end just below the band's picture", {{60.3, 240.59}, {57.1, 170.2}}},
      {"crossing the band's picture's top edge", {{100.2, 70.77}, {101.9, 90.2}}},
  };
  const QImage podklad = Podklad(QImage::Format_ARGB32_Premultiplied, kSirka, kVyska);
  for (const Qt::PenCapStyle konce : {Qt::SquareCap, Qt::FlatCap})
    for (const tPripad& c : pripady) {
      const QPen pero(QColor(200, 10, 60, 190), 0, Qt::SolidLine, konce);
      const QPointF posun(0.25, 0.5);
      QImage cely = podklad.copy();
      {
        QPainter p(&cely);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pero);
        p.translate(posun);
        p.drawLine(c.Cara);
      }
      QImage pas = podklad.copy(0, kPrvni, kSirka, kPosledni - kPrvni + 1);
      {
        QPainter p(&pas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(pero);
        p.translate(0, -kPrvni);
        p.translate(posun);
        std::optional<tVlasoveCary> v = tVlasoveCary::ProCary(p);
        ASSERT_TRUE(v);
        v->JakoCastCelku(kPrvni, kVyska);
        v->DrzRadky(kOd, kDo);
        v->Usek(c.Cara.p1(), c.Cara.p2());
      }
      int jinych = 0;
      for (int y = kPrvni; y <= kPosledni; ++y) {
        const QImage& vzor = y >= kOd && y <= kDo ? cely : podklad;
        if (std::memcmp(pas.constScanLine(y - kPrvni), vzor.constScanLine(y), static_cast<size_t>(pas.bytesPerLine())))
          ++jinych;
      }
      EXPECT_EQ(jinych, 0) << c.Nazev << (konce == Qt::FlatCap ? ", flat caps" : "");
    }
}

// Where the painter would draw otherwise, it is left to draw; a filled ellipse too.
TEST(VlasoveCary, LeaveToThePainterWhatItDrawsOtherwise) {
  struct tPripad {
    const char* Nazev;
    QImage::Format Format;
    std::function<void(QPainter&)> Nastav;
  };
  const tPripad pripady[] = {
      {"wide pen", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.setPen(QPen(Qt::red, 2)); }},
      {"dashes", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.setPen(QPen(Qt::red, 1, Qt::DashLine)); }},
      {"gradient pen", QImage::Format_ARGB32_Premultiplied,
       [](QPainter& p) { p.setPen(QPen(QBrush(QLinearGradient(0, 0, 9, 9)), 1)); }},
      {"clip", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.setClipRect(2, 2, 5, 5); }},
      {"composition", QImage::Format_ARGB32_Premultiplied,
       [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
      {"turned", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.rotate(10); }},
      {"scaled", QImage::Format_ARGB32_Premultiplied, [](QPainter& p) { p.scale(2, 2); }},
      {"16-bit picture", QImage::Format_RGB16, [](QPainter&) {}},
  };
  for (const tPripad& c : pripady) {
    QImage obraz(16, 16, c.Format);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::red);
    c.Nastav(p);
    EXPECT_FALSE(tVlasoveCary::ProCary(p)) << c.Nazev;
    EXPECT_FALSE(tVlasoveCary::ProElipsy(p)) << c.Nazev;
  }
  QImage obraz(16, 16, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::red);
  EXPECT_TRUE(tVlasoveCary::ProElipsy(p));
  p.setBrush(Qt::green);
  EXPECT_FALSE(tVlasoveCary::ProElipsy(p));
}

}  // namespace
