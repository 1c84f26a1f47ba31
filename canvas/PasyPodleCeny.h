// Bands of a picture cut by what painting them cost. Bands of equal rows cost alike only
// where the plan is alike all over; where a part of it is dense, the thread of that band
// paints on while the others wait. What the bands cost at the last paints of the same run
// on the same canvas gives the cuts of the next one, so that each band costs about as
// much as the others.
#pragma once

#include "core/Typy.h"

#include <cstdint>
#include <vector>

// The first rows of bands (the first 0) of the picture whose rows cost aCenaRadku each,
// as many as aPasy, cut anew to cost alike, none lower than aNejnizsi nor higher than
// aNejvyssi rows: aPasy itself where its dearest band costs little more than the bands
// on average, as then cutting anew would gain less than what the drawings keep per
// thread near the cuts, which move to another thread.
std::vector<Integer> PasyPodleCeny(const std::vector<Integer>& aPasy, const std::vector<double>& aCenaRadku,
                                   Integer aNejnizsi, Integer aNejvyssi);

// The cuts to use at the next paint of runs of the kind aDruh on the canvas numbered
// aCanvas (tTvlPainterCanvas::CisloProPasy) showing the view aPohled (its scale and
// place, hashed) at the height aVyska in aPocet bands, as the paints before left them
// (ZapisCeny); empty when there are none.
std::vector<Integer> ZapamatovanePasy(uint64_t aCanvas, Integer aDruh, uint64_t aPohled, Integer aVyska, size_t aPocet);
// Notes that the bands aPasy of a run of the kind aDruh on aCanvas showing aPohled at the
// height aVyska cost aCeny and gives the cuts for the next one: the cost of each row is
// that of its band spread over its rows, blended with what the paints of the same view
// before measured (another view, zoomed or moved, starts afresh), so that a paint
// that costs otherwise once (one that lays out texts) or a thread the system slows a
// while moves the cuts little.
void ZapisCeny(uint64_t aCanvas, Integer aDruh, uint64_t aPohled, Integer aVyska, const std::vector<Integer>& aPasy,
               const std::vector<double>& aCeny, Integer aNejnizsi, Integer aNejvyssi);
