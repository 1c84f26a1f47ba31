// The two passes that draw a grown tree with its definition's materials, shared by the
// 3D views and the snapshot renderer: bark tubes, then leaves in a month's colour.
#pragma once

#include "core/Typy.h"
#include "gl3d/TexturyCacheGl.h"

class tPlatno;
class tModelStromuDefinice;
class tModelStromuJedinec;
class tModelStromuVykreslovani;

// The branches as tubes of aStran sides, with the definition's bark texture when it has
// one, else in the palette's bark colour; the bark repeats round a trunk by the plant's
// size factor aFaktor. The context's size limit must be set. aVzdyMaterial takes the
// definition's bark material even where the definition asks for the plant's colour.
void KresliKmenModeluStromu(const tPlatno& Kde, const tModelStromuDefinice& aDefinice, const tModelStromuJedinec& aJedinec,
                            tModelStromuVykreslovani& v, Integer aStran, Byte aBarvaKury, Single aFaktor,
                            Boolean aVzdyMaterial = false);
// The leaves: the definition's leaf picture shifted to the palette colour aBarvaListu
// (0: as the material stands), aDelitel metres a model unit; the program's random sequence is seeded for steady
// leaves and put back.
void KresliOlisteniModeluStromu(const tPlatno& Kde, const tModelStromuDefinice& aDefinice,
                                const tModelStromuJedinec& aJedinec, tModelStromuVykreslovani& v, Single aDelitel,
                                Byte aBarvaListu);
void ResetujTexturovouMatici();

// The textures of one off-screen drawing: a texture cache of its own for its duration,
// and the program's random seed, both put back at the end, also on an exception.
class tTexturyKresleniModelu {
public:
  tTexturyKresleniModelu();
  ~tTexturyKresleniModelu();
  tTexturyKresleniModelu(const tTexturyKresleniModelu&) = delete;
  tTexturyKresleniModelu& operator=(const tTexturyKresleniModelu&) = delete;

private:
  tMglTexturyCache fTextury;
  tMglTexturyCache* fPuvodni;
  int32_t fSeminko;
};
