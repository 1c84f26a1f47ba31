// A region quadtree over the triangles of one terrain: which triangles may overlap a
// given one. Built for one computation; it refers to the triangles and never frees them.
#pragma once

#include "core/Typy.h"

#include <array>
#include <memory>
#include <vector>

class tTrojuhelnikTerenu;

class tTerenQuadTree {
public:
  tTerenQuadTree() = default;
  // The rectangle, each axis normalised; zero until set.
  void Init(Double aMinX, Double aMinY, Double aMaxX, Double aMaxY);
  void PridejTrojuhelnik(tTrojuhelnikTerenu* Troj);
  void OdeberTrojuhelnik(tTrojuhelnikTerenu* Troj);
  // Appends every triangle of the leaves the envelope of Troj overlaps, each once.
  void DejKolidujiciTrojuhelniky(const tTrojuhelnikTerenu* Troj, std::vector<tTrojuhelnikTerenu*>& Seznam) const;

  // A leaf's own triangles; empty for an inner node.
  const std::vector<tTrojuhelnikTerenu*>& Polozky() const { return fPolozky; }
  Boolean JeList() const { return !fPotomci[0]; }
  // LevyHorni, LevyDolni, PravyHorni, PravyDolni; nullptr for a leaf.
  const tTerenQuadTree* Potomek(Integer i) const { return fPotomci[static_cast<size_t>(i)].get(); }

private:
  Boolean Mine(const tTrojuhelnikTerenu* Troj) const;
  void RozdelUzel();
  void PridejDoPotomku(tTrojuhelnikTerenu* Troj);
  void SlucPotomky();

  static constexpr Integer fMaxPocet = 10;
  // Triangles lying on one another (a damaged network) cannot be told apart by splitting:
  // a leaf whose triangles all cover it whole keeps whatever comes, and below this depth
  // every leaf does.
  static constexpr Integer fMaxHloubka = 16;
  Boolean PokryvajiCelyList(const tTrojuhelnikTerenu* aNovy) const;
  Integer fHloubka = 0;
  Double fMinX = 0, fMinY = 0, fMaxX = 0, fMaxY = 0;
  std::vector<tTrojuhelnikTerenu*> fPolozky;
  std::array<std::unique_ptr<tTerenQuadTree>, 4> fPotomci;
};
