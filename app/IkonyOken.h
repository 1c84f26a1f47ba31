// The small pictures that mark view windows by kind on their tabs and captions: plan,
// terrain, print layout, axonometry and perspective.
#pragma once

#include "core/Typy.h"

class QIcon;

// Makes the five icons, once; later calls do nothing.
void NactiIkonyOken();
// The icon of a window kind (made on first use); an empty icon for an unknown kind.
const QIcon& IkonaOkna(tTypOkna aTyp);
