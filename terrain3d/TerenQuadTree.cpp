/*
 * Stores pointers to triangles in the leaves of a tree of rectangles, so that a query with one
 * triangle returns nearby candidates instead of the whole terrain. A triangle is kept in each leaf
 * it reaches, so the same pointer can sit in several leaves. Insertion splits a full leaf into
 * four, and removal tries to merge them again on the way back up. Init has to come first, and the
 * triangle's Obalka must be current, because insertion and queries both start from it.
 */
#include "terrain3d/TerenQuadTree.h"

#include "terrain3d/TrojuhelnikTerenu.h"

#include <algorithm>

void tTerenQuadTree::Init(Double aMinX, Double aMinY, Double aMaxX, Double aMaxY) {
  fMinX = std::min(aMinX, aMaxX);
  fMaxX = std::max(aMinX, aMaxX);
  fMinY = std::min(aMinY, aMaxY);
  fMaxY = std::max(aMinY, aMaxY);
}

// True when the envelope lies wholly outside the cell. The comparisons are strict, so an envelope
// that only touches the border still counts as reaching the cell, and neighbours sharing that
// border both accept it.
Boolean tTerenQuadTree::Mine(const tTrojuhelnikTerenu* Troj) const {
  const tObalka& o = Troj->Obalka;
  return o.x1 > fMaxX || o.x2 < fMinX || o.y1 > fMaxY || o.y2 < fMinY;
}

void tTerenQuadTree::PridejDoPotomku(tTrojuhelnikTerenu* Troj) {
  for (auto& p : fPotomci) p->PridejTrojuhelnik(Troj);
}

void tTerenQuadTree::RozdelUzel() {
  const Double sx = (fMinX + fMaxX) / 2, sy = (fMinY + fMaxY) / 2;
  const std::array<std::array<Double, 4>, 4> obdelniky = {{{fMinX, sy, sx, fMaxY},
                                                           {fMinX, fMinY, sx, sy},
                                                           {sx, sy, fMaxX, fMaxY},
                                                           {sx, fMinY, fMaxX, sy}}};
  for (size_t i = 0; i < 4; ++i) {
    if (fPotomci[i]) continue;
    fPotomci[i] = std::make_unique<tTerenQuadTree>();
    fPotomci[i]->Init(obdelniky[i][0], obdelniky[i][1], obdelniky[i][2], obdelniky[i][3]);
    fPotomci[i]->fHloubka = fHloubka + 1;
  }
  // All four children must exist by now, since PridejDoPotomku calls through each pointer without
  // a test.
  for (tTrojuhelnikTerenu* t : fPolozky) PridejDoPotomku(t);
  fPolozky.clear();
}

void tTerenQuadTree::PridejTrojuhelnik(tTrojuhelnikTerenu* Troj) {
  if (Mine(Troj)) return;
  // A cell too small for the triangle to keep three distinct vertices in it receives
  // nothing, which ends the splitting around a shared vertex.
  if (!Troj->ZasahujeDoObdelnika(fMinX, fMinY, fMaxX, fMaxY)) return;
  if (!JeList()) {
    PridejDoPotomku(Troj);
    return;
  }
  if (std::find(fPolozky.begin(), fPolozky.end(), Troj) != fPolozky.end()) return;
  // With fMaxPocet at 10 the tenth triangle still fits and the eleventh splits the leaf, unless
  // the depth limit or full cover forbids it.
  if (static_cast<Integer>(fPolozky.size()) < fMaxPocet || fHloubka >= fMaxHloubka || PokryvajiCelyList(Troj)) {
    fPolozky.push_back(Troj);
    return;
  }
  RozdelUzel();
  PridejDoPotomku(Troj);
}

Boolean tTerenQuadTree::PokryvajiCelyList(const tTrojuhelnikTerenu* aNovy) const {
  // A triangle covers the cell when it holds its four corners.
  const auto pokryva = [this](const tTrojuhelnikTerenu* t) {
    return t->BodJeUvnitr(fMinX, fMinY) && t->BodJeUvnitr(fMaxX, fMinY) && t->BodJeUvnitr(fMinX, fMaxY) &&
           t->BodJeUvnitr(fMaxX, fMaxY);
  };
  return pokryva(aNovy) && std::all_of(fPolozky.begin(), fPolozky.end(), pokryva);
}

void tTerenQuadTree::SlucPotomky() {
  size_t pocet = 0;
  for (const auto& p : fPotomci) {
    // One child that is itself split stops the merge. The recursion in OdeberTrojuhelnik has
    // already given that child its own chance to merge.
    if (!p->JeList()) return;
    pocet += p->fPolozky.size();
  }
  if (pocet > static_cast<size_t>(fMaxPocet)) return;
  for (auto& p : fPotomci) fPolozky.insert(fPolozky.end(), p->fPolozky.begin(), p->fPolozky.end());
  for (auto& p : fPotomci) p.reset();
}

void tTerenQuadTree::OdeberTrojuhelnik(tTrojuhelnikTerenu* Troj) {
  if (JeList()) {
    if (const auto it = std::find(fPolozky.begin(), fPolozky.end(), Troj); it != fPolozky.end()) fPolozky.erase(it);
    return;
  }
  for (auto& p : fPotomci) p->OdeberTrojuhelnik(Troj);
  SlucPotomky();
}

void tTerenQuadTree::DejKolidujiciTrojuhelniky(const tTrojuhelnikTerenu* Troj,
                                               std::vector<tTrojuhelnikTerenu*>& Seznam) const {
  if (Mine(Troj)) return;
  if (!JeList()) {
    for (const auto& p : fPotomci) p->DejKolidujiciTrojuhelniky(Troj, Seznam);
    return;
  }
  // Entries already in Seznam count as found, so a list not cleared between calls accumulates.
  for (tTrojuhelnikTerenu* t : fPolozky)
    if (std::find(Seznam.begin(), Seznam.end(), t) == Seznam.end()) Seznam.push_back(t);
}
