// A surface material: a plain colour with optional hatching, or a built-in or user
// texture with its adjustments. Only what the project stores is here.
#pragma once

#include "core/Typy.h"

#include <memory>
#include <vector>

class TStream;

enum tTypMaterialu : Byte { tmNezadany, tmBarva, tmTextInt, tmTextExt };

class tMaterial : public TObject {
public:
  tTypMaterialu Typ = tmNezadany;
  Byte Srafy = 0;
  TAlphaColor Barva1Bgra = 0xFF000000;
  TAlphaColor Barva2Bgra = 0;
  SmallInt TextInt = 0;
  // Identifier of a user texture; Assign shares the bytes.
  std::shared_ptr<const std::vector<uint8_t>> TextExt;
  SmallInt Odstin = 0;
  int8_t Sytost = 0;
  int8_t Jas = 0;
  int8_t Meritko = 0;
  SmallInt Natoceni = 0;

  virtual void Assign(const tMaterial* aSource);
  virtual void Get(TStream& s);
  virtual void Put(TStream& s) const;

  void SetTextInt(SmallInt aTextura);
};
