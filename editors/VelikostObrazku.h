// The ways the inserted-picture dialog gives a picture its real size: from the scanned
// drawing's scale and the picture's resolution, from a page's size in millimetres, and
// from the real distance of two marked points.
#pragma once

#include "core/Typy.h"

// From the pixel size and the resolution in pixels per centimetre, the scale 1:N and
// the size correction as a fraction (0.7 for a copy shrunk to 70 %): the width and
// height in metres. False, with nothing set, when any input is not positive.
Boolean VelikostPodleMeritka(Integer aPxSirka, Integer aPxVyska, Double aPxNaCmX, Double aPxNaCmY, Double aMeritko,
                             Double aUprava, Double& aSirka, Double& aVyska);
// A printed page of aSirkaMm × aVyskaMm in a view: on a print-layout sheet its own size in
// millimetres, on the plan in metres at the drawing's scale 1:N with the size correction.
// False, with nothing set, when any input is not positive.
Boolean VelikostStranky(Double aSirkaMm, Double aVyskaMm, Boolean aNaListu, Double aMeritko, Double aUprava,
                        Double& aSirka, Double& aVyska);
// The size at which the two points (fractions of the picture's width and height) lie
// aVzdalenost apart. False, with nothing set, when the points coincide or an input is
// missing.
Boolean VelikostPodleVzdalenosti(Double aVzdalenost, Integer aPxSirka, Integer aPxVyska, const tBod& aBod1,
                                 const tBod& aBod2, Double& aSirka, Double& aVyska);
