// Colours of DXF entities: the AutoCAD Color Index palette and the colour rules that
// layers and entities share. Colours are 0x00BBGGRR values, as canvas pens take them.
#pragma once

#include "core/Typy.h"

#include <array>

// What an entity draws in when its colour cannot be found: yellow.
constexpr TColor DxfNahradniBarva = 0x00FFFF;

// Index 0 is black and never a colour of its own; 7 is black too.
extern const std::array<TColor, 256> AciPalette;

// The true colour when set (≥ 0), else the palette colour of |aci|, else the fallback.
TColor AciColor(SmallInt aci, TColor rgb);

// The palette index 1..255 nearest to the colour.
SmallInt Barva2AciColor(TColor aBarva);
