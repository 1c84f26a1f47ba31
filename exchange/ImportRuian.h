// Parcels of a cadastral exchange file into the plan of a project.
#pragma once

#include "core/Typy.h"
#include "exchange/GmlGeometrie.h"

class tOkno;
class tProjekt;
class tVfrDokument;
class tVykres;

// A grid point as the exchange files write it (both values negative) to metres east and
// north of the plot's GPS position; false, leaving the outputs, when the grid position
// has no geographic one. A project without a position converts relative to 0° N, 0° E.
tPrevodSouradnicZJtskNaLokalni PrevodJtskDoPudorysu(const tVykres& aVykres);

// A parcel element at each parcel's definition point in the plan, as one step to undo.
// False when the plan refused an element: the parcels before it stay.
Boolean ImportujParcely(tProjekt& aProjekt, tOkno* aOkno, const tVfrDokument& aDokument);
