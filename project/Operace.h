// One editing operation on the elements of a project, as one undo step.
//
// The operation is opened before anything changes and is told about every element it
// touches: before an element changes (Meni), before it goes (Rusi) and after a new one
// came (Pridal). Potvrd makes it an undo step of the project and marks the project
// changed. Leaving the scope without Potvrd (a refusal, Cancel, an exception) puts back
// the elements it was told about, the selection, the active vertex and the change mark
// as they were when it opened, and leaves the project's undo steps untouched.
//
// A command or dialog opens one operation for everything it edits: it notes the whole
// selection first, checks what it needs, writes, and only then confirms.
#pragma once

#include "core/PlochaTabulka.h"
#include "core/VelkeStranky.h"
#include "core/Typy.h"
#include "project/UndoZaznamy.h"

#include <memory>
#include <vector>

class tObjektTV;
class tOkno;
class tProjekt;
class tPrvky;
class tVlastnenePrvky;
class tInfoOknaObj;

class tOperace {
public:
  // aOkno: the window the operation is done in; its element list (the plan without a
  // window) holds the elements.
  tOperace(tProjekt& aProjekt, tOkno* aOkno);
  // On a list of the project that no window shows (the print layouts): its undo step
  // is undone from any window.
  tOperace(tProjekt& aProjekt, tVlastnenePrvky& aSeznam);
  // Without Potvrd: puts everything back. Never throws.
  ~tOperace();
  tOperace(const tOperace&) = delete;
  tOperace& operator=(const tOperace&) = delete;

  // The element is about to change; afterwards it is there under the same id. Noting
  // an element twice keeps the first state.
  void Meni(tObjektTV* aPrvek);
  void Meni(const tPrvky& aPrvky);
  void Meni(const std::vector<tObjektTV*>& aPrvky);
  // The elements are about to be moved or turned, their shapes stay (a drag): only where
  // they stand is noted. One noted again by Meni or Rusi is copied then as it stood.
  void MeniPolohu(const tPrvky& aPrvky);
  // The elements are about to go. One that hearing of its deletion leaves whole is
  // kept itself once the list gives it up, instead of a copy.
  void Rusi(const tPrvky& aPrvky);
  // A new element that the operation put into the list.
  void Pridal(const tObjektTV* aPrvek);
  // The drawing order of the list is about to change.
  void MeniPoradi();
  // What the project holds besides its elements (StavProjektu.h) is about to change.
  void MeniStavProjektu();
  // An element is about to change in place: aStav keeps its fields as they are now.
  void MeniNaMiste(std::unique_ptr<iStavNaMiste> aStav);
  Boolean SbiraStavProjektu() const { return !fStavProjektu.empty(); }
  // Whether anything noted is no longer as the operation found it.
  Boolean Zmenila() const;
  // The list is about to take in or give up elements, or to change their order (it
  // tells the operations open on it): the places of the elements noted from then on
  // are those they had when the operation opened.
  void MeniSeznam();
  // The operation took place: its undo step joins the project's, dropping the steps
  // that could be redone and, when the list is full, the oldest one.
  void Potvrd();
  // Potvrd when anything changed; otherwise the operation ends as if it had not taken
  // place, and no empty step is recorded. Whether it changed anything.
  Boolean PotvrdZmenu();
  // The operation changed only the project's state besides its elements, and a step
  // recorded within it (its dialog's command) took place together with it: that step
  // takes the state's change too, and both are taken back as one. Without such a step,
  // Potvrd.
  void PotvrdSPoslednimKrokem();
  // The operation took place but cannot be undone; the undo steps stay as they are. The
  // project is marked changed all the same.
  void PotvrdBezKrokuZpet();
  // The project's undo steps were cleared while this operation and those it runs in were
  // open (a layer deleted in the layer dialog): a step of theirs would reach back across
  // the clearing, so confirming records none.
  void KrokyVymazany();
  // The list gives up an element (to be freed with aUvolni): when Rusi noted it to be
  // kept itself, the operation takes it over from aPrvek, or copies it when the caller
  // keeps it. Operations opened on the list before this one are asked too.
  void Opousti(std::unique_ptr<tObjektTV>& aPrvek, Boolean aUvolni);

private:
  tOperace(tProjekt& aProjekt, tOkno* aOkno, tVlastnenePrvky& aSeznam, Boolean aSeznamBezOkna);
  struct tPuvodni;
  void Zapamatuj(const std::vector<tObjektTV*>& aPrvky, Boolean aZustanou);
  // The record of the element awaited, nullptr when it is not.
  tPuvodni* NajdiCekajici(const tObjektTV* aPrvek);
  // The list gave it up.
  void Dockal(tPuvodni& aPuvodni);
  // The places the elements had in the list when the operation opened, -1 for those
  // outside it.
  std::vector<Integer> MistaVSeznamu(const std::vector<tObjektTV*>& aPrvky);
  // The element noted by MeniPolohu is noted by a copy of it as it stood instead.
  void PrevedPolohuNaKopii(tObjektTV& aPrvek);
  // Puts the elements noted by MeniPolohu back where they stood.
  void VratPolohy();
  void OznamZmenene();
  // Copies the elements still awaited that the list holds.
  void ZkopirujCekajici();
  void Vrat();

  tProjekt& fProjekt;
  tOkno* fOkno;
  tVlastnenePrvky& fSeznam;
  Boolean fSeznamBezOkna = false;
  std::unique_ptr<tInfoOknaObj> fInfoOkna;
  // One for every element of a large plan deleted: in huge pages.
  std::vector<tPuvodni, tAlokatorVelkychStranek<tPuvodni>> fPuvodni;
  // The ids of fPuvodni.
  tPlochaTabulka<Integer, bool> fZnama;
  // The elements noted by Rusi that are kept themselves, until the list gives them up:
  // how many, where in fPuvodni the next one given up is looked for first, and the places
  // of all of them in fPuvodni, made when first needed.
  size_t fPocetCekajicich = 0;
  size_t fDalsiCekajici = 0;
  tPlochaTabulka<const tObjektTV*, size_t> fCekajici;
  // The operation that was open on the list before this one.
  tOperace* fPredchozi = nullptr;
  // The elements noted to change: the confirmation tells them changed (ZmenyPrvku), so
  // that what is kept about them learns of changes they made without telling.
  std::vector<const tObjektTV*> fMenene;
  // Some were noted by Meni, whose changes may reach their shapes.
  Boolean fMeniTvar = false;
  // The ids that an undo of the step takes out of the list, in the order noted.
  std::vector<Integer> fPoOperaci;
  // Where the elements noted by MeniPolohu stood (Id 0 once copied instead), and their
  // places in it by id.
  std::vector<tPolohaPrvku> fPolohy;
  tPlochaTabulka<Integer, size_t> fPolohaPodleId;
  // The drawing order at the start when the operation changes it; empty otherwise.
  std::vector<Integer> fPoradi;
  // The list's elements as the operation found them, taken before the list first
  // changed (empty until then), and their places by element, made when first asked.
  std::vector<const tObjektTV*> fSeznamNaZacatku;
  Boolean fSeznamSeMeni = false;
  tPlochaTabulka<const tObjektTV*, Integer> fMistaNaZacatku;
  // How the selection and the active vertex stood at the start.
  std::vector<const tObjektTV*> fVyber;
  std::vector<Integer> fVyberId;
  // What the list's terrain stores about its points at the start (iTerenOkna::StavBodu).
  std::vector<uint8_t> fStavBodu;
  // The project's state besides its elements at the start, when noted (MeniStavProjektu).
  std::vector<uint8_t> fStavProjektu;
  std::vector<std::unique_ptr<iStavNaMiste>> fNaMiste;
  const tObjektTV* fBodPrvek;
  Integer fBodPrvekId;
  SmallInt fBodCara;
  Integer fBodBod;
  Boolean fZmeneno;
  Boolean fPotvrzena = false;
  Boolean fKrokyVymazany = false;
  // The project's last step when the operation opened.
  const tUndoZaznam* fPosledniKrok;
};
