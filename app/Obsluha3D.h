// The mouse tools of the 3D windows. Until the release they leave the picture alone and
// show what the drag does as a glyph XORed over it: a turned square for the axonometry's
// rotation and tilt, a line with an arrow for its pan, a rectangle for its zoom, and the
// observer's circle, height, tilt or horizon in the perspective. The view is drawn anew
// once, when the last button comes up.
#pragma once

#include "app/Obsluha.h"
#include "canvas/ParPerspektiva.h"

class QPainter;
class TZobrazeniForm3D;

class tObsluha3D : public tObsluha {
public:
  using tObsluha::tObsluha;
  using tObsluha::Zobraz;

protected:
  TZobrazeniForm3D& Okno3D() const;
  // Draws the glyph, or erases it when it is drawn.
  void Zobraz();
  // The glyph in paint-box pixels.
  virtual void KresliZnacku(QPainter& p) = 0;
  // The glyph is no more; the picture is drawn anew.
  void Dokonci();
};

// Turning tools in window pixels: each point changes the view's parameters from those at
// the press; the picture follows at the release.
class tOtaceni3D : public tObsluha3D {
public:
  using tObsluha3D::tObsluha3D;
  Boolean ChceSouradniceProjektu() const override { return false; }
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void MouseMove(Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;

  // Half the paint box's width and height.
  Integer iStredX = 0, iStredY = 0;

protected:
  // The first button of a drag: the starting values are taken.
  virtual void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) = 0;
  // The view's parameters for the pointer at (x, y).
  void ZmenPohled(Integer x, Integer y);
  virtual void ZmenPohledNa(Integer x, Integer y) = 0;
  // The last button is up.
  virtual void Skonci() {}
};

// Dragging over half the window's width turns the axonometry by 234°, over half its
// height tilts it by 90°.
class tOtaceniAxonometrie : public tOtaceni3D {
public:
  using tOtaceni3D::tOtaceni3D;

  Double PrvneOtoceni = 0, PrvneNadhled = 0;

protected:
  void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) override;
  void ZmenPohledNa(Integer x, Integer y) override;
  void KresliZnacku(QPainter& p) override;
};

// The left button turns the direction of view (the window's width is the field of view),
// with Ctrl tilts it (half the height is 45°); the right button raises the observer (half
// the height is 5 m), with Ctrl the horizon follows the pointer.
class tOtaceniPerspektiva : public tOtaceni3D {
public:
  using tOtaceni3D::tOtaceni3D;

  enum tTyp { topSmerPohledu, topVyskaPozorovani, topSklonPohledu, topHorizont };
  tTyp Typ = topSmerPohledu;
  // The parameters at the press: every point computes from them.
  tParPerspektivaObj OrigParametry;
  Double ZmenaOtoceni = 0, ZmenaVysky = 0, ZmenaSklonu = 0;

protected:
  void Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) override;
  void ZmenPohledNa(Integer x, Integer y) override;
  void Skonci() override;
  void KresliZnacku(QPainter& p) override;

private:
  void KresliSmer(QPainter& p) const;
  void KresliVysku(QPainter& p) const;
  void KresliSklon(QPainter& p) const;
  void KresliHorizont(QPainter& p) const;
};

// Drags in points of the picture plane; the view changes only at the release.
class tTazeniAxonometrie : public tObsluha3D {
public:
  using tObsluha3D::tObsluha3D;
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void MouseMove(Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;

protected:
  // Takes the pointer as the latest point.
  virtual void VezmiBod(Double X, Double Y) = 0;
  // The last button is up: the drag is applied.
  virtual void Proved() = 0;
};

// Moves the picture by the dragged distance at the release; until then a dotted line
// with a dot and an arrowhead shows the movement.
class tPosunVykresuAxonometrie : public tTazeniAxonometrie {
public:
  using tTazeniAxonometrie::tTazeniAxonometrie;

protected:
  void VezmiBod(Double X, Double Y) override;
  void Proved() override;
  void KresliZnacku(QPainter& p) override;
};

// A rectangle in the window's proportions: at the release its centre becomes the
// picture's centre and its width the window's.
class tZmenaMeritkaAxonometrie : public tTazeniAxonometrie {
public:
  using tTazeniAxonometrie::tTazeniAxonometrie;
  void NoveSouradnice(Double X, Double Y) override;

protected:
  void VezmiBod(Double X, Double Y) override { NoveSouradnice(X, Y); }
  void Proved() override;
  void KresliZnacku(QPainter& p) override;
};
