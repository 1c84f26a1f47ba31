// The undo records of a project: each keeps copies of the elements an operation is
// about to change and the ids of the elements it leaves behind. The list is bounded;
// AktPozice separates the records that can be undone from those that can be redone.
#pragma once

#include "core/Typy.h"
#include "elements/SeznamIDs.h"
#include "project/RozhraniOkna.h"

#include <memory>
#include <vector>

class tProjekt;
class tPrvky;
class tVlastnenePrvky;
class tObjektTV;

// Where an element stood before a step that only moved or turned it (a drag): the
// element itself stays in the list, and taking the step either way trades where it
// stands for where it stood.
struct tPolohaPrvku {
  Integer Id;
  // Its place in the list, the same whenever the step is taken either way.
  Integer Index;
  Double X, Y, U;
};

// An element's own fields kept by a step that changed them in place, where the element
// must stay the same object (a print layout or terrain that a window shows): it is found
// again by its id when the step is taken.
class iStavNaMiste {
public:
  virtual ~iStavNaMiste() = default;
  // Whether the element is no longer as kept.
  virtual Boolean Zmenil() const = 0;
  // Puts the kept fields in place, and keeps those they replaced.
  virtual void Vymen() = 0;
};

// The place in the drawing order that an element of a step takes when the step is
// taken: the place it had before the step or, for redo, after it.
struct tMistoPrvku {
  Integer Id;
  Integer Index;
};

// The element the position is of: at its place in the list, else found by its id.
tObjektTV* PrvekPolohy(const tPrvky& aSeznam, const tPolohaPrvku& aPoloha);
// Puts the element where the position says, told of it as an element put back in its
// former state is (its known area stays: its shape did not change).
void PostavNaPolohu(tObjektTV& aPrvek, const tPolohaPrvku& aPoloha);

class tUndoZaznam {
public:
  explicit tUndoZaznam(tProjekt* aProjekt);
  // Frees the copies.
  ~tUndoZaznam();
  tUndoZaznam(const tUndoZaznam&) = delete;
  tUndoZaznam& operator=(const tUndoZaznam&) = delete;

  tProjekt* Projekt;
  // The window the operation was done in.
  tInfoOknaObj InfoOknaObj;
  // A list no window shows (the print layouts) that the step changed; nullptr: the
  // window's list.
  tVlastnenePrvky* Seznam = nullptr;
  // Copies with the ids of their originals; owned with their elements.
  std::unique_ptr<tVlastnenePrvky> PredOperaci;
  tSeznamIDs PoOperaci;
  // For a step that changed the drawing order: the ids in the order the step found;
  // undo puts the list back in it and keeps the order it replaced for redo.
  std::vector<Integer> Poradi;
  // The elements the step only moved or turned, in no particular order.
  std::vector<tPolohaPrvku> Polohy;
  // In a terrain's list, the ids selected when the step began and when it ended: taking
  // it back selects the first, taking it again the second.
  std::vector<Integer> VyberPred, VyberPo;
  // What a terrain stores about its points besides them, before and after the step, when
  // the step changed it (TerenOkna.h); empty otherwise.
  std::vector<uint8_t> StavBoduPred, StavBoduPo;
  // What the project holds besides its elements (StavProjektu.h), as the step found it
  // and as it left it, when the step changed it; empty otherwise. Taking the step either
  // way puts the first back and trades the two.
  std::vector<uint8_t> StavProjektuPred, StavProjektuPo;
  // Elements changed in place; taking the step either way trades their fields.
  std::vector<std::unique_ptr<iStavNaMiste>> NaMiste;
  // The places of the copies, by ascending place; a copy without one is appended.
  std::vector<tMistoPrvku> Mista;

  // Appends the ids of the copies to the ids after.
  void PoOperaciZKopii();
};

class tUndoZaznamy {
public:
  tUndoZaznamy(tProjekt* aProjekt, Integer aMaxPocet);

  Integer Count() const { return static_cast<Integer>(fZaznamy.size()); }
  tUndoZaznam* GetItem(Integer aIndex) const { return fZaznamy.at(static_cast<size_t>(aIndex)).get(); }
  // The number of records that can be undone; those from here on can be redone.
  Integer AktPozice = 0;

  // Drops the redo records and, when full, the oldest one, then appends a record with
  // copies of aPredOperaci and the ids aPoOperaci (either may be missing). With
  // aDoplnitPoOperaci and no ids given, the copied elements' ids become the ids after.
  // aOkno describes the window of the operation.
  void Pridej(const tPrvky* aPredOperaci, const tSeznamIDs* aPoOperaci, Boolean aDoplnitPoOperaci,
              const tInfoOknaObj* aOkno = nullptr);
  // The same with a finished record.
  void Pridej(std::unique_ptr<tUndoZaznam> aZaznam);
  // The last record goes.
  void Odstran();
  void OdstranZbytecne();
  void UvolniMisto();
  void VymazUndoRedo();

private:
  tUndoZaznam* Posledni() const { return fZaznamy.empty() ? nullptr : fZaznamy.back().get(); }

  tProjekt* fProjekt;
  Integer fMaxPocet;
  std::vector<std::unique_ptr<tUndoZaznam>> fZaznamy;
};
