#include "canvas/RazitkaTextu.h"

#include "canvas/ZasobaPixelu.h"

#include <QFont>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <utility>

namespace {

constexpr int kStrana = 320;

// A picture with ground of every kind a text may fall on: opaque, half and wholly transparent.
QImage Podklad() {
  QImage o(kStrana, kStrana, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kStrana; ++y)
    for (int x = 0; x < kStrana; ++x)
      o.setPixel(x, y, x > kStrana / 3 ? qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff) : y > kStrana / 2 ? qPremultiply(qRgba(x, y, 60, 100)) : 0u);
  return o;
}

struct tPripad {
  const char* Nazev;
  int Pixelu;
  bool Tucne, Kurziva, Podtrzene;
  double Uhel, Roztazeni;
  QPointF Kotva;
  // Whether the kept glyphs draw it (else Qt does).
  bool ZRazitek;
};

std::unique_ptr<QTextLayout> Rozvrzeni(const tPripad& c,
                                       const QString& aText = QStringLiteral("Záhon 17%1Trvalky a traviny, 12 m²")
                                                                  .arg(QChar::LineSeparator)) {
  QFont pismo(QStringLiteral("Liberation Sans"));
  pismo.setPixelSize(c.Pixelu);
  pismo.setBold(c.Tucne);
  pismo.setItalic(c.Kurziva);
  pismo.setUnderline(c.Podtrzene);
  auto l = std::make_unique<QTextLayout>(aText, pismo);
  l->beginLayout();
  for (int i = 0;; ++i) {
    QTextLine r = l->createLine();
    if (!r.isValid()) break;
    r.setLineWidth(400);
    r.setPosition(QPointF(0, i * c.Pixelu * 1.1 + 0.3));
  }
  l->endLayout();
  return l;
}

// How a plan's text is turned and stretched about aKotva.
QTransform Natoceni(const tPripad& c, QPointF aKotva) {
  QTransform t;
  t.translate(aKotva.x(), aKotva.y());
  t.rotate(c.Uhel);
  t.scale(c.Roztazeni, 1);
  t.translate(-aKotva.x(), -aKotva.y());
  return t;
}

// The painter of aObraz turned and stretched so.
void Natoc(QPainter& p, const tPripad& c, QPointF aKotva) {
  p.setTransform(Natoceni(c, aKotva));
  p.setPen(QColor(0x30, 0x70, 0x10));
}

QImage OdQt(const QTextLayout& l, const tPripad& c, QPointF aKotva) {
  QImage o = Podklad();
  QPainter p(&o);
  Natoc(p, c, aKotva);
  l.draw(&p, aKotva);
  return o;
}

// Drawn as the canvas draws: from the kept glyphs where they are drawn, else by Qt.
QImage ZRazitek(tRazitkaTextu& r, const QTextLayout& l, const tPripad& c, QPointF aKotva, bool& aZRazitek,
                bool aKdekoliVPixelu = false) {
  QImage o = Podklad();
  QPainter p(&o);
  Natoc(p, c, aKotva);
  aZRazitek = r.Kresli(p, l, aKotva, p.pen().color().rgba(), aKdekoliVPixelu);
  if (!aZRazitek) l.draw(&p, aKotva);
  return o;
}

const tPripad kPripady[] = {
    {"turned", 11, false, false, false, -33, 1, {60.3, 150.7}, true},
    {"bold italic", 13, true, true, false, 71, 1, {100.55, 20.1}, true},
    {"stretched", 9, false, false, false, -150, 1.3, {300.2, 280.45}, true},
    {"level stretched", 12, false, false, false, 0, 0.6, {10.9, 30.2}, true},
    {"underlined", 11, false, false, true, -33, 1, {60.3, 150.7}, false},
    {"more glyphs than one working picture holds", 45, false, false, false, 20, 1, {100.3, 60.7}, true},
    {"large", 70, false, false, false, -10, 1, {5.5, 100.5}, false},
    {"past the edge", 11, false, false, false, -90, 1, {40.3, 30.7}, false},
};

}  // namespace

// A turned or stretched text drawn from its kept glyphs is Qt's picture pixel for pixel,
// wherever it is moved, by whole pixels or within the pixel; the glyphs are taken the first
// time a text is asked for at a turn and scale, and those a place within the pixel needs
// when it comes. Those of the turn before are kept (a zoom and back). Underlined and
// large letters, a clip, glyphs placed by rows within the pixel and texts reaching past the
// picture's top-left edge are left to Qt.
TEST(RazitkaTextu, KeptGlyphsGiveQtsPicture) {
  for (const tPripad& c : kPripady) {
    SCOPED_TRACE(c.Nazev);
    const auto l = Rozvrzeni(c);
    tRazitkaTextu r;
    bool zRazitek = true;
    EXPECT_TRUE(ZRazitek(r, *l, c, c.Kotva, zRazitek) == OdQt(*l, c, c.Kotva));
    EXPECT_EQ(zRazitek, c.ZRazitek);
    // Moved by whole pixels, within the pixel by every quarter and between, and back (a
    // move's undo).
    for (const QPointF posun : {QPointF(0, 0), QPointF(-3, 2), QPointF(0.25, 0), QPointF(0.13, 0.61),
                                QPointF(0.5, 0.5), QPointF(0.76, 0.26), QPointF(0.99, 0.99), QPointF(4.37, -1.9),
                                QPointF(0, 0), QPointF(0.13, 0.61)}) {
      const QPointF kotva = c.Kotva + posun;
      EXPECT_TRUE(ZRazitek(r, *l, c, kotva, zRazitek) == OdQt(*l, c, kotva)) << posun.x() << " " << posun.y();
      EXPECT_EQ(zRazitek, c.ZRazitek) << posun.x() << " " << posun.y();
    }
    // Zoomed, and back at the scale before: each from its glyphs.
    tPripad zvetseny = c;
    zvetseny.Roztazeni *= 1.5;
    EXPECT_TRUE(ZRazitek(r, *l, zvetseny, c.Kotva, zRazitek) == OdQt(*l, zvetseny, c.Kotva));
    EXPECT_EQ(zRazitek, c.ZRazitek);
    EXPECT_TRUE(ZRazitek(r, *l, c, c.Kotva + QPointF(0.3, 0.3), zRazitek) == OdQt(*l, c, c.Kotva + QPointF(0.3, 0.3)));
    EXPECT_EQ(zRazitek, c.ZRazitek);
    // For a dragged selection, shown shifted to the nearest pixel: drawn from the glyphs kept,
    // exactly where the place within the pixel is one drawn before; nothing new is taken.
    tRazitkaTextu tazene;
    ZRazitek(tazene, *l, c, c.Kotva, zRazitek, true);
    EXPECT_FALSE(zRazitek);
    const QPointF celych = c.Kotva + QPointF(3, -2);
    EXPECT_TRUE(ZRazitek(r, *l, c, celych, zRazitek, true) == OdQt(*l, c, celych));
    EXPECT_EQ(zRazitek, c.ZRazitek);
    ZRazitek(r, *l, c, c.Kotva + QPointF(3.3, -2.2), zRazitek, true);
    EXPECT_EQ(zRazitek, c.ZRazitek);
    QImage o = Podklad();
    QPainter p(&o);
    Natoc(p, c, c.Kotva);
    p.setClipRect(0, 0, 200, 200);
    EXPECT_FALSE(r.Kresli(p, *l, c.Kotva, p.pen().color().rgba()));
    p.setClipping(false);
    p.setRenderHint(QPainter::VerticalSubpixelPositioning);
    EXPECT_FALSE(r.Kresli(p, *l, c.Kotva, p.pen().color().rgba()));
  }
}

// Glyphs taken before bands of the picture are painted side by side give Qt's picture in
// every band, its rows moved up by whole pixels; drawing from them takes and changes
// nothing: before they are taken, and at a place
// within the pixel none was taken for (unless the picture is shown shifted anyway), the
// text is left to Qt. Asked to take them without the layout's fonts, nothing is taken,
// and whether any were to be is told.
TEST(RazitkaTextu, GlyphsTakenBeforeBandsGiveQtsPictureInEachBand) {
  for (const tPripad& c : kPripady) {
    SCOPED_TRACE(c.Nazev);
    const auto l = Rozvrzeni(c);
    tRazitkaTextu r;
    const auto vPasu = [&](int aPrvniRadek, QPointF aKotva, bool& aZRazitek, bool aKdekoliVPixelu = false) {
      QImage o = Podklad().copy(0, aPrvniRadek, kStrana, kStrana - aPrvniRadek);
      QPainter p(&o);
      p.setTransform(Natoceni(c, aKotva) * QTransform::fromTranslate(0, -aPrvniRadek));
      p.setPen(QColor(0x30, 0x70, 0x10));
      aZRazitek = r.KresliVzate(p, *l, aKotva, p.pen().color().rgba(), aKdekoliVPixelu);
      if (!aZRazitek) l->draw(&p, aKotva);
      return o;
    };
    bool zRazitek = true;
    vPasu(0, c.Kotva, zRazitek);
    EXPECT_FALSE(zRazitek);
    QImage vzor = Podklad();
    const QPainter::RenderHints hinty = QPainter(&vzor).renderHints();
    // Not to be drawn with the layout's fonts, nothing is taken, and that something was to be is told.
    EXPECT_FALSE(r.Vezmi(hinty, vzor.format(), Natoceni(c, c.Kotva), *l, c.Kotva, true));
    vPasu(0, c.Kotva, zRazitek);
    EXPECT_FALSE(zRazitek);
    EXPECT_TRUE(r.Vezmi(hinty, vzor.format(), Natoceni(c, c.Kotva), *l, c.Kotva));
    EXPECT_TRUE(r.Vezmi(hinty, vzor.format(), Natoceni(c, c.Kotva), *l, c.Kotva, true));
    const QImage odQt = OdQt(*l, c, c.Kotva);
    for (const int prvni : {0, 3, 17}) {
      EXPECT_TRUE(vPasu(prvni, c.Kotva, zRazitek) == odQt.copy(0, prvni, kStrana, kStrana - prvni)) << prvni;
      EXPECT_EQ(zRazitek, c.ZRazitek) << prvni;
    }
    const QPointF jinde = c.Kotva + QPointF(2.25, 1);
    EXPECT_EQ(r.Vezmi(hinty, vzor.format(), Natoceni(c, jinde), *l, jinde, true), !c.ZRazitek);
    EXPECT_TRUE(vPasu(0, jinde, zRazitek) == OdQt(*l, c, jinde));
    EXPECT_FALSE(zRazitek);
    vPasu(0, jinde, zRazitek, true);
    EXPECT_EQ(zRazitek, c.ZRazitek);
    vPasu(0, c.Kotva, zRazitek);
    EXPECT_EQ(zRazitek, c.ZRazitek);
  }
}

// What a text keeps of its glyphs is kept apart from the heap, in room each thread hands
// out from blocks of the pixel pool: a block goes back once all texts kept in it have let
// go, whichever thread that is; a text keeping more than a block holds keeps it on the heap.
// Either way the picture drawn from it is Qt's.
TEST(RazitkaTextu, KeptGlyphsGiveTheirRoomBack) {
  QImage vzor = Podklad();
  const QPainter::RenderHints hinty = QPainter(&vzor).renderHints();
  const tPripad& c = kPripady[3];
  const QString dlouhy(40000, QLatin1Char('w'));
  for (const QString& text : {QString(), dlouhy}) {
    SCOPED_TRACE(text.size());
    const auto l = text.isEmpty() ? Rozvrzeni(c) : Rozvrzeni(c, text);
    const size_t predem = tZasobaPixelu::Bajtu();
    auto r = std::make_unique<tRazitkaTextu>();
    // The glyphs are taken in the fonts of the thread that takes them.
    std::thread([&] {
      const auto vlastni = text.isEmpty() ? Rozvrzeni(c) : Rozvrzeni(c, text);
      EXPECT_TRUE(r->Vezmi(hinty, vzor.format(), Natoceni(c, c.Kotva), *vlastni, c.Kotva));
    }).join();
    EXPECT_EQ(tZasobaPixelu::Bajtu() > predem, text.isEmpty());
    QImage o = Podklad();
    QPainter p(&o);
    Natoc(p, c, c.Kotva);
    EXPECT_TRUE(r->KresliVzate(p, *l, c.Kotva, p.pen().color().rgba()));
    p.end();
    EXPECT_TRUE(o == OdQt(*l, c, c.Kotva));
    r.reset();
    EXPECT_EQ(tZasobaPixelu::Bajtu(), predem);
  }
}

