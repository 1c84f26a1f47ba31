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
// Every query first compares the list with the one the index was built from (appended
// elements join the always-tested ones, removed ones leave the tree's leaves, any other
// change rebuilds it), then re-checks the elements that said they changed (Changed) or
// were selected or deselected (Select) since the last query, as ZmenyPrvku recorded
// them. An element that changes without either is not seen: the drawing's culling by
// BBox2D relies on the same.
//
// The index of the handles (Uchopy) serves the search for the vertex or outline of a
// selected element under the mouse instead: each element stands in it by a box of its
// vertices (that of the circle around its position through the farthest, whatever the
// turn), which holds every vertex and every outline drawn through them (a curve keeps
// within its control vertices), and an element without vertices has nothing to find. Its elements are the selection's and stand in the tree like any other: a drag
// moves them without telling and tells them all at its end, and nothing searches the
// handles while it runs.
//
// The index of a drawing with its handles (KresbaAUchopy), the one a plan keeps, answers
// both: each element stands in its tree by its drawing box and the box of its vertices
// together, so that the handles of a selection of the plan are found without an index
// of the selection's own. A selected element that changed is taken in again by its
// vertices only (picking tests it anyway), and by its drawing too once it is deselected;
// a drag of a large selection does not make every moved element measure its drawing.
// An element whose change count (PocetZmen) and position stayed is not measured again,
// so a walk after the record of changes overflowed (everything selected) stays cheap.
#pragma once

#include "core/PlochaTabulka.h"
#include "core/Typy.h"
#include "core/VelkeStranky.h"
#include "elements/BoundingBox.h"
#include "elements/ZmenyPrvku.h"

#include <vector>

class tObjektTV;

class tProstorovyIndex {
public:
  enum class tObsah : Byte { Kresba, KresbaAUchopy, Uchopy };
  explicit tProstorovyIndex(tObsah aObsah = tObsah::Kresba) : fObsah(aObsah) {}

  // Brings the index in step with the list's elements (nullptr entries are skipped);
  // without aSOznacenim, only for KandidatiUchopu: what was selected or deselected since
  // waits for the next full step.
  void Aktualizuj(const std::vector<tObjektTV*>& aPrvky, Boolean aSOznacenim = true);
  // After Aktualizuj: the positions in the list, ascending and each once, of every
  // element whose stand-in box touches the rectangle (x1 <= x2, y1 <= y2), and of every
  // element that is always tested.
  void Kandidati(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const;
  // In an index of the drawing with handles, after Aktualizuj: the same for the search of
  // handles, whatever is selected: every element whose vertices may lie in the rectangle.
  void KandidatiUchopu(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const;

  // After Aktualizuj: the squared distance from the point to the stand-in box of the
  // element at that position, which nothing the element measures its distance to comes
  // nearer than; 0 for an element that is tested always.
  Double DolniMezVzdalenosti(Integer aPozice, Double x, Double y) const;

  // How many times the tree was built; for tests.
  Integer PocetSestaveni() const { return fPocetSestaveni; }

private:
  // umBezBodu: taken in by its vertices only, an element without any. umCekaNaStrom:
  // taken in again, but not yet in the tree.
  enum tUmisteni : Byte { umVeStromu, umMimoStrom, umZmeneny, umBezBodu, umCekaNaStrom };
  // What an element looked like when it was last taken in.
  struct tObdelnik {
    Double x1, y1, x2, y2;
  };
  struct tZaznam {
    const tObjektTV* Prvek = nullptr;
    tBoundingBox Box;
    tBoundingBoxState Stav = bbsNull;
    Double X = 0, Y = 0, U = 0;
    uint32_t PocetZmen = 0;
    tUmisteni Umisteni = umMimoStrom;
    // Taken in by its vertices only: the element was selected.
    Boolean BezKresby = false;
    // The element's stand-in box while it is in the tree.
    tObdelnik Obdelnik{};
  };

  void Sestav(const std::vector<tObjektTV*>& aPrvky);
  // When the list is the one of the last query with elements taken out and maybe a few
  // appended, drops the removed ones and moves the others to their new places, leaving
  // the appended ones to the caller; false (nothing touched) for any other change.
  Boolean OdeberOdebrane(const std::vector<tObjektTV*>& aPrvky);
  // The tree again from the records of the elements standing in it.
  void PostavStromZeZaznamu();
  // Checks every element against its record and lists the always-tested ones again.
  void ProverVse(const std::vector<tObjektTV*>& aPrvky);
  // Checks the element at aIndex and whether it is to be tested always.
  void Prover(tObjektTV& aPrvek, size_t aIndex);
  // Lists the position among those tested always, or takes it out.
  void Zarad(Integer aPozice, Boolean aVzdy, Boolean aMimoStrom);
  void NastavUmisteni(tZaznam& aZaznam, tUmisteni aUmisteni);
  // Puts the records taken in again into a tree made anew.
  void ZaradCekajici();
  // The tree's candidates with the positions of aVzdy.
  void Kandidati(Double x1, Double y1, Double x2, Double y2, const std::vector<Integer>& aVzdy,
                 std::vector<Integer>& aKam) const;
  // The positions of the elements that said they changed, or with aOznacene that were
  // selected or deselected; false when the record lost some, or the list holds an
  // element twice.
  Boolean PoziceZmenenych(Boolean aOznacene, std::vector<size_t>& aKam);
  // Records the element as it is now and where it stands.
  void Zaznamenej(tObjektTV& aPrvek, tZaznam& aZaznam) const;
  Boolean Odpovida(tObjektTV& aPrvek, const tZaznam& aZaznam) const;
  // Whether the record still describes the element as the index needs it now.
  Boolean Plati(tObjektTV& aPrvek, const tZaznam& aZaznam) const;
  // Whether the element is tested by every query, not found through the tree.
  Boolean TestovanVzdy(const tObjektTV& aPrvek, const tZaznam& aZaznam) const;

  Boolean SUchopy() const { return fObsah != tObsah::Kresba; }

  // Arrays of one entry per element, in huge pages.
  template <class T>
  using tPole = std::vector<T, tAlokatorVelkychStranek<T>>;

  tObsah fObsah;
  tPole<tZaznam> fZaznamy;
  // The list as it was at the last query.
  tPole<const tObjektTV*> fSeznam;
  // Where each element stands in it, made when first needed after a build.
  tPlochaTabulka<const tObjektTV*, size_t> fPozice;
  Boolean fDvojiPozice = false;
  ZmenyPrvku::tPozice fPrecteno = 0, fPrectenoOznaceni = 0;
  std::vector<const tObjektTV*> fZmenene;
  // Records of umZmeneny, and of umCekaNaStrom.
  Integer fPocetZmenenych = 0, fPocetCekajicich = 0;
  // Positions tested by every query, ascending; in an index of the drawing with handles,
  // those tested by every search of handles: the ones the tree does not hold.
  std::vector<Integer> fVzdy, fMimoStrom;
  // A packed tree: the leaves in curve order first, then each level of nodes, each
  // node covering up to KapacitaUzlu consecutive entries of the level below.
  tPole<tObdelnik> fUzly;
  // A leaf's list position, an inner node's first child.
  tPole<Integer> fOdkazy;
  // The leaves' places on the curve with their records, while the tree is built.
  tPole<uint64_t> fPoradi, fPoradiPomocne;
  // End of each level in fUzly, leaves first.
  std::vector<size_t> fKonceUrovni;
  // Leaves of removed elements, left in the tree with a box nothing meets.
  size_t fMrtveListy = 0;
  Integer fPocetSestaveni = 0;
};
