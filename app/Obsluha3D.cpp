/*
 * Mouse tools for the 3D windows: turning the view, shifting it and zooming to a rectangle. Each
 * handler takes the old mark off by drawing it again in XOR, changes the state and draws the new
 * mark, so the state behind a mark must not change between its two drawings. Turning tools change
 * the view parameters during the drag, while dragging tools collect points and apply them in
 * Proved after the last button is released.
 */
#include "app/Obsluha3D.h"

#include "app/ObsluhaNastroje.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/Platno.h"
#include "platform/Kurzor.h"
#include "project/Projekt.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupenVRadianech = std::numbers::pi / 180;
// A move smaller than this in either axis is no move.
constexpr Double NejmensiPohyb = 1e-8;
// The pan's glyph waits for the release: its timer does nothing.
constexpr Integer ProdlevaPosunuMs = 50;

Boolean PohnulSe(Double x1, Double y1, Double x2, Double y2) {
  return std::fabs(x1 - x2) > NejmensiPohyb || std::fabs(y1 - y2) > NejmensiPohyb;
}

QPen Pero(const QColor& aBarva, Integer aSirka, Qt::PenStyle aStyl = Qt::SolidLine) {
  QPen pero(aBarva, aSirka, aStyl);
  pero.setCapStyle(Qt::RoundCap);
  pero.setJoinStyle(Qt::RoundJoin);
  return pero;
}

// (x, y) turned by aUhel degrees on the screen (y down).
QPointF Otoc(Double x, Double y, Double aUhel) {
  const Double u = aUhel * StupenVRadianech, s = std::sin(u), c = std::cos(u);
  return {x * c - y * s, x * s + y * c};
}

// Two barbs ending in aHrot, drawn as one line so that XOR leaves their meeting point.
void KresliHrot(QPainter& p, QPointF aHrot, QPointF aRameno1, QPointF aRameno2) {
  const QPointF body[] = {aHrot + aRameno1, aHrot, aHrot + aRameno2};
  p.drawPolyline(body, 3);
}

QPointF CelyBod(Double x, Double y) { return {std::round(x), std::round(y)}; }

}  // namespace

// ---- the common part

TZobrazeniForm3D& tObsluha3D::Okno3D() const { return static_cast<TZobrazeniForm3D&>(*Rodic); }

// Toggles the mark: a first call shows it, a second with unchanged state removes it.
void tObsluha3D::Zobraz() {
  Okno3D().KresliXor([this](QPainter& p) { KresliZnacku(p); });
}

void tObsluha3D::Dokonci() {
  Okno3D().SmazXor();
  Rodic->Prekresli();
}

// ---- turning

void tOtaceni3D::ZmenPohled(Integer x, Integer y) {
  // The half sizes serve as divisors in ZmenPohledNa, so they are kept at 1 or more even for a
  // collapsed window. They are refreshed with every point because the marks are drawn from them
  // too.
  const QWidget* plocha = Rodic->PaintBox;
  iStredX = std::max(1, plocha->width() / 2);
  iStredY = std::max(1, plocha->height() / 2);
  LastX = x;
  LastY = y;
  ZmenPohledNa(x, y);
}

// Zacni runs for the first button alone and must precede ZmenPohled, which computes from the
// values it saves. A further button finds a mark on the screen and has to take it off first.
void tOtaceni3D::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) {
  Aktivni = true;
  if (AktButtons != Qt::NoButton) {
    Zobraz();
  } else {
    PrvneX = X;
    PrvneY = Y;
    Zacni(Button, Shift);
  }
  AktButtons |= Button;
  ZmenPohled(static_cast<Integer>(std::lround(X)), static_cast<Integer>(std::lround(Y)));
  Zobraz();
}

void tOtaceni3D::MouseMove(Qt::KeyboardModifiers, Double X, Double Y) {
  if (AktButtons == Qt::NoButton) return;
  const Integer x = static_cast<Integer>(std::lround(X)), y = static_cast<Integer>(std::lround(Y));
  // Compares rounded pixels, so movement within one pixel causes no recalculation.
  if (x == LastX && y == LastY) return;
  Zobraz();
  ZmenPohled(x, y);
  Zobraz();
}

// The old mark goes first, while the state it was drawn from still holds. While another button is
// down, the turning continues with a new mark; otherwise the tool ends and the whole picture is
// redrawn.
void tOtaceni3D::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, Double X, Double Y) {
  Zobraz();
  AktButtons &= ~Qt::MouseButtons(Button);
  ZmenPohled(static_cast<Integer>(std::lround(X)), static_cast<Integer>(std::lround(Y)));
  if (AktButtons != Qt::NoButton) {
    Zobraz();
    return;
  }
  Aktivni = false;
  Skonci();
  Dokonci();
}

// The later angles are computed from these starting values and the whole distance dragged, so
// rounding does not add up from move to move.
void tOtaceniAxonometrie::Zacni(Qt::MouseButton, Qt::KeyboardModifiers) {
  const tParAxonometrieObj& a = static_cast<TZobrazeniAxonForm&>(*Rodic).Axon();
  PrvneOtoceni = a.Otoceni;
  PrvneNadhled = a.Nadhled();
}

void tOtaceniAxonometrie::ZmenPohledNa(Integer x, Integer y) {
  auto& okno = static_cast<TZobrazeniAxonForm&>(*Rodic);
  tParAxonometrieObj& a = okno.Axon();
  // With iStredY 200, dragging up by 100 pixels adds 100 * 90 / 200 = 45. In the next line, with
  // iStredX 300, dragging right by 150 pixels adds 150 * 234 / 300 = 117 to the turn.
  a.SetNadhled(PrvneNadhled + (PrvneY - y) * 90 / iStredY);
  okno.OtocAxonometrii(PrvneOtoceni + (x - PrvneX) * 234 / iStredX, false);
  if (okno.Projekt()) okno.Projekt()->PrepocitejAxon(a);
}

void tOtaceniAxonometrie::KresliZnacku(QPainter& p) {
  const tParAxonometrieObj& a = static_cast<TZobrazeniAxonForm&>(*Rodic).Axon();
  const Integer s = std::min(Rodic->PaintBox->width(), Rodic->PaintBox->height()) / 3;
  // The square of the ground, turned and tilted as the view.
  QPointF roh[4];
  const Integer rohy[4][2] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
  for (int i = 0; i < 4; ++i) {
    const Double x = rohy[i][0], y = rohy[i][1];
    // Cos3D and Sin3D turn the corner about the middle of the window, then PlochaCos scales the
    // vertical part alone, which gives the tilt.
    roh[i] = CelyBod(iStredX + x * a.Cos3D - y * a.Sin3D, iStredY + (y * a.Cos3D + x * a.Sin3D) * a.PlochaCos);
  }
  p.setPen(Pero(Qt::white, 5));
  p.drawPolygon(roh, 4);
  p.setPen(Pero(Qt::white, 3));
  // The line from the middle of the first edge to the centre makes the four sides distinguishable,
  // so the turn can be read from the mark.
  p.drawLine((roh[0] + roh[1]) / 2, QPointF(iStredX, iStredY));
}

// The first button and Ctrl fix what the whole drag changes: left turns, Ctrl with left tilts,
// right changes the height and Ctrl with right the horizon. The parameters are copied so that each
// move starts from the same base. Turning is the one sideways drag, hence its own cursor.
void tOtaceniPerspektiva::Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) {
  OrigParametry.Assign(&static_cast<TZobrazeniPerspForm&>(*Rodic).Persp());
  const Boolean ctrl = Shift.testFlag(Qt::ControlModifier);
  if (Button == Qt::RightButton)
    Typ = ctrl ? topHorizont : topVyskaPozorovani;
  else
    Typ = ctrl ? topSklonPohledu : topSmerPohledu;
  ZmenKurzorObrazovky(Button == Qt::RightButton || ctrl ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void tOtaceniPerspektiva::ZmenPohledNa(Integer x, Integer y) {
  tParPerspektivaObj& p = static_cast<TZobrazeniPerspForm&>(*Rodic).Persp();
  switch (Typ) {
    case topSmerPohledu: {
      // Measured from the middle of the window, not from the press, so a press off the middle
      // already turns the view. With width 800, a view angle of 60 and x 200 pixels right of the
      // middle, the change is 200 * 60 / 800 = 15 degrees.
      ZmenaOtoceni = static_cast<Double>(x - iStredX) * OrigParametry.ZornyUhel() / std::max(1, Rodic->PaintBox->width());
      if (ZmenaOtoceni > 180) ZmenaOtoceni -= 360;
      // Brings the angle into 0 to 360: 350 + 15 = 365 leaves 5 after the full turn is cut off,
      // and 10 - 15 = -5 becomes 355 in the line after next.
      const Double u = (OrigParametry.Otoceni + ZmenaOtoceni) / 360;
      const Double otoceni = (u - std::trunc(u)) * 360;
      p.Otoceni = otoceni < 0 ? otoceni + 360 : otoceni;
      break;
    }
    case topVyskaPozorovani:
      // Also measured from the middle: with iStredY 300 and y 150 the height grows by 150 * 5 /
      // 300 = 2.5. The next line keeps the result from going below zero.
      ZmenaVysky = static_cast<Double>(iStredY - y) * 5 / iStredY;
      p.StredZ = std::max(0.0, OrigParametry.StredZ + ZmenaVysky);
      break;
    case topSklonPohledu:
      // Unlike the turn and the height, the tilt counts from the press: 60 pixels down with
      // iStredY 300 add 9 degrees.
      ZmenaSklonu = (y - PrvneY) * 45 / iStredY;
      p.SetSklonPohledu(OrigParametry.SklonPohledu() + ZmenaSklonu);
      break;
    // The horizon follows the pointer itself and needs no saved value: the middle of the window
    // gives 50 and the bottom edge about 100.
    case topHorizont: p.SetHorizont(static_cast<Double>(y) * 50 / iStredY); break;
  }
}

void tOtaceniPerspektiva::Skonci() { ZmenKurzorObrazovky(Qt::ArrowCursor); }

void tOtaceniPerspektiva::KresliZnacku(QPainter& p) {
  switch (Typ) {
    case topSmerPohledu: KresliSmer(p); break;
    case topVyskaPozorovani: KresliVysku(p); break;
    case topSklonPohledu: KresliSklon(p); break;
    case topHorizont: KresliHorizont(p); break;
  }
}

// A circle seen from above: the arc from its top swept by the turn, with an arrowhead.
void tOtaceniPerspektiva::KresliSmer(QPainter& p) const {
  const Integer r = std::min(iStredX, iStredY) * 2 / 3;
  const Double d = ZmenaOtoceni;
  const QPointF stred(iStredX, iStredY), t(iStredX, iStredY - r);
  const QPointF e = CelyBod(iStredX + r * std::sin(d * StupenVRadianech), iStredY - r * std::cos(d * StupenVRadianech));
  const QRectF kruh(iStredX - r, iStredY - r, 2 * r, 2 * r);
  p.setPen(Pero(Qt::white, 1, Qt::DotLine));
  const QPointF paprsky[] = {t, stred, e};
  p.drawPolyline(paprsky, 3);
  // The points are rounded to whole pixels, so a turn too small to see makes them equal. A plain
  // circle is then drawn in place of an arc and arrowhead.
  if (e == t) {
    p.drawEllipse(kruh);
    return;
  }
  // Qt counts arcs in sixteenths of a degree anticlockwise from three o'clock.
  const int zbytek = static_cast<int>(std::lround((d > 0 ? -(360 - d) : 360 + d) * 16));
  // The dotted arc covers the part not swept. For d = 30 it starts at 60 degrees and runs 330
  // clockwise to the top, while the thick arc below runs 30 clockwise from the top, so the two do
  // not overlap.
  p.drawArc(kruh, static_cast<int>(std::lround((90 - d) * 16)), zbytek);
  p.setPen(Pero(Qt::white, 5));
  p.drawArc(kruh, 90 * 16, static_cast<int>(std::lround(-d * 16)));
  // The arrowhead grows with the distance between the arc's ends, within 6 to 30 pixels; the sign
  // of z turns it to the direction of the sweep.
  const Double s = std::clamp<Double>(std::round(std::hypot(e.x() - t.x(), e.y() - t.y())), 6, 30);
  const Double z = d > 0 ? -s : s;
  KresliHrot(p, e, Otoc(z, -z, d + 30), Otoc(z, z, d - 30));
}

// The observer's height: a line from the middle up or down to the pointer.
void tOtaceniPerspektiva::KresliVysku(QPainter& p) const {
  const Integer y = static_cast<Integer>(LastY);
  p.setPen(Pero(Qt::white, 1, Qt::DotLine));
  p.drawLine(iStredX - iStredX / 2, iStredY, iStredX + iStredX / 2, iStredY);
  p.setPen(Pero(Qt::white, 5));
  p.drawLine(iStredX, iStredY, iStredX, y);
  // The sign of c points the barbs back to the middle, and a short line gets a small head: 10
  // pixels above the middle gives barbs (-5, 10) and (5, 10), 10 below gives (5, -10) and (-5,
  // -10).
  const Integer c = std::clamp(iStredY - y, -30, 30);
  KresliHrot(p, QPointF(iStredX, y), QPointF(-c / 2, c), QPointF(c / 2, c));
}

// The tilt as a radius of the half circle on the left, seen from the side.
void tOtaceniPerspektiva::KresliSklon(QPainter& p) const {
  const tParPerspektivaObj& par = static_cast<TZobrazeniPerspForm&>(*Rodic).Persp();
  const Integer b = std::min(iStredX, iStredY) * 2 / 3;
  // The centre is moved right by half the radius so that the left half circle sits in the middle
  // of the window.
  const QPointF c(iStredX + b / 2, iStredY);
  const Double t = par.SklonPohledu();
  p.setPen(Pero(Qt::white, 1, Qt::DotLine));
  p.drawArc(QRectF(c.x() - b, c.y() - b, 2 * b, 2 * b), 90 * 16, 180 * 16);
  // A tilt of 0 points straight left; a positive one moves the end down, since y grows downwards.
  const QPointF e = CelyBod(c.x() - b * std::cos(t * StupenVRadianech), c.y() + b * std::sin(t * StupenVRadianech));
  p.setPen(Pero(Qt::white, 5));
  p.drawLine(c, e);
  KresliHrot(p, e, Otoc(30, 0, 30 - t), Otoc(30, 0, -30 - t));
}

// The horizon's height, marked with an X in the middle.
void tOtaceniPerspektiva::KresliHorizont(QPainter& p) const {
  const tParPerspektivaObj& par = static_cast<TZobrazeniPerspForm&>(*Rodic).Persp();
  // Reverses the formula in ZmenPohledNa: with iStredY 300 and horizon 50 the line lies at 2 * 300
  // * 50 / 100 = 300.
  const Integer h = static_cast<Integer>(std::lround(2.0 * iStredY * par.Horizont() / 100));
  p.setPen(Pero(Qt::white, 5));
  p.drawLine(iStredX - iStredX / 2, h, iStredX + iStredX / 2, h);
  p.drawLine(iStredX - 30, h - 30, iStredX + 30, h + 30);
  p.drawLine(iStredX - 30, h + 30, iStredX + 30, h - 30);
}

// ---- dragging in the picture plane

void tTazeniAxonometrie::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, Double X, Double Y) {
  if (AktButtons != Qt::NoButton) {
    Zobraz();
  } else {
    PrvneX = LastX = X;
    PrvneY = LastY = Y;
  }
  AktButtons |= Button;
  Aktivni = AktButtons != Qt::NoButton;
  VezmiBod(X, Y);
  Zobraz();
}

void tTazeniAxonometrie::MouseMove(Qt::KeyboardModifiers, Double X, Double Y) {
  if (AktButtons == Qt::NoButton || !PohnulSe(X, Y, LastX, LastY)) return;
  Zobraz();
  VezmiBod(X, Y);
  Zobraz();
}

// The mark is cleared before Proved because Proved may return early without redrawing, which would
// leave it on the screen.
void tTazeniAxonometrie::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, Double X, Double Y) {
  Zobraz();
  AktButtons &= ~Qt::MouseButtons(Button);
  Aktivni = AktButtons != Qt::NoButton;
  VezmiBod(X, Y);
  if (Aktivni) {
    Zobraz();
    return;
  }
  Okno3D().SmazXor();
  Proved();
}

void tPosunVykresuAxonometrie::VezmiBod(Double X, Double Y) {
  // Presses and releases come here without a check of their own, so an unmoved point is stopped
  // here before it sets the timer again.
  if (!PohnulSe(X, Y, LastX, LastY)) return;
  LastX = X;
  LastY = Y;
  Rodic->PripravCasovacObsluhy(ProdlevaPosunuMs);
}

void tPosunVykresuAxonometrie::Proved() {
  if (!PohnulSe(LastX, LastY, PrvneX, PrvneY)) return;
  tParAxonometrieObj& a = static_cast<TZobrazeniAxonForm&>(*Rodic).Axon();
  // The view centre moves against the drag so that the picture follows the pointer: from 10 to 14
  // the centre drops by 4.
  a.StredX += PrvneX - LastX;
  a.StredY += PrvneY - LastY;
  a.RezZapnout = false;
  // The shift is now part of the view centre. Resetting the latest point to the start leaves no
  // distance that could be applied again.
  LastX = PrvneX;
  LastY = PrvneY;
  Rodic->PrepocitejPlatno(false);
  Rodic->NastavPosuvnikyPodlePosunuti();
  Rodic->Prekresli();
}

void tPosunVykresuAxonometrie::KresliZnacku(QPainter& p) {
  Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rodic->ProjektNaPixel(PrvneX, PrvneY, x1, y1);
  Rodic->ProjektNaPixel(LastX, LastY, x2, y2);
  const tPlatno& kde = *Rodic->Platno();
  // Red is in the lowest byte of the value and blue in the third, so 0x0000FF is red.
  const QColor barva(kde.Vybrane & 0xFF, (kde.Vybrane >> 8) & 0xFF, (kde.Vybrane >> 16) & 0xFF);
  p.setPen(Pero(barva, 1, Qt::DotLine));
  p.drawLine(x1, y1, x2, y2);
  const Integer dx = x2 - x1, dy = y2 - y1;
  // Up to 5 pixels of length the dotted line stands alone, as the dot and barbs would cover it.
  if (dx * dx + dy * dy <= 25) return;
  p.setPen(Pero(barva, 1));
  p.setBrush(barva);
  p.drawEllipse(QRect(x1 - 4, y1 - 4, 9, 9));
  p.setBrush(Qt::NoBrush);
  // The barbs lie 20° either side of the line, pointing back from its end.
  const Double zpet = std::atan2(-dy, -dx) / StupenVRadianech;
  // For a line running right zpet is 180, so the barbs, 25 pixels long, point to 200 and 160
  // degrees.
  KresliHrot(p, QPointF(x2, y2), CelyBod(25 * std::cos((zpet + 20) * StupenVRadianech), 25 * std::sin((zpet + 20) * StupenVRadianech)),
             CelyBod(25 * std::cos((zpet - 20) * StupenVRadianech), 25 * std::sin((zpet - 20) * StupenVRadianech)));
}

void tZmenaMeritkaAxonometrie::NoveSouradnice(Double X, Double Y) {
  RohVPomeruOkna(*Rodic, PrvneX, PrvneY, X, Y, LastX, LastY);
}

// A scale that is not positive ends the action before the view is touched. Otherwise the view is
// centred on the rectangle, so corners at 10 and 30 give 20, and then takes the scale computed
// from its width.
void tZmenaMeritkaAxonometrie::Proved() {
  const Double m = MeritkoProSirku(*Rodic, std::fabs(LastX - PrvneX));
  if (m <= 0) return;
  tParAxonometrieObj& a = static_cast<TZobrazeniAxonForm&>(*Rodic).Axon();
  a.StredX = (PrvneX + LastX) / 2;
  a.StredY = (PrvneY + LastY) / 2;
  a.RezZapnout = false;
  Rodic->PrepocitejPlatno(false);
  Rodic->NastavPosuvnikyPodlePosunuti();
  Rodic->NastavMeritko(m);
  Rodic->Prekresli();
}

void tZmenaMeritkaAxonometrie::KresliZnacku(QPainter& p) {
  Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rodic->ProjektNaPixel(PrvneX, PrvneY, x1, y1);
  Rodic->ProjektNaPixel(LastX, LastY, x2, y2);
  p.setPen(Pero(Qt::white, 3));
  // The drag may run in any direction, while QRect expects the top left corner first, so the
  // corners are sorted.
  p.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}
