// The mouse tools of the 3D windows. They work in window pixels: a drag turns, tilts,
// pans or zooms the axonometry, or turns, tilts, raises the observer of the
// perspective or moves its horizon, from the values at the press; the view follows
// the pointer and is drawn anew at every change.
#pragma once

#include "app/Obsluha.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"

class tObsluha3D : public tObsluha {
public:
  using tObsluha::tObsluha;
  Boolean ChceSouradniceProjektu() const override { return false; }
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void MouseMove(Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;

protected:
  // The first button of a drag: the starting values are taken.
  virtual void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) = 0;
  // The view for the pointer at (X, Y).
  virtual void Pouzij(Double X, Double Y) = 0;
  Integer SirkaOkna() const;
  Integer VyskaOkna() const;
};

// Left button turns the direction of view by the pointer's distance from the middle
// (half the width is half the field of view), with Ctrl tilts (half the height is
// 45°); right button raises the observer (half the height is 5 m), with Ctrl the
// horizon follows the pointer.
class tOtaceniPerspektiva : public tObsluha3D {
public:
  using tObsluha3D::tObsluha3D;

protected:
  void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) override;
  void Pouzij(Double X, Double Y) override;

private:
  enum class tRezim { Otoceni, Sklon, Vyska, Horizont } fRezim = tRezim::Otoceni;
  tParPerspektivaObj fStart;
};

// A drag across turns the axonometry (the width is 180°), a drag up and down tilts it
// (the height is 90°).
class tOtaceniAxonometrie : public tObsluha3D {
public:
  using tObsluha3D::tObsluha3D;

protected:
  void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) override;
  void Pouzij(Double X, Double Y) override;

private:
  tParAxonometrieObj fStart;
};

// The picture follows the pointer.
class tPosunVykresuAxonometrie : public tObsluha3D {
public:
  using tObsluha3D::tObsluha3D;

protected:
  void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) override;
  void Pouzij(Double X, Double Y) override;

private:
  Double fStredX = 0, fStredY = 0;
};

// Dragging up enlarges, down reduces: each 100 pixels halve or double the scale.
class tZmenaMeritkaAxonometrie : public tObsluha3D {
public:
  using tObsluha3D::tObsluha3D;

protected:
  void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) override;
  void Pouzij(Double X, Double Y) override;

private:
  Double fMeritko = 100;
};

// Metres of the plan per pixel of an axonometric window.
Double MetruNaPixelAxonometrie(const TZobrazeniForm& aOkno);
