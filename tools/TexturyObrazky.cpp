/*
 * Draws leaves and figures as QPainter vector shapes and computes bark pixel by pixel from noise
 * and cells. Leaves go from a name to a shape description, then to a polar outline, then to a
 * painted leaf; figures are built from ellipses, rounded boxes and thick lines placed as fractions
 * of the picture. Colours come from a generator seeded by the name or the number, so inserting a
 * draw shifts the ones after it.
 */
#include "tools/TexturyObrazky.h"

#include "tools/TexturyObraz.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double PiObrazku = 3.14159265358979;

QColor Barva(const tRgb& c) {
  return QColor::fromRgbF(std::clamp(c[0], 0.f, 1.f), std::clamp(c[1], 0.f, 1.f), std::clamp(c[2], 0.f, 1.f));
}

// Defaults describe a plain smooth leaf. The compound leaf fills this struct by position, so the
// order of the fields must stay.
struct tTvarListu {
  int Laloky = 0;        // lobes of a palmate or pinnate outline
  double Hloubka = 0;    // how deep the lobes are cut
  double Protazeni = 1;  // length / width
  // Notch at the base of the outline.
  bool Srdcity = false;
  bool Zpereny = false;  // compound: leaflets along a stalk
  // Fine teeth along the edge.
  bool Pilovity = false;
};

// Matches parts of the name regardless of case, and the first hit wins. Narrow names therefore
// stand before wide ones: "Prunus tenella" gets 3.2 here, while plain "Prunus" falls through to
// 1.6 with teeth.
tTvarListu Tvar(const QString& d) {
  tTvarListu t;
  auto ma = [&](const char* s) { return d.contains(QLatin1String(s), Qt::CaseInsensitive); };
  if (ma("Acer")) t.Laloky = 5, t.Hloubka = 0.35, t.Protazeni = 0.95;
  else if (ma("Quercus")) t.Laloky = 9, t.Hloubka = 0.25, t.Protazeni = 1.8;
  else if (ma("Tilia") || ma("Corylus") || ma("Cotinus")) t.Srdcity = true, t.Protazeni = 1.05, t.Pilovity = !ma("Cotinus");
  else if (ma("Salix") || ma("Prunus tenella") || ma("Rhododendron") || ma("laurocerasus")) t.Protazeni = 3.2;
  else if (ma("Robinia") || ma("Sophora") || ma("Sambucus") || ma("Juglans") || ma("negundo") || ma("Ptelea") || ma("Rosa"))
    t.Zpereny = true;
  else if (ma("Populus") || ma("Betula")) t.Protazeni = 1.2, t.Pilovity = true;
  else t.Protazeni = 1.6, t.Pilovity = ma("Carpinus") || ma("Ulmus") || ma("Prunus") || ma("Alnus");
  return t;
}

// Walks once round the centre and turns each angle into a radius that the shape flags shrink in
// turn. Before those cuts the radius is 0.325 at the top and 0.675 at the bottom, so the whole
// height is aDelka and the centre lies nearer the tip.
QPainterPath ObrysListu(const tTvarListu& t, QPointF aStred, double aDelka) {
  QPainterPath p;
  // Steps of 2 degrees; the teeth repeat every 4.5 degrees, so fewer steps would lose them.
  const int n = 180;
  for (int i = 0; i <= n; ++i) {
    const double a = 2 * PiObrazku * i / n;
    // Teardrop: pointed at the tip (up), rounded at the base.
    double r = 0.5 * (1 - 0.35 * std::sin(a));
    // The sine is zero Laloky times per turn, and those angles are the lobe tips: with 5 lobes
    // they lie 72 degrees apart, and midway the radius drops to 65 %. The absolute value is needed
    // because a negative base with exponent 0.6 gives NaN.
    if (t.Laloky) r *= 1 - t.Hloubka * std::pow(std::abs(std::sin(t.Laloky * a / 2)), 0.6);
    if (t.Pilovity) r *= 1 - 0.03 * std::abs(std::sin(40 * a));
    // A bell-shaped dent centred on the downward direction, taking a quarter of the radius there
    // and fading within about a third of a radian.
    if (t.Srdcity) r *= 1 - 0.25 * std::exp(-std::pow((a - 1.5 * PiObrazku) * 3, 2));
    const double x = r * std::cos(a) * aDelka / t.Protazeni * 1.1;
    // Screen y grows downwards, hence the minus.
    const double y = -r * std::sin(a) * aDelka;
    const QPointF b = aStred + QPointF(x, y);
    i == 0 ? p.moveTo(b) : p.lineTo(b);
  }
  p.closeSubpath();
  return p;
}

// Builds the leaf around the origin and lets the painter move and turn it, so outline, gradient
// and veins rotate together about the leaf's centre. The save and restore pair also gives the
// caller its pen and brush back.
void KresliList(QPainter& p, const tTvarListu& t, QPointF aStred, double aDelka, const QColor& c, double aUhel) {
  p.save();
  p.translate(aStred);
  p.rotate(aUhel);
  const QPainterPath obrys = ObrysListu(t, QPointF(0, 0), aDelka);
  QLinearGradient g(QPointF(-aDelka / 2, 0), QPointF(aDelka / 2, 0));
  g.setColorAt(0, c.darker(115));
  g.setColorAt(0.5, c.lighter(110));
  g.setColorAt(1, c.darker(105));
  p.setPen(QPen(c.darker(150), 1.2));
  p.setBrush(g);
  p.drawPath(obrys);
  p.setPen(QPen(c.darker(135), 1.5));
  p.drawLine(QPointF(0, aDelka * 0.5), QPointF(0, -aDelka * 0.45));
  for (int i = 1; i < 6; ++i) {
    const double y = aDelka * (0.4 - i * 0.14);
    p.drawLine(QPointF(0, y), QPointF(-aDelka * 0.22, y - aDelka * 0.12));
    p.drawLine(QPointF(0, y), QPointF(aDelka * 0.22, y - aDelka * 0.12));
  }
  p.restore();
}

}  // namespace

QImage ObrazekListu(const QString& aDrevina, int aVelikost) {
  QImage o(aVelikost, aVelikost, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so the transparent ground must be laid before painting.
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  const tTvarListu t = Tvar(aDrevina);
  auto ma = [&](const char* s) { return aDrevina.contains(QLatin1String(s), Qt::CaseInsensitive); };
  tNahoda n(HashTextu(aDrevina));
  QColor c = Barva(Rgb(70 + n.Cele(30), 120 + n.Cele(30), 45 + n.Cele(20)));
  if (ma("Atropurpurea") || ma("Nigra") || ma("Roseomarginata")) c = QColor(110, 40, 55);
  // Tested after the dark red names, so gold wins when a name holds words of both.
  if (ma("Aurea") || ma("Gold")) c = QColor(185, 180, 60);
  const double s = aVelikost;
  p.setPen(QPen(c.darker(160), s * 0.02, Qt::SolidLine, Qt::RoundCap));
  if (t.Zpereny) {
    p.drawLine(QPointF(s / 2, s * 0.98), QPointF(s / 2, s * 0.06));
    // Four pairs climb the stalk at 0.78, 0.59, 0.40 and 0.21 of the height, tilted 70 degrees
    // outwards; a ninth leaflet closes the top.
    for (int i = 0; i < 4; ++i) {
      const double y = s * (0.78 - i * 0.19);
      KresliList(p, tTvarListu{0, 0, 1.9, false, false, false}, QPointF(s * 0.32, y), s * 0.22, c, -70);
      KresliList(p, tTvarListu{0, 0, 1.9, false, false, false}, QPointF(s * 0.68, y), s * 0.22, c, 70);
    }
    KresliList(p, tTvarListu{0, 0, 1.9, false, false, false}, QPointF(s / 2, s * 0.14), s * 0.22, c, 0);
  } else {
    p.drawLine(QPointF(s / 2, s * 0.99), QPointF(s / 2, s * 0.8));
    KresliList(p, t, QPointF(s / 2, s * 0.45), s * 0.8, c, 0);
  }
  return o;
}

QImage ObrazekKury(const QString& aDrevina, int w, int h) {
  const uint64_t s = HashTextu(aDrevina);
  tNahoda n(s);
  const bool bila = aDrevina.contains(QLatin1String("Betula"));
  const tRgb zaklad = bila ? Rgb(225, 222, 215) : Rgb(95 + n.Cele(40), 85 + n.Cele(30), 70 + n.Cele(25));
  // Three to six plates across and three times as many rows: with 4, a picture of 0.25 by 1 m has
  // plates about 6 by 8 cm.
  const int plat = 3 + n.Cele(4);
  tObraz o(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      if (bila) {
        // Few lattice columns and many rows stretch the noise sideways, which gives birch its
        // horizontal dark streaks.
        const float pruh = Fbm(s + 1, u, v, 3, 60, 2);
        const tRgb c = pruh > 0.68f ? Rgb(45, 40, 38) : Nasob(zaklad, 0.9f + 0.1f * Fbm(s, u, v, 8, 8, 3));
        o(x, y) = c;
        continue;
      }
      const tBunka b = Voronoi(s, u, v, plat, plat * 3, 0.7f);
      // F1 and F2 are equal on the border of two plates, so the difference darkens the cracks:
      // 0.06 gives 0.5, a brightness factor of 0.675.
      const float brazda = std::clamp((b.F2 - b.F1) / 0.12f, 0.f, 1.f);
      const float vlakna = Fbm(s + 2, u, v, 24, 3, 3);
      // The last factor lightens the side left of the plate's point and darkens the right one, as
      // if lit from the left.
      o(x, y) = Nasob(zaklad, (0.35f + 0.65f * brazda) * (0.8f + 0.35f * vlakna) * (1 + 0.2f * (-b.Dx)));
    }
  return o.NaQImage();
}

QImage ObrazekPostavy(const QString& aKategorie, int aCislo) {
  // The category stays out of the seed, so a sitting and a standing person of one number share
  // their colours.
  tNahoda n(0xB0B0 + aCislo);
  const bool zvire = aKategorie.startsWith(QStringLiteral("Zv"));
  const bool sedi = aKategorie.contains(QStringLiteral("sedící"));
  const int w = zvire ? 320 : 160, h = zvire ? 220 : (sedi ? 240 : 320);
  QImage o(w, h, QImage::Format_ARGB32);
  o.fill(Qt::transparent);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor pokozka = QColor::fromHsv(20 + n.Cele(15), 80 + n.Cele(60), 150 + n.Cele(90));
  const QColor obleceni = QColor::fromHsv(n.Cele(360), 90 + n.Cele(120), 80 + n.Cele(140));
  const QColor kalhoty = QColor::fromHsv(210 + n.Cele(40), 40 + n.Cele(80), 50 + n.Cele(90));
  if (zvire) {
    const QColor srst = QColor::fromHsv(20 + n.Cele(25), 60 + n.Cele(120), 60 + n.Cele(150));
    p.setBrush(srst);
    p.drawEllipse(QRectF(w * 0.2, h * 0.3, w * 0.55, h * 0.35));  // body
    // Legs start inside the body and end exactly at the bottom edge.
    for (double x : {0.25, 0.35, 0.6, 0.68}) p.drawRoundedRect(QRectF(w * x, h * 0.55, w * 0.06, h * 0.45), 4, 4);
    p.drawEllipse(QRectF(w * 0.68, h * 0.12, w * 0.22, h * 0.3));  // head
    p.drawPolygon(QPolygonF({QPointF(w * 0.72, h * 0.16), QPointF(w * 0.75, h * 0.02), QPointF(w * 0.8, h * 0.14)}));
    p.drawPolygon(QPolygonF({QPointF(w * 0.82, h * 0.14), QPointF(w * 0.87, h * 0.03), QPointF(w * 0.88, h * 0.18)}));
    p.setPen(QPen(srst, w * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.22, h * 0.42), QPointF(w * 0.05, h * 0.25));  // tail
    // The pen is switched off again so that the eye gets no fur-coloured outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(w * 0.8, h * 0.22, w * 0.025, w * 0.025));
    return o;
  }
  const double hlava = w * 0.22;
  p.setBrush(pokozka);
  p.drawEllipse(QRectF(w / 2.0 - hlava / 2, h * 0.02, hlava, hlava * 1.15));
  p.setBrush(QColor::fromHsv(25, 120, 40 + n.Cele(80)));
  // Qt counts these angles in sixteenths of a degree; this is the upper half.
  p.drawChord(QRectF(w / 2.0 - hlava / 2, h * 0.01, hlava, hlava * 0.9), 0, 180 * 16);  // hair
  const double trup = sedi ? h * 0.35 : h * 0.32;
  p.setBrush(obleceni);
  p.drawRoundedRect(QRectF(w * 0.3, h * 0.02 + hlava * 1.2, w * 0.4, trup), 12, 12);
  p.setPen(QPen(obleceni, w * 0.09, Qt::SolidLine, Qt::RoundCap));
  const double ramena = h * 0.02 + hlava * 1.35;
  p.drawLine(QPointF(w * 0.32, ramena), QPointF(w * 0.2, ramena + trup * 0.8));
  p.drawLine(QPointF(w * 0.68, ramena), QPointF(w * 0.8, ramena + trup * 0.8));
  p.setPen(QPen(kalhoty, w * 0.12, Qt::SolidLine, Qt::RoundCap));
  // Hips lie slightly inside the torso, which hides the tops of the legs. Feet stop at 0.96 of the
  // height because the round cap adds 9.6 pixels: 230.4 + 9.6 reaches 240 for a sitting figure.
  const double boky = h * 0.02 + hlava * 1.2 + trup - w * 0.05;
  if (sedi) {
    p.drawLine(QPointF(w * 0.4, boky), QPointF(w * 0.78, boky));
    p.drawLine(QPointF(w * 0.45, boky + 4), QPointF(w * 0.83, boky + 4));
    p.drawLine(QPointF(w * 0.8, boky), QPointF(w * 0.8, h * 0.96));
  } else {
    p.drawLine(QPointF(w * 0.42, boky), QPointF(w * 0.4, h * 0.96));
    p.drawLine(QPointF(w * 0.58, boky), QPointF(w * 0.6, h * 0.96));
  }
  return o;
}
