// Surfaces of the plan elements in the 3D views: which pass draws them, plan polygons
// laid flat or on the ground, in GL axes (plan x, height, −y).
#pragma once

#include "core/Typy.h"

#include <vector>

class tPlatno;
class tMaterial;

// The pass of bodies and shadows (aTeleso) or the pass of ground surfaces.
Boolean JePruchod(const tPlatno& Kde, Boolean aTeleso);

// For one element's drawing: the colour mode of other objects and a saved matrix at the
// start, the matrix back and texturing off at the end, also after an error.
class tKresleni3D {
public:
  explicit tKresleni3D(tPlatno& Kde);
  ~tKresleni3D();
  tKresleni3D(const tKresleni3D&) = delete;
  tKresleni3D& operator=(const tKresleni3D&) = delete;
};

// The material with its texture laid along the plan direction (dx, dy); nothing while
// the view draws wireframe outlines.
void PripravMaterial3D(const tPlatno& Kde, const tMaterial& aMaterial, Double dx, Double dy);
// A polygon at a height, facing up, with holes.
void KresliPlochu3D(const tPlatno& Kde, const tArrayOfBod& aObrys, Double aVyska,
                    const std::vector<const tArrayOfBod*>& aDiry = {});
// A polygon lying on the ground: draped over the context's terrain, a few millimetres
// above its surface and raised by aVyska, or without a terrain flat at aVyska.
void KresliPlochuNaZemi3D(const tPlatno& Kde, const tArrayOfBod& aObrys, Double aVyska,
                          const std::vector<const tArrayOfBod*>& aDiry = {});
