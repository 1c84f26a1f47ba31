// Map pictures as servers send them: decoded by their first bytes, whatever type the
// server declared, and the level tables that brighten or darken them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

using tTabulkaUrovni = std::array<uint8_t, 256>;

// A map picture is asked for at some hundreds of pixels a side; one that says it has more
// than this is refused before it is decoded, whatever its server meant.
constexpr int64_t MaxPixeluMapy = 8192 * 8192;

// WEBP, JPG (at a reduced scale when a wanted size allows it), PNG or BMP, named in
// aFormat. Other data (an XML error document of a server, a GIF) gives a null picture,
// 0 × 0 and no format without an error; damaged data of a known format, or a picture
// larger than MaxPixeluMapy, raises.
void NactiObrazekDleSignatury(const QByteArray& aData, QImage& aBitmapa, int32_t aChciSirku, int32_t aChciVysku,
                              int32_t& aSirka, int32_t& aVyska, QString& aFormat);

// Input aVstupMin..aVstupMax onto aVystupMin..aVystupMax, clamped at both ends.
void VytvorTabulkuUrovni(tTabulkaUrovni& aTabulka, int32_t aVstupMin, int32_t aVstupMax, int32_t aVystupMin,
                         int32_t aVystupMax);
// The colour bytes of a 24- or 32-bit picture through the table; alpha stays.
void PouzijTabulkuUrovni(QImage& aBitmapa, const tTabulkaUrovni& aTabulka);
// The table of a background's brightness −100 (black) .. 100 (white).
void VytvorTabulkuJasu(tTabulkaUrovni& aTabulka, int32_t aJas);
