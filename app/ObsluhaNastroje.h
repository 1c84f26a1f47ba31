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

using tVytvoreniObsluhy = std::unique_ptr<tObsluha> (*)(TZobrazeniForm&);
// The tool a left press on an empty place of a 2D window starts, by the setting
// LevePudorys: 0 measuring, 1 zoom, 2 panning, anything else rectangle selection.
tVytvoreniObsluhy ObsluhaLevehoTlacitka(Integer aLevePudorys);
