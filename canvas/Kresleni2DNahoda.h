// Random colour patterns of flower beds and plantings. The generator has its own seed,
// 0 at start and never set again, so the patterns come out the same in every run.
#pragma once

#include "core/Typy.h"

#include <array>
#include <vector>

class QImage;
class QPainter;
class QRect;

struct tShlineData {
  // The random palette, 32-bit BGRA colours.
  std::array<TAlphaColor, 256> ColTabBgra{};
  // Random colours, 4 bytes each; callers may use BufferSize bytes of it.
  std::vector<Byte> Buffer;
  Integer BufferSize = 0;
};

extern tShlineData NahodnaData;

// Next value of the program's own 16-bit generator.
Word NahodneCislo16();

// At least Pocet random colours of ColTabBgra into NahodnaData.Buffer.
void NaplnNahodnyBuffer(Integer Pocet);
// Random colours into a 24-bit (RGB888) bitmap; other formats are left alone.
void VyplnBitmapuNahodne(QImage& Bitmapa);

// ColTabBgra from four colours and a density; the table variant writes the four values
// (labels 1 to 4) into a caller's table.
void PripravNahodnouPaletu4(TAlphaColor Barva1, TAlphaColor Barva2, TAlphaColor Barva3,
                            TAlphaColor Barva4, Integer Hustota);
void PripravNahodnouTabulku4(std::array<Byte, 256>& Tabulka, Byte Barva1, Byte Barva2, Byte Barva3,
                             Byte Barva4, Integer Hustota);

// An older flower-bed definition (four palette indexes and a density) as four colours
// and their shares in percent.
void SpocitejPodilyBarev(Integer Index1, Integer Index2, Integer Index3, Integer Index4,
                         Integer Hustota, TAlphaColor& Barva1, TAlphaColor& Barva2,
                         TAlphaColor& Barva3, TAlphaColor& Barva4, Byte& Podil1, Byte& Podil2,
                         Byte& Podil3, Byte& Podil4);

// ColTabBgra from colours and their shares; a share without a colour gives all bits set.
void PripravPaletuZPodilu(const std::vector<TAlphaColor>& Barvy, const std::vector<Byte>& Podily);

// A random pattern of the rectangle's width and height at the painter's origin.
void KresliNahodnyVzorek(QPainter& Canvas, const QRect& Obdelnik);
