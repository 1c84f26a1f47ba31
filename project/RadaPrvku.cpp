#include "project/RadaPrvku.h"

#include "canvas/Platno.h"
#include "core/DelenaPrace.h"
#include "core/StalaVlakna.h"
#include "elements/ObjektTV.h"

#include <algorithm>
#include <cmath>
#include <numeric>

tRadaPrvku::tRadaPrvku(tPlatno& aKde, Boolean aSeZnackami, Boolean aVPasech, size_t aNejvic,
                       std::function<Boolean()> aPrerusit)
    : fKde(aKde),
      fSeZnackami(aSeZnackami),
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

const tKresleniVPasech::tRozdeleni& tRadaPrvku::Rozdeleni() {
  if (!fRozdeleni) fRozdeleni = tKresleniVPasech::Rozdeleni(fKde, fSeZnackami);
  return *fRozdeleni;
}

tRadkyKresby tRadaPrvku::Radky(const tBoundingBox& aBox) const {
  Double x, horni, dolni;
  fKde.TransMonXyDouble(0, aBox.y2, x, horni);
  fKde.TransMonXyDouble(0, aBox.y1, x, dolni);
  if (horni > dolni) std::swap(horni, dolni);
  // Rows far outside the picture are no rows of it.
  horni = std::clamp(std::floor(horni), -1e6, 1e6);
  dolni = std::clamp(std::ceil(dolni), -1e6, 1e6);
  return {static_cast<Integer>(horni) - fOkraj, static_cast<Integer>(dolni) + fOkraj};
}

Boolean tRadaPrvku::Kresli(tObjektTV& aPrvek) {
  if (!fVPasech) {
    aPrvek.Zobraz(fKde, aPrvek.GetX(), aPrvek.GetY(), 0);
    return true;
  }
  tBoundingBox box;
  if (Double y; aPrvek.KresliSeVPasechNaVlaknech(fKde, y)) {
    const tKresleniVPasech::tRozdeleni& rozdeleni = Rozdeleni();
    Double x, radek;
    fKde.TransMonXyDouble(0, y, x, radek);
    const Integer r = static_cast<Integer>(std::clamp(std::floor(radek), -1e6, 1e6));
    fOdlozene.push_back({fRada.size(), rozdeleni.VlaknoRadku(r)});
    fRada.push_back(&aPrvek);
    fRadky.push_back({});
    return true;
  }
  if (aPrvek.KresliSeVPasech(fKde, box)) {
    fRada.push_back(&aPrvek);
    fRadky.push_back(Radky(box));
    return true;
  }
  if (!Dokonci()) return false;
  aPrvek.Zobraz(fKde, aPrvek.GetX(), aPrvek.GetY(), 0);
  return true;
}

std::vector<size_t> tRadaPrvku::NajdiOdlozene() {
  std::vector<size_t> samostatne;
  if (fOdlozene.empty()) return samostatne;
  std::vector<uint8_t> vPasech(fOdlozene.size(), 0);
  const auto najdi = [&](size_t i) {
    const size_t k = fOdlozene[i].Poradi;
    tBoundingBox box;
    if (!fRada[k]->KresliSeVPasech(fKde, box)) return;
    fRadky[k] = Radky(box);
    vPasech[i] = 1;
  };
  if (fRada.size() < tKresleniVPasech::kNejkratsiRada) {
    // A short run is drawn here, with what this thread makes.
    for (size_t i = 0; i < fOdlozene.size(); ++i) najdi(i);
  } else {
    // Each thread first the elements of its own bands, in order, then, done, those left
    // of others'.
    const size_t vlaken = static_cast<size_t>(Rozdeleni().PocetVlaken);
    std::vector<size_t> poradi(fOdlozene.size()), konce(vlaken, 0);
    std::iota(poradi.begin(), poradi.end(), size_t{0});
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](size_t a, size_t b) { return fOdlozene[a].Vlakno < fOdlozene[b].Vlakno; });
    for (const tOdlozeny& o : fOdlozene) ++konce[o.Vlakno];
    std::partial_sum(konce.begin(), konce.end(), konce.begin());
    tDelenaPrace prace(konce);
    tStalaVlakna::Spust(vlaken, [&](size_t aVlakno) {
      prace.Udelej(aVlakno, [&](size_t j) {
        najdi(poradi[j]);
        return true;
      });
    });
  }
  for (size_t i = 0; i < fOdlozene.size(); ++i)
    if (!vPasech[i]) samostatne.push_back(fOdlozene[i].Poradi);
  fOdlozene.clear();
  return samostatne;
}

Boolean tRadaPrvku::KresliUsek(size_t aOd, size_t aDo) {
  if (aOd >= aDo) return true;
  if (aDo - aOd >= tKresleniVPasech::kNejkratsiRada)
    return tKresleniVPasech::Kresli(
        fKde, Rozdeleni(), std::span(fRadky).subspan(aOd, aDo - aOd),
        [this, aOd](tPlatno& aPas, size_t i) {
          tObjektTV& p = *fRada[aOd + i];
          p.Zobraz(aPas, p.GetX(), p.GetY(), 0);
        },
        [this, aOd](size_t i) { __builtin_prefetch(fRada[aOd + i]); }, fPrerusit);
  // The input is looked at as often as when the elements come one by one.
  constexpr size_t kKazdychPrerusit = 256;
  for (size_t i = aOd; i < aDo; ++i) {
    tObjektTV& p = *fRada[i];
    p.Zobraz(fKde, p.GetX(), p.GetY(), 0);
    if ((i - aOd) % kKazdychPrerusit == kKazdychPrerusit - 1 && fPrerusit()) return false;
  }
  return true;
}

Boolean tRadaPrvku::Dokonci() {
  if (fRada.empty()) return true;
  // Those the threads did not take are drawn alone in their place, between the runs
  // before and after them.
  const std::vector<size_t> samostatne = NajdiOdlozene();
  Boolean cela = true;
  size_t od = 0;
  for (const size_t k : samostatne) {
    if (!(cela = KresliUsek(od, k))) break;
    tObjektTV& p = *fRada[k];
    p.Zobraz(fKde, p.GetX(), p.GetY(), 0);
    od = k + 1;
  }
  if (cela) cela = KresliUsek(od, fRada.size());
  fRada.clear();
  fRadky.clear();
  return cela;
}
