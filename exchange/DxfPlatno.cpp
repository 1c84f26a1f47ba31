/*
 * A canvas that draws nothing on screen but turns drawing calls into entities of a DXF drawing.
 * Shapes send their points through Bod, which applies the canvas transformation and then the
 * canvas's own rotation and shift, and finish in Pridej, which sets layer, colour and opacity and
 * hands the entity to the drawing. Outlines take the pen's colour, filled areas the brush's. Text
 * takes two calls: CreateTextLayout lets Qt break it into lines, and DrawTextLayout makes one text
 * entity of each line that is not empty. The setters of rotation and shift must end in Prepocitej,
 * or the flags that Bod depends on go stale.
 */
#include "exchange/DxfPlatno.h"

#include "canvas/Pisma.h"
#include "canvas/Platno.h"
#include "core/Uhly.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfLomenice.h"
#include "exchange/DxfOblouky.h"
#include "exchange/DxfSrafovani.h"
#include "exchange/DxfText.h"

#include <QTextLayout>
#include <cmath>
#include <numbers>

namespace {

constexpr Double RadNaStupne = 57.29577951308232;

// The ring with its first point repeated at the end when it is not there already.
std::vector<tDoublePoint> UzavrenyKruh(const tDoublePoint* Body, Integer PocetBodu) {
  // At least one point is needed, as front and back of an empty vector are undefined; the callers
  // let through rings of two points or more.
  std::vector<tDoublePoint> r(Body, Body + PocetBodu);
  if (r.front().x != r.back().x || r.front().y != r.back().y) r.push_back(r.front());
  return r;
}

}  // namespace

// The base lays the text out, while the copies of font, style, alignment and text are kept for
// DrawTextLayout, which needs them again to describe the DXF text.
tUniCanvasTextLayout_DXF::tUniCanvasTextLayout_DXF(tPlatno* aPlatno, Double x1, Double y1, Double aSirkaPole,
                                                   Double aVyskaPole, Double aVelikostPisma, Double aUhelRad,
                                                   Byte aAlignX, Byte aAlignY, const QString& aPismo, Boolean aTucne,
                                                   Boolean aKurziva, Boolean aPodtrzene, const QString& aText,
                                                   tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient)
    : tUniCanvasTextLayout_Qt(aPlatno, x1, y1, aSirkaPole, aVyskaPole, aVelikostPisma, aUhelRad, aAlignX, aAlignY,
                              aPismo, aTucne, aKurziva, aPodtrzene, false, aText, false, aZalamovani,
                              aRadkovaniKoeficient),
      FontName(aPismo),
      FontHeight(aVelikostPisma),
      Bold(aTucne),
      Italic(aKurziva),
      Underlined(aPodtrzene),
      AlignX(aAlignX),
      AlignY(aAlignY),
      Text(aText) {}

tDxfCanvas::tDxfCanvas(tDxf* aDxf, tPlatno* aPlatno) : tUniCanvas(aPlatno), fDxf(aDxf) {}

Double tDxfCanvas::OtoceniStupne() const { return fOtoceniRad * RadNaStupne; }

void tDxfCanvas::SetOtoceniRad(Double aHodnota) {
  fOtoceniRad = aHodnota;
  // Sine and cosine are kept because UpravSouradnice needs them for every point.
  fOtoceniSin = std::sin(aHodnota);
  fOtoceniCos = std::cos(aHodnota);
  Prepocitej();
}

void tDxfCanvas::SetPosunX(Double aHodnota) {
  fPosunX = aHodnota;
  Prepocitej();
}

void tDxfCanvas::SetPosunY(Double aHodnota) {
  fPosunY = aHodnota;
  Prepocitej();
}

void tDxfCanvas::SetPosunZ(Double aHodnota) {
  fPosunZ = aHodnota;
  Prepocitej();
}

void tDxfCanvas::SetUpravyPlatno(Boolean aHodnota) {
  fUpravyPlatno = aHodnota;
  Prepocitej();
}

void tDxfCanvas::Prepocitej() {
  // Two separate flags, because the canvas transformation and the rotation and shift set here can
  // apply independently; fUpravy says that at least one of them does.
  fUpravyVlastni = fPosunX != 0 || fPosunY != 0 || fPosunZ != 0 || fOtoceniRad != 0;
  fUpravy = fUpravyVlastni || fUpravyPlatno;
}

void tDxfCanvas::UpravSouradnice(Double OldX, Double OldY, Double& NewX, Double& NewY) const {
  // Works on copies, since Bod passes the same variables as input and output.
  Double x = OldX, y = OldY;
  if (fUpravy && fUpravyPlatno) fPlatno->TransMonXyDouble(OldX, OldY, x, y);
  if (fUpravy && fUpravyVlastni) {
    // Rotation about the origin comes first and the shift second: turned by 90 degrees and shifted
    // by (10, 0), the point (1, 0) lands on (10, 1).
    NewX = x * fOtoceniCos - y * fOtoceniSin + fPosunX;
    NewY = y * fOtoceniCos + x * fOtoceniSin + fPosunY;
  } else {
    NewX = x;
    NewY = y;
  }
}

tDxfVector tDxfCanvas::Bod(Double x, Double y, Double z) const {
  tDxfVector v{x, y, z};
  UpravSouradnice(v.x, v.y);
  return v;
}

void tDxfCanvas::Pridej(std::unique_ptr<tDxfEntity> aEntita, TColor aBarva) {
  // A layer number out of range leaves the entity without a layer, and Save then writes it to
  // layer "0".
  const Integer v = Vrstva();
  aEntita->Layer = v >= 0 && v < fDxf->Layers.Count() ? fDxf->Layers.GetItem(v) : nullptr;
  aEntita->Color = BarvaDleHladiny ? SmallInt(256) : Barva2AciColor(aBarva);
  // The exact colour is stored even with Color 256, where neither drawing nor saving uses it; with
  // a palette index it keeps what the index cannot express.
  aEntita->ColorRgb = aBarva;
  aEntita->SetOpacitySingle(Opacity());
  // Comes last, as the list takes the entity over and aEntita is empty afterwards.
  fDxf->Entities.Add(std::move(aEntita));
}

void tDxfCanvas::Line(Double x1, Double y1, Double x2, Double y2) { Line3D(x1, y1, 0, x2, y2, 0); }

void tDxfCanvas::Line3D(Double x1, Double y1, Double z1, Double x2, Double y2, Double z2) {
  auto l = std::make_unique<tDxfLine>(&fDxf->Entities, fDxf);
  l->St = Bod(x1, y1, z1);
  l->En = Bod(x2, y2, z2);
  Pridej(std::move(l), XXPen.Color());
}

void tDxfCanvas::Point(Double x1, Double y1) { Point3D(x1, y1, 0); }

void tDxfCanvas::Point3D(Double x1, Double y1, Double z1) {
  auto p = std::make_unique<tDxfPoint>(&fDxf->Entities, fDxf);
  p->Center = Bod(x1, y1, z1);
  Pridej(std::move(p), XXPen.Color());
}

void tDxfCanvas::Triangle3D(Double x1, Double y1, Double z1, Double x2, Double y2, Double z2, Double x3, Double y3,
                            Double z3) {
  auto f = std::make_unique<tDxf3DFace>(&fDxf->Entities, fDxf);
  // A 3D face has four corners; repeating the third one makes it a triangle.
  f->Points = {Bod(x1, y1, z1), Bod(x2, y2, z2), Bod(x3, y3, z3), Bod(x3, y3, z3)};
  Pridej(std::move(f), Brush.Color());
}

void tDxfCanvas::Ellipse(Double x1, Double y1, Double x2, Double y2) {
  const Double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
  const tDxfVector a = Bod(x1, y1), b = Bod(x2, y2);
  // The middle of the two transformed corners is the transformed centre, whatever the rotation.
  const tDxfVector stred{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  // Sides that differ by less than 0.01 count as equal and give a circle. The comparison uses the
  // box as it was passed in, before any transformation.
  if (std::abs(w - h) < 0.01) {
    auto c = std::make_unique<tDxfCircle>(&fDxf->Entities, fDxf);
    c->Center = stred;
    // The diagonal keeps its length under rotation, so the radius is taken from it: a box of 10 by
    // 10 has the diagonal 14.14, divided by the root of two 10, and half of that is 5.
    c->Radius = std::hypot(b.x - a.x, b.y - a.y) / std::numbers::sqrt2 / 2;
    Pridej(std::move(c), XXPen.Color());
    return;
  }
  // Semi-axes as the export scales them, the major one along the longer side: a ratio
  // above 1 is no ellipse to other programs.
  Double kx = 1, ky = 1;
  if (fUpravyPlatno) {
    kx = std::abs(fPlatno->TransMonXSingle(1));
    ky = std::abs(fPlatno->TransMonYSingle(1));
  }
  const Double rx = w / 2 * kx, ry = h / 2 * ky;
  // A box 4 wide and 10 high at scale 1 has rx = 2 and ry = 5, so the major axis is {0, 5} and the
  // ratio below is 0.4.
  Double ox = rx >= ry ? rx : 0, oy = rx >= ry ? 0 : ry;
  // Rotated but not shifted, because MajorAxis is relative to the centre.
  if (fUpravyVlastni) OtocBod(ox, oy, fOtoceniRad);
  auto e = std::make_unique<tDxfEllipse>(&fDxf->Entities, fDxf);
  e->Center = stred;
  e->MajorAxis = {ox, oy, 0};
  e->Ratio = rx >= ry ? ry / rx : rx / ry;
  e->StartAngle = 0;
  e->EndAngle = 2 * std::numbers::pi;
  Pridej(std::move(e), XXPen.Color());
}

void tDxfCanvas::Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY, Double StartAngle,
                     Double EndAngle) {
  // Transforms the centre and the end of the x radius and takes their difference, so the shift
  // cancels out while scale and rotation stay in the axis.
  const tDxfVector c = Bod(CenterX, CenterY), k = Bod(CenterX + RadiusX, CenterY);
  auto e = std::make_unique<tDxfEllipse>(&fDxf->Entities, fDxf);
  e->Center = c;
  e->MajorAxis = {k.x - c.x, k.y - c.y, 0};
  // A zero RadiusX would divide by zero; the ratio is then 1 and the axis has no length.
  e->Ratio = RadiusX != 0 ? RadiusY / RadiusX : 1;
  e->StartAngle = StartAngle;
  e->EndAngle = EndAngle;
  Pridej(std::move(e), XXPen.Color());
}

void tDxfCanvas::PolyLine(const tDoublePoint* Body, Integer PocetBodu) {
  auto p = std::make_unique<tDxfPolyLine>(&fDxf->Entities, fDxf);
  const Integer v = Vrstva();
  tDxfLayer* vrstva = v >= 0 && v < fDxf->Layers.Count() ? fDxf->Layers.GetItem(v) : nullptr;
  for (Integer i = 0; i < PocetBodu; ++i) {
    // The vertex keeps a pointer to the polyline as its parent. It stays valid when p is moved
    // into the drawing, since that moves the pointer and not the object.
    auto vrchol = std::make_unique<tDxfVertex>(p.get(), fDxf);
    vrchol->Point = Bod(Body[i].x, Body[i].y);
    // Pridej sets the layer of the polyline alone, so the vertices get theirs here.
    vrchol->Layer = vrstva;
    p->Vertices.Add(std::move(vrchol));
  }
  Pridej(std::move(p), XXPen.Color());
}

void tDxfCanvas::Polygon(const tDoublePoint* Body, Integer PocetBodu) {
  if (PocetBodu < 2) return;
  std::vector<std::vector<tDoublePoint>> kruh{UzavrenyKruh(Body, PocetBodu)};
  // A clear brush leaves a closed outline in the pen's colour; any other style gives a solid hatch
  // in the brush's colour, with no outline.
  if (Brush.Style() == bsClear)
    PolyLine(kruh.front().data(), static_cast<Integer>(kruh.front().size()));
  else
    Vypln(kruh);
}

void tDxfCanvas::PolygonWithHoles(std::span<const tDoublePoint* const> Body, std::span<const Integer> PocetBodu) {
  std::vector<std::vector<tDoublePoint>> kruhy;
  // Goes as far as the shorter of the two spans and leaves out null rings and those of fewer than
  // two points. The rest go into one hatch together, because separate solid hatches would paint
  // over the holes.
  for (size_t i = 0; i < Body.size() && i < PocetBodu.size(); ++i)
    if (Body[i] && PocetBodu[i] >= 2) kruhy.push_back(UzavrenyKruh(Body[i], PocetBodu[i]));
  if (!kruhy.empty()) Vypln(kruhy);
}

void tDxfCanvas::Vypln(const std::vector<std::vector<tDoublePoint>>& aKruhy) {
  auto h = std::make_unique<tDxfHatch>(&fDxf->Entities, fDxf);
  h->SolidFill = true;
  h->PatternName = QStringLiteral("SOLID");
  for (const auto& kruh : aKruhy) {
    auto cesta = std::make_unique<tDxfHatchBoundary_Polyline>();
    cesta->Vertices.Ohlas(static_cast<Integer>(kruh.size()));
    for (const tDoublePoint& b : kruh) {
      const tDxfVector v = Bod(b.x, b.y);
      *cesta->Vertices.Dalsi() = {v.x, v.y, 0};
    }
    h->Boundaries.push_back(std::move(cesta));
  }
  Pridej(std::move(h), Brush.Color());
}

std::unique_ptr<tUniCanvasTextLayout> tDxfCanvas::CreateTextLayout(
    Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel, Byte AlignX,
    Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva, Boolean Podtrzene, Boolean,
    const QString& Text, Boolean, tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) {
  // Written as a negation so that NaN is refused as well as zero and negative sizes.
  // DrawTextLayout accepts the null result and does nothing.
  if (!(VelikostPisma > 0)) return nullptr;
  return std::make_unique<tUniCanvasTextLayout_DXF>(fPlatno, x1, y1, SirkaPole, VyskaPole, VelikostPisma, Uhel,
                                                    AlignX, AlignY, Pismo, Tucne, Kurziva, Podtrzene, Text,
                                                    aZalamovani, aRadkovaniKoeficient);
}

void tDxfCanvas::DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva, Double) {
  // A layout of another kind lacks the fields needed below and is skipped, as is an empty text.
  auto* l = dynamic_cast<tUniCanvasTextLayout_DXF*>(aTextLayout);
  if (!l || l->Text.isEmpty() || !l->TextLayout()) return;
  const QTextLayout& rozlozeni = *l->TextLayout();
  const QString text = rozlozeni.text();
  tPainterFont pismo;
  pismo.SetName(l->FontName);
  // At height 1 the metrics are factors that can be multiplied by the real font height below.
  pismo.SetHeight(1);
  pismo.SetStyle(l->Bold, l->Italic);
  const tPainterFontMetrics& m = pismo.Metrics();
  const Boolean metriky = m.CoefficientForCapHeight > 0;
  // Where metrics exist, the style follows what the font really delivers, not what was asked for.
  const Boolean tucne = metriky ? m.RealIsBold() : l->Bold;
  const Boolean kurziva = metriky ? m.RealIsItalic() : l->Italic;
  const QString styl = fDxf->Styles.GetStyleByParameters(l->FontName, tucne, kurziva, true)->Name;
  Double o = 0;
  for (int i = 0; i < rozlozeni.lineCount(); ++i) {
    const QTextLine radek = rozlozeni.lineAt(i);
    QString t = text.mid(radek.textStart(), radek.textLength());
    while (!t.isEmpty() && t.back() == QChar::LineSeparator) t.chop(1);
    const Double hL = std::abs(fPlatno->TransPrjYSingle(static_cast<Single>(radek.height())));
    if (t.isEmpty()) {
      o -= hL;
      continue;
    }
    auto e = std::make_unique<tDxfText>(&fDxf->Entities, fDxf);
    Double x = l->X1, y = l->AlignY == 1 ? l->Y1 + hL : l->Y1;
    // Moves the alignment point to the middle or the right edge of the field: with X1 = 20 and a
    // field 100 wide, x is 70 or 120.
    if (l->AlignX == 1) x += l->SirkaPole / 2;
    if (l->AlignX == 2) x += l->SirkaPole;
    e->JustHor = l->AlignX == 1 || l->AlignX == 2 ? l->AlignX : 0;
    // In DXF, vertical justification 3 is the top of the text.
    e->JustVert = 3;
    e->Height = l->FontHeight;
    // The code %%u switches underlining on in DXF text.
    e->Text = l->Underlined ? QStringLiteral("%%u") + t : t;
    e->Rotation = (l->UhelRad + (fUpravy ? fOtoceniRad : 0)) * RadNaStupne;
    if (metriky) {
      // DXF text height is that of capitals, not of the whole font: a font height of 10 with a
      // coefficient of 0.7 gives 7. The next line moves y to match the top of the capitals.
      e->Height = l->FontHeight * m.CoefficientForCapHeight;
      y -= m.OffsetForCapHeight * l->FontHeight;
    }
    // Added before the rotation, so that the lines of slanted text follow one another across its
    // direction and not straight down.
    y += o;
    // The alignment point, and the start of the line left of it and below.
    Double ex = x, ey = y;
    OtocBodKolemStredu(l->X1, l->Y1, ex, ey, l->UhelRad);
    e->En = Bod(ex, ey);
    // Lays out this one line again without a field or wrapping, to learn its own width.
    tUniCanvasTextLayout_Qt delka(fPlatno, 0, 0, 0, 0, l->FontHeight, l->UhelRad, 0, 0, l->FontName, tucne, kurziva,
                                  false, false, t, false, zlNezalamovat, 1);
    const tUniCanvasTextMetrics mt = delka.GetMetrics();
    Double dx = 0, dy = 0;
    if (mt.Ready) {
      if (l->AlignX == 1) dx = -mt.Width / 2;
      if (l->AlignX == 2) dx = -mt.Width;
      if (l->AlignY == 1) dy = -e->Height;
    }
    Double sx = x + dx, sy = y + dy;
    OtocBodKolemStredu(l->X1, l->Y1, sx, sy, l->UhelRad);
    e->St = Bod(sx, sy);
    e->StyleName = styl;
    Pridej(std::move(e), Barva);
    o -= hL;
  }
}
