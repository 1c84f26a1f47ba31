// The elements of one picture part drawn in list order. Where many elements that may be
// drawn from several threads come one after another, they are painted together in bands
// of the picture (see tKresleniVPasech); the others are drawn one by one between them.
#pragma once

#include "canvas/KresleniVPasech.h"
#include "core/Typy.h"
#include "core/VelkeStranky.h"

#include <functional>
#include <optional>
#include <vector>

class tObjektTV;
class tPlatno;
struct tBoundingBox;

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
  Boolean fSeZnackami;
  Boolean fVPasech;
  std::function<Boolean()> fPrerusit;
  // How many pixel rows an element may draw above and below its box.
  Integer fOkraj = 0;
  // A large plan's lists: in huge pages.
  std::vector<tObjektTV*, tAlokatorVelkychStranek<tObjektTV*>> fRada;
  std::vector<tRadkyKresby, tAlokatorVelkychStranek<tRadkyKresby>> fRadky;
  // The elements of the run whose rows the band threads find (KresliSeVPasechNaVlaknech):
  // their place in the run and the thread.
  struct tOdlozeny {
    size_t Poradi;
    size_t Vlakno;
  };
  std::vector<tOdlozeny> fOdlozene;
  // Which thread paints which rows, once there are elements for the threads: the same
  // for all runs of this one, as the texts were laid out for it.
  std::optional<tKresleniVPasech::tRozdeleni> fRozdeleni;
  const tKresleniVPasech::tRozdeleni& Rozdeleni();

  // The rows of an element drawn within aBox.
  tRadkyKresby Radky(const tBoundingBox& aBox) const;
  // Asks the band threads for the rows of fOdlozene; the places of those not to be drawn
  // in bands after all, in order.
  std::vector<size_t> NajdiOdlozene();
  // Draws elements aOd to aDo (not included) of the run.
  Boolean KresliUsek(size_t aOd, size_t aDo);
};
