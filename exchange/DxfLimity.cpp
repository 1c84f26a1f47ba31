/*
 * Gathers extremes, coordinate sums and, on request, all coordinates of the points added to it.
 * Points pass through the optional matrix first, so the results are in the target system. Add the
 * points, then ask for the centroid or the median.
 */
#include "exchange/DxfLimity.h"

#include "core/Median.h"

#include <thread>

tDxfLimits::tDxfLimits(Boolean aUkladatDataProMedian) : fUkladatDataProMedian(aUkladatDataProMedian) {
  Vynuluj();
}

void tDxfLimits::Vynuluj() {
  fBod1 = {1e20, 1e20, 1e20};
  fBod2 = {-1e20, -1e20, -1e20};
  fSouradniceSoucet = {};
  fPocet = 0;
}

void tDxfLimits::PridejSouradnice(const tDxfVector& Bod, tDxfMatrixp Matrix) {
  const tDxfVector p = Matrix ? TransformPoint(Bod, *Matrix) : Bod;
  // Written so that NaN fails every comparison and leaves the extremes alone.
  if (fBod1.x > p.x) fBod1.x = p.x;
  if (fBod1.y > p.y) fBod1.y = p.y;
  if (fBod1.z > p.z) fBod1.z = p.z;
  if (p.x > fBod2.x) fBod2.x = p.x;
  if (p.y > fBod2.y) fBod2.y = p.y;
  if (p.z > fBod2.z) fBod2.z = p.z;
  fSouradniceSoucet.x += p.x;
  fSouradniceSoucet.y += p.y;
  fSouradniceSoucet.z += p.z;
  ++fPocet;
  if (fUkladatDataProMedian) {
    fX.push_back(p.x);
    fY.push_back(p.y);
    fZ.push_back(p.z);
  }
}

void tDxfLimits::PridejSouradnice2D(Double BodX, Double BodY, tDxfMatrixp Matrix) {
  PridejSouradnice(tDxfVector{BodX, BodY, 0}, Matrix);
}

void tDxfLimits::VydelSouradnicePoctem() {
  if (fPocet == 0) return;
  fSouradniceSoucet = {fSouradniceSoucet.x / fPocet, fSouradniceSoucet.y / fPocet, fSouradniceSoucet.z / fPocet};
  // The count of 1 makes a repeated division harmless. It also means that points added later would
  // no longer be weighted correctly: the sum 30 of three points is now 10 with count 1.
  fPocet = 1;
}

tDxfVector tDxfLimits::DejMedian() {
  if (!fUkladatDataProMedian) return {};
  auto median = [](std::vector<Double>& v) {
    return v.empty() ? 0.0 : MedianUseku(v, 0, static_cast<Integer>(v.size()) - 1);
  };
  // Millions of points: the three axes are selected side by side.
  if (fX.size() < 100'000) return {median(fX), median(fY), median(fZ)};
  // Each thread works on its own vector and writes its own member of m, so no lock is needed; both
  // must be joined before m is returned.
  tDxfVector m;
  std::thread x([&] { m.x = median(fX); });
  std::thread y([&] { m.y = median(fY); });
  m.z = median(fZ);
  x.join();
  y.join();
  return m;
}
