// A way end joined to a junction or an area: the partner keeps one record per joined
// end, the way keeps the partner's id in its kr.
#pragma once

#include "core/Typy.h"

#include <vector>

class TStream;

struct tPripojenaCesta {
  Integer Cislo = 0;  // the way's id
  Byte Konec = 0;     // 0 start, 1 end
  // Junction: the direction from the end to the centre; area: where the way's right
  // side crossed the outline (edge index plus the parameter along the edge).
  Double Razeni = 0;
};
using tPripojeneCesty = std::vector<tPripojenaCesta>;

// Count, then 13 bytes a record.
void ZapisPripojeneCesty(TStream& s, const tPripojeneCesty& aCesty);
void NactiPripojeneCesty(TStream& s, tPripojeneCesty& aCesty);
// The old format's records: aPocet of aVelikost bytes each, a 16-bit way id and the end
// counted from 1 (0 stays 0), the rest unused; Razeni means nothing until re-joined.
void NactiStarePripojeneCesty(TStream& s, Integer aPocet, Integer aVelikost, tPripojeneCesty& aCesty);
// Before the first record of a Razeni not below it; false when the end is already there.
Boolean VlozPripojenouCestu(tPripojeneCesty& aCesty, const tPripojenaCesta& aZaznam);
// The index of the record of that end, -1 for none.
Integer NajdiPripojenouCestu(const tPripojeneCesty& aCesty, Integer aCislo, Byte aKonec);
