// The web map (WMS) backgrounds of a project. Their model lives in web/, above this
// library: the project holds the list through this interface and the application
// installs the factory that makes it. Without one (tests of the lower libraries) a
// project has no list and its file may hold none.
#pragma once

#include "core/Typy.h"

#include <memory>

class QRect;
class TStream;
class tPlatno;
class tVykres;

class iPripojeneWms {
public:
  virtual ~iPripojeneWms() = default;

  // The list's record of the project stream.
  virtual void Put(TStream& s) = 0;
  virtual void Get(TStream& s) = 0;
  virtual Integer PocetPodkladu() const = 0;
  // The project-wide switch that allows drawing the backgrounds at all.
  virtual Boolean ZobrazitPodklady() const = 0;
  virtual void NastavZobrazitPodklady(Boolean aHodnota) = 0;
  // The switch is on and at least one background is shown in the plan.
  virtual Boolean JeTrebaZobrazit2D() const = 0;
  // Draws the backgrounds over the pixels of Rect, tied to the earth by the drawing's GPS
  // position. With aZnackaPreruseni a key or button pressed since that mark stops the
  // pass with Prerusil set.
  virtual void KresliWmsPodklady(tPlatno& Kde, const tVykres& aVykres, const QRect& Rect,
                                 const uint64_t* aZnackaPreruseni, Boolean& Prerusil) = 0;
};

using tTovarnaPripojenychWms = std::unique_ptr<iPripojeneWms> (*)();
// nullptr uninstalls.
void NastavTovarnuPripojenychWms(tTovarnaPripojenychWms aTovarna);
// A new empty list; nullptr without a factory.
std::unique_ptr<iPripojeneWms> VytvorPripojeneWms();
