// A spatial index over the elements of one list, so that picking the element under the
// mouse and selecting by rectangle test only the elements near the place instead of
// every element of a large plan.
//
// Each element stands in the index by the union of its cached drawing box (BBox2D) and
// its envelope (Obalka), widened by the rounding of single precision: whatever the
// element draws or measures its distance to lies inside. Elements whose box cannot be
// computed, selected elements (a drag moves them without telling anyone until it ends)
// and elements changed since the index was built are handed to every query, so the
// callers find exactly what a walk over the whole list finds.
//
// The index follows its list without being told: every query first compares the list
// with the one it was built from (appended elements join the always-tested ones, any
// other change rebuilds it) and each element's box, state and position with those it
// recorded. An element that changes says so through Changed, which clears its box.
#pragma once

#include "core/Typy.h"
#include "elements/BoundingBox.h"

#include <vector>

class tObjektTV;

class tProstorovyIndex {
public:
  // Brings the index in step with the list's elements (nullptr entries are skipped).
  void Aktualizuj(const std::vector<tObjektTV*>& aPrvky);
  // After Aktualizuj: the positions in the list, ascending and each once, of every
  // element whose stand-in box touches the rectangle (x1 <= x2, y1 <= y2), and of every
  // element that is always tested.
  void Kandidati(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const;

  // How many times the tree was built; for tests.
  Integer PocetSestaveni() const { return fPocetSestaveni; }

private:
  enum tUmisteni : Byte { umVeStromu, umMimoStrom, umZmeneny };
  // What an element looked like when it was last taken in.
  struct tObdelnik {
    Double x1, y1, x2, y2;
  };
  struct tZaznam {
    const tObjektTV* Prvek = nullptr;
    tBoundingBox Box;
    tBoundingBoxState Stav = bbsNull;
    Double X = 0, Y = 0;
    tUmisteni Umisteni = umMimoStrom;
    // The element's stand-in box while it is in the tree.
    tObdelnik Obdelnik{};
  };

  void Sestav(const std::vector<tObjektTV*>& aPrvky);
  // Records the element as it is now; false when it cannot stand in the tree.
  static Boolean Zaznamenej(tObjektTV& aPrvek, tZaznam& aZaznam);
  static Boolean Odpovida(tObjektTV& aPrvek, const tZaznam& aZaznam);
  void PostavStrom(std::vector<std::pair<tObdelnik, Integer>>& aListy);

  std::vector<tZaznam> fZaznamy;
  Integer fPocetZmenenych = 0;
  // Positions tested by every query.
  std::vector<Integer> fVzdy;
  // A packed tree: the leaves in curve order first, then each level of nodes, each
  // node covering up to KapacitaUzlu consecutive entries of the level below.
  std::vector<tObdelnik> fUzly;
  // A leaf's list position, an inner node's first child.
  std::vector<Integer> fOdkazy;
  // End of each level in fUzly, leaves first.
  std::vector<size_t> fKonceUrovni;
  Integer fPocetSestaveni = 0;
};
