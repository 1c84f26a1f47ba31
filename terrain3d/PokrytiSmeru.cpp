#include "terrain3d/PokrytiSmeru.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double PlnyKruh = 2 * std::numbers::pi;

Double Normalizuj(Double aUhel) {
  Double u = std::fmod(aUhel, PlnyKruh);
  if (u < 0) u += PlnyKruh;
  return u >= PlnyKruh ? 0 : u;
}

// Of two directions, how far apart they are around the circle.
Double Odstup(Double a, Double b) {
  const Double d = std::abs(a - b);
  return std::min(d, PlnyKruh - d);
}

}  // namespace

void tPokrytiSmeru::Vycisti() {
  fOblouky.clear();
  fMezery.clear();
  fDosah = 0;
  fUzavreno = fVseOtevreno = false;
}

void tPokrytiSmeru::Pridej(Double aOd, Double aDo, Double aDal) {
  fUzavreno = false;
  if (!std::isfinite(aOd) || !std::isfinite(aDo) || !(aDo > aOd) || aDo - aOd >= PlnyKruh) return;
  fDosah = std::max(fDosah, aDal);
  const Double od = Normalizuj(aOd), po = od + (aDo - aOd);
  if (po <= PlnyKruh) {
    fOblouky.push_back({od, po, aDal, false});
    return;
  }
  fOblouky.push_back({od, PlnyKruh, aDal, false});
  fOblouky.push_back({0, po - PlnyKruh, aDal, true});
}

void tPokrytiSmeru::PridejZakryti(Double ax, Double ay, Double bx, Double by) {
  const Double otoceni = ax * by - ay * bx;
  if (!(otoceni != 0) || !std::isfinite(otoceni)) return;
  if (otoceni < 0) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  // Not the whole span: near an end of the segment the crossing tests may round either
  // way, and the lines meeting there take care of those directions.
  constexpr Double Okraj = 1e-3;
  const Double od = std::atan2(ay + Okraj * (by - ay), ax + Okraj * (bx - ax));
  Double po = std::atan2(by + Okraj * (ay - by), bx + Okraj * (ax - bx));
  if (po < od) po += PlnyKruh;
  // A way ending this far past the farther end crosses the segment well before its end.
  Pridej(od, po, 1.01 * std::max(std::hypot(ax, ay), std::hypot(bx, by)));
}

void tPokrytiSmeru::Uzavri() {
  fMezery.clear();
  fUzavreno = true;
  if (fVseOtevreno) {
    fMezery.emplace_back(0, PlnyKruh);
    return;
  }
  std::sort(fOblouky.begin(), fOblouky.end(), [](const tOblouk& a, const tOblouk& b) {
    return a.Od < b.Od || (a.Od == b.Od && a.ZacatekUzavreny && !b.ZacatekUzavreny);
  });
  // The arcs are open: where one ends and the next begins, that one direction stays
  // open, save at 0 where an arc across it was split.
  Double pokryto = 0;
  for (const tOblouk& o : fOblouky) {
    if (o.Od > pokryto || (o.Od == pokryto && !o.ZacatekUzavreny)) fMezery.emplace_back(pokryto, o.Od);
    pokryto = std::max(pokryto, o.Do);
  }
  if (pokryto < PlnyKruh) fMezery.emplace_back(pokryto, PlnyKruh);
}

Boolean tPokrytiSmeru::MezeryDalOd(const tPokrytiSmeru& b, Double aUhel) const {
  if (!fUzavreno || !b.fUzavreno) return false;
  for (const auto& [od1, po1] : fMezery)
    for (const auto& [od2, po2] : b.fMezery) {
      if (od1 <= po2 && od2 <= po1) return false;
      if (std::min({Odstup(od1, od2), Odstup(od1, po2), Odstup(po1, od2), Odstup(po1, po2)}) <= aUhel) return false;
    }
  return true;
}
