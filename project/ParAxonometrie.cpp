/*
 * Keeps the settings of an axonometric view within limits, resets, copies, stores and loads them.
 * Assign starts from the defaults of Vynuluj, so no old value survives a copy. Put and Get must
 * keep the same field order, because the stream carries no field names.
 */
#include "project/ParAxonometrie.h"

#include "platform/Proud.h"

#include <algorithm>
#include <cmath>

void tParAxonometrie0Obj::SetNadhled(Double aHodnota) { fNadhled = std::clamp(aHodnota, 0.0, 90.0); }

void tParAxonometrie0Obj::SetMeritko(Double aHodnota) { fMeritko = std::clamp(aHodnota, 10.0, 1000000.0); }

void tParAxonometrie0Obj::Vynuluj() {
  fNadhled = 30;
  fMeritko = 100;
  StredX = StredY = 0;
  Otoceni = 30;
  RezZapnout = false;
  Rez = {tBod{-10, 0}, tBod{10, 0}};
  RezDelka = 3;
}

// A null Source leaves the defaults. Tilt and scale pass through the setters, so a copied tilt of
// 120 becomes 90.
void tParAxonometrie0Obj::Assign(const tParAxonometrie0Obj* Source) {
  Vynuluj();
  if (!Source) return;
  SetNadhled(Source->fNadhled);
  SetMeritko(Source->fMeritko);
  StredX = Source->StredX;
  StredY = Source->StredY;
  Otoceni = Source->Otoceni;
  RezZapnout = Source->RezZapnout;
  Rez = Source->Rez;
  RezDelka = Source->RezDelka;
}

void tParAxonometrie0Obj::Put(TStream& s) const {
  s.WriteValue<double>(StredX);
  s.WriteValue<double>(StredY);
  s.WriteValue<double>(Otoceni);
  s.WriteValue<double>(fNadhled);
  s.WriteValue<double>(fMeritko);
  s.WriteValue<uint8_t>(RezZapnout);
  for (const tBod& b : Rez) {
    s.WriteValue<double>(b.xx);
    s.WriteValue<double>(b.yy);
  }
  s.WriteValue<double>(RezDelka);
}

void tParAxonometrie0Obj::Get(TStream& s, Boolean CeleOkno) {
  StredX = s.ReadValue<double>();
  StredY = s.ReadValue<double>();
  Otoceni = s.ReadValue<double>();
  fNadhled = s.ReadValue<double>();
  fMeritko = s.ReadValue<double>();
  const int32_t verze = s.VerzeSouboru();
  // Files without the section data end here and the section fields keep their values: version 328
  // stops for a whole window but reads on otherwise.
  if (verze < 326 || (CeleOkno && verze < 330)) return;
  RezZapnout = s.ReadValue<uint8_t>() != 0;
  for (tBod& b : Rez) {
    b.xx = s.ReadValue<double>();
    b.yy = s.ReadValue<double>();
  }
  RezDelka = s.ReadValue<double>();
  // A section never set was stored as a point at the origin.
  const auto nula = [](Double v) { return std::fabs(v) <= 1e-5; };
  // Both points at zero would give a section of no length, so it becomes the default line from -10
  // to 10.
  if (nula(Rez[0].xx) && nula(Rez[0].yy) && nula(Rez[1].xx) && nula(Rez[1].yy)) {
    Rez[0].xx = -10;
    Rez[1].xx = 10;
  }
}
