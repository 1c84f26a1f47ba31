// Parameters of an axonometric view: the stored view with its vertical section, and the
// sines and cosines that the drawing context rotates every point with.
#pragma once

#include "canvas/Slunce.h"
#include "core/Typy.h"

class TStream;

class tParAxonometrie0Obj : public tPar3D0Obj {
public:
  tParAxonometrie0Obj() { Vynuluj(); }

  Double fNadhled = 30;
  Double fMeritko = 100;
  Double StredX = 0, StredY = 0;
  Double Otoceni = 30;
  Boolean RezZapnout = false;
  tRez Rez{};
  Double RezDelka = 3;

  // Elevation in degrees, kept within 0..90.
  Double Nadhled() const { return fNadhled; }
  void SetNadhled(Double aHodnota);
  // Scale, kept within 10..1000000.
  Double Meritko() const { return fMeritko; }
  void SetMeritko(Double aHodnota);
  void Vynuluj();
  // Resets first; nullptr leaves the defaults. Elevation and scale go through their setters.
  void Assign(const tParAxonometrie0Obj* Source);
  void Put(TStream& s) const;
  // CeleOkno: read as part of a view window's description, which got the section
  // later than the project did. Fields the stream lacks keep their values.
  void Get(TStream& s, Boolean CeleOkno);
  template <class P>
  void Pole(P& p, Boolean CeleOkno);
};

class tParAxonometrieObj : public tParAxonometrie0Obj {
public:
  // Filled by tProjekt::PrepocitejAxon before drawing.
  Double Sin3D = 0, Cos3D = 1;
  Double PlochaSin = 0, PlochaCos = 0;
  Double VyskaSin = 0, VyskaCos = 0;
  tSlunce Slunce;
};
