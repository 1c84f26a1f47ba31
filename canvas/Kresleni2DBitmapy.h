// Colour mixing and small operations on raster bitmaps (previews, slider backgrounds).
// 24-bit bitmaps are QImage::Format_RGB888, 32-bit ones the 32-bit QImage formats
// (BGRA in memory).
#pragma once

#include "core/Typy.h"

class QImage;

// Procento percent of the second colour (clamped to 0..100); system colours are resolved.
TColor SmichejBarvy(TColor Barva1, TColor Barva2, Integer Procento);

// Swaps the first and third byte of every pixel of a 24- or 32-bit bitmap.
void PrevedBgrNaRgb(QImage* Bitmapa);
void PrevedBgrNaRgb32(QImage* Bitmapa);
// Sets the alpha byte of every pixel of a 32-bit bitmap.
void NastavAlfuBitmapy32(QImage* Bitmapa, Byte Alfa);

void SpoctiZmensenyRozmer(const QImage* Bitmapa, Double Faktor, Integer& Sirka, Integer& Vyska);
// Shrinks a 24- or 32-bit bitmap in place by box averaging; in 32-bit ones only pixels
// at least half opaque count.
void ZmensiBitmapu(QImage* Bitmapa, Double Faktor);
// The checkerboard behind previews of transparent colours and textures, over the whole bitmap.
void VyplnVzoremPozadi(QImage& Bitmapa);
// Blends a colour and opacity running from column Od to column Do over a 24- or 32-bit bitmap.
void PrekryjSloupceBarvou(QImage* Bitmapa, Integer Od, Integer Do, TColor BarvaOd, TColor BarvaDo,
                          Single KrytiOd, Single KrytiDo);
