// The single-precision 2D box of what an element draws, cached with its state, and the
// routines that build it from points, circles and rotated rectangles. A box is meant to
// have x1 <= x2 and y1 <= y2: the Set routines make it so, the Add routines keep it.
// There is no empty box: a cleared box is the point (0, 0).
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

enum tBoundingBoxState : Byte { bbsNull, bbsUnableToCompute, bbsReady };

// Where a point set lies against a box, per axis: -1 all before it (below x1 or y1),
// +1 all after it (above x2 or y2), 0 otherwise. Z and W stay 0. A non-zero Total
// proves that the points, and whatever lies inside their hull, miss the box.
struct tBoundingBoxPointClassification {
  int8_t X = 0, Y = 0, Z = 0, W = 0;

  void Init() { X = Y = Z = W = 0; }
  // The four bytes as one little-endian number, X lowest.
  Integer Total() const;
};

struct tBoundingBox {
  Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  tSinglePoint Corner1() const { return {x1, y1}; }
  tSinglePoint Corner2() const { return {x2, y2}; }
  Single Width() const { return x2 - x1; }
  Single Height() const { return y2 - y1; }

  void Clear() { x1 = y1 = x2 = y2 = 0; }
  void SetPoint(Single x, Single y);
  void SetCircle(Single CenterX, Single CenterY, Single Radius);
  void SetRectangle_Center(Single CenterX, Single CenterY, Single SizeX, Single SizeY);
  // SizeX to the right and SizeY downwards (towards smaller y); negative sizes go the
  // other way.
  void SetRectangle_LeftTop(Single LeftTopX, Single LeftTopY, Single SizeX, Single SizeY);
  // The rectangle centred on the origin, turned by AngleRad, then moved to the centre.
  void SetRectangle_CenterRotated(Single CenterX, Single CenterY, Single AngleRad, Single SizeX,
                                  Single SizeY);
  // The rectangle hanging right and down from the origin, turned, then moved.
  void SetRectangle_LeftTopRotated(Single LeftTopX, Single LeftTopY, Single AngleRad, Single SizeX,
                                   Single SizeY);
  // Opposite corners relative to the centre, turned about it.
  void SetRectangle_TwoCornersRotated(Single CenterX, Single CenterY, Single AngleRad, Single RelX1,
                                      Single RelY1, Single RelX2, Single RelY2);
  // The box of the points; without points the box stays as it was.
  void SetPoints2F(const tSinglePoint* aBody, Integer aPocet);
  void SetPoints2D(const tDoublePoint* aBody, Integer aPocet);

  void AddPoint(Single x, Single y);
  void AddBoundingBox(const tBoundingBox& Box);
  void AddCircle(Single CenterX, Single CenterY, Single Radius);
  // The circle that holds a SizeX x SizeY rectangle centred there in any rotation.
  void AddCircle2(Single CenterX, Single CenterY, Single SizeX, Single SizeY);
  void AddPoints2F(const tSinglePoint* aBody, Integer aPocet);
  // A margin of |Value| on all four sides.
  void Enlarge(Single Value);

  tBoundingBoxPointClassification ClassifyPoints2F(const tSinglePoint* aBody, Integer aPocet) const;
  tBoundingBoxPointClassification ClassifyPoints2D(const tDoublePoint* aBody, Integer aPocet) const;
  // Boxes that only touch intersect.
  Boolean HasIntersection(const tBoundingBox& BoundingBox2) const;
};
