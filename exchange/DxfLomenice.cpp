/*
 * Reads, writes and draws the two kinds of DXF polyline: POLYLINE, whose vertices are entities of
 * their own, and the compact LWPOLYLINE. Outlines of both go through ProjdiUseky, which pairs up
 * the vertices and leaves the drawing of a segment to a canvas or an OpenGL callback. ObloukVydute
 * turns a bulge into a centre, radius and angles for either. A POLYLINE may instead be a mesh or a
 * set of faces, chosen by its Flags. For the binary cache, matching InternalRead and InternalWrite
 * methods keep the same field order.
 */
#include "exchange/DxfLomenice.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Uhly.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfGl.h"
#include "exchange/DxfHladiny.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfOblouky.h"
#include "exchange/DxfZapis.h"

#include <GL/gl.h>
#include <cmath>

namespace {

constexpr Double MinVyduti = 1e-10;
constexpr Double MinDelkaUseku = 1e-5;

// Segments between consecutive vertices, from the last one to the first when closed;
// each takes the bulge of its start. aVrchol(i) answers point and bulge of vertex i,
// aUsek(a, b, bulge) draws one segment.
template <class F, class U>
void ProjdiUseky(Integer n, Boolean aUzavrena, Boolean aVynechatKratke, F aVrchol, U aUsek) {
  if (n == 0) return;
  // Four vertices give the segments 3-0, 0-1, 1-2, 2-3 when closed, and 0-1, 1-2, 2-3 when open.
  Integer predchozi = aUzavrena ? n - 1 : 0;
  for (Integer i = aUzavrena ? 0 : 1; i < n; ++i) {
    const auto [a, bulge] = aVrchol(predchozi);
    const auto [b, nic] = aVrchol(i);
    // Moved on before the length test, so that after a skipped segment the next one starts at its
    // own vertex and takes that vertex's bulge.
    predchozi = i;
    // Only x and y are compared, and both differences must be tiny.
    if (aVynechatKratke && std::abs(a.x - b.x) <= MinDelkaUseku && std::abs(a.y - b.y) <= MinDelkaUseku) continue;
    aUsek(a, b, bulge);
  }
}

// Straight segments into the canvas's line buffer, bulge arcs drawn directly.
template <class F>
void ZobrazUseky(tPlatno& Kde, const tDxfMatrix& m, Integer n, Boolean aUzavrena, Boolean aVynechatKratke,
                 F aVrchol) {
  if (n == 0) return;
  // Straight segments collect in the buffer until the flush below, so start and flush must enclose
  // the whole walk.
  Kde.UniCanvas->PointBuffered_Start(Kde.UniCanvas->XXPen.Color(), true);
  ProjdiUseky(n, aUzavrena, aVynechatKratke, aVrchol, [&](const tDxfVector& a, const tDxfVector& b, Double aBulge) {
    // Below this limit the arc's half angle approaches zero and ObloukVydute would divide by its
    // vanishing tangent, so the segment is treated as straight.
    if (std::abs(aBulge) < MinVyduti) {
      const tDoublePoint p = DxfBodNaPlatno(a, m), q = DxfBodNaPlatno(b, m);
      Kde.UniCanvas->LineBuffered(p.x, p.y, q.x, q.y);
      return;
    }
    const tDxfObloukVydute o = ObloukVydute(a, b, aBulge);
    ZobrazOblouk(Kde, m, o.Stred, {o.Polomer, 0, 0}, 1, o.t0, o.t1);
  });
  Kde.UniCanvas->PointBuffered_Flush();
}

// The same in OpenGL: straight segments as line pairs, bulge arcs as line strips.
template <class F>
void ZobrazUseky_GL(const tDxfMatrix& m, Integer n, Boolean aUzavrena, Boolean aVynechatKratke, F aVrchol) {
  // Tells whether a GL_LINES block is open, so that neighbouring straight segments share one.
  Boolean cary = false;
  ProjdiUseky(n, aUzavrena, aVynechatKratke, aVrchol, [&](const tDxfVector& a, const tDxfVector& b, Double aBulge) {
    if (std::abs(aBulge) < MinVyduti) {
      if (!cary) glBegin(GL_LINES);
      cary = true;
      DxfGlVrchol(a, m);
      DxfGlVrchol(b, m);
      return;
    }
    // glBegin blocks cannot be nested, and the arc opens a strip of its own, so the open block
    // must be ended first.
    if (cary) glEnd();
    cary = false;
    const tDxfObloukVydute o = ObloukVydute(a, b, aBulge);
    ZobrazOblouk_GL(m, o.Stred, {o.Polomer, 0, 0}, 1, o.t0, o.t1);
  });
  // A path that ends with a straight segment still has its block open; one that ends with an arc
  // does not.
  if (cary) glEnd();
}

}  // namespace

// The bulge is the tangent of a quarter of the arc's angle, so alfa is half that angle. Past a
// half circle its tangent is negative, which moves the centre to the other side of the chord. From
// (0, 0) to (2, 0) with b = 0.4142: alfa = 45 degrees, d = 1, R = 1.414, centre (1, 1), angles 225
// and 315 degrees.
tDxfObloukVydute ObloukVydute(const tDxfVector& P1, const tDxfVector& P2, Double b) {
  const Double c = std::hypot(P2.x - P1.x, P2.y - P1.y);
  const Double alfa = 2 * std::atan(std::abs(b));
  const Double d = (c / 2) / std::tan(alfa);
  const Double R = std::sqrt((c / 2) * (c / 2) + d * d);
  const tDxfVector stred{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2, (P1.z + P2.z) / 2};
  const Double s = b > 0 ? d : -d;
  tDxfVector C = stred;
  // Coincident points have no chord direction to divide by; the centre then stays at their common
  // point with radius 0.
  if (c != 0) C = {stred.x - (P2.y - P1.y) * s / c, stred.y + (P2.x - P1.x) * s / c, stred.z};
  // For a negative bulge the ends change places, so the arc from t0 to t1 runs counter-clockwise
  // in both cases and covers the same curve.
  const tDxfVector& S = b > 0 ? P1 : P2;
  const tDxfVector& E = b > 0 ? P2 : P1;
  return {C, R, UhelVektoru(S.x - C.x, S.y - C.y), UhelVektoru(E.x - C.x, E.y - C.y)};
}

void tDxfVertex::ProcessValue(tDxfReader& r) {
  // The point takes its coordinate groups first; what neither it nor the codes below claim goes to
  // the common entity data.
  if (DxfCtiBod(r, 10, Point)) return;
  const Integer k = r.GroupCode();
  if (k == 42)
    Bulge = r.ValueAsDouble();
  else if (k == 70)
    Flags = static_cast<Byte>(r.ValueAsInteger());
  else if (k >= 71 && k <= 74)
    Vertexy[static_cast<size_t>(k - 71)] = r.ValueAsInteger();
  else
    tDxfEntity::ProcessValue(r);
}

void tDxfVertex::Save(tDxfWriter& w) const {
  w.WriteString(0, "VERTEX");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbVertex");
  w.TryWriteSubclassMarker("AcDb2dVertex");
  DxfZapisBod(w, 10, Point);
  if (Bulge != 0) w.WriteDouble(42, Bulge);
}

// The header byte says which fields follow: 1 the point, 2 to 16 the four face indices, 32 the
// bulge, while 64 and 128 are flags themselves. Absent fields are left as they were, so this
// expects a freshly created vertex, as tDxfVertices::InternalRead supplies.
void tDxfVertex::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  Byte h = 0;
  aReader.ReadByte(h);
  if (h & 1) aReader.ReadVector(Point);
  if (h & 32) aReader.ReadNumber(Bulge);
  // A value below 64 means that the flags have a byte of their own. Otherwise bits 6 and 7 are the
  // complete flags and no such byte follows.
  if (h < 64)
    aReader.ReadByte(Flags);
  else
    Flags = h & 0xC0;
  for (size_t i = 0; i < 4; ++i)
    if (h & (2 << i)) aReader.ReadInteger(Vertexy[i]);
}

void tDxfVertex::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  // Flags of only bits 6 and 7 ride in the header byte.
  const Boolean flagyVHlavicce = (Flags & 0x3F) == 0 && (Flags & 0xC0) != 0;
  // Zero values are left out to save space. A face record with Flags 128, a nonzero point and
  // indices 1, 2, 3, 0 gets 1 + 2 + 4 + 8 + 128 = 143. Flags 65 would not fit here, because bit 0
  // already announces the point, and go into a separate byte.
  Byte h = (Point != tDxfVector{} ? 1 : 0) | (Bulge != 0 ? 32 : 0) | (flagyVHlavicce ? (Flags & 0xC0) : 0);
  for (size_t i = 0; i < 4; ++i)
    if (Vertexy[i] != 0) h |= static_cast<Byte>(2 << i);
  aWriter.WriteByte(h);
  if (h & 1) aWriter.WriteVector(Point);
  if (h & 32) aWriter.WriteNumber(Bulge);
  if (!flagyVHlavicce) aWriter.WriteByte(Flags);
  for (Integer v : Vertexy)
    if (v != 0) aWriter.WriteInteger(v);
}

void tDxfVertices::Save(tDxfWriter& w) const {
  for (const auto& v : fList) v->Save(w);
}

void tDxfVertices::InternalRead(tDxfInternalReader& aReader) {
  fList.clear();
  Integer n = 0;
  aReader.ReadInteger(n);
  // The end test stops a corrupt count from creating vertices long after the data have run out.
  for (Integer i = 0; i < n && !aReader.NaKonci(); ++i) {
    auto v = tDxfEntity::VytvorVeVykresu<tDxfVertex>(Parent, aReader.Dxf());
    v->InternalRead(aReader);
    fList.push_back(std::move(v));
  }
}

void tDxfVertices::InternalWrite(tDxfInternalWriter& aWriter) const {
  aWriter.WriteInteger(Count());
  for (const auto& v : fList) v->InternalWrite(aWriter);
}

tDxfPolyLine::tDxfPolyLine(tDxfObject* aParent, tDxf* aRootDxf) : tDxfEntity(aParent, aRootDxf), Vertices(this) {
  // The closing SEQEND record has a handle of its own, which needs a drawing to issue it.
  if (aRootDxf) HandleSeqEnd = aRootDxf->NewHandle();
}

void tDxfPolyLine::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 70:
      Flags = static_cast<Byte>(r.ValueAsInteger());
      return;
    case 71:
      MVertexCount = r.ValueAsInteger();
      return;
    case 72:
      NVertexCount = r.ValueAsInteger();
      return;
    case 73:
      MSmoothCount = r.ValueAsInteger();
      return;
    case 74:
      NSmoothCount = r.ValueAsInteger();
      return;
    case 0:
      // VERTEX leaves the switch for the loop below, which consumes the vertices here; other
      // group-0 records go to the common entity code.
      if (r.ValueIs("VERTEX")) break;
      [[fallthrough]];
    default:
      tDxfEntity::ProcessValue(r);
      return;
  }
  // Every group-0 record up to SEQEND is a vertex, whatever its name.
  for (;;) {
    // Steps past the record's group 0; the inner loop would otherwise stop on it at once.
    r.ReadNextValue();
    auto v = tDxfEntity::VytvorVeVykresu<tDxfVertex>(this, r.Dxf());
    while (r.GroupCode() != 0 && !r.Eof()) {
      v->ProcessValue(r);
      r.ReadNextValue();
    }
    Vertices.Add(std::move(v));
    // At the end of the data the vertex read so far has been added already, so a truncated file
    // keeps it.
    if (r.Eof() || r.ValueIs("SEQEND")) break;
  }
  // The SEQEND record's own pairs (handle, layer) are the polyline's.
  if (r.ValueIs("SEQEND") && !r.Eof()) {
    r.ReadNextValue();
    r.Back();
  }
}

void tDxfPolyLine::Save(tDxfWriter& w) const {
  w.WriteString(0, "POLYLINE");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDb2dPolyline");
  w.WriteInteger(70, Flags);
  // Group 66 = 1 announces that vertex records follow; they must stand between this header and the
  // SEQEND record.
  w.WriteInteger(66, 1);
  Vertices.Save(w);
  w.WriteString(0, "SEQEND");
  if (HandleSeqEnd != 0) w.TryWriteHandle(5, HandleSeqEnd);
  if (Parent) w.TryWriteHandle(330, Parent->Handle);
  w.TryWriteSubclassMarker("AcDbEntity");
  w.WriteString(8, Layer ? Layer->Name : QStringLiteral("0"));
}

void tDxfPolyLine::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  // A polyline with an elevation contributes nothing to the limits.
  if (!Limits || Elevation != 0) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  for (Integer i = 0; i < Vertices.Count(); ++i) {
    const tDxfVertex* v = Vertices.GetItem(i);
    // Face records only list vertex numbers, so their own point must not widen the extents.
    if (!v->JeZaznamPlochy()) Limits->PridejSouradnice(v->Point, &m);
  }
}

void tDxfPolyLine::ZobrazSit(const tDxfMatrix& m, tPlatno& Kde) const {
  // The smoothed counts take precedence when they are given, otherwise the plain ones describe the
  // grid.
  const Integer M = MSmoothCount >= 1 ? MSmoothCount : MVertexCount;
  const Integer N = NSmoothCount >= 1 ? NSmoothCount : NVertexCount;
  const Integer n = Vertices.Count();
  // The product is formed in 64 bits so that huge counts cannot overflow and slip past the test;
  // every index below relies on M * N vertices being there.
  if (M <= 0 || N <= 0 || static_cast<Int64>(M) * N > n) return;
  auto bod = [&](Integer i) { return DxfBodNaPlatno(Vertices.GetItem(i)->Point, m); };
  // An open direction has one strip fewer than it has vertices, while bits 1 and 32 of Flags add
  // the closing strip in M and in N.
  const Integer radku = M - ((Flags & 1) ? 0 : 1), sloupcu = N - ((Flags & 32) ? 0 : 1);
  for (Integer j = 0; j < radku; ++j)
    for (Integer k = 0; k < sloupcu; ++k) {
      // Vertices lie row by row. With M = 3 and N = 4, both closed, cell j = 1, k = 3 has a = 7, d
      // = 4, b = 11, c = 8. In the last row, j = 2, b and c wrap to 3 and 0.
      const Integer a = j * N + k;
      const Integer k2 = k + 1 == N ? 0 : k + 1;
      const Integer d = j * N + k2;
      const Integer b = j < M - 1 ? a + N : k, c = j < M - 1 ? d + N : k2;
      const tDoublePoint pa = bod(a), pb = bod(b), pc = bod(c), pd = bod(d);
      Kde.UniCanvas->Line(pa.x, pa.y, pb.x, pb.y);
      Kde.UniCanvas->Line(pb.x, pb.y, pc.x, pc.y);
      Kde.UniCanvas->Line(pc.x, pc.y, pd.x, pd.y);
      Kde.UniCanvas->Line(pd.x, pd.y, pa.x, pa.y);
    }
}

void tDxfPolyLine::ZobrazPlochy(const tDxfMatrix& m, tPlatno& Kde) const {
  const Integer n = Vertices.Count();
  for (Integer i = 0; i < n; ++i) {
    const tDxfVertex* f = Vertices.GetItem(i);
    if (!f->JeZaznamPlochy()) continue;
    tDoublePoint body[4];
    Boolean viditelna[4];
    Integer k = 0;
    // Face indices count from 1, and a negative one hides the edge that starts at that vertex. 1,
    // 2, -3, 4 draws 1-2, 2-3 and 4-1 but not 3-4. Zeros and numbers beyond the list are left out,
    // so a triangle gives k = 3.
    for (Integer cislo : f->Vertexy) {
      const Integer a = std::abs(cislo);
      if (cislo == 0 || a > n) continue;
      body[k] = DxfBodNaPlatno(Vertices.GetItem(a - 1)->Point, m);
      viditelna[k++] = cislo > 0;
    }
    for (Integer j = 0; j < k; ++j)
      if (viditelna[j]) {
        const tDoublePoint& p = body[j];
        // The modulus joins the last corner to the first.
        const tDoublePoint& q = body[(j + 1) % k];
        Kde.UniCanvas->Line(p.x, p.y, q.x, q.y);
      }
  }
}

void tDxfPolyLine::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  // Bit 16 means a mesh and is tested before bit 64, the face set; without either the vertices
  // form an outline. Zobraz_GL chooses in the same order.
  if (Flags & 16) {
    ZobrazSit(m, Kde);
  } else if (Flags & 64) {
    ZobrazPlochy(m, Kde);
  } else {
    Kde.UniCanvas->Brush.SetStyle(bsClear);
    ZobrazUseky(Kde, m, Vertices.Count(), Flags & 1, true, [&](Integer i) {
      const tDxfVertex* v = Vertices.GetItem(i);
      return std::pair(v->Point, v->Bulge);
    });
  }
}

// Each row of quadrilaterals one triangle strip; the last row closes onto the first when
// the mesh is closed in M.
void tDxfPolyLine::ZobrazSit_GL(const tDxfMatrix& m) const {
  const Integer M = MSmoothCount >= 1 ? MSmoothCount : MVertexCount;
  const Integer N = NSmoothCount >= 1 ? NSmoothCount : NVertexCount;
  if (M <= 0 || N <= 0 || static_cast<Int64>(M) * N > Vertices.Count()) return;
  auto bod = [&](Integer i) { return TransformPoint(Vertices.GetItem(i)->Point, m); };
  const Boolean uzavrenaN = Flags & 32;
  const Integer radku = M - ((Flags & 1) ? 0 : 1);
  for (Integer j = 0; j < radku; ++j) {
    glBegin(GL_TRIANGLE_STRIP);
    // Each step adds a vertex of this row and the one below it. In a closed row the extra step k =
    // N returns to column 0 to finish the band.
    for (Integer k = 0; k < N + (uzavrenaN ? 1 : 0); ++k) {
      const Integer a = k < N ? j * N + k : j * N;
      // In the last row, reached only when the mesh is closed in M, subtracting j * N leads back
      // to row 0: with N = 4, j = 2, a = 9 gives b = 1.
      const Integer b = j < M - 1 ? a + N : a - j * N;
      const tDxfVector pa = bod(a), pb = bod(b);
      // The normal needs the next vertex of the row, which for the last column of a closed row is
      // its first. The final pair sets none and keeps the current normal.
      if (k < N - 1 || (k < N && uzavrenaN)) DxfGlNormala(TriangleNormal(pa, pb, bod(k < N - 1 ? a + 1 : j * N)));
      DxfGlVrchol(pa);
      DxfGlVrchol(pb);
    }
    glEnd();
  }
}

// Every face filled, hidden edges or not.
void tDxfPolyLine::ZobrazPlochy_GL(const tDxfMatrix& m) const {
  const Integer n = Vertices.Count();
  for (Integer i = 0; i < n; ++i) {
    const tDxfVertex* f = Vertices.GetItem(i);
    if (!f->JeZaznamPlochy()) continue;
    std::array<tDxfVector, 4> body;
    size_t k = 0;
    for (Integer cislo : f->Vertexy) {
      const Integer a = std::abs(cislo);
      // The sign matters only to the wireframe, so it is dropped here; the range test keeps the
      // index inside the vertex list.
      if (cislo != 0 && a <= n) body[k++] = TransformPoint(Vertices.GetItem(a - 1)->Point, m);
    }
    // Fewer than three usable corners enclose no area and give no normal.
    if (k < 3) continue;
    const std::span<const tDxfVector> plocha(body.data(), k);
    DxfGlNormala(PolygonNormal(plocha));
    glBegin(GL_TRIANGLE_FAN);
    for (const tDxfVector& p : plocha) DxfGlVrchol(p);
    glEnd();
  }
}

void tDxfPolyLine::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!IsVisible3D(DxfDisplayInfo)) return;
  Barva3D(Kde);
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  if (Flags & 16)
    ZobrazSit_GL(m);
  else if (Flags & 64)
    ZobrazPlochy_GL(m);
  else
    ZobrazUseky_GL(m, Vertices.Count(), Flags & 1, true, [&](Integer i) {
      const tDxfVertex* v = Vertices.GetItem(i);
      return std::pair(v->Point, v->Bulge);
    });
}

// The grid counts must be stored even for a plain outline, because the reader takes them
// unconditionally before the vertices.
void tDxfPolyLine::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.ReadByte(Flags);
  aReader.ReadInteger(MVertexCount);
  aReader.ReadInteger(NVertexCount);
  aReader.ReadInteger(MSmoothCount);
  aReader.ReadInteger(NSmoothCount);
  Vertices.InternalRead(aReader);
}

void tDxfPolyLine::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteByte(Flags);
  aWriter.WriteInteger(MVertexCount);
  aWriter.WriteInteger(NVertexCount);
  aWriter.WriteInteger(MSmoothCount);
  aWriter.WriteInteger(NSmoothCount);
  Vertices.InternalWrite(aWriter);
}

tDxfLwPolyLine::tDxfLwPolyLine(tDxfObject* aParent, tDxf* aRootDxf)
    : tDxfEntity(aParent, aRootDxf), Vertices(DxfPametVykresu(aRootDxf)) {}

void tDxfLwPolyLine::ProcessValue(tDxfReader& r) {
  switch (r.GroupCode()) {
    case 90:
      // The announced count limits the vertices; room is made for a sensible one only,
      // so that a bogus count allocates little.
      fOhlaseno = std::max(r.ValueAsInteger(), 0);
      Vertices.clear();
      Vertices.reserve(static_cast<size_t>(std::min(fOhlaseno, 1024)));
      AktInd = -1;
      break;
    case 10:
      // With 3 vertices announced, a 10 is accepted at AktInd -1, 0 and 1. Group 90 must therefore
      // come before the coordinates.
      if (AktInd < fOhlaseno - 1) {
        ++AktInd;
        // y and bulge start at 0 and are filled by the following 20 and 42, so a missing 42 means
        // a straight segment.
        Vertices.push_back({r.ValueAsDouble(), 0, 0});
      }
      break;
    case 20:
      // A value before the first 10 has no vertex to go to and is dropped.
      if (AktInd >= 0) Vertices[static_cast<size_t>(AktInd)].vy = r.ValueAsDouble();
      break;
    case 42:
      if (AktInd >= 0) Vertices[static_cast<size_t>(AktInd)].Bulge = r.ValueAsDouble();
      break;
    case 70:
      Flags = static_cast<Byte>(r.ValueAsInteger());
      break;
    default:
      tDxfEntity::ProcessValue(r);
  }
}

void tDxfLwPolyLine::Save(tDxfWriter& w) const {
  if (w.DxfVersion() < DxfR13) {
    // R12 knows no LWPOLYLINE: the same outline as a POLYLINE.
    tDxfPolyLine p(Parent, w.Dxf());
    p.Layer = Layer;
    p.Color = Color;
    p.Elevation = Elevation;
    p.Extrusion = Extrusion;
    // Only the closed bit is carried over, since in a POLYLINE other bits would select a mesh or a
    // face set.
    p.Flags = Flags & 1;
    for (const tDxfPackedVertex& pv : Vertices) {
      auto v = std::make_unique<tDxfVertex>(&p, w.Dxf());
      v->Point = {pv.vx, pv.vy, 0};
      v->Bulge = pv.Bulge;
      // Vertices are written as entities of their own and so need the layer too.
      v->Layer = Layer;
      p.Vertices.Add(std::move(v));
    }
    p.Save(w);
    return;
  }
  w.WriteString(0, "LWPOLYLINE");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbPolyline");
  // Counts the stored vertices rather than the announced ones, so it agrees with the pairs written
  // below.
  w.WriteInteger(90, static_cast<Integer>(Vertices.size()));
  w.WriteInteger(70, Flags);
  if (Elevation != 0) w.WriteDouble(38, Elevation);
  for (const tDxfPackedVertex& v : Vertices) {
    w.WriteDouble(10, v.vx);
    w.WriteDouble(20, v.vy);
    if (v.Bulge != 0) w.WriteDouble(42, v.Bulge);
  }
  // The extrusion is written only when it differs from the default direction (0, 0, 1).
  if (Extrusion != tDxfVector{0, 0, 1}) DxfZapisBod(w, 210, Extrusion);
}

void tDxfLwPolyLine::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0) return;
  for (const tDxfPackedVertex& v : Vertices) Limits->PridejSouradnice2D(v.vx, v.vy, Matrix);
}

std::pair<tDxfVector, Double> tDxfLwPolyLine::VrcholLw(Integer i) const {
  const tDxfPackedVertex& v = Vertices[static_cast<size_t>(i)];
  // z is 0 because the elevation comes in through the matrix made by GetExtrudedMatrix; adding it
  // here would count it twice.
  return {tDxfVector{v.vx, v.vy, 0}, v.Bulge};
}

void tDxfLwPolyLine::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // Unlike the POLYLINE, short segments are kept here.
  ZobrazUseky(Kde, GetExtrudedMatrix(Matrix, Elevation), static_cast<Integer>(Vertices.size()), Flags & 1, false,
              [&](Integer i) { return VrcholLw(i); });
}

void tDxfLwPolyLine::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!IsVisible3D(DxfDisplayInfo)) return;
  Barva3D(Kde);
  ZobrazUseky_GL(GetExtrudedMatrix(Matrix, Elevation), static_cast<Integer>(Vertices.size()), Flags & 1, false,
                 [&](Integer i) { return VrcholLw(i); });
}

void tDxfLwPolyLine::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.ReadByte(Flags);
  Integer n = 0;
  aReader.ReadInteger(n);
  Vertices.clear();
  // The count comes from the stream, so the loop also stops at its end; memory grows only with
  // vertices actually read.
  for (Integer i = 0; i < n && !aReader.NaKonci(); ++i) {
    tDxfPackedVertex v;
    aReader.ReadNumber(v.vx);
    aReader.ReadNumber(v.vy);
    aReader.ReadNumber(v.Bulge);
    Vertices.push_back(v);
  }
}

// Each vertex takes three singles, zero bulges included, so unlike tDxfVertex it needs no header
// byte.
void tDxfLwPolyLine::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteByte(Flags);
  aWriter.WriteInteger(static_cast<Integer>(Vertices.size()));
  for (const tDxfPackedVertex& v : Vertices) {
    aWriter.WriteNumber(v.vx);
    aWriter.WriteNumber(v.vy);
    aWriter.WriteNumber(v.Bulge);
  }
}
