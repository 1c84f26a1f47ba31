// The grown 3D tree models as the 3D views draw plants with them: the model itself near
// the viewer, its snapshot farther away and a shaded crown when it covers only a few
// pixels, as the configuration's thresholds say.
#pragma once

#include "elements/RostlinaModel3D.h"

class tModelyStromu3D : public iModelyStromu3D {
public:
  tVysledekModelu3D Kresli(tPlatno& Kde, const tDrevina& d, const tTvar& aTvar, Integer aMesic, Single W, Single W0,
                           Single H, Double x, Double y) override;
};

// The one the application installs (NastavModelyStromu3D).
tModelyStromu3D& ModelyStromu3DProgramu();
