#include "project/RadaPrvku.h"

#include "canvas/Platno.h"
#include "elements/ObjektTV.h"

#include <algorithm>
#include <cmath>

tRadaPrvku::tRadaPrvku(tPlatno& aKde, Boolean aSeZnackami, Boolean aVPasech, size_t aNejvic,
                       std::function<Boolean()> aPrerusit)
    : fKde(aKde),
      fVPasech(aVPasech && aNejvic >= tKresleniVPasech::kNejkratsiRada && tKresleniVPasech::Lze(aKde)),
      fPrerusit(std::move(aPrerusit)) {
  if (!fVPasech) return;
  // Growing by steps would copy a large plan's lists over and over.
  fRada.reserve(aNejvic);
  fRadky.reserve(aNejvic);
  // The widest pen reaches its width past the box at a sharp corner, smoothing a pixel
  // more; a vertex mark is a symbol's size around the vertex with a pen of two pixels.
  const Single pero = std::max(1.0f, *std::max_element(aKde.AktWideTab.begin(), aKde.AktWideTab.end()));
  Double okraj = std::ceil(pero) + 2;
  if (aSeZnackami) okraj += std::ceil(std::abs(aKde.TransMonXDouble(aKde.ZakladniVelikostSymbolu))) + 2;
  fOkraj = static_cast<Integer>(okraj);
}

Boolean tRadaPrvku::Kresli(tObjektTV& aPrvek) {
  tBoundingBox box;
  if (fVPasech && aPrvek.KresliSeVPasech(fKde, box)) {
    Double x, horni, dolni;
    fKde.TransMonXyDouble(0, box.y2, x, horni);
    fKde.TransMonXyDouble(0, box.y1, x, dolni);
    if (horni > dolni) std::swap(horni, dolni);
    // Rows far outside the picture are no rows of it.
    horni = std::clamp(std::floor(horni), -1e6, 1e6);
    dolni = std::clamp(std::ceil(dolni), -1e6, 1e6);
    fRada.push_back(&aPrvek);
    fRadky.push_back({static_cast<Integer>(horni) - fOkraj, static_cast<Integer>(dolni) + fOkraj});
    return true;
  }
  if (!Dokonci()) return false;
  aPrvek.Zobraz(fKde, aPrvek.GetX(), aPrvek.GetY(), 0);
  return true;
}

Boolean tRadaPrvku::Dokonci() {
  if (fRada.empty()) return true;
  Boolean cela = true;
  if (fRada.size() >= tKresleniVPasech::kNejkratsiRada) {
    cela = tKresleniVPasech::Kresli(
        fKde, fRadky,
        [this](tPlatno& aPas, size_t i) {
          tObjektTV& p = *fRada[i];
          p.Zobraz(aPas, p.GetX(), p.GetY(), 0);
        },
        [this](size_t i) { __builtin_prefetch(fRada[i]); }, fPrerusit);
  } else {
    // The input is looked at as often as when the elements come one by one.
    constexpr size_t kKazdychPrerusit = 256;
    for (size_t i = 0; i < fRada.size() && cela; ++i) {
      tObjektTV& p = *fRada[i];
      p.Zobraz(fKde, p.GetX(), p.GetY(), 0);
      if (i % kKazdychPrerusit == kKazdychPrerusit - 1 && fPrerusit()) cela = false;
    }
  }
  fRada.clear();
  fRadky.clear();
  return cela;
}
