/*
 * Reads, saves, measures and draws the simple DXF entities built from one to four points. During
 * loading each group-code pair goes to ProcessValue, which keeps the coordinates it knows and
 * passes the rest to the base class; Save writes them back under the same codes. The limits and
 * drawing methods run the stored points through the caller's matrix and leave the points
 * themselves unchanged. InternalRead and InternalWrite carry the same fields in a second format
 * without codes, where only the order of the calls tells one field from another.
 */
#include "exchange/DxfCary.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfZapis.h"
#include "exchange/DxfGl.h"
#include "gl3d/BarvyGl.h"

#include <GL/gl.h>

tDoublePoint DxfBodNaPlatno(const tDxfVector& p, const tDxfMatrix& M) {
  // The height takes part in the transformation and is dropped only afterwards, so under a tilted
  // matrix it still shifts x and y.
  const tDxfVector t = TransformPoint(p, M);
  return {t.x, t.y};
}

void tDxfLine::ProcessValue(tDxfReader& r) {
  // Evaluation stops at the first call that takes the pair, so the base class sees only what
  // belongs to neither end point.
  if (!DxfCtiBod(r, 10, St) && !DxfCtiBod(r, 11, En)) tDxfEntity::ProcessValue(r);
}

void tDxfLine::Save(tDxfWriter& w) const {
  // Group 0 opens a DXF record, so the name goes first; the common properties come before the
  // marker and the end points after it, because a marker announces the data that follows it.
  w.WriteString(0, "LINE");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbLine");
  DxfZapisBod(w, 10, St);
  DxfZapisBod(w, 11, En);
}

void tDxfLine::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0) return;
  Limits->PridejSouradnice(St, Matrix);
  Limits->PridejSouradnice(En, Matrix);
}

void tDxfLine::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  const tDoublePoint a = DxfBodNaPlatno(St, Matrix), b = DxfBodNaPlatno(En, Matrix);
  Kde.UniCanvas->Line(a.x, a.y, b.x, b.y);
}

void tDxfLine::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!JePruchod3D(Kde) || !IsVisible3D(DxfDisplayInfo)) return;
  // Mode and colour are set before glBegin, since OpenGL rejects most state changes between
  // glBegin and glEnd.
  NastavRezimBarevGl(Kde, 2, false);
  Barva3D(Kde);
  glBegin(GL_LINES);
  DxfGlVrchol(St, Matrix);
  DxfGlVrchol(En, Matrix);
  glEnd();
}

void tDxfLine::InternalRead(tDxfInternalReader& aReader) {
  // Base fields, St, En: the order has to match InternalWrite, or stored drawings would load with
  // their values mixed up.
  tDxfEntity::InternalRead(aReader);
  aReader.ReadVector(St);
  aReader.ReadVector(En);
}

void tDxfLine::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteVector(St);
  aWriter.WriteVector(En);
}

void tDxfPoint::ProcessValue(tDxfReader& r) {
  if (!DxfCtiBod(r, 10, Center)) tDxfEntity::ProcessValue(r);
}

void tDxfPoint::Save(tDxfWriter& w) const {
  w.WriteString(0, "POINT");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbPoint");
  DxfZapisBod(w, 10, Center);
}

void tDxfPoint::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits || Elevation != 0) return;
  // The centre is already transformed here, so nullptr goes along instead of Matrix, which would
  // otherwise be applied a second time.
  Limits->PridejSouradnice(TransformPoint(Center, GetExtrudedMatrix(Matrix, 0)), nullptr);
}

void tDxfPoint::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  const SmallInt velikost = Konfigurace().DXF_VelikostBodu;
  if (velikost < 1 || !IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  const tDoublePoint p = DxfBodNaPlatno(Center, GetExtrudedMatrix(Matrix, 0));
  if (velikost == 1) {
    Kde.UniCanvas->Point(p.x, p.y);
    return;
  }
  // h is the length of one arm, so the cross spans 2 * h in each direction with p in the middle.
  const Double h = Kde.TransPrj(velikost);
  Kde.UniCanvas->Line(p.x - h, p.y, p.x + h, p.y);
  Kde.UniCanvas->Line(p.x, p.y - h, p.x, p.y + h);
}

void tDxfPoint::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  aReader.ReadVector(Center);
}

void tDxfPoint::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  aWriter.WriteVector(Center);
}

void tDxfCtyriRohy::ProcessValue(tDxfReader& r) {
  // Corner i owns group 10 + i and its companions: for group 22 the calls for 10 and 11 decline
  // and the one for i = 2 stores the y of the third corner.
  for (Integer i = 0; i < 4; ++i)
    if (DxfCtiBod(r, 10 + i, Points[static_cast<size_t>(i)])) return;
  tDxfEntity::ProcessValue(r);
}

void tDxfCtyriRohy::UlozRohy(tDxfWriter& w) const {
  // The corners go out in stored order, so the zigzag of a SOLID survives reading and saving.
  for (SmallInt i = 0; i < 4; ++i) DxfZapisBod(w, static_cast<SmallInt>(10 + i), Points[static_cast<size_t>(i)]);
}

void tDxfCtyriRohy::InternalRead(tDxfInternalReader& aReader) {
  tDxfEntity::InternalRead(aReader);
  // No count is stored: the size of Points is itself part of the internal format.
  for (tDxfVector& p : Points) aReader.ReadVector(p);
}

void tDxfCtyriRohy::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfEntity::InternalWrite(aWriter);
  for (const tDxfVector& p : Points) aWriter.WriteVector(p);
}

void tDxfSolid::Save(tDxfWriter& w) const {
  w.WriteString(0, "SOLID");
  tDxfEntity::Save(w);
  // DXF files SOLID under the subclass it shares with TRACE, so the marker differs from the record
  // name.
  w.TryWriteSubclassMarker("AcDbTrace");
  UlozRohy(w);
}

void tDxfSolid::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, Elevation);
  for (const tDxfVector& p : Points) Limits->PridejSouradnice(p, &m);
}

void tDxfSolid::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, 0);
  Kde.UniCanvas->Brush.SetStyle(bsSolid);
  // The fill takes the colour the pen has at this moment, so the pen must be set up before this
  // line.
  Kde.UniCanvas->Brush.SetColor(Kde.UniCanvas->XXPen.Color());
  // Zigzag order: corners 3 and 4 change places around the outline.
  const tDoublePoint b[4] = {DxfBodNaPlatno(Points[0], m), DxfBodNaPlatno(Points[1], m), DxfBodNaPlatno(Points[3], m),
                             DxfBodNaPlatno(Points[2], m)};
  // Corners (0,0), (1,0), (0,1), (1,1) arrive here as (0,0), (1,0), (1,1), (0,1), a square; in
  // stored order two sides would cross.
  Kde.UniCanvas->Polygon(b, 4);
}

// Corners 1, 2, 4, 3: the zigzag order made an outline.
void tDxfSolid::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!JePruchod3D(Kde) || !IsVisible3D(DxfDisplayInfo)) return;
  const tDxfMatrix m = GetExtrudedMatrix(Matrix, Elevation);
  NastavRezimBarevGl(Kde, 2, false);
  Barva3D(Kde);
  glBegin(GL_TRIANGLE_FAN);
  // The fan yields triangles 1-2-4 and 1-4-3; when corner 4 repeats corner 3, the second has no
  // area and the first is the whole shape.
  for (size_t i : {0, 1, 3, 2}) DxfGlVrchol(Points[i], m);
  glEnd();
}

void tDxf3DFace::ProcessValue(tDxfReader& r) {
  if (r.GroupCode() == 70)
    Flags = static_cast<Byte>(r.ValueAsInteger());
  else
    tDxfCtyriRohy::ProcessValue(r);
}

void tDxf3DFace::Save(tDxfWriter& w) const {
  w.WriteString(0, "3DFACE");
  tDxfEntity::Save(w);
  w.TryWriteSubclassMarker("AcDbFace");
  UlozRohy(w);
  w.WriteInteger(70, Flags);
}

void tDxf3DFace::GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const {
  if (!Limits) return;
  for (const tDxfVector& p : Points) Limits->PridejSouradnice(p, Matrix);
}

void tDxf3DFace::Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const {
  if (!IsVisible2D(DxfDisplayInfo)) return;
  _BARVA(Kde, DxfDisplayInfo);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  tDoublePoint b[5];
  for (size_t i = 0; i < 4; ++i) b[i] = DxfBodNaPlatno(Points[i], Matrix);
  // Repeating the first corner closes the outline and lets edge k run from b[k] to b[k + 1] for k
  // = 3 too.
  b[4] = b[0];
  if ((Flags & 15) == 0) {
    Kde.UniCanvas->PolyLine(b, 5);
    return;
  }
  // With Flags = 5, bits 0 and 2 are set: edges 1-2 and 3-4 are skipped, 2-3 and 4-1 are drawn.
  for (size_t k = 0; k < 4; ++k)
    if (!(Flags & (1 << k))) Kde.UniCanvas->Line(b[k].x, b[k].y, b[k + 1].x, b[k + 1].y);
}

// Filled whatever edges are hidden; a triangle repeats its third corner.
void tDxf3DFace::Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const {
  if (!IsVisible3D(DxfDisplayInfo)) return;
  Barva3D(Kde);
  std::array<tDxfVector, 4> rohy;
  // The normal is computed from transformed corners so that it lies in the same space as the
  // vertices, which then go out without a matrix.
  for (size_t i = 0; i < 4; ++i) rohy[i] = TransformPoint(Points[i], Matrix);
  // OpenGL gives each vertex the normal current when it is sent, so this comes before the fan.
  DxfGlNormala(PolygonNormal(rohy));
  glBegin(GL_TRIANGLE_FAN);
  for (const tDxfVector& p : rohy) DxfGlVrchol(p);
  glEnd();
}

void tDxf3DFace::InternalRead(tDxfInternalReader& aReader) {
  // The flags byte follows the four corners, in the same order as InternalWrite puts them.
  tDxfCtyriRohy::InternalRead(aReader);
  aReader.ReadByte(Flags);
}

void tDxf3DFace::InternalWrite(tDxfInternalWriter& aWriter) const {
  tDxfCtyriRohy::InternalWrite(aWriter);
  aWriter.WriteByte(Flags);
}
