// The project document: its element lists, layers, selection and drawing settings.
#pragma once

#include "core/Typy.h"

#include <memory>

class tVykres;
class tParAxonometrieObj;
class tVrstvySeznam;
class tPrvky;
class tPrvkyOptimalizovane;
class tVyber;
class tObjektTV;
class tCaryKategoriiObj;
class tUndoZaznamy;
class tOkno;
class tPlatno;
class tViditelnostVrstev;
class QRect;
enum tCastiObrazu : Byte;
enum tZobrazovanyObsah : Byte;

class tProjekt : public TObject {
public:
  tProjekt();
  // Frees the elements of its three lists.
  ~tProjekt() override;
  tProjekt(const tProjekt&) = delete;
  tProjekt& operator=(const tProjekt&) = delete;

  std::unique_ptr<tVykres> Vykres;
  // Starts with the one layer "Základní vrstva".
  std::unique_ptr<tVrstvySeznam> Vrstvy;
  // New elements go there; -1 none.
  SmallInt PracovniVrstva = 0;
  std::unique_ptr<tPrvkyOptimalizovane> VsechnyPrvky;
  std::unique_ptr<tPrvky> Rozvrzeni;
  std::unique_ptr<tPrvky> Teren;
  // Refers to elements of the lists above.
  std::unique_ptr<tVyber> Vyber;
  // The line style of each element category.
  std::unique_ptr<tCaryKategoriiObj> CaryObj;
  // At most 50 records.
  std::unique_ptr<tUndoZaznamy> UndoData;
  // The vertex being edited: element, line and point.
  tObjektTV* BodPrvek = nullptr;
  SmallInt BodCara = 0;
  Integer BodBod = 0;

  Boolean Zmeneno() const { return fZmeneno; }
  void SetZmeneno(Boolean aZmeneno) { fZmeneno = aZmeneno; }

  // With aNoveID the element first gets a free id of the list. Ok tells whether the
  // list took it; then the project is marked changed.
  void PridejPrvek(tPrvky& aSeznam, tObjektTV* aPrvek, Boolean aNoveID, Boolean& Ok);
  // Takes every element of v out of the selection and the plan, frees those the plan
  // held, empties v and marks the project changed.
  void Delete(tPrvky& v);
  // Appends to aPrvky a copy of each of its elements on aPuvodniVrstva that may be
  // copied, on aNovaVrstva with a free id; marks the project changed when it copied any.
  void DuplikovatPrvkyVeVrstve(tPrvky& aPrvky, Integer aPuvodniVrstva, Integer aNovaVrstva);
  void VymazUndoRedo();

  // Recomputes the sines and cosines of an axonometric view from its elevation and
  // turn, and its sun.
  void PrepocitejAxon(tParAxonometrieObj& Axon) const;

  // Layered redraw (Prekresleni*.cpp). Rect: the canvas pixels to draw. Prerusil must
  // be false on entry for anything to be drawn and comes back true when user input cut
  // the redraw short, which only SmiPrerusit on a window's canvas allows.
  // ViditelnostVrstev overrides the layers' visibility (nullptr: the layers decide).
  void VykresliCast(tPlatno& Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah, const QRect& Rect,
                    Boolean SmiPrerusit, Boolean& Prerusil, const tViditelnostVrstev* ViditelnostVrstev,
                    Boolean PotlacitWms, Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr);
  // The plan picture from ZobrazitOdCasti up; with PouzivatCache the parts below come
  // from the canvas's cache picture.
  void PrekresliNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, Boolean SmiPrerusit,
                     Boolean& Prerusil, const tViditelnostVrstev* ViditelnostVrstev, Boolean PotlacitWms,
                     Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr, Boolean PouzivatCache);
  // The print layout rt (a layout of Rozvrzeni) from ZobrazitOdCasti up, always cached.
  void PrekresliRTNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, tObjektTV* rt,
                       Boolean SmiPrerusit, Boolean& Prerusil);

private:
  Boolean fZmeneno = false;
};
