// Extents of a DXF drawing, an inserted block or one entity: lowest and highest value
// per axis, the sum of the coordinates for the centroid and, when asked for, every
// coordinate for the median point.
#pragma once

#include "exchange/DxfGeometrie.h"

#include <vector>

class tDxfLimits {
public:
  explicit tDxfLimits(Boolean aUkladatDataProMedian);

  // Lowest at 1e20 and highest at −1e20, so that a coordinate beyond them never wins.
  void Vynuluj();
  void PridejSouradnice(const tDxfVector& Bod, tDxfMatrixp Matrix);
  void PridejSouradnice2D(Double BodX, Double BodY, tDxfMatrixp Matrix);
  // The sums become the centroid; a second call changes nothing.
  void VydelSouradnicePoctem();
  // (0, 0, 0) without stored coordinates.
  tDxfVector DejMedian();

  Double x1() const { return fBod1.x; }
  Double y1() const { return fBod1.y; }
  Double z1() const { return fBod1.z; }
  Double x2() const { return fBod2.x; }
  Double y2() const { return fBod2.y; }
  Double z2() const { return fBod2.z; }
  const tDxfVector& SouradniceSoucet() const { return fSouradniceSoucet; }
  Integer Pocet() const { return fPocet; }

private:
  tDxfVector fBod1, fBod2, fSouradniceSoucet;
  Integer fPocet = 0;
  Boolean fUkladatDataProMedian;
  std::vector<Double> fX, fY, fZ;
};
