#include "canvas/DataSrafovani.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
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

void tDataSrafovaniObj::NastavCarky(std::span<const Double> aCarky, Double aDelkaCarek) {
  fCarky.assign(aCarky.begin(), aCarky.end());
  fDelkaCarek = aDelkaCarek;
}

void tDataSrafovaniObj::NastavKam(tPlatno* aKde, tDoublePoint aPosun) {
  fKde = aKde;
  fPosun = aPosun;
  fBufferUsecekPocetBodu = 0;
  fBufferBoduPocetBodu = 0;
}

Double tDataSrafovaniObj::ZacatekPeriody(Double x1, Double x2) const {
  // Dashes too fine to tell apart (or an origin too far to count periods from) draw as
  // one line, as hatches draw no more than 1000 lines.
  constexpr Double kMaxPeriod = 100'000;
  const Double p = fDelkaCarek;
  Double zacatek = x1 - std::fmod(x1 - AktOriginX, p);
  if (zacatek > x1) zacatek -= p;
  if (fCarky.empty() || !(p > 0) || !((x2 - zacatek) / p < kMaxPeriod)) return std::numeric_limits<Double>::quiet_NaN();
  return zacatek;
}

void tDataSrafovaniObj::RozdelOd(Double aZacatek, Double x1, Double y, Double x2) {
  if (std::isnan(aZacatek)) {
    PridejUseckuDoBufferu(x1, y, x2, y);
    return;
  }
  // All in locals: the buffers are drawn now and then in between.
  const tOtacenyRadek radek = Radek(y);
  const Double* const carky = fCarky.data();
  // Gaps at the end of the period draw nothing before the next one starts.
  size_t pocet = fCarky.size();
  while (pocet > 0 && carky[pocet - 1] < 0) --pocet;
  if (pocet == 0) return;
  const Double p = fDelkaCarek;
  // Inlined into both loops below: it runs once for every dash and dot.
  const auto kresli = [&](Double L, Double b) __attribute__((always_inline)) {
    if (L > 0) {
      const Double od = std::max(b, x1), po = std::min(b + L, x2);
      if (od < po) PridejUsecku(radek.Bod(od), radek.Bod(po));
    } else if (x1 <= b) {
      PridejBod(radek.Bod(b));
    }
  };
  // Most patterns are a dash or a dot and a gap.
  if (pocet == 1) {
    const Double L = carky[0];
    for (Double k = 0, b = aZacatek; x2 > b; k += 1, b = aZacatek + k * p) kresli(L, b);
    return;
  }
  for (Double k = 0, b = aZacatek; x2 > b; k += 1, b = aZacatek + k * p) {
    for (size_t i = 0; i < pocet && x2 > b; ++i) {
      const Double L = carky[i];
      if (L < 0) {
        b -= L;
      } else {
        kresli(L, b);
        if (L > 0) b += L;
      }
    }
  }
}

void tDataSrafovaniObj::Posun(tDoublePoint* aBody, Integer aPocet) const {
  if (fPosun == tDoublePoint{}) return;
  for (tDoublePoint* b = aBody; b != aBody + aPocet; ++b) *b = {b->x + fPosun.x, b->y + fPosun.y};
}

void tDataSrafovaniObj::VykresliUsecky() {
  if (fBufferUsecekPocetBodu >= 2 && fKde != nullptr && fKde->UniCanvas != nullptr) {
    Posun(fBufferUsecek.data(), fBufferUsecekPocetBodu);
    fKde->UniCanvas->PolyPolyLine(fBufferUsecek.data(), PoctyBoduUsecek.data(),
                                  static_cast<Cardinal>(fBufferUsecekPocetBodu / 2));
  }
  fBufferUsecekPocetBodu = 0;
}

void tDataSrafovaniObj::VykresliBody() {
  if (fBufferBoduPocetBodu >= 1 && fKde != nullptr && fKde->UniCanvas != nullptr) {
    Posun(fBufferBodu.data(), fBufferBoduPocetBodu);
    fKde->UniCanvas->PolyPoints(fBufferBodu.data(), static_cast<Cardinal>(fBufferBoduPocetBodu));
  }
  fBufferBoduPocetBodu = 0;
}

void tZaznamSrafovani::Vymaz() {
  Pixely.Vymaz();
  Carky.clear();
  Rodiny.clear();
  Radky.clear();
  Useky.clear();
}

void tZaznamSrafovani::ZacniRodinu(Double aUhelStupnu, const tSrafovaniCarky& aCarky, Double aDelkaCarek) {
  Pixely.Vymaz();
  Carky.insert(Carky.end(), aCarky.begin(), aCarky.end());
  Rodiny.push_back({aUhelStupnu, aDelkaCarek, static_cast<uint32_t>(Carky.size()), static_cast<uint32_t>(Radky.size())});
}

void tZaznamSrafovani::PridejUsek(Double y, Double x1, Double x2, Double aZacatek) {
  tRodina& rodina = Rodiny.back();
  const uint32_t radkyOd = Rodiny.size() > 1 ? Rodiny[Rodiny.size() - 2].RadkyDo : 0;
  // The spans of one line come one after another; a family starts a line of its own.
  if (rodina.RadkyDo == radkyOd || Radky.back().Y != y) {
    Radky.push_back({y, 0});
    rodina.RadkyDo = static_cast<uint32_t>(Radky.size());
  }
  Useky.push_back({x1, x2, aZacatek});
  Radky.back().UsekyDo = static_cast<uint32_t>(Useky.size());
}

void tZaznamSrafovani::Prehraj(tPlatno& aKde, tDoublePoint aPosun) const {
  if (!aKde.UniCanvas) return;
  // Cleared when the area changes: the view alone tells its pixels.
  Pixely.Kresli(*aKde.UniCanvas, aPosun, 0, [&] { PrehrajCarky(aKde, aPosun); });
}

void tZaznamSrafovani::PrehrajCarky(tPlatno& aKde, tDoublePoint aPosun) const {
  // Kept with its buffers from one hatching to the next.
  thread_local tDataSrafovaniObj data(nullptr);
  data.NastavKam(&aKde, aPosun);
  uint32_t carka = 0, radek = 0, usek = 0;
  for (const tRodina& r : Rodiny) {
    data.SetUhelStupne(r.UhelStupnu);
    data.NastavCarky(std::span(Carky).subspan(carka, r.CarkyDo - carka), r.DelkaCarek);
    carka = r.CarkyDo;
    for (; radek < r.RadkyDo; ++radek) {
      const tRadek& l = Radky[radek];
      for (; usek < l.UsekyDo; ++usek) data.RozdelOd(Useky[usek].Zacatek, Useky[usek].Od, l.Y, Useky[usek].Do);
    }
  }
  data.VykresliBuffery();
  data.NastavKam(nullptr);
}

void tDataSrafovaniObj::VykresliBuffery() {
  VykresliUsecky();
  VykresliBody();
}
