// The elements of one picture part drawn in list order. Where many elements that may be
// drawn from several threads come one after another, they are painted together in bands
// of the picture (see tKresleniVPasech); the others are drawn one by one between them.
#pragma once

#include "canvas/KresleniVPasech.h"
#include "core/Typy.h"
#include "core/VelkeStranky.h"

#include <functional>
#include <vector>

class tObjektTV;
class tPlatno;

class tRadaPrvku {
public:
  // aSeZnackami: the elements are selected and draw their vertex marks. aVPasech: bands
  // may be used. aNejvic: at most how many elements come. aPrerusit is asked now and then
  // while a run is painted.
  tRadaPrvku(tPlatno& aKde, Boolean aSeZnackami, Boolean aVPasech, size_t aNejvic, std::function<Boolean()> aPrerusit);

  // Draws the element at its place, or keeps it for the run it belongs to. False when the
  // user's input cut the drawing short.
  Boolean Kresli(tObjektTV& aPrvek);
  // Draws the run that waits. False when the user's input cut it short.
  Boolean Dokonci();

private:
  tPlatno& fKde;
  Boolean fVPasech;
  std::function<Boolean()> fPrerusit;
  // How many pixel rows an element may draw above and below its box.
  Integer fOkraj = 0;
  // A large plan's lists: in huge pages.
  std::vector<tObjektTV*, tAlokatorVelkychStranek<tObjektTV*>> fRada;
  std::vector<tRadkyKresby, tAlokatorVelkychStranek<tRadkyKresby>> fRadky;
};
