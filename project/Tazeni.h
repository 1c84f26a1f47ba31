// The drag in progress in a view: moving or rotating the selection, dragging one vertex,
// or drawing a terrain line between two terrain points. The view's mouse handlers set
// the state and call the operations; the operations change the selected elements, ask
// for redraws and at the end tell every changed element what kind of change it was.
#pragma once

#include "canvas/CastiObrazu.h"
#include "core/Typy.h"
#include "elements/ObjektTV.h"

#include <Qt>
#include <array>
#include <cstdint>

class tPlatno;
class tProjekt;

enum tTypTazeni : Byte { taNic, taTahne, taOtaci, taTahneBod, taTvoriUseckuHrana, taTvoriUseckuOblouk };

// What a drag needs of the view window it runs in; the view windows implement it.
class iOknoTazeni {
public:
  virtual ~iOknoTazeni() = default;
  virtual tProjekt* Projekt() = 0;
  virtual tPlatno& Platno() = 0;
  // The window redraws from that part of the picture up.
  virtual void VyvolejPrekresleni(tCastiObrazu aOdCasti) = 0;
  // The project's raster: on, and turned by how many degrees.
  virtual Boolean RastrJeZapnuty() = 0;
  virtual Double OtoceniRastruStupne() = 0;
  // Ends the project's editing operation, marks the project changed and has all its
  // views redraw from aOdCasti up.
  virtual void DokonciOperaci(tCastiObrazu aOdCasti) = 0;
};

class tTazeni : public TObject {
public:
  Double StartX() const { return fStartX; }
  Double StartY() const { return fStartY; }
  Double LastX() const { return fLastX; }
  Double LastY() const { return fLastY; }
  Double LastU() const { return fLastU; }
  // A number of its own for each move of the selection begun.
  uint64_t CisloPresunu() const { return fCisloPresunu; }
  // The state of the elements' records (ZmenyPrvku::Stav) when the move began.
  const std::array<uint64_t, 3>& StavPrvkuPriZacatku() const { return fStavPrvkuPriZacatku; }

  // Set by the view.
  Boolean Pohnul = false;
  tTypTazeni Tahne = taNic;
  Double AktX = 0, AktY = 0;
  Qt::KeyboardModifiers MinulyShift;
  iOknoTazeni* Zdroj = nullptr;
  iOknoTazeni* Cil = nullptr;
  // The element, line and vertex of a vertex drag, and the vertex as it was.
  tObjektTV* Prvek = nullptr;
  Integer PrvekCara = 0, PrvekBod = 0;
  tVrchol PrvekBod_old;

  void PresunZacal(Double aStartX, Double aStartY);
  void PresunProbiha(Double ax, Double ay);
  void PresunDokoncen();
  void OtaceniZacalo(Double aStartX, Double aStartY, Double aStartU);
  // With Shift the direction snaps to steps of 15° counted from the raster's rotation.
  void OtaceniProbiha(Double ax, Double ay, Qt::KeyboardModifiers Shift);
  void OtaceniDokonceno();
  void PresunBoduZacal(tObjektTV* aPrvek, Integer aPrvekCara, Integer aPrvekBod, Double aStartX,
                       Double aStartY);
  void PresunBoduProbiha(Double ax, Double ay, Qt::KeyboardModifiers ShiftState);
  void PresunBoduDokoncen();
  void TvorbaUseckyZacala(Double aStartX, Double aStartY);
  void TvorbaUseckyProbiha(Double ax, Double ay);
  void TvorbaUseckyZobraz(tPlatno& Kde);
  void Zobraz(tPlatno& Kde);
  // Snaps the dragged vertex to the raster directions of its neighbours;
  // aUhelOtoceniRastru in radians.
  void BOD_ORTO(Double& ax, Double& ay, Double aUhelOtoceniRastru);
  void ZacalMenit();
  void DokoncilZmenu(tTypZmeny aTypZmeny);
  // The angle that turns the local +y axis into the direction (ax, ay).
  static Double DejUhelOtoceni(Double ax, Double ay);

private:
  Double fStartX = 0, fStartY = 0, fStartU = 0;
  Double fLastX = 0, fLastY = 0, fLastU = 0;
  uint64_t fCisloPresunu = 0;
  std::array<uint64_t, 3> fStavPrvkuPriZacatku{};
};

// The one drag of the program.
extern tTazeni Tazeni;
