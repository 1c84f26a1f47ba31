/*
 * Turns a CSV table of play equipment into a plan, a 3D model and a preview picture for each
 * product, and one catalogue file for each maker. A row is checked and parsed, then its shape is
 * built once from boxes and four-cornered faces, and the three drawings are all made from that
 * shape, so they agree with each other. Catalogue lines are gathered while the rows are worked
 * through and written only after the last one. A bad row therefore stops the run with an exception
 * before a catalogue is touched, while the drawings of earlier rows are already on disk.
 */
#include "tools/HerniPrvky.h"

#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfHladiny.h"
#include "platform/Vyjimky.h"
#include "tools/CsvSoubor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

// The header of the table must equal this list exactly. VytvorHerniPrvky then reads the fields by
// position, so a change of order here needs the same change of the indices there.
const QStringList SloupceHernichPrvku = {
    QStringLiteral("Vyrobce"), QStringLiteral("Kod"),     QStringLiteral("Nazev"),
    QStringLiteral("Druh"),    QStringLiteral("Sirka"),   QStringLiteral("Hloubka"),
    QStringLiteral("Vyska"),   QStringLiteral("Zona"),    QStringLiteral("Popis"),
    QStringLiteral("Vlastnosti"), QStringLiteral("Cena")};

// Drawings in centimetres, as the catalogue line says.
constexpr Double CmPrvku = 100;
// The catalogue line names the layers of the dimensions and of the safety zone by these same
// constants, which keeps it in step with the plan.
const QString VrstvaObrysPrvku = QStringLiteral("OBRYS"), VrstvaKotPrvku = QStringLiteral("KOTY"),
              VrstvaDopaduPrvku = QStringLiteral("DOPAD");

// True colours of the models, 0x00BBGGRR.
constexpr TColor BarvaDreva = 0x2A5A8C, BarvaOceli = 0x909090, BarvaPlastu = 0x2040D0, BarvaPisku = 0x8CC8E6, BarvaLana = 0x4090C0;

// A box parallel to the axes, given by two opposite corners. The shapes put the smaller coordinate
// first, with min and max where a mirrored side would swap them.
struct tKvadrPrvku {
  Double x1, y1, z1, x2, y2, z2;
  TColor Barva;
};
using tRohPrvku = std::array<Double, 3>;
// The corners follow each other round the edge, since the drawings join each one to the next and
// the last to the first.
struct tPlochaPrvku {
  std::array<tRohPrvku, 4> Rohy;
  TColor Barva;
};
// A product's shape in metres round its middle on the ground.
struct tTvarPrvku {
  std::vector<tKvadrPrvku> Kvadry;
  std::vector<tPlochaPrvku> Plochy;
};

// One row of the table. Sizes and the width of the safety zone are in metres, with a zone of 0 for
// none; the price is in crowns without VAT.
struct tHerniPrvek {
  QString Vyrobce, Kod, Nazev, Druh, Popis, Vlastnosti;
  Double Sirka, Hloubka, Vyska, Zona, Cena;
};

// Never returns, so a caller may go on as if the value it checked were good.
[[noreturn]] void ChybaPrvku(const tRadekCsv& aRadek, const QString& aCo) {
  throw Exception(QStringLiteral("HerniPrvky.csv, řádek %1: %2").arg(aRadek.Cislo).arg(aCo));
}

// Takes a decimal point whatever the system's locale. An empty field is refused because it does
// not convert; zero passes.
Double CisloPrvku(const tRadekCsv& aRadek, int aSloupec) {
  bool ok = false;
  const Double d = aRadek.Pole.value(aSloupec).trimmed().toDouble(&ok);
  if (!ok || d < 0) ChybaPrvku(aRadek, QStringLiteral("„%1“ není kladné číslo").arg(aRadek.Pole.value(aSloupec)));
  return d;
}

// A post of the side t standing at x, y up to z.
tKvadrPrvku SloupekPrvku(Double x, Double y, Double t, Double z, TColor aBarva) {
  return {x - t / 2, y - t / 2, 0, x + t / 2, y + t / 2, z, aBarva};
}

// A frame of four posts with a beam along the width and a bar across at each end.
void RamPrvku(tTvarPrvku& t, Double W, Double D, Double H, TColor aBarva) {
  // The posts stand 0.06 inside the corners, half their side, so they end flush with the ground
  // plan: a width of 3 puts their middles at 1.44 and their outer faces at 1.5.
  for (const Double sx : {-1.0, 1.0})
    for (const Double sy : {-1.0, 1.0}) t.Kvadry.push_back(SloupekPrvku(sx * (W / 2 - 0.06), sy * (D / 2 - 0.06), 0.12, H, aBarva));
  t.Kvadry.push_back({-W / 2, -0.06, H - 0.12, W / 2, 0.06, H, aBarva});
  for (const Double sx : {-1.0, 1.0}) t.Kvadry.push_back({sx * W / 2 - 0.06, -D / 2, H - 0.12, sx * W / 2 + 0.06, D / 2, H, aBarva});
}

// Druh picks the shape, and an unknown one ends in ChybaPrvku. The width runs along x, the depth
// along y and the height up from the ground at z 0; the row gives the overall sizes, while
// thicknesses and seat heights are mostly fixed here.
tTvarPrvku TvarPrvku(const tRadekCsv& aRadek, const tHerniPrvek& v) {
  const Double W = v.Sirka, D = v.Hloubka, H = v.Vyska;
  tTvarPrvku t;
  if (v.Druh == u"houpacka" || v.Druh == u"hnizdo") {
    RamPrvku(t, W, D, H, v.Druh == u"houpacka" ? BarvaDreva : BarvaOceli);
    // One seat in the middle, or two a quarter of the width from it: a width of 4 puts them at -1
    // and 1.
    const std::vector<Double> mista = v.Druh == u"hnizdo" ? std::vector<Double>{0} : std::vector<Double>{-W / 4, W / 4};
    const Double sirka = v.Druh == u"hnizdo" ? 1.0 : 0.45, hloubka = v.Druh == u"hnizdo" ? 1.0 : 0.18;
    for (const Double x : mista) {
      t.Kvadry.push_back({x - sirka / 2, -hloubka / 2, 0.40, x + sirka / 2, hloubka / 2, 0.46, v.Druh == u"hnizdo" ? BarvaLana : BarvaPlastu});
      // The hangers run from the top of the seat to the underside of the beam that RamPrvku made
      // 0.12 thick.
      for (const Double s : {-1.0, 1.0})
        t.Kvadry.push_back({x + s * sirka / 2 - 0.01, -0.01, 0.46, x + s * sirka / 2 + 0.01, 0.01, H - 0.12, BarvaOceli});
    }
  } else if (v.Druh == u"skluzavka") {
    // The platform takes 0.3 of the width, at most 1 m, and lies 1 m below the tops of the posts
    // but no lower than 0.5. With a width of 3 and a height of 2.2 it is 0.9 long and 1.2 high,
    // and the chute starts at x = -0.6.
    const Double plosina = std::min(1.0, W * 0.3), vyska = std::max(0.5, H - 1.0), x0 = -W / 2 + plosina;
    for (const Double x : {-W / 2 + 0.06, x0 - 0.06})
      for (const Double s : {-1.0, 1.0}) t.Kvadry.push_back(SloupekPrvku(x, s * (D / 2 - 0.06), 0.12, H, BarvaDreva));
    t.Kvadry.push_back({-W / 2, -D / 2, vyska - 0.05, x0, D / 2, vyska, BarvaDreva});
    // The chute: a slope from the platform, a run-out at the end, and its two walls.
    const Double k = std::min(0.25, D / 2), dole = 0.3, vybeh = W / 2 - 0.4;
    t.Plochy.push_back({{{{x0, -k, vyska}, {vybeh, -k, dole}, {vybeh, k, dole}, {x0, k, vyska}}}, BarvaPlastu});
    t.Plochy.push_back({{{{vybeh, -k, dole}, {W / 2, -k, dole}, {W / 2, k, dole}, {vybeh, k, dole}}}, BarvaPlastu});
    for (const Double s : {-k, k})
      t.Plochy.push_back({{{{x0, s, vyska}, {vybeh, s, dole}, {vybeh, s, dole + 0.2}, {x0, s, vyska + 0.2}}}, BarvaPlastu});
  } else if (v.Druh == u"piskoviste") {
    const Double o = 0.12;
    t.Kvadry.push_back({-W / 2, -D / 2, 0, W / 2, -D / 2 + o, H, BarvaDreva});
    t.Kvadry.push_back({-W / 2, D / 2 - o, 0, W / 2, D / 2, H, BarvaDreva});
    // The side boards are shorter by one thickness at both ends, so they fit between the other two
    // without overlapping them.
    t.Kvadry.push_back({-W / 2, -D / 2 + o, 0, -W / 2 + o, D / 2 - o, H, BarvaDreva});
    t.Kvadry.push_back({W / 2 - o, -D / 2 + o, 0, W / 2, D / 2 - o, H, BarvaDreva});
    // Corner seats 0.45 square. For a width of 2 the right ones span 0.55 to 1 and the left ones
    // -1 to -0.55; min and max keep that order on both sides.
    for (const Double sx : {-1.0, 1.0})
      for (const Double sy : {-1.0, 1.0})
        t.Kvadry.push_back({std::min(sx * W / 2, sx * (W / 2 - 0.45)), std::min(sy * D / 2, sy * (D / 2 - 0.45)), H - 0.04,
                            std::max(sx * W / 2, sx * (W / 2 - 0.45)), std::max(sy * D / 2, sy * (D / 2 - 0.45)), H, BarvaDreva});
    t.Plochy.push_back({{{{-W / 2 + o, -D / 2 + o, H * 0.6}, {W / 2 - o, -D / 2 + o, H * 0.6}, {W / 2 - o, D / 2 - o, H * 0.6},
                          {-W / 2 + o, D / 2 - o, H * 0.6}}},
                        BarvaPisku});
  } else if (v.Druh == u"prolezacka") {
    for (const Double sx : {-1.0, 1.0})
      for (const Double sy : {-1.0, 1.0}) t.Kvadry.push_back(SloupekPrvku(sx * (W / 2 - 0.06), sy * (D / 2 - 0.06), 0.12, H, BarvaDreva));
    // Each z is the top of a ring of four rails: a height of 2.4 gives 0.8, 1.6 and 2.35.
    for (const Double z : {H / 3, 2 * H / 3, H - 0.05}) {
      t.Kvadry.push_back({-W / 2, -D / 2, z - 0.05, W / 2, -D / 2 + 0.05, z, BarvaDreva});
      t.Kvadry.push_back({-W / 2, D / 2 - 0.05, z - 0.05, W / 2, D / 2, z, BarvaDreva});
      t.Kvadry.push_back({-W / 2, -D / 2, z - 0.05, -W / 2 + 0.05, D / 2, z, BarvaDreva});
      t.Kvadry.push_back({W / 2 - 0.05, -D / 2, z - 0.05, W / 2, D / 2, z, BarvaDreva});
    }
    // The floor fills the left half, level with the middle ring of rails.
    t.Kvadry.push_back({-W / 2, -D / 2, 2 * H / 3 - 0.05, 0, D / 2, 2 * H / 3, BarvaDreva});
    // The net stands upright along one side of the right half, so it shows in the plan as a mere
    // line.
    t.Plochy.push_back({{{{0, -D / 2, 0.2}, {W / 2, -D / 2, 0.2}, {W / 2, -D / 2, H - 0.1}, {0, -D / 2, H - 0.1}}}, BarvaLana});
  } else if (v.Druh == u"vahadlova") {
    t.Kvadry.push_back({-0.15, -D / 2, 0, 0.15, D / 2, 0.5, BarvaOceli});
    t.Kvadry.push_back({-W / 2, -0.1, 0.5, W / 2, 0.1, 0.6, BarvaDreva});
    for (const Double s : {-1.0, 1.0}) {
      t.Kvadry.push_back({std::min(s * W / 2, s * (W / 2 - 0.35)), -D / 2, 0.6, std::max(s * W / 2, s * (W / 2 - 0.35)), D / 2, 0.65, BarvaPlastu});
      t.Kvadry.push_back(SloupekPrvku(s * (W / 2 - 0.45), 0, 0.04, H, BarvaOceli));
      // SloupekPrvku starts its posts on the ground; the handle has to start on top of the plank,
      // so its bottom is raised afterwards.
      t.Kvadry.back().z1 = 0.6;
    }
  } else if (v.Druh == u"pruzina") {
    t.Kvadry.push_back(SloupekPrvku(0, 0, 0.12, 0.35, BarvaOceli));
    t.Kvadry.push_back({-W / 2, -D / 2, 0.35, W / 2, D / 2, 0.6, BarvaPlastu});
    t.Kvadry.push_back({W / 2 - 0.25, -D / 4, 0.6, W / 2, D / 4, H, BarvaPlastu});
  } else {
    ChybaPrvku(aRadek, QStringLiteral("neznámý druh „%1“").arg(v.Druh));
  }
  return t;
}

// One DXF drawing being built. Callers pass metres and the conversion to centimetres happens only
// in here; a layer got from Vrstva belongs with the elements of the same drawing.
class tKresbaPrvku {
public:
  tKresbaPrvku() { fDxf.Layers.CreateLayer0(); }
  // The colour is set on an existing layer too, so asking for a name again with another colour
  // recolours it.
  tDxfLayer* Vrstva(const QString& aJmeno, SmallInt aBarva) {
    tDxfLayer* l = fDxf.Layers.DejNeboVytvor(aJmeno);
    l->Color = aBarva;
    l->PrepareColor2();
    return l;
  }
  void Cara(tDxfLayer* aVrstva, Double x1, Double y1, Double x2, Double y2) {
    auto l = std::make_unique<tDxfLine>(&fDxf.Entities, &fDxf);
    l->Layer = aVrstva;
    l->St = {x1 * CmPrvku, y1 * CmPrvku, 0};
    l->En = {x2 * CmPrvku, y2 * CmPrvku, 0};
    fDxf.Entities.Add(std::move(l));
  }
  void Obdelnik(tDxfLayer* aVrstva, Double x1, Double y1, Double x2, Double y2) {
    Cara(aVrstva, x1, y1, x2, y1);
    Cara(aVrstva, x2, y1, x2, y2);
    Cara(aVrstva, x2, y2, x1, y2);
    Cara(aVrstva, x1, y2, x1, y1);
  }
  void Stena(tDxfLayer* aVrstva, const std::array<tRohPrvku, 4>& aRohy, TColor aBarva) {
    auto f = std::make_unique<tDxf3DFace>(&fDxf.Entities, &fDxf);
    f->Layer = aVrstva;
    // The 3D views draw by the palette colour only: the nearest one, the 2D true colour.
    f->Color = Barva2AciColor(aBarva);
    f->ColorRgb = aBarva;
    for (size_t i = 0; i < 4; ++i) f->Points[i] = {aRohy[i][0] * CmPrvku, aRohy[i][1] * CmPrvku, aRohy[i][2] * CmPrvku};
    fDxf.Entities.Add(std::move(f));
  }
  void Uloz(const QString& aSoubor) { fDxf.InternalSaveToFile(aSoubor); }

private:
  tDxf fDxf;
};

// The plan: every box's and face's outline seen from above, the overall dimensions and
// the safety zone (rounded at the corners) around the product.
void KresliPudorysPrvku(const tTvarPrvku& t, const tHerniPrvek& v, const QString& aSoubor) {
  tKresbaPrvku k;
  tDxfLayer *obrys = k.Vrstva(VrstvaObrysPrvku, 7), *koty = k.Vrstva(VrstvaKotPrvku, 3), *dopad = k.Vrstva(VrstvaDopaduPrvku, 1);
  for (const tKvadrPrvku& q : t.Kvadry) k.Obdelnik(obrys, q.x1, q.y1, q.x2, q.y2);
  for (const tPlochaPrvku& p : t.Plochy)
    for (size_t i = 0; i < 4; ++i)
      k.Cara(obrys, p.Rohy[i][0], p.Rohy[i][1], p.Rohy[(i + 1) % 4][0], p.Rohy[(i + 1) % 4][1]);
  // W and D are half sizes here, unlike the full ones in TvarPrvku.
  const Double W = v.Sirka / 2, D = v.Hloubka / 2, odstup = 0.3;
  k.Cara(koty, -W, -D - odstup, W, -D - odstup);
  k.Cara(koty, -W - odstup, -D, -W - odstup, D);
  // Ticks 0.2 long across both ends of the two dimension lines.
  for (const Double s : {-1.0, 1.0}) {
    k.Cara(koty, s * W, -D - odstup - 0.1, s * W, -D - odstup + 0.1);
    k.Cara(koty, -W - odstup - 0.1, s * D, -W - odstup + 0.1, s * D);
  }
  if (v.Zona > 0) {
    const Double z = v.Zona;
    // The straight sides run only along the product itself; the arcs below join their ends.
    k.Cara(dopad, -W, -D - z, W, -D - z);
    k.Cara(dopad, W + z, -D, W + z, D);
    k.Cara(dopad, W, D + z, -W, D + z);
    k.Cara(dopad, -W - z, D, -W - z, -D);
    constexpr int Useku = 8;
    for (int roh = 0; roh < 4; ++roh) {
      // The corners go round counter-clockwise from the one at positive x and y, so corner roh
      // covers the angles from roh to roh + 1 quarter turns. Corner 0 starts at (W + z, D) and
      // ends at (W, D + z), just where two of the sides end.
      const Double cx = roh == 0 || roh == 3 ? W : -W, cy = roh < 2 ? D : -D;
      for (int i = 0; i < Useku; ++i) {
        // The division is done in Double, as whole numbers would give 0 for each step. Eight
        // chords make a quarter turn, 11.25 degrees apiece.
        const Double a1 = (roh + Double(i) / Useku) * std::numbers::pi / 2,
                     a2 = (roh + Double(i + 1) / Useku) * std::numbers::pi / 2;
        k.Cara(dopad, cx + z * std::cos(a1), cy + z * std::sin(a1), cx + z * std::cos(a2), cy + z * std::sin(a2));
      }
    }
  }
  k.Uloz(aSoubor);
}

void KresliModelPrvku(const tTvarPrvku& t, const QString& aSoubor) {
  tKresbaPrvku k;
  tDxfLayer* model = k.Vrstva(QStringLiteral("MODEL"), 7);
  for (const tKvadrPrvku& q : t.Kvadry) {
    // The bits of the corner's number pick the larger x, y and z: corner 5, that is 1 + 4, is (x2,
    // y1, z2).
    const auto r = [&](int i) -> tRohPrvku { return {i & 1 ? q.x2 : q.x1, i & 2 ? q.y2 : q.y1, i & 4 ? q.z2 : q.z1}; };
    // The six sides, with corners in order round the edge; 0, 1, 2, 3 would cross over itself.
    for (const std::array<int, 4>& s : {std::array{0, 1, 3, 2}, std::array{4, 5, 7, 6}, std::array{0, 1, 5, 4},
                                        std::array{2, 3, 7, 6}, std::array{0, 2, 6, 4}, std::array{1, 3, 7, 5}})
      k.Stena(model, {r(s[0]), r(s[1]), r(s[2]), r(s[3])}, q.Barva);
  }
  for (const tPlochaPrvku& p : t.Plochy) k.Stena(model, p.Rohy, p.Barva);
  k.Uloz(aSoubor);
}

// The preview: the plan in the product's colours on white, the safety zone dashed.
void KresliNahledPrvku(const tTvarPrvku& t, const tHerniPrvek& v, const QString& aSoubor) {
  constexpr int Strana = 200;
  QImage obraz(Strana, Strana, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  // Half of the longer side plus the zone has to fit between the middle and a margin of 8 pixels.
  // A product 3 × 2 with a zone of 1.5 reaches 3 m, so a metre takes 92 / 3, about 30.7 pixels.
  const Double rozsah = std::max(v.Sirka, v.Hloubka) / 2 + v.Zona, meritko = (Strana / 2 - 8) / rozsah;
  p.translate(Strana / 2.0, Strana / 2.0);
  // The y axis is turned over because that of the image points down.
  p.scale(meritko, -meritko);
  // Red is in the lowest byte: 0x2A5A8C gives red 0x8C, green 0x5A and blue 0x2A.
  const auto barva = [](TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  if (v.Zona > 0) {
    // A pen of width 0 stays one pixel wide; any other width would grow with the scale set above.
    p.setPen(QPen(QColor(0xD0, 0x30, 0x30), 0, Qt::DashLine));
    p.drawRoundedRect(QRectF(-v.Sirka / 2 - v.Zona, -v.Hloubka / 2 - v.Zona, v.Sirka + 2 * v.Zona, v.Hloubka + 2 * v.Zona),
                      v.Zona, v.Zona);
  }
  p.setPen(QPen(Qt::black, 0));
  // Low parts first, so that the higher ones lie over them.
  std::vector<const tKvadrPrvku*> kvadry;
  // Sorting pointers leaves the shape itself as it was. Boxes with equally high tops keep the
  // order in which TvarPrvku added them.
  for (const tKvadrPrvku& q : t.Kvadry) kvadry.push_back(&q);
  std::stable_sort(kvadry.begin(), kvadry.end(), [](const tKvadrPrvku* a, const tKvadrPrvku* b) { return a->z2 < b->z2; });
  // The faces are painted before the boxes whatever their height, so the sand lies under the
  // boards and corner seats.
  for (const tPlochaPrvku& f : t.Plochy) {
    p.setBrush(barva(f.Barva));
    QPolygonF mnohouhelnik;
    for (const tRohPrvku& r : f.Rohy) mnohouhelnik << QPointF(r[0], r[1]);
    p.drawPolygon(mnohouhelnik);
  }
  for (const tKvadrPrvku* q : kvadry) {
    p.setBrush(barva(q->Barva));
    p.drawRect(QRectF(QPointF(q->x1, q->y1), QPointF(q->x2, q->y2)));
  }
  // The painter has to finish with the image before it is saved.
  p.end();
  if (!obraz.save(aSoubor, "JPG", 90)) throw Exception(QStringLiteral("%1: nelze zapsat").arg(aSoubor));
}

// Builds one line of 27 fields separated by tabs; those not set below stay "0". Numbers are
// written the Czech way, so 2.5 becomes 2,50, and the price is rounded to whole crowns.
QString RadekKataloguPrvku(const tHerniPrvek& v) {
  const QLocale cestina(QLocale::Czech);
  const auto m = [&](Double d) { return cestina.toString(d, 'f', 2); };
  QString podrobnosti = v.Vlastnosti + QStringLiteral("; rozměry %1 × %2 × %3 m").arg(m(v.Sirka), m(v.Hloubka), m(v.Vyska));
  if (v.Zona > 0) podrobnosti += QStringLiteral("; bezpečnostní zóna %1 m").arg(m(v.Zona));
  podrobnosti += QStringLiteral("; cena %1 Kč bez DPH").arg(cestina.toString(v.Cena, 'f', 0));
  QStringList s(27, QStringLiteral("0"));
  // This and field 6 are the names of the two drawings without their extension, so they must match
  // the file names VytvorHerniPrvky builds.
  s[0] = v.Kod + QStringLiteral("-2d");
  s[3] = QStringLiteral("CM");
  s[4] = VrstvaKotPrvku;
  s[5] = VrstvaDopaduPrvku;
  s[6] = v.Kod + QStringLiteral("-3d");
  s[9] = QStringLiteral("CM");
  s[11] = v.Kod;
  s[12] = v.Nazev;
  s[20] = v.Popis;
  s[22] = podrobnosti;
  s[23] = QStringLiteral("1");
  return s.join(u'\t');
}

}  // namespace

// Returns the number of products written to the catalogues. The output goes to a folder of each
// maker under aSlozkaDat.
Integer VytvorHerniPrvky(const QString& aCsv, const QString& aSlozkaDat) {
  const std::vector<tRadekCsv> radky = NactiCsv(aCsv);
  if (radky.empty() || radky[0].Pole != SloupceHernichPrvku) throw Exception(QStringLiteral("HerniPrvky.csv: neznámé sloupce"));
  // Only these makers are accepted, and the key is also the name of the folder and of the
  // catalogue. A maker without products still gets its catalogue written.
  std::map<QString, QStringList> katalogy{{QStringLiteral("Saternus"), {}}, {QStringLiteral("Herold"), {}}};
  for (size_t i = 1; i < radky.size(); ++i) {
    const tRadekCsv& r = radky[i];
    // Has to come before the fields are taken by index, as a short row would be read past its end.
    if (r.Pole.size() != SloupceHernichPrvku.size()) ChybaPrvku(r, QStringLiteral("počet polí není %1").arg(SloupceHernichPrvku.size()));
    // The values follow the order of the struct's members, not of the columns: first the six
    // texts, then the five numbers.
    const tHerniPrvek v{r.Pole[0], r.Pole[1], r.Pole[2], r.Pole[3], r.Pole[8], r.Pole[9],
                     CisloPrvku(r, 4), CisloPrvku(r, 5), CisloPrvku(r, 6), CisloPrvku(r, 7), CisloPrvku(r, 10)};
    const auto katalog = katalogy.find(v.Vyrobce);
    if (katalog == katalogy.end()) ChybaPrvku(r, QStringLiteral("neznámý výrobce „%1“").arg(v.Vyrobce));
    // The code becomes part of file names, so only plain letters, digits and hyphens pass: AB-12
    // does, AB/12 does not.
    if (v.Kod.isEmpty() || v.Kod.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]"))))
      ChybaPrvku(r, QStringLiteral("kód „%1“ není jméno souboru").arg(v.Kod));
    const QDir slozka(aSlozkaDat + u'/' + v.Vyrobce);
    // Creates the maker's own folder as well, being the parent of this one.
    QDir().mkpath(slozka.filePath(QStringLiteral("Preview")));
    // Built before the first drawing is saved, so a product of an unknown kind leaves no files
    // behind.
    const tTvarPrvku tvar = TvarPrvku(r, v);
    KresliPudorysPrvku(tvar, v, slozka.filePath(v.Kod + QStringLiteral("-2d.dxfints")));
    KresliModelPrvku(tvar, slozka.filePath(v.Kod + QStringLiteral("-3d.dxfints")));
    KresliNahledPrvku(tvar, v, slozka.filePath(QStringLiteral("Preview/") + v.Kod + QStringLiteral(".jpg")));
    katalog->second << RadekKataloguPrvku(v);
  }
  Integer pocet = 0;
  for (const auto& [vyrobce, radkyKatalogu] : katalogy) {
    QFile f(aSlozkaDat + u'/' + vyrobce + u'/' + vyrobce + QStringLiteral("01.dat"));
    if (!f.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("%1: nelze zapsat").arg(f.fileName()));
    // The UTF-8 byte order mark goes first; lines are parted by CR LF and the last one ends with
    // it too.
    f.write("\xEF\xBB\xBF" + radkyKatalogu.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    pocet += static_cast<Integer>(radkyKatalogu.size());
  }
  return pocet;
}
