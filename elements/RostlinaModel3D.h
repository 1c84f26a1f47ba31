// A woody plant drawn by its grown 3D tree model: the model itself near the viewer, its
// snapshot farther away and a shaded crown when it covers only a few pixels, as the
// configuration's thresholds say.
#pragma once

#include "core/Typy.h"

class tPlatno;
struct tDrevina;
struct tTvar;

enum class tVysledekModelu3D { Nakresleno, Stinovane, Nahradni };

// The plant with its foot at the current origin: W and H the crown's width and height
// in metres now, W0 the width before a planting capped it; x, y its plan position (the
// model is turned by it, so neighbours differ). Stinovane asks for the shaded crown,
// Nahradni for the fallback kind: the plant has no model, or it cannot be grown.
tVysledekModelu3D KresliModelStromu3D(tPlatno& Kde, const tDrevina& d, const tTvar& aTvar, Integer aMesic,
                                      Single W, Single W0, Single H, Double x, Double y);
