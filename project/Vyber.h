// A selection: a list over the elements of a project that owns none of them.
//
// What the main window shows of a selection on every selection change and mouse move
// is kept with it, so that nothing of the kind walks a selection of a whole large plan:
// how many elements it holds of each kind, with plant data and with a hatching (counted
// as elements come and go: a kind answers alike for its whole life), its total area and
// common layer (computed once, then kept until the selection or one of its elements
// changes, as the elements' Changed and the confirmed operations record it), and how it
// finds the vertex or outline under the mouse: through the index of the list its
// elements belong to while it keeps that list's order (everything selected, a rectangle),
// through an index of its own elements' vertices otherwise.
#pragma once

#include "core/PlochaTabulka.h"
#include "elements/ZmenyPrvku.h"
#include "project/ProstorovyIndex.h"
#include "project/Prvky.h"

#include <memory>
#include <optional>
#include <vector>

class tVyber : public tPrvky {
public:
  using tPrvky::tPrvky;
  ~tVyber() override;

  void Rezervuj(size_t aPocet) override;
  Integer Add(tObjektTV* aPrvek, Boolean PridelitRodice) override;
  void Insert(Integer aIndex, tObjektTV* aPrvek) override;
  void Delete(Integer aIndex) override;
  Integer Remove(tObjektTV* aPrvek) override;
  void Clear() override;

  // Whether the element is in the list, without walking it: selecting all elements of
  // a large plan must not take time that grows with the square of their number.
  Boolean Obsahuje(const tObjektTV* aPrvek) const;
  // For a loop that adds many elements after Rezervuj: starts fetching what adding the
  // element a few steps ahead will read (the element, its place in the counts).
  void PredNacti(const tObjektTV* aPrvek) const;

  // How many kinds (type codes) the elements are of.
  Integer PocetDruhu() const;
  // How many elements carry plant data (a plant label), and how many a hatching.
  Integer PocetSDatyRostliny() const;
  Integer PocetSeSrafovanim() const;

  Double DejCelkovouPlochu() const override;
  SmallInt DejCisloSpolecneVrstvy() const override;

protected:
  Boolean DejKandidatyUchopu(Double x1, Double y1, Double x2, Double y2, std::vector<Integer>& aKam) const override;

private:
  void Pridano(tObjektTV* aPrvek);
  void Odebrano(tObjektTV* aPrvek);
  // Adds (+1) or takes away (-1) what the element counts for.
  void Zapocitej(tObjektTV& aPrvek, Integer aKolik) const;
  // Counts anew when changes made around the overridden operations (RemoveItemsInList)
  // left the counts behind the list: the total tells.
  void Srovnej() const;
  // Forgets the kept values when a selected element changed since the last look.
  void OverZmeny() const;
  // The list the elements belong to, when the selection lists them in its order: for
  // each of its places the place in the selection, or -1.
  const std::vector<Integer>* MistaVeZdroji(const tPrvky*& aZdroj) const;

  // Fills fPocty when it is not kept.
  void PripravPocty() const;

  // How many times each element is listed, in one block of slots rather than an
  // allocation each. Kept only once asked: a selection filled from empty (everything
  // selected, a step taken back) is not looked up in while it is filled.
  mutable tPlochaTabulka<const tObjektTV*, Integer> fPocty;
  mutable Boolean fPoctyPlatne = false;
  mutable size_t fPocetCelkem = 0;
  // Elements per type code, with few kinds in any selection.
  mutable std::vector<std::pair<Word, Integer>> fDruhy;
  mutable Integer fSDatyRostliny = 0;
  mutable Integer fSeSrafovanim = 0;

  mutable std::optional<Double> fPlocha;
  mutable std::optional<SmallInt> fSpolecnaVrstva;
  mutable ZmenyPrvku::tPozice fPrecteno = 0;
  mutable std::vector<const tObjektTV*> fZmenene;
  mutable std::unique_ptr<tProstorovyIndex> fIndexUchopu;
  // MistaVeZdroji, and the state of both lists it was made for.
  struct tMistaVeZdroji {
    const tPrvky* Zdroj = nullptr;
    uint64_t GeneraceZdroje = 0, Generace = 0;
    Integer PocetZdroje = -1, Pocet = -1;
    Boolean VPoradi = false;
    std::vector<Integer> Mista;
  };
  mutable tMistaVeZdroji fMista;
};
