/*
 * Turns a position into a colour: a binary search finds the neighbouring items and their colours
 * are blended linearly. Sort has to run after the last Add, as the search relies on ascending
 * positions. Positions beyond either end take the end item's colour.
 */
#include "canvas/Gradient.h"

#include "platform/Vyjimky.h"

#include <algorithm>
#include <cmath>

Integer tGradientPolozkaComparer::Compare(const tGradientPolozka& aLevy,
                                          const tGradientPolozka& aPravy) const {
  if (aLevy.Pozice < aPravy.Pozice) return -1;
  if (aLevy.Pozice > aPravy.Pozice) return 1;
  return 0;
}

void tGradient::Sort() {
  const tGradientPolozkaComparer porovnani;
  // Stable, so items sharing a position keep their order of adding, which decides the colour on
  // either side of a hard step.
  std::stable_sort(begin(), end(), [&](const tGradientPolozka& a, const tGradientPolozka& b) {
    return porovnani.Compare(a, b) < 0;
  });
}

Integer tGradient::DejPoradi(Single aPozice) const {
  const tGradientPolozkaComparer porovnani;
  Integer dolni = 0, horni = static_cast<Integer>(size()) - 1;
  const tGradientPolozka hledana{aPozice, 0};
  while (dolni <= horni) {
    const Integer stred = dolni + (horni - dolni) / 2;
    const Integer c = porovnani.Compare((*this)[stred], hledana);
    if (c == 0) return stred;
    if (c < 0)
      dolni = stred + 1;
    else
      horni = stred - 1;
  }
  // Without a match, dolni is the first item above aPozice: 0 for an empty list, size() past the
  // last.
  return dolni;
}

TColor tGradient::DejBarvu(Single aPozice) const {
  if (empty()) throw Exception(QStringLiteral("List index out of bounds (0)"));
  const Integer i = DejPoradi(aPozice);
  if (i <= 0) return front().Barva;
  if (i >= static_cast<Integer>(size())) return back().Barva;
  const tGradientPolozka& a = (*this)[i - 1];
  const tGradientPolozka& b = (*this)[i];
  if (std::abs(b.Pozice - a.Pozice) < 1e-6) return b.Barva;
  // The weight is a's share: between items at 0 and 1, position 0.25 gives a 0.75.
  return PrechodBarev(a.Barva, b.Barva, (b.Pozice - aPozice) / (b.Pozice - a.Pozice));
}

TColor tGradient::PrechodBarev(TColor BarvaOd, TColor BarvaDo, Single KoefBarva1) {
  TColor vysledek = 0;
  for (int posun = 0; posun <= 16; posun += 8) {
    const Double od = (BarvaOd >> posun) & 0xFF, kam = (BarvaDo >> posun) & 0xFF;
    const Double k = KoefBarva1;
    const auto kanal = static_cast<TColor>(std::nearbyint(od * k + kam * (1 - k)));
    // A coefficient outside 0 to 1 would otherwise spill into the neighbouring channels.
    vysledek |= (std::clamp(kanal, 0, 255)) << posun;
  }
  return vysledek;
}
