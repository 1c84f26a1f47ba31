// Loading a picture file for the picture elements and their previews.
#pragma once

#include <QString>
#include <cstdint>

class QImage;

// Loads aSoubor into aBitmapa. A JPEG is decoded at the strongest reduction (1/2,
// 1/4, 1/8) that still gives at least aSirka × aVyska. aSirkaObrazku, aVyskaObrazku:
// the picture's own size. A missing or unreadable file answers false with a null
// bitmap and both sizes 0, and why in aChyba (in the user's language) when given; it
// never raises.
bool NactiObrazekDoBitmapy(const QString& aSoubor, QImage& aBitmapa, int32_t aSirka, int32_t aVyska,
                           int32_t& aSirkaObrazku, int32_t& aVyskaObrazku, QString* aChyba = nullptr);
