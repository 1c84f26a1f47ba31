// The drawing's plan points in the Czech national grid S-JTSK. The conversions live with
// the exchange formats, above the project: the application installs them at start.
#pragma once

#include "core/Typy.h"

#include <functional>

// From an offset in metres east and north of a WGS84 reference position to S-JTSK (the
// grid's Y in x, its X in y); false when it cannot.
using tPrevodNaJtsk =
    std::function<Boolean(Double aRefSirka, Double aRefDelka, Double aVychod, Double aSever, tBod& aJtsk)>;
void NastavPrevodNaJtsk(tPrevodNaJtsk aPrevod);
