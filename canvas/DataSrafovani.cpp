#include "canvas/DataSrafovani.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

const std::array<Cardinal, KapacitaBufferuUsecek / 2> PoctyBoduUsecek = [] {
  std::array<Cardinal, KapacitaBufferuUsecek / 2> pocty{};
  pocty.fill(2);
  return pocty;
}();

void tDataSrafovaniZakladniObj::SetUhel(Double aValue) {
  if (aValue == fUhel) return;
  fUhel = aValue;
  fSi = std::sin(aValue);
  fCo = std::cos(aValue);
  fUhelJeZadany = aValue != 0;
}

void tDataSrafovaniZakladniObj::SetUhelStupne(Double aValue) {
  SetUhel(aValue * std::numbers::pi / 180);
}

void tDataSrafovaniObj::NastavCarky(const tSrafovaniCarky& aCarkySrc, Double aDelkaCarekSrc,
                                    Double aKoeficient) {
  fCarky.resize(aCarkySrc.size());
  for (size_t i = 0; i < aCarkySrc.size(); ++i) fCarky[i] = aCarkySrc[i] * aKoeficient;
  fDelkaCarek = aDelkaCarekSrc * aKoeficient;
}

void tDataSrafovaniObj::NastavCarky(const tSrafovaniCarky& aCarkySrc, Double aKoeficient) {
  NastavCarky(aCarkySrc, 0, aKoeficient);
  fDelkaCarek = 0;
  for (Double c : fCarky) fDelkaCarek += std::abs(c);
}

void tDataSrafovaniObj::Zaznamenej(Boolean aTecky, const tDoublePoint* aBody, Integer aPocet) {
  fZaznam->Volani.push_back(
      {aTecky, static_cast<uint32_t>(fZaznam->Body.size()), static_cast<uint32_t>(aPocet)});
  fZaznam->Body.insert(fZaznam->Body.end(), aBody, aBody + aPocet);
}

void tDataSrafovaniObj::VykresliUsecky() {
  if (fBufferUsecekPocetBodu >= 2 && fZaznam)
    Zaznamenej(false, fBufferUsecek.data(), fBufferUsecekPocetBodu);
  else if (fBufferUsecekPocetBodu >= 2 && fKde != nullptr && fKde->UniCanvas != nullptr)
    fKde->UniCanvas->PolyPolyLine(fBufferUsecek.data(), PoctyBoduUsecek.data(),
                                  static_cast<Cardinal>(fBufferUsecekPocetBodu / 2));
  fBufferUsecekPocetBodu = 0;
}

void tDataSrafovaniObj::VykresliBody() {
  if (fBufferBoduPocetBodu >= 1 && fZaznam)
    Zaznamenej(true, fBufferBodu.data(), fBufferBoduPocetBodu);
  else if (fBufferBoduPocetBodu >= 1 && fKde != nullptr && fKde->UniCanvas != nullptr)
    fKde->UniCanvas->PolyPoints(fBufferBodu.data(), static_cast<Cardinal>(fBufferBoduPocetBodu));
  fBufferBoduPocetBodu = 0;
}

void tZaznamSrafovani::Prehraj(tPlatno& aKde, tDoublePoint aPosun) const {
  if (!aKde.UniCanvas) return;
  tUniCanvas& c = *aKde.UniCanvas;
  thread_local std::vector<tDoublePoint> posunute;
  const tDoublePoint* body = Body.data();
  if (aPosun != tDoublePoint{}) {
    posunute.resize(Body.size());
    std::transform(Body.begin(), Body.end(), posunute.begin(),
                   [&](const tDoublePoint& b) { return tDoublePoint{b.x + aPosun.x, b.y + aPosun.y}; });
    body = posunute.data();
  }
  for (const tVolani& v : Volani) {
    if (v.Tecky)
      c.PolyPoints(body + v.Od, v.Pocet);
    else
      c.PolyPolyLine(body + v.Od, PoctyBoduUsecek.data(), v.Pocet / 2);
  }
}

void tDataSrafovaniObj::VykresliBuffery() {
  VykresliUsecky();
  VykresliBody();
}
