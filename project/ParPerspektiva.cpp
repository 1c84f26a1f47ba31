/*
 * Resets, copies, stores and loads the settings of a perspective view, together with its fog and
 * photograph. The view's methods hand the matching call on to the two nested objects, which read
 * and write their own part of the same stream. Put writes the current layout, while Get follows
 * the file version, so the order of fields has to stay the same in both.
 */
#include "project/ParPerspektiva.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "platform/Proud.h"

#include <algorithm>

void tMlhaObj::Vynuluj() {
  Zapnuta = false;
  Hustota = 5;
  BarvaBgra = StandardniPaletaBgra[244];
}

// Unlike the photograph's Assign, a null Source leaves the fog as it was.
void tMlhaObj::Assign(const tMlhaObj* Source) {
  if (Source) *this = *Source;
}

void tMlhaObj::Put(TStream& s) const {
  s.WriteValue<uint8_t>(Zapnuta);
  s.WriteValue<int32_t>(Hustota);
  s.WriteValue<uint32_t>(BarvaBgra);
}

void tMlhaObj::Get(TStream& s) {
  Zapnuta = s.ReadValue<uint8_t>() != 0;
  Hustota = s.ReadValue<int32_t>();
  // The version decides how the colour is stored: from 5096 on it is the 32-bit value that Put
  // writes, before that NactiBarvuIndexem reads it.
  BarvaBgra = s.VerzeSouboru() < 5096 ? NactiBarvuIndexem(s) : s.ReadValue<uint32_t>();
}

// Assigning a fresh object takes the defaults from the member initialisers, so a new field needs
// no line here.
void tFotografieObj::Vynuluj() { *this = tFotografieObj(); }

void tFotografieObj::Assign(const tFotografieObj* Source) {
  Vynuluj();
  if (Source) *this = *Source;
}

void tFotografieObj::Put(TStream& s) const {
  s.WriteValue<uint8_t>(Zapnuta);
  ZapisString(s, Soubor);
  s.WriteValue<double>(ZornyUhel);
}

void tFotografieObj::Get(TStream& s) {
  Zapnuta = s.ReadValue<uint8_t>() != 0;
  Soubor = NactiString(s);
  ZornyUhel = s.ReadValue<double>();
}

void tParPerspektiva0Obj::SetSklonPohledu(Double aHodnota) { fSklonPohledu = std::clamp(aHodnota, -90.0, 90.0); }

void tParPerspektiva0Obj::SetHorizont(Double aHodnota) { fHorizont = std::clamp(aHodnota, 10.0, 90.0); }

void tParPerspektiva0Obj::SetZornyUhel(Double aHodnota) { fZornyUhel = std::clamp(aHodnota, 15.0, 120.0); }

void tParPerspektiva0Obj::Vynuluj() {
  fHorizont = 50;
  fZornyUhel = 60;
  fSklonPohledu = 0;
  StredX = StredY = 0;
  StredZ = 1.8;
  VyskaDleTerenu = true;
  Otoceni = 0;
  MlhaObj.Vynuluj();
  Rezim = 0;
  Fotografie.Vynuluj();
}

// The reset comes first, so a null Source gives the default view. The three limited values go
// through their setters: a field of view of 10 arrives as 15.
void tParPerspektiva0Obj::Assign(const tParPerspektiva0Obj* Source) {
  Vynuluj();
  if (!Source) return;
  SetHorizont(Source->fHorizont);
  SetZornyUhel(Source->fZornyUhel);
  SetSklonPohledu(Source->fSklonPohledu);
  StredX = Source->StredX;
  StredY = Source->StredY;
  StredZ = Source->StredZ;
  VyskaDleTerenu = Source->VyskaDleTerenu;
  Otoceni = Source->Otoceni;
  MlhaObj.Assign(&Source->MlhaObj);
  Rezim = Source->Rezim;
  Fotografie.Assign(&Source->Fotografie);
}

void tParPerspektiva0Obj::Put(TStream& s) const {
  s.WriteValue<double>(StredX);
  s.WriteValue<double>(StredY);
  s.WriteValue<double>(StredZ);
  s.WriteValue<uint8_t>(VyskaDleTerenu);
  s.WriteValue<double>(Otoceni);
  s.WriteValue<double>(fSklonPohledu);
  s.WriteValue<double>(fHorizont);
  s.WriteValue<double>(fZornyUhel);
  MlhaObj.Put(s);
  s.WriteValue<uint8_t>(Rezim);
  Fotografie.Put(s);
}

void tParPerspektiva0Obj::Get(TStream& s, Boolean CeleOkno) {
  const int32_t verze = s.VerzeSouboru();
  StredX = s.ReadValue<double>();
  StredY = s.ReadValue<double>();
  StredZ = s.ReadValue<double>();
  // Files before 3343 lack this byte. They get false, not the default true of Vynuluj, and reading
  // the byte anyway would shift the fields after it.
  VyskaDleTerenu = verze >= 3343 ? s.ReadValue<uint8_t>() != 0 : false;
  Otoceni = s.ReadValue<double>();
  fSklonPohledu = s.ReadValue<double>();
  fHorizont = s.ReadValue<double>();
  fZornyUhel = s.ReadValue<double>();
  // For version 328, a whole window holds neither fog nor photograph, while other data holds the
  // fog alone. From 330 on both are present; what is not read keeps its value.
  if (!CeleOkno || verze >= 330) MlhaObj.Get(s);
  if (verze >= 330) {
    Rezim = s.ReadValue<uint8_t>();
    Fotografie.Get(s);
  }
}
