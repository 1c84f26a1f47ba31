// The single-precision 2D box of what an element draws, cached with its state.
#pragma once

#include "core/GeometrieTypy.h"

enum tBoundingBoxState : Byte { bbsNull, bbsUnableToCompute, bbsReady };

struct tBoundingBox {
  Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // The bounds of the points; aPocet must be above 0.
  void SetPoints2F(const tSinglePoint* aBody, Integer aPocet);
  // Widens the box by the points.
  void AddPoints2F(const tSinglePoint* aBody, Integer aPocet);
};
