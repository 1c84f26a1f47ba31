// An attached picture drawn in OpenGL as a textured quad. The picture's bytes must read
// as RGBA (tObrazek::PrevedNaBGRA after loading); it goes up in tiles of at most 512²,
// so that large pictures fit every implementation's texture limit.
#pragma once

#include "core/Typy.h"
#include "core/Vektory3D.h"

class tObrazek;

// Corners top-left, top-right, bottom-left, bottom-right; nothing without a valid picture.
void glDraw(const tObrazek& aObrazek, const TVector3d& aLevyHorni, const TVector3d& aPravyHorni,
            const TVector3d& aLevyDolni, const TVector3d& aPravyDolni);
// The same with the corners in the plane z = 0.
void glDrawSvisle(const tObrazek& aObrazek, Double aLevyHorniX, Double aLevyHorniY, Double aPravyHorniX,
                  Double aPravyHorniY, Double aLevyDolniX, Double aLevyDolniY, Double aPravyDolniX,
                  Double aPravyDolniY);
// Upright, aSirka wide and aVyska high, its bottom edge centred on the origin.
void glDrawSvisle(const tObrazek& aObrazek, Double aSirka, Double aVyska);
