// A record of the elements that changed (Changed), and one of those selected or
// deselected (Select), kept for the spatial indexes: an index re-checks only the
// elements recorded since it last looked instead of every element of a plan. The
// records are shared by all projects and threads; each starts afresh when it grows long
// (a drag of a large selection ends, a plan loads, everything is selected), and a reader
// that missed entries that way is told to check everything once. Apart, selecting
// everything does not make a reader that cares only for shapes check every element.
#pragma once

#include "core/Typy.h"

#include <array>
#include <cstdint>
#include <vector>

class tObjektTV;

namespace ZmenyPrvku {

// How far a reader has read.
using tPozice = uint64_t;

// Also counted on the element (PocetZmen).
void Zaznamenej(const tObjektTV* aPrvek);
// The same for an element selected or deselected, which is also counted.
void ZaznamenejOznaceni(const tObjektTV* aPrvek);
// How many times elements were selected or deselected so far: what depends only on
// which elements are selected holds while it stays.
uint64_t PocetOznaceni();
// An operation may have changed the shapes of its elements without telling them.
void ZaznamenejZmenyTvaru();
// How many such operations there were: what an element keeps of its own shape holds
// while it stays (and the element is not told of a change of it).
uint64_t PocetZmenTvaru();
// Where the record of changes ends now: a reader that has just checked everything
// starts here.
tPozice Konec();
// Konec, PocetOznaceni and PocetZmenTvaru together: what was made of the elements as they
// were holds while it stays.
std::array<uint64_t, 3> Stav();
// The same for the record of selecting and deselecting.
tPozice KonecOznaceni();
// Appends the elements recorded from aOd on to aKam and moves aOd to the end; false
// (and aKam untouched) when some of them are no longer kept.
Boolean Precti(tPozice& aOd, std::vector<const tObjektTV*>& aKam);
// The same from the record of selecting and deselecting.
Boolean PrectiOznaceni(tPozice& aOd, std::vector<const tObjektTV*>& aKam);

// While one lives, what its thread records is held aside and entered at once when it
// ends, instead of the record being locked for every element: a command over a large
// plan records each of its elements. The thread's own reads of the record enter what
// is held first; a second one inside the first changes nothing.
class tDavka {
public:
  tDavka();
  ~tDavka();
  tDavka(const tDavka&) = delete;
  tDavka& operator=(const tDavka&) = delete;

private:
  Boolean fVlastni;
};

}  // namespace ZmenyPrvku
