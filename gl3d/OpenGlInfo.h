// What the current OpenGL context is: version, vendor, renderer, shading languages and
// the format of its surface.
#pragma once

#include "core/Typy.h"

#include <QString>

class tPlatno;

// The surface format of a context as the information dialog shows it.
struct tFormatPixelu {
  bool DvojityBuffer = false;
  // Drawn by software (Mesa's llvmpipe and the like), not by a graphics card.
  bool Generic = false;
  int BarvaBitu = 0, HloubkaBitu = 0, StencilBitu = 0;
};

struct tOpenGlInfo {
  tFormatPixelu UsedPfd;
  QString Verze;
  Integer VerzeMajor = 0, VerzeMinor = 0;
  QString Vendor, Renderer, GlslVerze;
  // Every shading-language version the context supports, joined by ", ".
  QString GlslSeznam;

  // The vendor, software rendering and whether the card builds mipmaps of any size.
  void ZapisDoPlatna(tPlatno* aPlatno) const;
};

// Whether the current context is at least aMajor.aMinor; an implementation that cannot
// say counts as 1.1.
Boolean JeVerzeOpenGl(Integer aMajor, Integer aMinor);
// Fills the texts and numbers from the current context and its surface's format.
void ZjistiOpenGlInfo(tOpenGlInfo& Info);
