// Drawing and picking the shapes of a shapefile: in the plan through the canvas, in 3D
// as OpenGL lines at ground level.
#include "exchange/EsriShp.h"

#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "canvas/UniCanvas.h"
#include "core/Vzdalenosti.h"
#include "gl3d/BarvyGl.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Half the width of an equilateral triangle whose corners lie at distance 1 from its centre; the
// lower corners are then 0.5 below it.
constexpr Double Sin60 = 0.8660254037844;

// r is half the symbol's size in canvas units and (x, y) its centre. An unlisted symbol draws
// nothing. The triangle and the square repeat their first point at the end to close the outline.
void ZobrazSymbolBodu(tPlatno& Kde, Byte aSymbol, Double x, Double y, Double r) {
  tUniCanvas& c = *Kde.UniCanvas;
  switch (aSymbol) {
    case 0: c.Point(x, y); break;
    case 1: c.Ellipse(x - r, y - r, x + r, y + r); break;
    case 2:
      c.Line(x - r, y, x + r, y);
      c.Line(x, y - r, x, y + r);
      break;
    case 3:
      c.Line(x - r, y - r, x + r, y + r);
      c.Line(x - r, y + r, x + r, y - r);
      break;
    case 4: {
      const tDoublePoint b[] = {{x, y + r}, {x + Sin60 * r, y - 0.5 * r}, {x - Sin60 * r, y - 0.5 * r}, {x, y + r}};
      c.PolyLine(b, 4);
      break;
    }
    case 5: {
      const tDoublePoint b[] = {{x - r, y + r}, {x + r, y + r}, {x + r, y - r}, {x - r, y - r}, {x - r, y + r}};
      c.PolyLine(b, 5);
      break;
    }
    default: break;
  }
}

// The symbol at a file point; r 0 draws the plain point.
void ZobrazBod(tPlatno& Kde, const tEsriZobrazeni& z, Double r, Double x, Double y) {
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  const tEsriBodXY p = EsriTransformuj(z.Matrix, x, y);
  ZobrazSymbolBodu(Kde, r > 0 ? z.SymbolBodu : 0, p.x, p.y, r);
}

Boolean KreslitGl(const tPlatno& Kde) { return Kde.Co.Contains(zc3D) || Kde.Co.Contains(zcStin); }

// aVrcholy holds x, y, z triples. glDrawArrays reads them before it returns, so the vector may be
// reused right after; the array state is switched off again for whatever is drawn next.
void KresliGl(GLenum aDruh, const std::vector<Double>& aVrcholy) {
  if (aVrcholy.empty()) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(3, GL_DOUBLE, 0, aVrcholy.data());
  glDrawArrays(aDruh, 0, static_cast<GLsizei>(aVrcholy.size() / 3));
  glDisableClientState(GL_VERTEX_ARRAY);
}

// Height is the second axis of the 3D scene and the plan's y runs towards negative z: (3, 4) at
// height 0 becomes (3, 0, -4).
void PridejGl(std::vector<Double>& v, Double x, Double y, Double vyska = 0) {
  v.insert(v.end(), {x, vyska, -y});
}

void ZobrazSymbolBoduGl(const tEsriZobrazeni& z, Double x, Double y) {
  if (z.SymbolBodu3DVelikostM <= 0) return;
  const Double r = z.SymbolBodu3DVelikostM / 2;
  std::vector<Double> v;
  switch (z.SymbolBodu) {
    case 0:
      // Symbol 0 is a vertical stroke 0.1 high instead of a point.
      PridejGl(v, x, y);
      PridejGl(v, x, y, 0.1);
      KresliGl(GL_LINE_STRIP, v);
      break;
    case 1:
      // Sixteen steps of 22.5 degrees; the seventeenth vertex falls on the first and closes the
      // circle.
      for (int i = 0; i <= 16; ++i)
        PridejGl(v, x + r * std::sin(i * std::numbers::pi / 8), y + r * std::cos(i * std::numbers::pi / 8));
      KresliGl(GL_LINE_STRIP, v);
      break;
    case 2:
      for (const tEsriBodXY b : {tEsriBodXY{x - r, y}, {x + r, y}, {x, y - r}, {x, y + r}}) PridejGl(v, b.x, b.y);
      KresliGl(GL_LINES, v);
      break;
    case 3:
      for (const tEsriBodXY b : {tEsriBodXY{x - r, y - r}, {x + r, y + r}, {x - r, y + r}, {x + r, y - r}})
        PridejGl(v, b.x, b.y);
      KresliGl(GL_LINES, v);
      break;
    case 4:
      for (const tEsriBodXY b : {tEsriBodXY{x, y + r}, {x + Sin60 * r, y - 0.5 * r}, {x - Sin60 * r, y - 0.5 * r}, {x, y + r}})
        PridejGl(v, b.x, b.y);
      KresliGl(GL_LINE_STRIP, v);
      break;
    case 5:
      for (const tEsriBodXY b : {tEsriBodXY{x - r, y + r}, {x + r, y + r}, {x + r, y - r}, {x - r, y - r}, {x - r, y + r}})
        PridejGl(v, b.x, b.y);
      KresliGl(GL_LINE_STRIP, v);
      break;
    default: break;
  }
}

Double Ctverec(Double x, Double y) { return x * x + y * y; }

}  // namespace

void tEsriPoint::Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double r) const { ZobrazBod(Kde, z, r, CoordX, CoordY); }

void tEsriPoint::Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& z) const {
  const tEsriBodXY p = EsriTransformuj(z.Matrix, CoordX, CoordY);
  ZobrazSymbolBoduGl(z, p.x, p.y);
}

// Returns the square of the distance, which spares a root and still orders shapes correctly;
// tEsriShp::HowFar compares these values across kinds of shapes.
Double tEsriPoint::HowFar(Double ax, Double ay, const tEsriMatrix& m) const {
  const tEsriBodXY p = EsriTransformuj(m, CoordX, CoordY);
  return Ctverec(ax - p.x, ay - p.y);
}

template <class TBod>
void tEsriCasti<TBod>::Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double) const {
  std::vector<tDoublePoint> body;
  for (Integer k = 0; k < DejPocetCar(); ++k) {
    Integer od = 0, po = 0;
    DejRozsahCasti(k, od, po);
    // The range runs from od up to but not including po; an empty part is skipped.
    if (po <= od) continue;
    body.clear();
    for (Integer i = od; i < po; ++i) {
      const tEsriBodXY p = EsriTransformuj(z.Matrix, Points[static_cast<size_t>(i)].X, Points[static_cast<size_t>(i)].Y);
      body.push_back({p.x, p.y});
    }
    const Cardinal pocet = static_cast<Cardinal>(body.size());
    Kde.UniCanvas->PolyPolyLine(body.data(), &pocet, 1);
  }
}

template <class TBod>
Double tEsriCasti<TBod>::HowFar(Double ax, Double ay, const tEsriMatrix& m) const {
  // Stays at this value when no part has a segment, that is, at least two points.
  Double nej = VzdalenostNeplati;
  for (Integer k = 0; k < DejPocetCar(); ++k) {
    Integer od = 0, po = 0;
    DejRozsahCasti(k, od, po);
    if (po - od < 2) continue;
    tEsriBodXY a = EsriTransformuj(m, Points[static_cast<size_t>(od)].X, Points[static_cast<size_t>(od)].Y);
    for (Integer i = od + 1; i < po; ++i) {
      const tEsriBodXY b = EsriTransformuj(m, Points[static_cast<size_t>(i)].X, Points[static_cast<size_t>(i)].Y);
      nej = std::min(nej, std::abs(VzdalenostBoduOdUsecky(a.x, a.y, b.x, b.y, ax, ay, vuObaKonce)));
      a = b;
    }
  }
  // Squared to be comparable with the distances of point shapes.
  return nej * nej;
}

// The template bodies stand in this source file, so both point types must be instantiated here for
// code elsewhere to link.
template void tEsriCasti<tEsriXYPoint>::Zobraz(tPlatno&, const tEsriZobrazeni&, Double) const;
template void tEsriCasti<tEsriXYZMPoint>::Zobraz(tPlatno&, const tEsriZobrazeni&, Double) const;
template Double tEsriCasti<tEsriXYPoint>::HowFar(Double, Double, const tEsriMatrix&) const;
template Double tEsriCasti<tEsriXYZMPoint>::HowFar(Double, Double, const tEsriMatrix&) const;

void tEsriPolygon::Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& z) const {
  std::vector<Double> v;
  for (Integer k = 0; k < DejPocetCar(); ++k) {
    Integer od = 0, po = 0;
    DejRozsahCasti(k, od, po);
    // Cleared for each part, or the strip would run on from the previous one.
    v.clear();
    for (Integer i = od; i < po; ++i) {
      const tEsriBodXY p = EsriTransformuj(z.Matrix, Points[static_cast<size_t>(i)].X, Points[static_cast<size_t>(i)].Y);
      PridejGl(v, p.x, p.y);
    }
    KresliGl(GL_LINE_STRIP, v);
  }
}

void tEsriMultiPointZ::Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double r) const {
  for (const tEsriXYZMPoint& b : Points) ZobrazBod(Kde, z, r, b.X, b.Y);
}

Double tEsriMultiPointZ::HowFar(Double ax, Double ay, const tEsriMatrix& m) const {
  // A set without points returns this starting value, so it loses to nearer shapes.
  Double nej = 1e20;
  for (const tEsriXYZMPoint& b : Points) {
    const tEsriBodXY p = EsriTransformuj(m, b.X, b.Y);
    nej = std::min(nej, Ctverec(ax - p.x, ay - p.y));
  }
  return nej;
}

void tEsriShp::Zobraz(tPlatno& Kde, tEsriZobrazeni* ParametryZobrazeni, Double ax, Double ay, Double au,
                      const uint64_t* aZnackaPreruseni, Boolean& Prerusil) {
  if (!ParametryZobrazeni) return;
  tEsriZobrazeni& z = *ParametryZobrazeni;
  // PrepareMatrix has to come first, as it sets fMatrix from the offsets and the rotation. The
  // copy goes into the caller's parameters, where the shapes read it.
  PrepareMatrix(z.PosunX, z.PosunY, z.PosunZ, z.Rotace);
  z.Matrix = fMatrix;
  if (au != 0 || ax != 0 || ay != 0) {
    // Turns the finished matrix by au and then moves it by ax and ay, so the move itself is not
    // turned. Row 3 holds the move. At 90 degrees a row starting (1, 0) becomes (0, 1).
    const Double c = std::cos(au), s = std::sin(au);
    for (auto& radek : z.Matrix) {
      const Double x = radek[0], y = radek[1];
      radek[0] = x * c - y * s;
      radek[1] = x * s + y * c;
    }
    z.Matrix[3][0] += ax;
    z.Matrix[3][1] += ay;
  }
  // Half of the symbol's pixel size in drawing units. Sizes up to 1 and symbol 0 give 0, which
  // means a plain point.
  const Double r = z.SymbolBodu2DVelikostPx > 1 && z.SymbolBodu != 0 ? Kde.TransPrj(z.SymbolBodu2DVelikostPx) / 2 : 0;
  const Integer maska = DejMaskuTestuPreruseni(Count());
  for (Integer i = 0; i < Count(); ++i) {
    fShapes[static_cast<size_t>(i)]->Zobraz(Kde, z, r);
    // Asks about an interruption after shapes whose index has no bit of the mask set: with a mask
    // of 15, after shapes 0, 16, 32 and so on. A null mark turns the question off.
    if ((i & maska) == 0 && aZnackaPreruseni && ZjistiPreruseniKresleni(*aZnackaPreruseni, Prerusil)) return;
  }
}

void tEsriShp::Zobraz_GL(tPlatno& Kde, tEsriZobrazeni* ParametryZobrazeni, const uint64_t* aZnackaPreruseni,
                         Boolean& Prerusil) {
  if (!ParametryZobrazeni || !KreslitGl(Kde)) return;
  tEsriZobrazeni& z = *ParametryZobrazeni;
  PrepareMatrix(z.PosunX, z.PosunY, z.PosunZ, z.Rotace);
  z.Matrix = fMatrix;
  NastavRezimBarevGl(Kde, 2, false);
  const Integer maska = DejMaskuTestuPreruseni(Count());
  for (Integer i = 0; i < Count(); ++i) {
    fShapes[static_cast<size_t>(i)]->Zobraz_GL(Kde, z);
    if ((i & maska) == 0 && aZnackaPreruseni && ZjistiPreruseniKresleni(*aZnackaPreruseni, Prerusil)) return;
  }
}

Double tEsriShp::HowFar(Double PosunX, Double PosunY, Double PosunZ, Double Rotace, Double ax, Double ay) {
  // Sets the shared fMatrix anew, as drawing does, so the result does not depend on an earlier
  // placement. The method returns a squared distance, and 1e20 when there are no shapes.
  PrepareMatrix(PosunX, PosunY, PosunZ, Rotace);
  Double nej = 1e20;
  for (const auto& t : fShapes) nej = std::min(nej, t->HowFar(ax, ay, fMatrix));
  return nej;
}
