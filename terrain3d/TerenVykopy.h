// Cut and fill of a terrain model against the project's base model: convex plan pieces
// (wedges) over which the height difference is linear and of one sign, their volumes,
// and their drawing in the plan and in 3D. Computed on demand and kept until the
// project's operation number or its base model changes.
#pragma once

#include "core/Typy.h"

#include <map>
#include <memory>
#include <vector>

class tPlatno;
class tProjekt;
class tTeren;
class tTrojuhelnikTerenu;

class tTerenVykopyKlin {
public:
  // Of the base and of the evaluated model; not owned.
  tTrojuhelnikTerenu* TrojVychozi = nullptr;
  tTrojuhelnikTerenu* TrojNovy = nullptr;
  // The convex polygon in the plan, and per point x = the base height, y = the new one.
  std::vector<tBod> Body, Vysky;

  Integer PocetBodu() const { return static_cast<Integer>(Body.size()); }
  void NastavBody(Integer aPocetBodu, const tBod* aBodyp, const tBod* aVyskyp);
  void SmazBody();
  // Points on both sides of the zero difference (beyond 1e-8).
  Boolean ProtnutNulovouCarou() const;
  // Splits at the zero line: this keeps the fill part, the returned wedge (or none) the cut.
  std::unique_ptr<tTerenVykopyKlin> OddelJednuCast();
  // Drops a point within 1e-6 of the last kept one in x and y, the closing repeat too.
  void VypustShodne();
  Boolean Degenerovany() const { return PocetBodu() < 3; }
  // Volumes from height 0 under the base and the new surface, and their difference.
  void DejObjemy(Double& Vychozi, Double& Novy, Double& Zmena) const;
  // Phase 0 the coloured area, phase 1 the lines of equal difference.
  void ZOBRAZ(tPlatno& Kde, const tTeren& Ter, Integer Faze) const;
  // Into the current OpenGL context, 1-D texture coordinates from the context's terrain.
  void ZOBRAZ_GL(tPlatno& Kde) const;
};

// The plan drawing of many wedges: the areas unsmoothed, and the lines of equal difference
// gathered by level, so that each level goes to the canvas in one call.
class tKresbaVykopu {
public:
  tKresbaVykopu(tPlatno& Kde, const tTeren& Ter);
  ~tKresbaVykopu();
  tKresbaVykopu(const tKresbaVykopu&) = delete;
  tKresbaVykopu& operator=(const tKresbaVykopu&) = delete;
  void Plocha(const tTerenVykopyKlin& k);
  // Smoothing back on for what follows.
  void DokonciPlochy();
  void Cary(const tTerenVykopyKlin& k);
  // Draws the lines; the pen width goes back to 1.
  void DokonciCary();

private:
  Single Nepruhlednost() const;
  tPlatno& fKde;
  const tTeren& fTer;
  // The terrain being drawn, which colours the lines.
  const tTeren& fBarvy;
  Boolean fVyhlazovani = true, fVyhlazovaniVypnuto = false;
  // By the level's multiple of the step.
  std::map<Int64, std::vector<tDoublePoint>> fUsecky;
};

class tTerenVykopy {
public:
  explicit tTerenVykopy(tTeren* aTeren) : fTeren(aTeren) {}
  ~tTerenVykopy();
  tTerenVykopy(const tTerenVykopy&) = delete;
  tTerenVykopy& operator=(const tTerenVykopy&) = delete;

  // Makes the wedges and volumes current for the project that holds the terrain.
  void Priprav(tProjekt& aProjekt);

  Boolean Chyba() const { return fChyba; }
  Boolean Pripraveno() const { return fPripraveno; }
  Double ZmenaMin() const { return fZmenaMin; }
  Double ZmenaMax() const { return fZmenaMax; }
  Double Vysledky_Odkop() const { return fVysledky_Odkop; }
  Double Vysledky_Nasyp() const { return fVysledky_Nasyp; }
  Double Vysledky_Bilance() const { return fVysledky_Bilance; }
  Integer Count() const { return static_cast<Integer>(fKliny.size()); }
  const tTerenVykopyKlin& Items(Integer i) const { return *fKliny[static_cast<size_t>(i)]; }

private:
  void SpoctiVykopy();
  void SmazKliny() { fKliny.clear(); }
  void PridejKlin(std::unique_ptr<tTerenVykopyKlin> aKlin);

  tTeren* fTeren;
  tProjekt* fProjekt = nullptr;
  std::vector<std::unique_ptr<tTerenVykopyKlin>> fKliny;
  Boolean fChyba = false, fPripraveno = false;
  Double fZmenaMin = 0, fZmenaMax = 0;
  Double fVysledky_Odkop = 0, fVysledky_Nasyp = 0, fVysledky_Bilance = 0;
  SmallInt VychoziTeren = 0;
  Integer Op = 0;
};
