// The shaded way of drawing a plant in the 3D views: the crown as a surface of
// revolution of the record's crown outline under a small random texture mixed from the
// month's foliage (four shades), flowers and fruits; the trunk as a cylinder; a
// perennial as a textured ball. Plantings that draw many copies of one plant share one
// texture and one compiled drawing (display list 2) among them. GL state and the
// texture buffer belong to the user-interface thread.
#pragma once

#include "core/Typy.h"

#include <array>
#include <vector>

class tPlatno;
struct tDrevina;
struct tTvar;

struct tOdstinyKoruny {
  TAlphaColor Nejtmavsi = 0, Tmava = 0, Zakladni = 0, Svetla = 0;
};

// The four shades of a foliage colour; winter turns the light shade white and a black
// foliage into a white base with a lighter texture (aSvetlost + 10).
tOdstinyKoruny SpoctiOdstinyKoruny(TAlphaColor aListy, Boolean aZima, Integer& aSvetlost);

// What the texture of a crown shows besides its shades.
struct tKveteniKoruny {
  Boolean Kvety = false;
  Byte aKvety = 0;
  TAlphaColor BarvaKvetu = 0;
  Boolean Plody = false;
  Byte aPlody = 0;
  TAlphaColor BarvaPlodu = 0;
};

// Fills the first n × n texels of the texture buffer (RGBA) from a random sequence seeded
// by the crown's look, the same every time; transparent texels make the crown look leafy.
void VytvorTexturuKoruny(Integer n, const tOdstinyKoruny& aOdstiny, Integer aSvetlost, Integer aPlnost,
                         const tKveteniKoruny& aKveteni);
const std::array<uint32_t, 64 * 64>& TexturaKoruny();

// Texture size, sides round the axis and outline segments for a crown S pixels big.
struct tPodrobnostKoruny {
  Integer Textura, Strany, Useky;
};
tPodrobnostKoruny PodrobnostKoruny(Double S);

// The on-screen size in pixels of a crown of radius R and height H at the current origin.
Double VelikostKorunyNaObrazovce(Double R, Double H);

// Sharing among the plants of a planting: the first plant compiles display list 2, the
// others call it.
void ZapniSdilenouTexturuKoruny();
void VypniSdilenouTexturuKoruny();
// How many times the shared drawing has been compiled since the program started.
Integer PocetPrekladuSdileneKoruny();

struct tVolbyKoruny {
  // The view allows textures (high quality and textures not shown as colour).
  Boolean Texturovat = true;
  Boolean Kvety = true, Plody = true;
  Boolean Zima = false;
};

// Crown and trunk with the foot at the current origin; R and H in metres.
void KresliKorunu_GL(tPlatno& Kde, const tTvar& aTvar, Integer aMesic, Double R, Double H, const tDrevina& d,
                     const tVolbyKoruny& aVolby);
// The foliage of a wall of climbing plants as the crowns have it: the month's shades (the
// bark's in a month without leaves) under a 64 × 64 texture of the crowns' kind when the
// view allows textures, else the base shade; UkonciOlisteniSteny_GL ends it.
// The texture also covers a ground-cover slab drawn over the terrain, at 64 texels a metre.
void ZacniOlisteniSteny_GL(tPlatno& Kde, Integer aMesic, const tDrevina& d, const tVolbyKoruny& aVolby);
// A slab of a bed under the 64 × 64 BGRA texels given, 64 texels a metre.
void ZacniTexturuPokryvu_GL(const std::vector<TAlphaColor>& aTexely);
void UkonciOlisteniSteny_GL();
// A ball of radius 0.5 textured with the foliage and, in a flowering month of the record
// (any month without one), the flower colour.
void KresliKouliRostliny_GL(tPlatno& Kde, Integer aMesic, TAlphaColor aListy, TAlphaColor aKvety,
                            const tDrevina* d, const tVolbyKoruny& aVolby);
