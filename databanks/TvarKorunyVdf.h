// A drawn plant appearance (".VDF" shape) fitted to a plant record's crown outline: the
// half-width of each band of the picture follows the outline at that band's height.
#pragma once

#include "databanks/Drevina.h"
#include "gl3d/TvaryVdf.h"

#include <array>

class tPlatno;

using tglVDF_TransPasy = std::array<Single, tVDFtvar::PocetPasu>;

// Bands 1..120 cut the crown from its first to its last height; band 0 repeats band 1,
// band 121 (the stem) and the bands below the outline's end get aPolomer.
void PrevedTvarNaPasy(const tTvar& aTvar, Double aPolomer, tglVDF_TransPasy& aPasy);
// The outline's first and last heights, per cent of the plant's height from the top.
Integer PrvniVyskaObrysu(const tTvar& t);
Integer PosledniVyskaObrysu(const tTvar& t);
// The mean of the radii in the lowest fifth of bands 1..120, where a partial crown
// blends into its stem.
Double PrumerSpodnichPolomeruKoruny(const tglVDF_TransPasy& aPasy);
// The shape as a plant of crown radius r and height H in the current GL context.
void NastavTvarKorunyVdf(const tPlatno& Kde, tVDFtvar* aTvar, const tTvar& aTvarKoruny, Double r, Double H,
                         Byte BarvaListu, Byte BarvaKmene);
