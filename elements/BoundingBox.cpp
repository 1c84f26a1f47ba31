/*
 * Builds axis-aligned boxes in single precision and tests points and other boxes against them. The
 * Set routines replace the box and the Add routines widen the one already there, so a Set call has
 * to come first; otherwise the origin of a fresh box stays inside. Rotated rectangles are turned
 * about the origin, boxed through SetPoints2F, and moved to their place last. The tests change
 * nothing and rely on ordered corners.
 */
#include "elements/BoundingBox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Smaller angles are taken as no rotation at all.
constexpr Single NulovyUhel = 0.0001f;

// The angle is not reduced first, so a full turn of 2 pi still counts as a rotation. Skipping tiny
// angles keeps the corners free of rounding; at 1000 units from the pivot the skipped shift is at
// most about 0.1.
Boolean JeOtoceni(Single aUhel) { return std::fabs(aUhel) > NulovyUhel; }

// Turns the points about the origin in single precision.
template <size_t N>
void Otoc(std::array<tSinglePoint, N>& aBody, Single aUhel) {
  const Single c = std::cos(aUhel), s = std::sin(aUhel);
  for (tSinglePoint& b : aBody) {
    // Both new coordinates are computed before the point is overwritten, since y still needs the
    // old x. A quarter turn takes (1, 0) to (0, 1).
    const Single x = b.x * c - b.y * s;
    const Single y = b.y * c + b.x * s;
    b = {x, y};
  }
}

// The value keeps its own type, so a double is compared without being rounded to single. Limits
// belong to the box: for 0 to 10 the value 10 gives 0 and 11 gives 1. A NaN fails both comparisons
// and also gives 0.
template <typename tBodPole>
int8_t TridaOsy(tBodPole v, Single aMin, Single aMax) {
  if (v < aMin) return -1;
  if (v > aMax) return 1;
  return 0;
}

// The first point proposes a side for each axis and the others can only cancel it, so the loop
// ends once both axes are 0. Against 0 to 10, the x values 12, 15 and 9 give 1, 1 and then 0.
// Points at -5 and 15 also give 0, because their hull may cross the box. No points give zeros,
// which prove nothing.
template <typename tBodTyp>
tBoundingBoxPointClassification Klasifikuj(const tBoundingBox& b, const tBodTyp* aBody, Integer aPocet) {
  tBoundingBoxPointClassification k;
  if (aPocet <= 0) return k;
  k.X = TridaOsy(aBody[0].x, b.x1, b.x2);
  k.Y = TridaOsy(aBody[0].y, b.y1, b.y2);
  for (Integer i = 1; i < aPocet && (k.X != 0 || k.Y != 0); ++i) {
    if (k.X != 0 && TridaOsy(aBody[i].x, b.x1, b.x2) != k.X) k.X = 0;
    if (k.Y != 0 && TridaOsy(aBody[i].y, b.y1, b.y2) != k.Y) k.Y = 0;
  }
  return k;
}

}  // namespace

Integer tBoundingBoxPointClassification::Total() const {
  // Going through uint8_t stops -1 from spreading its sign over the higher bytes: X = 1 and Y = -1
  // give 1 + 255 * 256 = 65281.
  const auto bajt = [](int8_t v) { return static_cast<uint32_t>(static_cast<uint8_t>(v)); };
  return static_cast<Integer>(bajt(X) | bajt(Y) << 8 | bajt(Z) << 16 | bajt(W) << 24);
}

void tBoundingBox::SetPoint(Single x, Single y) {
  x1 = x2 = x;
  y1 = y2 = y;
}

void tBoundingBox::SetCircle(Single CenterX, Single CenterY, Single Radius) {
  const Single r = std::fabs(Radius);
  *this = {CenterX - r, CenterY - r, CenterX + r, CenterY + r};
}

void tBoundingBox::SetRectangle_Center(Single CenterX, Single CenterY, Single SizeX, Single SizeY) {
  const Single hx = std::fabs(SizeX / 2), hy = std::fabs(SizeY / 2);
  *this = {CenterX - hx, CenterY - hy, CenterX + hx, CenterY + hy};
}

void tBoundingBox::SetRectangle_LeftTop(Single LeftTopX, Single LeftTopY, Single SizeX, Single SizeY) {
  // From (10, 20) with size 5 x 8 the box is x 10 to 15, y 12 to 20. With SizeX = -5 the sides
  // swap, hence the min and max below.
  const Single xa = LeftTopX, xb = LeftTopX + SizeX;
  const Single ya = LeftTopY - SizeY, yb = LeftTopY;
  *this = {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
}

void tBoundingBox::SetRectangle_CenterRotated(Single CenterX, Single CenterY, Single AngleRad,
                                              Single SizeX, Single SizeY) {
  const Single hx = std::fabs(SizeX / 2), hy = std::fabs(SizeY / 2);
  std::array<tSinglePoint, 4> rohy{{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}};
  if (JeOtoceni(AngleRad)) Otoc(rohy, AngleRad);
  // The corners are still relative to the centre here: a 4 x 2 rectangle after a quarter turn
  // gives -1 to 1 by -2 to 2.
  SetPoints2F(rohy.data(), 4);
  *this = {x1 + CenterX, y1 + CenterY, x2 + CenterX, y2 + CenterY};
}

void tBoundingBox::SetRectangle_LeftTopRotated(Single LeftTopX, Single LeftTopY, Single AngleRad,
                                               Single SizeX, Single SizeY) {
  // The pivot is the left top corner itself. After a quarter turn a 4 x 2 rectangle covers 0 to 2
  // by 0 to 4, so it lies above the pivot and no longer below it.
  std::array<tSinglePoint, 4> rohy{{{0, 0}, {SizeX, 0}, {SizeX, -SizeY}, {0, -SizeY}}};
  if (JeOtoceni(AngleRad)) Otoc(rohy, AngleRad);
  SetPoints2F(rohy.data(), 4);
  *this = {x1 + LeftTopX, y1 + LeftTopY, x2 + LeftTopX, y2 + LeftTopY};
}

void tBoundingBox::SetRectangle_TwoCornersRotated(Single CenterX, Single CenterY, Single AngleRad,
                                                  Single RelX1, Single RelY1, Single RelX2, Single RelY2) {
  if (JeOtoceni(AngleRad)) {
    // Two opposite corners are not enough once turned: (-1, -1) and (1, 1) at 45 degrees both land
    // on x = 0, while the other two reach about 1.41 to each side.
    std::array<tSinglePoint, 4> rohy{{{RelX1, RelY1}, {RelX1, RelY2}, {RelX2, RelY2}, {RelX2, RelY1}}};
    Otoc(rohy, AngleRad);
    SetPoints2F(rohy.data(), 4);
  } else {
    *this = {std::min(RelX1, RelX2), std::min(RelY1, RelY2), std::max(RelX1, RelX2),
             std::max(RelY1, RelY2)};
  }
  *this = {x1 + CenterX, y1 + CenterY, x2 + CenterX, y2 + CenterY};
}

void tBoundingBox::SetPoints2F(const tSinglePoint* aBody, Integer aPocet) {
  if (aPocet <= 0) return;
  // Starting from the first point, not from a cleared box, keeps the origin out: the single point
  // (5, 5) gives a box of no size there.
  SetPoint(aBody[0].x, aBody[0].y);
  AddPoints2F(aBody + 1, aPocet - 1);
}

void tBoundingBox::SetPoints2D(const tDoublePoint* aBody, Integer aPocet) {
  if (aPocet <= 0) return;
  SetPoint(static_cast<Single>(aBody[0].x), static_cast<Single>(aBody[0].y));
  for (Integer i = 1; i < aPocet; ++i)
    AddPoint(static_cast<Single>(aBody[i].x), static_cast<Single>(aBody[i].y));
}

void tBoundingBox::AddPoint(Single x, Single y) {
  // The old limit is the first argument on purpose: when x is NaN, std::min and std::max return
  // the first one and the box is unchanged.
  x1 = std::min(x1, x);
  y1 = std::min(y1, y);
  x2 = std::max(x2, x);
  y2 = std::max(y2, y);
}

void tBoundingBox::AddBoundingBox(const tBoundingBox& Box) {
  x1 = std::min(x1, Box.x1);
  y1 = std::min(y1, Box.y1);
  x2 = std::max(x2, Box.x2);
  y2 = std::max(y2, Box.y2);
}

void tBoundingBox::AddCircle(Single CenterX, Single CenterY, Single Radius) {
  tBoundingBox kruh;
  kruh.SetCircle(CenterX, CenterY, Radius);
  AddBoundingBox(kruh);
}

void tBoundingBox::AddCircle2(Single CenterX, Single CenterY, Single SizeX, Single SizeY) {
  // Half the diagonal is the radius: a 3 x 4 rectangle gives 5 / 2 = 2.5.
  AddCircle(CenterX, CenterY, std::sqrt(SizeX * SizeX + SizeY * SizeY) / 2);
}

void tBoundingBox::AddPoints2F(const tSinglePoint* aBody, Integer aPocet) {
  for (Integer i = 0; i < aPocet; ++i) AddPoint(aBody[i].x, aBody[i].y);
}

void tBoundingBox::Enlarge(Single Value) {
  // The absolute value means a negative margin widens the box too, and the corners cannot cross.
  const Single v = std::fabs(Value);
  *this = {x1 - v, y1 - v, x2 + v, y2 + v};
}

tBoundingBoxPointClassification tBoundingBox::ClassifyPoints2F(const tSinglePoint* aBody,
                                                               Integer aPocet) const {
  return Klasifikuj(*this, aBody, aPocet);
}

tBoundingBoxPointClassification tBoundingBox::ClassifyPoints2D(const tDoublePoint* aBody,
                                                               Integer aPocet) const {
  return Klasifikuj(*this, aBody, aPocet);
}

Boolean tBoundingBox::HasIntersection(const tBoundingBox& BoundingBox2) const {
  // A gap on a single axis is enough to separate the boxes, so all four comparisons must hold.
  return BoundingBox2.x2 >= x1 && x2 >= BoundingBox2.x1 && BoundingBox2.y2 >= y1 &&
         y2 >= BoundingBox2.y1;
}
