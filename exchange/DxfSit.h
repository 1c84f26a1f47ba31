// The MESH entity: a vertex list with faces and edges given as lists of vertex
// indices. The plan shows its edges; a mesh without an edge list shows nothing there.
// Meshes are neither written nor cached.
#pragma once

#include "exchange/DxfSpline.h"

class tDxfMesh : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  // 92, 93 and 94 announce the vertex, face and edge lists whose values follow.
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override {}
  Integer GetInternalEntityType() const override { return 17; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  // Edges naming a vertex the list lacks are left out.
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override {}
  void InternalWrite(tDxfInternalWriter& aWriter) const override {}

  tDxfOhlasenySeznam<tDxfVector> Vertices;
  // Per face its vertex count, then that many vertex indices.
  tDxfOhlasenySeznam<Integer> FacesData;
  // Two vertex indices per edge.
  tDxfOhlasenySeznam<Integer> EdgesData;

private:
  // −1 none, 0 vertices, 1 faces, 2 edges, 3 creases.
  Integer ActiveStage = -1;
};
