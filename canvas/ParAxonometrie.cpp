/*
 * Keeps an axonometric view's parameters within range and moves them to and from a stream. Pole
 * lists the fields once for both reading and writing, so their order is the stored layout, and the
 * stream's version decides whether the section follows the view.
 */
#include "canvas/ParAxonometrie.h"

#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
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

template <class P>
void tParAxonometrie0Obj::Pole(P& p, Boolean CeleOkno) {
  p(StredX, StredY, Otoceni, fNadhled, fMeritko);
  // Versions 326 to 329 hold the section in the project but not in a window's description; reading
  // it there would consume bytes that belong to what follows.
  if (p.Verze() < 326 || (CeleOkno && p.Verze() < 330)) return;
  p(RezZapnout, Rez[0].xx, Rez[0].yy, Rez[1].xx, Rez[1].yy, RezDelka);
  // A section never set was stored as a point at the origin.
  const auto nula = [](Double v) { return std::fabs(v) <= 1e-5; };
  // Only when reading: all four coordinates near zero become the default section from -10 to 10.
  if (p.Cte() && nula(Rez[0].xx) && nula(Rez[0].yy) && nula(Rez[1].xx) && nula(Rez[1].yy)) {
    Rez[0].xx = -10;
    Rez[1].xx = 10;
  }
}

void tParAxonometrie0Obj::Put(TStream& s) const { ZapisPole(s, *this, true); }

void tParAxonometrie0Obj::Get(TStream& s, Boolean CeleOkno) { NactiPole(s, *this, CeleOkno); }
