#include "gl3d/VyskaTerenu.h"

#include "canvas/Platno.h"

const iVyskaTerenu* VyskaTerenu(const tPlatno& Kde) { return dynamic_cast<const iVyskaTerenu*>(Kde.AktTeren); }
