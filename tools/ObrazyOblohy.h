// The sky pictures of the perspective view, painted by program: panoramas whose top row
// is the zenith and bottom row the horizon, a full turn from left to right and seamless
// across the two ends, each with its sun where the program's table puts it, clouds of
// its own and a light of day, haze or evening.
#pragma once

#include "core/Typy.h"

#include <QImage>
#include <QString>

// Picture aSnimek (0..29) of aSirka × aVyska; the same every time.
QImage VytvorObrazOblohy(SmallInt aSnimek, Integer aSirka, Integer aVyska);
// All the pictures into the folder under their file names, as JPEG.
void UlozObrazyOblohy(const QString& aSlozka, Integer aSirka, Integer aVyska);
