#include "elements/BoundingBox.h"

#include <algorithm>

void tBoundingBox::SetPoints2F(const tSinglePoint* aBody, Integer aPocet) {
  x1 = x2 = aBody[0].x;
  y1 = y2 = aBody[0].y;
  AddPoints2F(aBody + 1, aPocet - 1);
}

void tBoundingBox::AddPoints2F(const tSinglePoint* aBody, Integer aPocet) {
  for (Integer i = 0; i < aPocet; ++i) {
    x1 = std::min(x1, aBody[i].x);
    y1 = std::min(y1, aBody[i].y);
    x2 = std::max(x2, aBody[i].x);
    y2 = std::max(y2, aBody[i].y);
  }
}
