/*
 * Holds the settings of a perspective view and moves them between memory and streams. Put and Get
 * run the same Pole template, through ZapisPole and NactiPole, so one list of fields serves
 * writing and reading alike. Vynuluj restores the defaults and Assign copies, the outer object
 * handing fog and photograph on to their own methods.
 */
#include "canvas/ParPerspektiva.h"

#include "core/Barvy.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <algorithm>

void tMlhaObj::Vynuluj() {
  Zapnuta = false;
  Hustota = 5;
  BarvaBgra = StandardniPaletaBgra[244];
}

void tMlhaObj::Assign(const tMlhaObj* Source) {
  if (Source) *this = *Source;
}

template <class P>
void tMlhaObj::Pole(P& p) {
  p(Zapnuta, Hustota);
  // Data older than version 5096 takes the colour through NactiBarvuIndexem instead.
  p.OdJinak(5096, BarvaBgra, NactiBarvuIndexem);
}

void tMlhaObj::Put(TStream& s) const { ZapisPole(s, *this); }

void tMlhaObj::Get(TStream& s) { NactiPole(s, *this); }

void tFotografieObj::Vynuluj() { *this = tFotografieObj(); }

void tFotografieObj::Assign(const tFotografieObj* Source) {
  Vynuluj();
  if (Source) *this = *Source;
}

template <class P>
void tFotografieObj::Pole(P& p) {
  p(Zapnuta, Soubor, ZornyUhel);
}

void tFotografieObj::Put(TStream& s) const { ZapisPole(s, *this); }

void tFotografieObj::Get(TStream& s) { NactiPole(s, *this); }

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

void tParPerspektiva0Obj::Assign(const tParPerspektiva0Obj* Source) {
  Vynuluj();
  if (!Source) return;
  // Get stores angles unchecked, so a copy can differ from its source: a stored horizon of 5
  // becomes 10 here.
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

// CeleOkno: the oldest view windows stored no fog.
template <class P>
void tParPerspektiva0Obj::Pole(P& p, Boolean CeleOkno) {
  // The order of these calls is the order in the stream; a field added without a version condition
  // would put the reading of older data out of step.
  p(StredX, StredY, StredZ);
  // Before 3343 the height never followed the terrain.
  p.OdJinak(3343, VyskaDleTerenu, [](TStream&) { return false; });
  p(Otoceni, fSklonPohledu, fHorizont, fZornyUhel);
  // Outside a window's description the fog is unconditional; inside one it needs version 330, so
  // 329 skips it.
  if (!CeleOkno || p.Verze() >= 330) p(MlhaObj);
  p.Od(330, Rezim, Fotografie);
}

void tParPerspektiva0Obj::Put(TStream& s) const { ZapisPole(s, *this, true); }

void tParPerspektiva0Obj::Get(TStream& s, Boolean CeleOkno) { NactiPole(s, *this, CeleOkno); }
