// What the plant drawing of the 3D views asks of the grown 3D tree models, which live in
// the plant-appearance library above the elements: to draw a woody plant by its model,
// by the model's snapshot, or to say how it must be drawn instead. The application
// installs the models at start; without them a plant of the 3D-model kind falls back.
#pragma once

#include "core/Typy.h"

class tPlatno;
struct tDrevina;
struct tTvar;

enum class tVysledekModelu3D { Nakresleno, Stinovane, Nahradni };

class iModelyStromu3D {
public:
  virtual ~iModelyStromu3D() = default;
  // The plant with its foot at the current origin: W and H the crown's width and height
  // in metres now, W0 the width before a planting capped it; x, y its plan position (the
  // model is turned by it, so neighbours differ). Stinovane asks for the shaded crown,
  // Nahradni for the fallback kind: the plant has no model, or it cannot be grown.
  virtual tVysledekModelu3D Kresli(tPlatno& Kde, const tDrevina& d, const tTvar& aTvar, Integer aMesic, Single W,
                                   Single W0, Single H, Double x, Double y) = 0;
};

void NastavModelyStromu3D(iModelyStromu3D* aModely);
iModelyStromu3D* ModelyStromu3D();
