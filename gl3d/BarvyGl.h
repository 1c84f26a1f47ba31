// Colour modes of the 3D drawing: a category of objects (plants, terrain, the rest) can
// be drawn dimmed between two levels, in grey or white. The mode lives in the drawing
// context; every GL colour of the 3D drawing goes through it.
#pragma once

#include "core/Typy.h"

#include <array>

class tPlatno;

// Category 0 plants, 1 terrain, 3 always grey, any other value the other objects.
// With aReset the standard mode again.
void NastavRezimBarevGl(tPlatno& Kde, Integer Kategorie, Boolean Reset);

// Red, green and blue as the mode shows them.
std::array<Byte, 3> BarvaGl(const tPlatno& Kde, Byte r, Byte g, Byte b);
void GlBarva(const tPlatno& Kde, Byte r, Byte g, Byte b);
// The lowest byte red, then green, then blue.
void GlBarvaBgr(const tPlatno& Kde, TColor Barva);
// A BGRA colour with its alpha.
void GlBarvaAlfa(const tPlatno& Kde, TAlphaColor Barva);
TAlphaColor TransformujBarvuGl(const tPlatno& Kde, TAlphaColor Barva);
