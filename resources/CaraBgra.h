// The packed line style of an element or a layer: colour, line type, its scale and
// width, each either a value or a code that refers to the layer or the element category.
#pragma once

#include "core/Barvy.h"

#include <cstdint>

class TStream;

// Codes that stand in place of a value.
constexpr TAlphaColor BarvaDleVrstvy = 1;
constexpr TAlphaColor BarvaDleKategorie = 2;
constexpr int32_t TypCaryDleVrstvy = 1;
constexpr int32_t TypCaryDleKategorie = 2;
constexpr uint8_t TloustkaDleKategorie = 253;
constexpr uint8_t TloustkaDleVrstvy = 254;
// Not set: the elements of a multiple selection differ.
constexpr TAlphaColor BarvaNevim = 3;
constexpr int32_t TypCaryNevim = 3;
constexpr uint8_t TloustkaNevim = 252;

struct tCaraBgra {
  TAlphaColor BarvaBgra = BarvaDleKategorie;
  int32_t TypCary = TypCaryDleKategorie;
  float TypCaryMeritko = 1.0f;
  uint8_t Tloustka = TloustkaDleKategorie;

  // Solid opaque black of width code 0.
  void Init();
  // Every field not set.
  void Init_Nevim();
  // The colour, every other field not set.
  void Init_BarvaBgra(TAlphaColor aBarvaBgra);
  // Every field that differs from aDruhy becomes not set, so that one style shows a
  // multiple selection.
  void Kombinuj(const tCaraBgra& aDruhy);
  // Copies the fields of aVzor that are set.
  void NastavPodleVzoru(const tCaraBgra& aVzor);
  // The fields that refer to the layer (or to the category) take aZdroj's values.
  void DoplnDleVrstvy(const tCaraBgra& aZdroj);
  void DoplnDleKategorie(const tCaraBgra& aZdroj);
  // The forced style's real values (colour and type above 3, width below 252) win.
  void Vynut(const tCaraBgra& aVynutit);

  // An old colour code: 254 by layer, 253 by category, otherwise a palette index.
  void NastavIndexBarvy(uint8_t aBarva);
  void Put(TStream& s) const;
  // The colour is a palette index below version 5089; the line type and its scale
  // are stored from version 6090 on. Fields not read keep their values.
  void Get(TStream& s);

  bool operator==(const tCaraBgra&) const = default;

  template <class P>
  void Pole(P& p);
};

// The style of a layer or category that is missing: solid opaque black, width code 0.
tCaraBgra ZakladniCaraBgra();

// White and the background trade places, so that lines stay visible on a dark view.
TColor ZamenBarvuSPozadim(TColor aBarva, TColor aPozadi);
TColor ZamenBarvuBgraSPozadim(TAlphaColor aBarvaBgra, TColor aPozadi);
