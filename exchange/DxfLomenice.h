// The two polyline kinds of DXF: POLYLINE with its VERTEX records (2D and 3D
// polylines, polygon meshes and polyface meshes) and the lightweight LWPOLYLINE with
// packed vertices. A vertex's bulge (the tangent of a quarter of the included angle)
// makes its segment a circular arc.
#pragma once

#include "exchange/DxfObjekt.h"

#include <array>
#include <utility>

class tDxfVertex : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 13; }
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;
  // Polyface meshes: 128 + 64 a position vertex, 128 alone a face record.
  Boolean JeZaznamPlochy() const { return (Flags & 128) && !(Flags & 64); }

  tDxfVector Point;
  Double Bulge = 0;
  Byte Flags = 0;
  // Face records: 1-based vertex numbers, negative when the edge from it is hidden.
  std::array<Integer, 4> Vertexy{};
};

class tDxfVertices {
public:
  explicit tDxfVertices(tDxfObject* aParent) : Parent(aParent) {}
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  void Add(std::unique_ptr<tDxfVertex> aVertex) { fList.push_back(std::move(aVertex)); }
  tDxfVertex* GetItem(Integer i) const { return fList.at(static_cast<size_t>(i)).get(); }
  void Save(tDxfWriter& w) const;
  void InternalRead(tDxfInternalReader& aReader);
  void InternalWrite(tDxfInternalWriter& aWriter) const;

  tDxfObject* Parent;

private:
  std::vector<std::unique_ptr<tDxfVertex>> fList;
};

class tDxfPolyLine : public tDxfEntity {
public:
  tDxfPolyLine(tDxfObject* aParent, tDxf* aRootDxf);
  // Group 0 "VERTEX" reads the vertex sequence up to SEQEND, whose handle and layer
  // the polyline then takes.
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 14; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  // 1 closed (in M for a mesh), 16 polygon mesh, 32 mesh closed in N, 64 polyface mesh.
  Byte Flags = 0;
  Integer MVertexCount = 0, NVertexCount = 0, MSmoothCount = 0, NSmoothCount = 0;
  tDxfVertices Vertices;
  uint64_t HandleSeqEnd = 0;

private:
  void ZobrazSit(const tDxfMatrix& m, tPlatno& Kde) const;
  void ZobrazPlochy(const tDxfMatrix& m, tPlatno& Kde) const;
  void ZobrazSit_GL(const tDxfMatrix& m) const;
  void ZobrazPlochy_GL(const tDxfMatrix& m) const;
};

struct tDxfPackedVertex {
  Double vx = 0, vy = 0, Bulge = 0;
};

// Vertices at z = 0 of the object coordinate system, raised by Elevation.
class tDxfLwPolyLine : public tDxfEntity {
public:
  // The vertices live in the drawing's memory.
  tDxfLwPolyLine(tDxfObject* aParent, tDxf* aRootDxf);
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 6; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  Byte Flags = 0;
  std::pmr::vector<tDxfPackedVertex> Vertices;

private:
  // The point (in the object coordinate system) and bulge of vertex i.
  std::pair<tDxfVector, Double> VrcholLw(Integer i) const;

  Integer AktInd = -1;
  Integer fOhlaseno = 0;
};

// The arc of a bulge from P1 to P2 as ZobrazOblouk draws it: centre, radius and the
// start and end angle of its counter-clockwise run.
struct tDxfObloukVydute {
  tDxfVector Stred;
  Double Polomer, t0, t1;
};
tDxfObloukVydute ObloukVydute(const tDxfVector& P1, const tDxfVector& P2, Double b);
