// The lists that own their elements: the project's plan, print layouts and terrains and
// the copies an undo step keeps. Elements come in and leave only as std::unique_ptr, and
// what a list still holds goes with it; the plain adding and removing of tPrvky, which
// would hand elements over unnoticed, is closed.
#pragma once

#include "core/VelkeStranky.h"
#include "project/Prvky.h"

#include <memory>
#include <vector>
#include <QCoreApplication>

class TStream;
class tOperace;

class tVlastnenePrvky : public tPrvky {
  Q_DECLARE_TR_FUNCTIONS(tVlastnenePrvky)
public:
  using tPrvky::tPrvky;
  ~tVlastnenePrvky() override;

  // Takes the element as the list's own (attached maps at the bottom); the element, to
  // go on working with.
  tObjektTV* Pridej(std::unique_ptr<tObjektTV> aPrvek);
  tObjektTV* Vloz(Integer aIndex, std::unique_ptr<tObjektTV> aPrvek);
  // Puts aNovy in the place of the element at aIndex, which is freed; aNovy.
  tObjektTV* Nahrad(Integer aIndex, std::unique_ptr<tObjektTV> aNovy);
  // Gives the element up; nullptr when the list does not hold it.
  std::unique_ptr<tObjektTV> Vyjmi(tObjektTV* aPrvek);
  // Frees the element when the list holds it.
  void Odstran(tObjektTV* aPrvek);
  // Frees the elements of aJine that the list holds, in one pass.
  void OdstranVsechny(const tPrvky& aJine);
  // Gives up the elements of aJine that the list holds, in one pass, in the list's order.
  std::vector<std::unique_ptr<tObjektTV>> VyjmiVsechny(const tPrvky& aJine);
  // Frees every element.
  void Vyprazdni();
  // Hands every element over to aKam, in order; the list is empty after.
  void PredejVse(tVlastnenePrvky& aKam);
  // Empties the list; the elements, in order.
  std::vector<std::unique_ptr<tObjektTV>> VyjmiVse();
  // The ids of the elements in drawing order.
  std::vector<Integer> DejPoradiId() const;
  // Puts the elements in the order of aPoradi; those it does not name follow in their
  // present order.
  void SeradPodleId(const std::vector<Integer>& aPoradi);
  // Trades the last aJine.GetCount() elements of the list, one for one in order, with
  // the elements of aJine; each takes the other's place and list. The caller sees that
  // the list is long enough.
  void VymenKonec(tVlastnenePrvky& aJine);

  // Frees what the list holds, then holds independent copies of aJiny's elements
  // (protected ones included) with the same ids.
  void Zkopiruj(const tPrvky& aJiny);
  // Appends the stored elements. Elements without an id get fresh ones after the
  // highest id in the list, also when reading fails half-way.
  void Get(TStream& s);
  // Appends the elements as Get appends what it reads. aRuznaId: the caller knows their
  // ids to differ, so that into an empty list they come without a search for duplicates.
  void PrevezmiPrvky(std::vector<std::unique_ptr<tObjektTV>> aPrvky, Boolean aRuznaId = false);
  // Repeats passes until nothing changes; an element that asks to go is freed.
  void Oprav(Boolean& aZmeneno);
  // Elements whose plant is missing from the databank are freed, when the user agrees.
  void OdstranNeplatneRostliny();

  // The operation open on the list, which notes the other side of a link change.
  tOperace* OtevrenaOperace = nullptr;
  // Set while an undo step or a cancelled operation puts elements back.
  Boolean Obnovuje = false;
  void MeniSeVazbou(tObjektTV* aPrvek) override;
  void PridalSeVazbou(const tObjektTV* aPrvek) override;
  Boolean ObnovujeStav() const override { return Obnovuje; }

protected:
  // Adding and removing plain pointers would hand elements over unnoticed; the list and
  // the lists derived from it use them for their own bookkeeping only.
  using tPrvky::Add;
  using tPrvky::Clear;
  using tPrvky::Delete;
  using tPrvky::Insert;
  using tPrvky::Remove;
  using tPrvky::RemoveItemsInList;
  using tPrvky::SetItem;
  // Tells the open operation, which notes the places the elements had.
  void MeniSeSeznam() override;
  // The elements from aOd on stand where aStare stood, one for one, under the same ids.
  virtual void NahrazenyNaMiste(Integer aOd, const std::vector<tObjektTV*>& aStare) {}

private:
  // The elements with temporary ids (Get) take ids after the highest one in the list.
  void PridelTrvalaId();
  // Tells the open operation that the element leaves the list, to be freed with
  // aUvolni; the operation may keep it, leaving aPrvek empty.
  void Opousti(std::unique_ptr<tObjektTV>& aPrvek, Boolean aUvolni);
  std::unique_ptr<tObjektTV> VyjmiBezOznameni(tObjektTV* aPrvek);
  std::vector<std::unique_ptr<tObjektTV>> VyjmiVsechnyBezOznameni(const tPrvky& aJine);
  std::vector<std::unique_ptr<tObjektTV>> VyjmiVseBezOznameni();
};

// Marks the list as putting elements back for as long as it lives.
class tObnovaStavu {
public:
  explicit tObnovaStavu(tVlastnenePrvky& aSeznam) : fSeznam(aSeznam), fPredtim(aSeznam.Obnovuje) {
    aSeznam.Obnovuje = true;
  }
  ~tObnovaStavu() { fSeznam.Obnovuje = fPredtim; }
  tObnovaStavu(const tObnovaStavu&) = delete;
  tObnovaStavu& operator=(const tObnovaStavu&) = delete;

private:
  tVlastnenePrvky& fSeznam;
  Boolean fPredtim;
};

// The plan list, owning its elements, with an index by id for logarithmic lookup.
class tPrvkyOptimalizovane : public tVlastnenePrvky {
public:
  using tVlastnenePrvky::tVlastnenePrvky;
  ~tPrvkyOptimalizovane() override;

  // The position in id order, not in drawing order: a membership test.
  Integer IndexOf(const tObjektTV* aPrvek) const override;
  tObjektTV* NajdiPrvek(Integer aId) const override;
  void ZmenilCisloPrvku(Integer aStareId, tObjektTV* aPrvek) override;
  // Of several elements with one id, the earliest keeps it.
  void OpravDuplicitniId() override;
  void Rezervuj(size_t aPocet) override;

protected:
  Integer Add(tObjektTV* aPrvek, Boolean PridelitRodice) override;
  void Insert(Integer aIndex, tObjektTV* aPrvek) override;
  void Delete(Integer aIndex) override;
  Integer Remove(tObjektTV* aPrvek) override;
  void Clear() override;
  void OdeberPrvky(const tMnozinaPrvku& aOdebrat) override;
  void NahrazenyNaMiste(Integer aOd, const std::vector<tObjektTV*>& aStare) override;

private:
  // Position of the id in the index, -1 when absent; aKam: where it would go.
  Integer Hledej(Integer aId, Integer* aKam = nullptr) const;
  void ZaradDoIndexu(tObjektTV* aPrvek);
  void VyradZIndexu(Integer aId);
  void VyradZPozice(Integer aPozice);

  // Both as large as the plan, in huge pages.
  std::vector<tObjektTV*, tAlokatorVelkychStranek<tObjektTV*>> fSerazenySeznam;
  // The ids of fSerazenySeznam, as they were when filed.
  std::vector<Integer, tAlokatorVelkychStranek<Integer>> fSerazenaId;
};
