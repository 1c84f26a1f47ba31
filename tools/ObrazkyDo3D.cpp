/*
 * Draws one cut-out figure for each entry of the built-in picture catalogue, as vector shapes on a
 * transparent canvas. VychoziObrazkyDo3D walks the catalogue and picks an animal, a sitting person
 * or a standing person from the entry's category and file name. The drawing functions lay
 * ellipses, limbs and polygons on a tPlatnoPostavy from back to front, because a later shape
 * covers an earlier one. Hotovo ends the painting and hands out the image, so it has to be the
 * last call on a canvas. The colours of people follow from the entry's position in the catalogue,
 * so the same catalogue gives the same pictures.
 */
#include "tools/ObrazkyDo3D.h"

#include "resources/VlozeneObrazkyDat.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

// Height in pixels of each picture, and also the painter's scale, so one drawing unit is the full
// height on both axes.
constexpr int VyskaObrazku = 512;

struct tBarvy {
  QColor Kuze, Vlasy, Horni, Dolni, Boty;
};

// Clothes and hair vary from picture to picture.
tBarvy BarvyPostavy(int aCislo) {
  static const std::array<QColor, 6> kuze = {QColor(238, 200, 170), QColor(210, 160, 120), QColor(150, 100, 70),
                                            QColor(245, 210, 185), QColor(190, 140, 100), QColor(120, 80, 55)};
  static const std::array<QColor, 5> vlasy = {QColor(60, 40, 20), QColor(20, 20, 20), QColor(200, 160, 80),
                                             QColor(120, 60, 30), QColor(150, 150, 150)};
  static const std::array<QColor, 7> horni = {QColor(200, 40, 40), QColor(40, 90, 180), QColor(240, 200, 60),
                                             QColor(60, 150, 80), QColor(240, 240, 240), QColor(150, 60, 150),
                                             QColor(240, 130, 40)};
  static const std::array<QColor, 4> dolni = {QColor(40, 50, 90), QColor(60, 60, 60), QColor(140, 110, 70),
                                             QColor(30, 30, 40)};
  // The factors 3, 5 and 7 share no divisor with the palette sizes 5, 7 and 4, so each palette is
  // used in full and the four step at different rates. Number 1 takes skin 1, hair 3, top 5 and
  // trousers 7 % 4 = 3. The whole combination repeats after 420 numbers. Changing a palette's size
  // calls for a look at its factor.
  return {kuze[size_t(aCislo) % kuze.size()], vlasy[size_t(aCislo * 3) % vlasy.size()],
          horni[size_t(aCislo * 5) % horni.size()], dolni[size_t(aCislo * 7) % dolni.size()], QColor(50, 35, 25)};
}

// A canvas in units of the figure's height: y runs from 0 at the top to 1 at the feet.
class tPlatnoPostavy {
public:
  // The width follows from the ratio but is at least 8 pixels, so a tiny ratio still gives a valid
  // image: 0.34 gives lround(174.08) = 174 pixels.
  tPlatnoPostavy(double aPomerSirky) : fObraz(std::max(8, int(std::lround(VyskaObrazku * aPomerSirky))), VyskaObrazku,
                                              QImage::Format_ARGB32) {
    // A new QImage has undefined pixels, so it is cleared before the painter starts; the
    // background stays transparent wherever no shape falls.
    fObraz.fill(Qt::transparent);
    fPainter.begin(&fObraz);
    fPainter.setRenderHint(QPainter::Antialiasing);
    // Both axes get the same factor, which keeps circles round. As a result x runs from 0 to the
    // width ratio, not to 1.
    fPainter.scale(VyskaObrazku, VyskaObrazku);
    // The pen is scaled with the drawing, so 0.004 comes out as about 2 pixels. It outlines the
    // shapes passed to Tvar.
    fPainter.setPen(QPen(QColor(0, 0, 0, 120), 0.004));
  }
  void Tvar(const QPainterPath& c, const QColor& aBarva) {
    fPainter.setBrush(aBarva);
    fPainter.drawPath(c);
  }
  void Elipsa(double x, double y, double rx, double ry, const QColor& aBarva) {
    QPainterPath c;
    c.addEllipse(QPointF(x, y), rx, ry);
    Tvar(c, aBarva);
  }
  // A limb: a thick rounded stroke through the points.
  void Koncetina(std::initializer_list<QPointF> aBody, double aTloustka, const QColor& aBarva) {
    // The first point is read without a check, so the list must hold at least one.
    QPainterPath c(*aBody.begin());
    for (auto b = aBody.begin() + 1; b != aBody.end(); ++b) c.lineTo(*b);
    QPainterPathStroker s;
    s.setWidth(aTloustka);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    // The stroke's outline overlaps itself at the joints. Merging it first keeps the pen from
    // drawing those inner edges across the limb.
    Tvar(s.createStroke(c).simplified(), aBarva);
  }
  void Polygon(std::initializer_list<QPointF> aBody, const QColor& aBarva) {
    QPainterPath c;
    c.addPolygon(QPolygonF(QList<QPointF>(aBody)));
    // Joins the last point to the first, without which the outline would miss that edge.
    c.closeSubpath();
    Tvar(c, aBarva);
  }
  QImage Hotovo() {
    // The painter is detached before the image leaves, so nothing can be drawn on this canvas
    // afterwards.
    fPainter.end();
    return fObraz;
  }

private:
  // Declared before the painter on purpose: members are destroyed in reverse order, so the painter
  // goes before the image it paints on.
  QImage fObraz;
  QPainter fPainter;
};

// A standing person; aDite gives a child's larger head and shorter limbs.
QImage StojiciPostava(int aCislo, bool aDite) {
  const tBarvy b = BarvyPostavy(aCislo);
  const double hlava = aDite ? 0.1 : 0.065, s = 0.17;  // head radius, half the figure's width
  tPlatnoPostavy p(2 * s);
  // Bottom of the head and height of the waist. An adult gets 0.14 and 0.5, a child 0.21 and 0.55,
  // so the child's legs start lower and are shorter.
  const double krk = 2 * hlava + 0.01, pas = aDite ? 0.55 : 0.5;
  // Variety by number: 7 % 3 is 1 and 7 % 4 is 3, so figure 7 has both a skirt and raised hands.
  const bool sukne = aCislo % 3 == 1, ruceNahore = aCislo % 4 == 3;
  // Legs go first so that the torso and the skirt cover their upper ends.
  p.Koncetina({{s - 0.045, pas}, {s - 0.05, 0.97}}, 0.055, b.Dolni);
  p.Koncetina({{s + 0.045, pas}, {s + 0.05, 0.97}}, 0.055, b.Dolni);
  p.Elipsa(s - 0.055, 0.985, 0.04, 0.015, b.Boty);
  p.Elipsa(s + 0.055, 0.985, 0.04, 0.015, b.Boty);
  QPainterPath trup;
  trup.addRoundedRect(QRectF(s - 0.075, krk, 0.15, pas - krk + 0.04), 0.03, 0.03);
  p.Tvar(trup, b.Horni);
  if (sukne) p.Polygon({{s - 0.075, pas - 0.02}, {s + 0.075, pas - 0.02}, {s + 0.11, pas + 0.22}, {s - 0.11, pas + 0.22}}, b.Horni);
  // Height of the wrists. For an adult it is 0.15, about level with the neck, when the hands are
  // raised and 0.52, just below the waist, when they hang. The elbow is put halfway between neck
  // and wrist in both cases.
  const double ruka = pas + (ruceNahore ? -0.35 : 0.02);
  p.Koncetina({{s - 0.07, krk + 0.03}, {s - 0.11, (krk + ruka) / 2}, {s - 0.12, ruka}}, 0.04, b.Horni);
  p.Koncetina({{s + 0.07, krk + 0.03}, {s + 0.11, (krk + ruka) / 2}, {s + 0.12, ruka}}, 0.04, b.Horni);
  p.Elipsa(s - 0.12, ruka + 0.02, 0.022, 0.025, b.Kuze);
  p.Elipsa(s + 0.12, ruka + 0.02, 0.022, 0.025, b.Kuze);
  p.Elipsa(s, hlava + 0.005, hlava * 0.85, hlava, b.Kuze);
  QPainterPath vlasy;
  vlasy.addEllipse(QPointF(s, hlava - 0.01), hlava * 0.9, hlava * 0.75);
  QPainterPath obliceje;
  // Cuts the hair off below 0.9 of the head radius, leaving a cap over the face already drawn. The
  // rectangle is wider than the hair ellipse, so no strands remain at the sides.
  obliceje.addRect(QRectF(s - hlava, hlava * 0.9, 2 * hlava, hlava * 2));
  p.Tvar(vlasy.subtracted(obliceje), b.Vlasy);
  return p.Hotovo();
}

// A person sitting on a chair, seen from the side.
QImage SediciPostava(int aCislo, bool aDite) {
  const tBarvy b = BarvyPostavy(aCislo);
  const double hlava = aDite ? 0.1 : 0.07;
  tPlatnoPostavy p(0.55);
  const QColor zidle(130, 90, 50);
  // The chair is drawn first and so stays behind the person. Its seat top at 0.6 is the height on
  // which the torso ends.
  p.Polygon({{0.08, 0.6}, {0.45, 0.6}, {0.45, 0.64}, {0.08, 0.64}}, zidle);
  p.Koncetina({{0.1, 0.62}, {0.1, 1.0}}, 0.025, zidle);
  p.Koncetina({{0.43, 0.62}, {0.43, 1.0}}, 0.025, zidle);
  p.Koncetina({{0.1, 0.62}, {0.08, 0.2}}, 0.025, zidle);
  const double krk = 2 * hlava + 0.03;
  p.Koncetina({{0.17, 0.56}, {0.4, 0.56}, {0.42, 0.96}}, 0.07, b.Dolni);
  p.Elipsa(0.46, 0.975, 0.045, 0.02, b.Boty);
  QPainterPath trup;
  // The height 0.6 - krk keeps the lower end on the seat for both head sizes; a child's torso is
  // shorter only from above.
  trup.addRoundedRect(QRectF(0.11, krk, 0.13, 0.6 - krk), 0.03, 0.03);
  p.Tvar(trup, b.Horni);
  p.Koncetina({{0.19, krk + 0.04}, {0.24, 0.42}, {0.36, 0.48}}, 0.045, b.Horni);
  p.Elipsa(0.38, 0.48, 0.025, 0.022, b.Kuze);
  p.Elipsa(0.18, hlava + 0.02, hlava * 0.9, hlava, b.Kuze);
  // The hair sits a little behind and above the head's centre, which leaves the face open on the
  // right, the side the knees and shoes point to.
  p.Elipsa(0.16, hlava, hlava * 0.85, hlava * 0.7, b.Vlasy);
  return p.Hotovo();
}

// A four-legged animal seen from the side: body, legs, tail, and the head on its neck
// raised above the back. aHrbet and aTelo: the back's height and the body's depth,
// aHlava: the height of the head's centre, all from the top in units of the height.
QImage Ctyrnozec(double aPomerSirky, double aHrbet, double aTelo, double aHlava, const QColor& aBarva,
                 bool aUzkaHlava) {
  tPlatnoPostavy p(aPomerSirky);
  // Horizontal measures are shares of the width w, vertical ones of the height, so the same animal
  // can be stretched without moving its parts against each other.
  const double w = aPomerSirky, stred = aHrbet + aTelo / 2;
  const QColor tmavsi = aBarva.darker(130);
  // The condition picks the outermost legs, at 0.22 and 0.76 of the width, for the darker shade,
  // which sets them apart from the inner pair. The body drawn later hides the tops of the legs,
  // which start at its middle.
  for (double x : {0.22 * w, 0.3 * w, 0.68 * w, 0.76 * w})
    p.Koncetina({{x, stred}, {x, 0.97}}, 0.06 * w, x < 0.26 * w || x > 0.7 * w ? tmavsi : aBarva);
  p.Koncetina({{0.16 * w, aHrbet + 0.05}, {0.05 * w, aHrbet + aTelo * 0.8}}, 0.04 * w, aBarva);
  p.Elipsa(0.47 * w, stred, 0.33 * w, aTelo / 2, aBarva);
  const QPointF hlava(0.84 * w, aHlava);
  p.Koncetina({{0.72 * w, stred - aTelo * 0.1}, {hlava.x() - 0.03 * w, hlava.y() + 0.04}}, 0.12 * w, aBarva);
  // A narrow head is longer and flatter: 0.12 of the width by 0.05 against 0.09 by 0.07.
  p.Elipsa(hlava.x() + 0.03 * w, hlava.y(), aUzkaHlava ? 0.12 * w : 0.09 * w, aUzkaHlava ? 0.05 : 0.07, aBarva);
  p.Polygon({{hlava.x() - 0.04 * w, hlava.y() - 0.03}, {hlava.x() - 0.02 * w, hlava.y() - 0.12},
             {hlava.x() + 0.01 * w, hlava.y() - 0.04}}, tmavsi);
  p.Elipsa(hlava.x() + 0.04 * w, hlava.y() - 0.015, 0.012 * w, 0.012, Qt::black);
  return p.Hotovo();
}

// A front view with two eyes. The tail comes first so the body covers its root, and the ears and
// eyes come after the head.
QImage SediciKocka(const QColor& aBarva) {
  tPlatnoPostavy p(0.7);
  p.Koncetina({{0.5, 0.92}, {0.65, 0.85}, {0.62, 0.6}}, 0.07, aBarva);
  p.Elipsa(0.33, 0.7, 0.22, 0.28, aBarva);
  p.Elipsa(0.33, 0.3, 0.17, 0.15, aBarva);
  p.Polygon({{0.18, 0.25}, {0.2, 0.05}, {0.3, 0.18}}, aBarva);
  p.Polygon({{0.36, 0.18}, {0.46, 0.05}, {0.48, 0.25}}, aBarva);
  p.Elipsa(0.27, 0.29, 0.025, 0.03, QColor(90, 160, 60));
  p.Elipsa(0.39, 0.29, 0.025, 0.03, QColor(90, 160, 60));
  return p.Hotovo();
}

QImage Kralik() {
  const QColor barva(170, 150, 130);
  tPlatnoPostavy p(1.0);
  p.Elipsa(0.45, 0.72, 0.33, 0.26, barva);
  p.Elipsa(0.12, 0.7, 0.08, 0.08, QColor(240, 240, 240));
  p.Elipsa(0.75, 0.55, 0.17, 0.14, barva);
  p.Elipsa(0.72, 0.25, 0.05, 0.2, barva);
  // The slightly darker shade keeps the two ears apart where they stand close together.
  p.Elipsa(0.82, 0.27, 0.05, 0.19, barva.darker(110));
  p.Elipsa(0.82, 0.53, 0.02, 0.02, Qt::black);
  return p.Hotovo();
}

QImage Kachna() {
  tPlatnoPostavy p(0.9);
  p.Koncetina({{0.4, 0.8}, {0.4, 0.98}}, 0.03, QColor(240, 150, 30));
  p.Elipsa(0.4, 0.65, 0.33, 0.18, QColor(245, 245, 240));
  p.Koncetina({{0.62, 0.6}, {0.68, 0.3}}, 0.1, QColor(245, 245, 240));
  p.Elipsa(0.7, 0.22, 0.1, 0.09, QColor(245, 245, 240));
  // The tip at 0.9 touches the right edge of the canvas, so a longer beak needs a wider canvas.
  p.Polygon({{0.78, 0.2}, {0.9, 0.24}, {0.78, 0.27}}, QColor(240, 150, 30));
  p.Elipsa(0.72, 0.2, 0.015, 0.015, Qt::black);
  return p.Hotovo();
}

// Prefixes are tested from the longer to the shorter: with "ZA" placed before "ZA_001" the second
// would not be reached. A name that matches none of them gets the last drawing.
QImage Zvire(const QString& aSoubor) {
  if (aSoubor.startsWith(u"ZA_001")) return Ctyrnozec(1.2, 0.3, 0.32, 0.16, QColor(120, 80, 40), false);
  if (aSoubor.startsWith(u"ZA")) return Ctyrnozec(1.0, 0.3, 0.3, 0.1, QColor(90, 60, 40), true);
  if (aSoubor.startsWith(u"ZB")) return Ctyrnozec(0.95, 0.3, 0.28, 0.08, QColor(150, 110, 70), true);
  if (aSoubor.startsWith(u"ZC_001")) return Ctyrnozec(1.3, 0.32, 0.32, 0.16, QColor(200, 170, 110), false);
  if (aSoubor.startsWith(u"ZC")) return Ctyrnozec(1.2, 0.3, 0.33, 0.14, QColor(40, 40, 40), false);
  if (aSoubor.startsWith(u"ZD_001")) return SediciKocka(QColor(230, 140, 60));
  if (aSoubor.startsWith(u"ZD_002")) return Ctyrnozec(1.4, 0.3, 0.3, 0.16, QColor(110, 110, 110), false);
  if (aSoubor.startsWith(u"ZD")) return Kralik();
  return Kachna();
}

}  // namespace

std::vector<std::pair<QString, QImage>> VychoziObrazkyDo3D() {
  std::vector<std::pair<QString, QImage>> obrazky;
  int cislo = 0;
  for (const auto& o : VlozeneObrazkyDat::VestaveneObrazky()) {
    const QString soubor = QString::fromUtf16(o.Soubor), kategorie = QString::fromUtf16(o.Kategorie);
    // Both conditions must hold for the child's proportions; a small entry without the "AJ" prefix
    // is drawn as an adult.
    const bool dite = o.VelikostM < 12500 && soubor.startsWith(u"AJ");
    // Animals are recognised by the start of the category, sitting people by a word anywhere in
    // it, and the rest stand.
    QImage obrazek = kategorie.startsWith(u"Zv")           ? Zvire(soubor)
                     : kategorie.contains(u"sedící") ? SediciPostava(cislo, dite)
                                                     : StojiciPostava(cislo, dite);
    obrazky.emplace_back(soubor, std::move(obrazek));
    // Counts animals as well, so adding or moving any entry recolours the people after it.
    ++cislo;
  }
  return obrazky;
}
