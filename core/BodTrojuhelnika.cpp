#include "core/BodTrojuhelnika.h"

void tBodTrojuhelnikaD_RazeniPodleZ::Serad(const tTriBodyTrojuhelnikaD& Polozky, tTriIndexy& Indexy) {
  const tBodTrojuhelnikaD& a = Polozky[0];
  const tBodTrojuhelnikaD& b = Polozky[1];
  const tBodTrojuhelnikaD& c = Polozky[2];
  if (a > b) {
    if (b > c)
      Indexy = {2, 1, 0};
    else if (a > c)
      Indexy = {1, 2, 0};
    else
      Indexy = {1, 0, 2};
  } else {
    if (!(b > c))
      Indexy = {0, 1, 2};
    else if (a > c)
      Indexy = {2, 0, 1};
    else
      Indexy = {0, 2, 1};
  }
}
