// What the drawing context asks of the document it draws; the project answers.
#pragma once

#include "core/Typy.h"

class iDokumentPlatna {
public:
  virtual ~iDokumentPlatna() = default;
  // Heavy lines are drawn on screen or in print.
  virtual Boolean SilneCaryZapnute(Boolean aTisk) const = 0;
  // The drawing scale below which heavy lines grow only with the scale, not its root.
  virtual Double SilneCaryNepouzivatPod() const = 0;
  // The colour mode of a category of 3D objects: 0 plants, 1 terrain, other values the rest.
  virtual void RezimBarev3D(Integer aKategorie, tRezimBarev0& aRezim, Byte& aMin, Byte& aMax) const = 0;
  // The direction of north on the plan, degrees.
  virtual Double DejSever() const = 0;
};
