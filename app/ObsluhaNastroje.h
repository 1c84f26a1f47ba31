// The interaction tools of the 2D view windows: distance and area measuring, zoom to a
// rectangle, panning and selection by rectangle. A window makes them through
// VytvorObsluhu<T> (Obsluha.h).
#pragma once

#include "app/Obsluha.h"

// Measures the distance from the press to the cursor and the area of the axis-parallel
// rectangle between them; both show in the information panel and beside the cursor.
class tMereniVzdalenosti : public tObsluha {
public:
  using tObsluha::tObsluha;

  Double Delka = 0;
  Double Vymera = 0;

  void Zobraz(tPlatno& Kde) override;
  void NoveSouradnice(Double X, Double Y) override;
  // A print layout measures in millimetres and has no area.
  void DejInformace(QString& Info1, QString& Info2) override;
};

// Zooms so that the dragged rectangle fills the window; the rectangle keeps the window's
// proportions.
class tZmenaMeritka : public tObsluha {
public:
  using tObsluha::tObsluha;

  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void Zobraz(tPlatno& Kde) override;
  void NoveSouradnice(Double X, Double Y) override;
};

// Drags the drawing with the cursor: the view follows whenever the mouse rests for a
// moment, and once more at the release.
class tPosunVykresu : public tObsluha {
public:
  using tObsluha::tObsluha;

  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;
  void OnTimer() override;
  void Zobraz(tPlatno& Kde) override;
  void NoveSouradnice(Double X, Double Y) override;

private:
  // Moves the view by the pending movement, if there is one.
  void Posun();
};

// Adds the elements of a dragged rectangle to the selection: dragged rightwards those
// wholly inside, leftwards also those that cross it.
class tObsluhaObdelnikovyVyber : public tObsluha {
public:
  using tObsluha::tObsluha;

  void Zobraz(tPlatno& Kde) override;
  void NoveSouradnice(Double X, Double Y) override;
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) override;
};

// The corner (LastX, LastY) of a zoom rectangle dragged from (PrvneX, PrvneY) to (X, Y):
// the smallest rectangle in the proportions of aOkno's paint box that covers the dragged one.
void RohVPomeruOkna(const TZobrazeniForm& aOkno, Double PrvneX, Double PrvneY, Double X, Double Y, Double& LastX,
                    Double& LastY);
// The scale at which aSirka project units fill aOkno's width, to thousandths; 0 for a
// width under 10 pixels on the screen, a slip of the hand.
Double MeritkoProSirku(const TZobrazeniForm& aOkno, Double aSirka);

using tVytvoreniObsluhy = std::unique_ptr<tObsluha> (*)(TZobrazeniForm&);
// The tool a left press on an empty place of a 2D window starts, by the setting
// LevePudorys: 0 measuring, 1 zoom, 2 panning, anything else rectangle selection.
tVytvoreniObsluhy ObsluhaLevehoTlacitka(Integer aLevePudorys);
