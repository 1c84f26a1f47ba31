// The two passes that draw a grown tree with its definition's materials, shared by the
// 3D views and the snapshot renderer: bark tubes, then leaves in a month's colour.
#pragma once

#include "core/Typy.h"

class tPlatno;
class tModelStromuDefinice;
class tModelStromuJedinec;
class tModelStromuVykreslovani;

// The branches as tubes of aStran sides, with the definition's bark texture when it has
// one, else in the palette's bark colour; the bark repeats round a trunk by the plant's
// size factor aFaktor. The context's size limit must be set.
void KresliKmenModeluStromu(const tPlatno& Kde, const tModelStromuDefinice& aDefinice, const tModelStromuJedinec& aJedinec,
                            tModelStromuVykreslovani& v, Integer aStran, Byte aBarvaKury, Single aFaktor);
// The leaves: the definition's leaf picture shifted to the palette colour aBarvaListu,
// aDelitel metres a model unit; the program's random sequence is seeded for steady
// leaves and put back.
void KresliOlisteniModeluStromu(const tPlatno& Kde, const tModelStromuDefinice& aDefinice,
                                const tModelStromuJedinec& aJedinec, tModelStromuVykreslovani& v, Single aDelitel,
                                Byte aBarvaListu);
void ResetujTexturovouMatici();
