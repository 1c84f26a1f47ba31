// The project document: what the drawing reads of it so far.
#pragma once

#include "core/Typy.h"

#include <memory>

class tVykres;
class tParAxonometrieObj;

class tProjekt : public TObject {
public:
  tProjekt();
  ~tProjekt() override;
  tProjekt(const tProjekt&) = delete;
  tProjekt& operator=(const tProjekt&) = delete;

  std::unique_ptr<tVykres> Vykres;

  // Recomputes the sines and cosines of an axonometric view from its elevation and
  // turn, and its sun.
  void PrepocitejAxon(tParAxonometrieObj& Axon) const;
};
