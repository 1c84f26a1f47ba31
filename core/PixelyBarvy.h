// Per-pixel conversions that prepare texture data for OpenGL, and single-colour
// arithmetic. A 4-byte pixel is r, g, b, a in memory, a 3-byte pixel r, g, b, a grey +
// alpha pixel grey then alpha. grey = (77 r + 150 g + 29 b) shr 8. The adjusting
// routines map each channel v to bias + (scale * v) shr 8 (scale 256 keeps contrast).
// Counts n <= 0 do nothing; the destination has room for n pixels.
#pragma once

#include "core/Typy.h"

#include <cstdint>

void PrevedBgraNaSedouAlfu(const uint8_t* aZdroj, int n, uint8_t* aCil);
void PrevedBgraNaSedou(const uint8_t* aZdroj, int n, uint8_t* aCil);
void PrevedRgbNaSedou(const uint8_t* aZdroj, int n, uint8_t* aCil);

void UpravJasKontrastBgra(const uint8_t* aZdroj, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* aCil);
void UpravJasKontrastBgraNaRgb(const uint8_t* aZdroj, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* aCil);
void UpravJasKontrastRgb(const uint8_t* aZdroj, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* aCil);
// Grey of the adjusted channels with the weighted sum kept in 16 bits.
void UpravJasKontrastNaSedouAlfu(const uint8_t* aZdroj, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* aCil);
void UpravJasKontrastBgraNaSedou(const uint8_t* aZdroj, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* aCil);
void UpravJasKontrastRgbNaSedou(const uint8_t* aZdroj, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* aCil);

// 0xAARRGGBB to its grey, alpha kept.
uint32_t PrevedBarvuNaSedou(uint32_t c);
// Exchanges bits 0-7 and 16-23.
uint32_t ProhodRB(uint32_t c);
// Each channel times percent / 100 for 0 <= percent < 100, else c unchanged.
TColor ZtmavBarvu(TColor c, int aProcent);
// From aOd for a black c to aDo for a white c, by the brightness 30 R + 59 G + 11 B.
TColor SmichejBarvyPodleJasu(TColor c, TColor aOd, TColor aDo);
