// Parameters of a perspective view: the observer, the view angles, fog and the
// background photograph. The project, every perspective window and the perspective
// view element keep one and store it.
#pragma once

#include "canvas/Slunce.h"
#include "core/Typy.h"

#include <QString>

class TStream;

class tMlhaObj : public TObject {
public:
  tMlhaObj() { Vynuluj(); }

  Boolean Zapnuta = false;
  Integer Hustota = 5;
  TAlphaColor BarvaBgra = 0;

  void Vynuluj();
  // Nothing for nullptr.
  void Assign(const tMlhaObj* Source);
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

class tFotografieObj : public TObject {
public:
  Boolean Zapnuta = false;
  QString Soubor;
  // Field of view of the photograph in degrees.
  Double ZornyUhel = 54.5;

  void Vynuluj();
  // Resets first; nullptr leaves the defaults.
  void Assign(const tFotografieObj* Source);
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);
};

class tParPerspektiva0Obj : public tPar3D0Obj {
public:
  Double fHorizont = 50;
  Double fZornyUhel = 60;
  Double fSklonPohledu = 0;
  Double StredX = 0, StredY = 0;
  Double StredZ = 1.8;
  Boolean VyskaDleTerenu = true;
  Double Otoceni = 0;
  tMlhaObj MlhaObj;
  Byte Rezim = 0;
  tFotografieObj Fotografie;

  // Tilt of the view in degrees, kept within -90..90.
  Double SklonPohledu() const { return fSklonPohledu; }
  void SetSklonPohledu(Double aHodnota);
  // Horizon, kept within 10..90.
  Double Horizont() const { return fHorizont; }
  void SetHorizont(Double aHodnota);
  // Field of view in degrees, kept within 15..120.
  Double ZornyUhel() const { return fZornyUhel; }
  void SetZornyUhel(Double aHodnota);

  void Vynuluj();
  // Resets first; nullptr leaves the defaults. The angles go through their setters.
  void Assign(const tParPerspektiva0Obj* Source);
  void Put(TStream& s) const;
  // CeleOkno: read as part of a view window's description, whose oldest form lacks the
  // fog. The angles are kept as stored.
  void Get(TStream& s, Boolean CeleOkno);
  template <class P>
  void Pole(P& p, Boolean CeleOkno);
};

class tParPerspektivaObj : public tParPerspektiva0Obj {
public:
  tSlunce Slunce;
};
