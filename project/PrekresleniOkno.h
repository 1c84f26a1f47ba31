// What the project's redraw and selection need of a view window. The view windows of
// the main window implement it; a window's drawing context points to it through
// MatOkno, so drawing code finds the window it draws for.
#pragma once

#include "canvas/CastiObrazu.h"
#include "core/Typy.h"

class tPlatno;
class tProjekt;
class tVlastnenePrvky;
class iZobrazeniOkna;

class tOkno : public TObject {
public:
  virtual tProjekt* Projekt() const = 0;
  // The element list the window shows and selects from: the plan, a print layout's or
  // a terrain's own list.
  virtual tVlastnenePrvky* Prvky() const = 0;
  virtual tPlatno* Platno() const = 0;
  virtual tTypOkna TypOkna() const = 0;
  // Windows with one identifier show the same view of the project.
  virtual Integer Ident() const = 0;
  // The parts the window draws, bottom first; nullptr when it has no description.
  virtual const tZobrazitCastiObrazu* ZobrazitCasti() const = 0;
  // Schedules a redraw from that part up, keeping the lowest part asked for.
  virtual void VyvolejPrekresleni(tCastiObrazu aOdCasti) = 0;
  // The overlay of the window's mouse tool while the tool is active.
  virtual void ZobrazObsluhu(tPlatno& Kde) = 0;
  // Recomputes the drawing context (size, scale, visible limits), redrawing when asked.
  virtual void PrepocitejPlatno(Boolean aPrekreslit) = 0;
  // A full redraw.
  virtual void Prekresli() = 0;
  // The project ended an operation, in this window or another.
  virtual void PoOperaciProjektu() {}
};

// The window a drawing context draws for, nullptr when it draws for print or export.
tOkno* DejOknoPlatna(const tPlatno& Kde);
// The view state of a window of the project's list: the window form keeps its state
// by implementing tOkno too. nullptr for a form that does not.
tOkno* DejStavOkna(iZobrazeniOkna* aOkno);
