// The HATCH entity: an area bounded by one or more paths, filled solid or hatched with
// line families. Paths inside others are islands, left bare or filled again by the hatch
// style (group 75). The compact cache keeps no hatches.
#pragma once

#include "exchange/DxfHraniceSrafovani.h"
#include "resources/Srafovani.h"

class tDxfHatch : public tDxfEntity {
public:
  using tDxfEntity::tDxfEntity;
  ~tDxfHatch() override;

  // Pairs go to the path being read while it claims them.
  void ProcessValue(tDxfReader& r) override;
  // Nothing for R12, which knows no hatch, or for a hatch without a path it can write.
  void Save(tDxfWriter& w) const override;
  Integer GetInternalEntityType() const override { return 16; }
  void GetLimits(tDxfLimits* Limits, tDxfMatrixp Matrix) const override;
  void Zobraz(const tDxfDisplayInfo* DxfDisplayInfo, const tDxfMatrix& Matrix, tPlatno& Kde) const override;

  QString PatternName;
  Boolean SolidFill = false;
  // 0 normal (areas alternate from the outside in), 1 outer (nothing inside an island),
  // 2 ignore (the outer paths alone).
  Byte HatchStyle = 0;
  Double PatternAngle = 0;
  Double PatternScale = 0;
  Integer PatternNumberOfLines = 0;
  // In file order; an entry is empty for a path of a kind not read.
  std::vector<std::unique_ptr<tDxfHatchBoundary>> Boundaries;
  tSrafovaniSeznamCar Patterns;

private:
  void ZobrazVzor(tPlatno& Kde, const tDxfMatrix& Matrix, const std::vector<tDoublePoint>& aObrys) const;

  tDxfHatchBoundary* fLastBoundary = nullptr;
  Boolean fBoundaryActive = false;
  Double fTmpAngleRad = 0, fTmpDeltaX = 0, fTmpDeltaY = 0;
};
