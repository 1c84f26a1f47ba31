// The number label of a plant element: its text from the project's numbering and
// number table, its drawing beside the symbol or at the end of a leader line, and the
// leader's points for editing on the plan.
#pragma once

#include "core/Typy.h"

#include <QString>

class tPlatno;
class tRostlinaObj;
class tCislovaniRostlin;
class tCislovaniRostlinUpresneni0;
class tCislaRostlin;

// The text shown for the plant: the number (or abbreviation, "?" when the plant has no
// number) followed by aPripona, and/or the inventory code, placed into the pattern.
QString DejTextCislaRostliny(const tRostlinaObj& aRostlina, const tCislovaniRostlin& aCislovani,
                             const tCislaRostlin& aCisla, const tCislovaniRostlinUpresneni0& aStyl,
                             const QString& aPripona);

// The style of the label of a plant of category aKategorie: the category's refinement
// when switched on, else the style of new or existing plants, with the element's own
// settings laid over it.
void DejStylCislaRostliny(const tCislovaniRostlin& aCislovani, const tRostlinaObj& aRostlina,
                          SmallInt aKategorie, tCislovaniRostlinUpresneni0& aStyl);

// Draws the label of the project drawn in Kde; (StredX, StredY) is the symbol's centre
// that the label turns about by aUhel (the element's angle plus the view's rotation),
// (x, y) the label's anchor, aPrumer the symbol's diameter. A flower's label, like one
// across the trunk, centres on the plant.
void KresliCisloRostliny(tPlatno& Kde, Boolean Sel, const tRostlinaObj& aRostlina, SmallInt aKategorie,
                         Double StredX, Double StredY, Double x, Double y, Double aUhel, Double aPrumer,
                         const QString* aPripona, Boolean aKvetina);

// Leader points, relative to the element in its unrotated frame: 0 the near end, 1 the
// far end, 2 the handle of the text angle; any other index (0, 0).
tBod DejBodKoty(const tRostlinaObj& aRostlina, Integer aIndex, Double aUhelPrvku);
// Moves one leader point to aNovy (same frame). With Shift the other end follows onto
// the ray from the plant's centre, and the text angle snaps to 15 degrees.
void ZmenBodKoty(tRostlinaObj& aRostlina, Integer aIndex, Boolean aShift, const tBod& aNovy);
