// The terrain heights that elements standing on the ground ask for: the drawing
// context's terrain answers when it implements this.
#pragma once

#include "core/Typy.h"

class tPlatno;

class iVyskaTerenu {
public:
  virtual ~iVyskaTerenu() = default;
  // The height at the plan point; Chyba when no triangle holds it. LastTroj is the
  // triangle found last, a hint for the next search, and comes back updated.
  virtual Double ZjistiVysku(Double x, Double y, Integer& LastTroj, Boolean& Chyba) const = 0;
  // The steepest fall there, metres per metre; a terrain that cannot tell says Chyba.
  virtual Double ZjistiSklon(Double x, Double y, Integer& LastTroj, Boolean& Chyba) const {
    Chyba = true;
    return 0;
  }
};

// The context's terrain when it answers heights, else nullptr.
const iVyskaTerenu* VyskaTerenu(const tPlatno& Kde);
