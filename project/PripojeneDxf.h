// The DXF drawings attached to a project as backgrounds. Their model lives in
// exchange/, above this library: the project holds the list through this interface
// and the application installs the factory that makes it. Without one (tests of the
// lower libraries) a project has no list and its file may hold none.
#pragma once

#include "core/Typy.h"

#include <memory>

class TStream;
class tPlatno;

class iPripojeneDxf {
public:
  virtual ~iPripojeneDxf() = default;

  // The list's record of the project stream, without the drawings' content.
  virtual void Put(TStream& s) = 0;
  virtual void Get(TStream& s) = 0;
  // Attached drawings are shown at all.
  virtual Boolean PovolitZobrazeni() const = 0;
  virtual void NastavPovolitZobrazeni(Boolean aHodnota) = 0;
  // One pass of the plan: the drawings under the elements, or (aNadPrvky) over them.
  // With aZnackaPreruseni a key or button pressed since that mark stops the pass with
  // Prerusil set. A drawing that cannot be loaded is reported once; the others draw.
  virtual void ZOBRAZ_SPEC(tPlatno& Kde, Boolean aNadPrvky, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) = 0;
  // The drawings switched on for 3D into the current OpenGL context, stopping as the
  // plan pass does.
  virtual void ZOBRAZ_GL(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) = 0;
  // The drawings follow when every element is moved by (dx, dy) or scaled by k.
  virtual void Posun(Double dx, Double dy) = 0;
  virtual void ZmenMeritko(Double k) = 0;
};

using tTovarnaPripojenychDxf = std::unique_ptr<iPripojeneDxf> (*)();
// nullptr uninstalls.
void NastavTovarnuPripojenychDxf(tTovarnaPripojenychDxf aTovarna);
// A new empty list; nullptr without a factory.
std::unique_ptr<iPripojeneDxf> VytvorPripojeneDxf();
