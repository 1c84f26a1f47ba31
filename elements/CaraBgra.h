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

struct tCaraBgra {
  TAlphaColor BarvaBgra = BarvaDleKategorie;
  int32_t TypCary = TypCaryDleKategorie;
  float TypCaryMeritko = 1.0f;
  uint8_t Tloustka = TloustkaDleKategorie;

  // An old colour code: 254 by layer, 253 by category, otherwise a palette index.
  void NastavIndexBarvy(uint8_t aBarva);
  void Put(TStream& s) const;
  // The colour is a palette index below version 5089; the line type and its scale
  // are stored from version 6090 on. Fields not read keep their values.
  void Get(TStream& s);

  bool operator==(const tCaraBgra&) const = default;
};
