// When the outline elements draw their hatching: a hatching type, a view that allows
// hatching, and a selected element only when the configuration shows selected
// hatchings, then at the configured opacity.
#pragma once

#include "core/Typy.h"

#include <functional>

class tPlatno;
class tObjektTV;
class tSrafovaniVPudoryseObj;

Boolean SmiSrafovat(const tPlatno& Kde, const tObjektTV& aPrvek, const tSrafovaniVPudoryseObj& sr);
// Runs aKresli under the rule's opacity when the rule allows; the opacity comes back
// also after an error.
void SrafujPodlePravidla(tPlatno& Kde, const tObjektTV& aPrvek, const tSrafovaniVPudoryseObj& sr,
                         const std::function<void()>& aKresli);
