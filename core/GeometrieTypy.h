// Value records of the geometry routines: rectangle, line, plane, circle, points.
#pragma once

#include "core/Typy.h"

#include <span>

struct tDoubleRect {
  Double Left = 0, Top = 0, Right = 0, Bottom = 0;
  void Clear() { Left = Top = Right = Bottom = 0; }
  void Enlarge(Double aLeft, Double aTop, Double aRight, Double aBottom);
};

// aa·x + bb·y + cc = 0, not normalised.
struct tPrimkaD {
  Double aa = 0, bb = 0, cc = 0;
};

// aa·x + bb·y + cc·z + dd = 0.
struct tRovinaD {
  Double aa = 0, bb = 0, cc = 0, dd = 0;
  void Clear() { aa = bb = cc = dd = 0; }
};

// x² + y² + aa·x + bb·y + cc = 0.
struct tKruzniceD {
  Double aa = 0, bb = 0, cc = 0;
};

struct tSinglePoint {
  Single x = 0, y = 0;
};

struct tBod3D {
  Double x = 0, y = 0, z = 0;
  Integer poradi = 0;
  Boolean li = false;
};

using tSinglePointsp = std::span<tSinglePoint>;
using tdwordsp = std::span<Cardinal>;
using tBody3Dp = std::span<tBod3D>;

