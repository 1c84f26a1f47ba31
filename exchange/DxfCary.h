// The straight-edged DXF entities: LINE, POINT, SOLID (a filled quadrilateral whose
// corners are stored in zigzag order) and 3DFACE (three or four corners, edges that
// can be hidden).
#pragma once

#include "exchange/DxfObjekt.h"

#include <array>

class tDxfLine : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 1; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  tDxfVector St, En;
};

class tDxfPoint : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 5; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  // A dot or a cross of DXF_VelikostBodu pixels; nothing when the size is below 1.
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  tDxfVector Center;
};

// What SOLID and 3DFACE share: four corners read from groups 10..13, 20..23, 30..33.
class tDxfCtyriRohy : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  void ProcessValue(tDxfReader& r) override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  std::array<tDxfVector, 4> Points{};

protected:
  void UlozRohy(tDxfWriter& w) const;
};

class tDxfSolid : public tDxfCtyriRohy {
public:
  using tDxfCtyriRohy::tDxfCtyriRohy;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 4; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
};

// Corners in world coordinates; bits 0..3 of Flags hide edges 1..4.
class tDxf3DFace : public tDxfCtyriRohy {
public:
  using tDxfCtyriRohy::tDxfCtyriRohy;
  void ProcessValue(tDxfReader& r) override;
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 11; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;
  void Zobraz_GL(const tDxfDisplayInfo* DxfDisplayInfo, tPlatno& Kde, const tDxfMatrix& Matrix) const override;
  void InternalRead(tDxfInternalReader& aReader) override;
  void InternalWrite(tDxfInternalWriter& aWriter) const override;

  Byte Flags = 0;
};

// The x and y of a point through the matrix, as the canvas takes it.
tDoublePoint DxfBodNaPlatno(const tDxfVector& p, const tDxfMatrix& M);
