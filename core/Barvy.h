// Colour forms of the program and the conversions between them.
//
// TColor      red in bits 0-7, green 8-15, blue 16-23; negative values are system
//             colours (index in the low byte), resolved by ColorToRGB.
// TAlphaColor BGRA: blue in bits 0-7, green 8-15, red 16-23, alpha 24-31; 0 = no colour.
// palette index one byte: 0..247 colours of StandardniPaleta, 255 = no colour.
#pragma once

#include <array>
#include <cstdint>

class QImage;

using TColor = int32_t;
using TAlphaColor = uint32_t;

using tPaleta = std::array<TColor, 256>;
using tPaletap = tPaleta*;

// System colours: clSystemColor | index of the platform's system-colour table.
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;

// The 256-colour program palette and its BGRA twin (entry 255 of the twin is 0).
// Both are constant from static initialisation on, so other modules may read them
// while they initialise.
extern const tPaleta StandardniPaleta;
extern const std::array<TAlphaColor, 256> StandardniPaletaBgra;

// The 8 x 8 checkerboard (two light grey 4 x 4 squares, two white) that swatches
// paint behind absent and semi-transparent colours.
const QImage& BitmapaSachovnice();

// A plain colour stays as it is; a system colour becomes the desktop's current RGB
// for it (the classic defaults when no GUI application runs).
TColor ColorToRGB(TColor aBarva);

TColor DejKontrastniBarvu(TColor aBarva);
TAlphaColor PrevedBarvuNaBgra(TColor aBarva);
TAlphaColor PrevedBarvuNaBgraAlfa(TColor aBarva, float aNepruhlednost);
TColor PrevedBgraNaBarvu(TAlphaColor aBarva);
uint32_t ProhodSlozkyRB(uint32_t aBarva);
uint8_t NejblizsiBarvaPalety(TColor aBarva);
QImage VytvorBitmapuSachovnice();

// Channel-wise A·(1 − t) + B·t; t is not limited, the channels are.
TAlphaColor SmichejBarvyBgra(TAlphaColor aA, TAlphaColor aB, float aT);
// In place over aPocet 4-byte BGRA pixels: colour bytes times alpha / 255.
void PremultiplikujAlfu(void* aPixely, int32_t aPocet);
