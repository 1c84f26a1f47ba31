// Terrain windows of a project: what the redraw needs of the terrain model shown (the
// model lives in a library above the project and answers through iTerenOkna), the
// terrain a window or a 3D view shows, and the layered redraw of a terrain picture.
#pragma once

#include "canvas/CastiObrazu.h"
#include "core/Typy.h"
#include "project/RozhraniOkna.h"

#include <cstdint>
#include <vector>

class QRect;
class tOkno;
class tPlatno;
class tProjekt;
class tVlastnenePrvky;
class tViditelnostVrstev;

// The window caption names the terrain (iObsahOkna).
class iTerenOkna : public iObsahOkna {
public:
  // The terrain's own points, lines and triangles.
  virtual tVlastnenePrvky* PrvkyTerenu() const = 0;
  // Makes the height colours ready and hands the canvas the gradient of the heights.
  virtual void PripravKresleni(tPlatno& Kde) = 0;
  // Whether the plan's elements are shown under the terrain, and the colour conversion
  // they are drawn with there.
  virtual Boolean ZobrazitPrvkyPudorysu() const = 0;
  virtual void NastavPrevodBarevPrvku(tPlatno& Kde) const = 0;
  // The cut and fill against the project's base model, when the window shows it; with
  // aZnacka input stops the drawing after any wedge and sets Prerusil.
  virtual void KresliVykopy(tProjekt& aProjekt, tPlatno& Kde, const uint64_t* aZnacka, Boolean& Prerusil) = 0;
  // The terrain's course as a plan shows it: its lines for coTerenTrojuhelniky, the
  // contour pieces of its triangles for coTerenVrstevnice, its points for coTerenBody.
  virtual void KresliPrubehVPudoryse(tPlatno& Kde, tCastiObrazu aCast) = 0;
  // What the terrain stores about its points besides them (the height offered for the
  // next point, the range of heights): an undo step of its points gives it back with them.
  virtual std::vector<uint8_t> StavBodu() const = 0;
  virtual void NastavStavBodu(const std::vector<uint8_t>& aStav) = 0;
};

// The terrain whose points, lines and triangles the list holds; nullptr for other lists.
iTerenOkna* TerenSeznamu(const tVlastnenePrvky& aSeznam);

// The terrain at the drawing's active index, nullptr when the index names none.
TObject* DejAktTeren(const tProjekt& aProjekt);
// A plan window's terrain is the active one; a terrain window's its own; other kinds and
// no window have none.
TObject* DejTerenOkna(const tProjekt& aProjekt, const tOkno* aOkno);
// The context's terrain for a 3D view: the active one when 3D shows it and it has elements.
void NastavTerenProZobrazeni(const tProjekt& aProjekt, tPlatno& Kde);
// The course of the active terrain that the drawing shows for aCast (network, contours
// or points), drawn in plan; nothing when the drawing hides it or names no terrain.
void KresliPrubehTerenu(const tProjekt& aProjekt, tPlatno& Kde, tCastiObrazu aCast);
// The terrain model whose element id is aCislo, and its position in the project's list.
TObject* NajdiTeren(const tProjekt& aProjekt, Integer aCislo, Integer* aIndex = nullptr);

// Redraws a terrain window's picture from aOdCasti up: the context keeps naming the
// terrain (AktTeren, KreslitTeren) afterwards.
void PrekresliTerenNove(tProjekt& aProjekt, tPlatno* Kde, tCastiObrazu aOdCasti, const QRect& Rect, TObject* aTeren,
                        Boolean SmiPrerusit, Boolean& Prerusil, const tViditelnostVrstev* ViditelnostVrstev,
                        Boolean PotlacitWms, Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr,
                        Boolean PouzivatCache);
// Schedules a redraw of every terrain window of the project from the elements up.
void PrekresliVsechnyTereny(tProjekt& aProjekt);
