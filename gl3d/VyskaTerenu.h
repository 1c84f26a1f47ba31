// What elements standing on the ground ask of a terrain: its height and slope at a plan
// point and its lowest height. The terrain model answers; a drawing context without a
// terrain, or with one that does not answer, counts as flat ground at 0.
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
  // The lowest height, which boxes and walls without a base of their own stand on.
  virtual Double DejMinZ() const = 0;
  // The height without a hint; false outside the terrain.
  Boolean ZjistiVysku(Double x, Double y, Double& z) const;
};

// The context's terrain when it answers heights, else nullptr (also for no context).
const iVyskaTerenu* VyskaTerenu(const tPlatno& Kde);
const iVyskaTerenu* VyskaTerenu(const tPlatno* Kde);
// The lowest height of the context's terrain, 0 without one.
Double NejnizsiVyskaTerenu(const tPlatno& Kde);
