/*
 * Collects the vertex, face and edge lists of a mesh from DXF groups and draws them: edges as
 * lines on the plan, filled faces and then edges in 3D. Groups arrive one at a time, so
 * ActiveStage remembers which list was announced last. Faces and edges hold indices into the
 * vertex list, so both drawing methods transform the vertices first and then look the results up.
 * Indices are stored as read and checked only when drawn.
 */
#include "exchange/DxfSit.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfGl.h"
#include "exchange/DxfLimity.h"

#include <GL/gl.h>
#include <limits>

void tDxfMesh::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 92:
      Vertices.Ohlas(r.ValueAsInteger());
      ActiveStage = 0;
      break;
    case 93:
      FacesData.Ohlas(r.ValueAsInteger());
      ActiveStage = 1;
      break;
    case 94: {
      // The count is of edges, two indices each.
      const Int64 n = 2 * std::max<Int64>(r.ValueAsInteger(), 0);
      // Doubled in 64 bits and capped, so a huge count cannot overflow: 12 edges announce 24
      // indices, a negative count none.
      EdgesData.Ohlas(static_cast<Integer>(std::min<Int64>(n, std::numeric_limits<Integer>::max())));
      ActiveStage = 2;
      break;
    }
    case 95:
      // From here on case 90 skips its values, which would otherwise be added to the edges.
      ActiveStage = 3;
      break;
    case 90:
      // Faces and edges both send their entries in group 90, so the stage picks the list.
      if (ActiveStage == 1 || ActiveStage == 2)
        if (Integer* i = (ActiveStage == 1 ? FacesData : EdgesData).Dalsi()) *i = r.ValueAsInteger();
      break;
    case 10:
      if (tDxfVector* v = Vertices.Dalsi()) v->x = r.ValueAsDouble();
      break;
    case 20:
    case 30:
      // y and z complete the vertex that the last group 10 opened.
      if (tDxfVector* v = Vertices.Aktualni()) DxfCtiBod(r, 10, *v);
      break;
    default:
      tDxfEntity::ProcessValue(r);
  }
}

void tDxfMesh::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits) return;
  for (const tDxfVector& v : Vertices.Hodnoty) Limits->PridejSouradnice(v, Matrix);
}

void tDxfMesh::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  const std::vector<tDxfVector>& vrcholy = Vertices.Hodnoty;
  if (!IsVisible2D(DxfDisplayInfo) || vrcholy.size() < 2) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  std::vector<tDoublePoint> body;
  body.reserve(vrcholy.size());
  for (const tDxfVector& v : vrcholy) body.push_back(DxfBodNaPlatno(v, Matrix));
  const std::vector<Integer>& hrany = EdgesData.Hodnoty;
  auto platny = [&](Integer i) { return i >= 0 && static_cast<size_t>(i) < body.size(); };
  // The test on i + 1 leaves out an unpaired last index.
  for (size_t i = 0; i + 1 < hrany.size(); i += 2) {
    const Integer a = hrany[i], b = hrany[i + 1];
    if (!platny(a) || !platny(b)) continue;
    const tDoublePoint& p = body[static_cast<size_t>(a)];
    const tDoublePoint& q = body[static_cast<size_t>(b)];
    Kde.UniCanvas->Line(p.x, p.y, q.x, q.y);
  }
}

// Faces as triangle fans, then the edges as one batch of lines.
void tDxfMesh::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  const std::vector<tDxfVector>& vrcholy = Vertices.Hodnoty;
  if (!IsVisible3D(DxfDisplayInfo) || vrcholy.size() < 2) return;
  Barva3D(Kde);
  std::vector<tDxfVector> body;
  body.reserve(vrcholy.size());
  for (const tDxfVector& v : vrcholy) body.push_back(TransformPoint(v, Matrix));
  auto platny = [&](Integer i) { return i >= 0 && static_cast<size_t>(i) < body.size(); };
  const std::vector<Integer>& plochy = FacesData.Hodnoty;
  const Int64 delka = static_cast<Int64>(plochy.size());
  std::vector<tDxfVector> plocha;
  for (Int64 i = 0; i < delka - 1;) {
    const Integer n = plochy[static_cast<size_t>(i)];
    // The face's last index sits at i + n. {3, 0, 1, 2} passes with 0 + 3 = 3; {4, 0, 1, 2} would
    // need a fifth entry and ends the faces, but the edges are still drawn.
    if (n < 0 || i + n > delka - 1) break;
    ++i;
    plocha.clear();
    for (Int64 j = i; j < i + n; ++j)
      if (const Integer v = plochy[static_cast<size_t>(j)]; platny(v)) plocha.push_back(body[static_cast<size_t>(v)]);
    // Steps by the announced n, not by plocha.size(), so a left-out vertex does not shift the
    // start of the next face.
    i += n;
    DxfGlNormala(PolygonNormal(plocha));
    glBegin(GL_TRIANGLE_FAN);
    for (const tDxfVector& p : plocha) DxfGlVrchol(p);
    glEnd();
  }
  const std::vector<Integer>& hrany = EdgesData.Hodnoty;
  glBegin(GL_LINES);
  for (size_t i = 0; i + 1 < hrany.size(); i += 2)
    if (platny(hrany[i]) && platny(hrany[i + 1])) {
      DxfGlVrchol(body[static_cast<size_t>(hrany[i])]);
      DxfGlVrchol(body[static_cast<size_t>(hrany[i + 1])]);
    }
  glEnd();
}
