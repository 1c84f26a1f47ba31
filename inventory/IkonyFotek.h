// The photo-type pictures of the photo windows (drawn in SVG, so they stay sharp at any
// screen scale): the types of tTypyFotek by their number, and the buttons below.
#pragma once

#include <QIcon>

enum tIkonaFotek { ifZavrit = 11, ifAtlasJavoru = 12, ifAtlasLesvir = 13 };

// 0..8 a photo type, or one of tIkonaFotek; an unknown index gives an empty icon.
QIcon IkonaFotky(int aIndex);
