// The sun and shadow settings of a project, stored as one 29-byte block.
#pragma once

#include "core/Typy.h"

#include <array>

#pragma pack(push, 1)
struct tCas {
  Word Hodiny = 12, Minuty = 0;
};

struct tZemSouradnice {
  Word Stupne = 0, Minuty = 0;
};

struct tStiny {
  Byte CasovySystem = 2;
  Byte LetniCas = 0;
  tCas Cas;
  tZemSouradnice ZSirka{50, 0};
  tZemSouradnice ZDelka{15, 0};
  Boolean Akt = false;
  Word AnimaceKrok = 30;
  Word AnimaceCekani = 2;
  std::array<Byte, 10> res{};
};
#pragma pack(pop)

static_assert(sizeof(tStiny) == 29);
