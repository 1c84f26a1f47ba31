#include "gl3d/VyskaTerenu.h"

#include "canvas/Platno.h"

Boolean iVyskaTerenu::ZjistiVysku(Double x, Double y, Double& z) const {
  Integer troj = -1;
  Boolean chyba = false;
  z = ZjistiVysku(x, y, troj, chyba);
  return !chyba;
}

const iVyskaTerenu* VyskaTerenu(const tPlatno& Kde) { return dynamic_cast<const iVyskaTerenu*>(Kde.AktTeren); }

const iVyskaTerenu* VyskaTerenu(const tPlatno* Kde) { return Kde ? VyskaTerenu(*Kde) : nullptr; }

Double NejnizsiVyskaTerenu(const tPlatno& Kde) {
  const iVyskaTerenu* t = VyskaTerenu(Kde);
  return t ? t->DejMinZ() : 0;
}
