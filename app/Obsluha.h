// An interaction tool of a view window: measuring, zooming to a rectangle, panning,
// selecting by rectangle. The window creates a fresh tool when a press starts an
// interaction and, while the tool is active, hands it every move and release, its timer
// and the drawing of the overlay (picture part coObsluha) instead of its own handling.
#pragma once

#include "canvas/CastiObrazu.h"
#include "core/Typy.h"

#include <QString>
#include <Qt>
#include <memory>

class tPlatno;
class TZobrazeniForm;

class tObsluha : public TObject {
public:
  // Takes the kind of the window as it is now.
  explicit tObsluha(TZobrazeniForm& aRodic);
  ~tObsluha() override = default;
  tObsluha(const tObsluha&) = delete;
  tObsluha& operator=(const tObsluha&) = delete;

  TZobrazeniForm* Rodic;
  tTypOkna TypOkna = toPudorys;
  // The buttons held down for this tool.
  Qt::MouseButtons AktButtons;
  // The latest point of the interaction and the point where it started.
  Double LastX = 0, LastY = 0;
  Double PrvneX = 0, PrvneY = 0;
  // An interaction is in progress: the window routes its input here.
  Boolean Aktivni = false;

  // Points come in project units when ChceSouradniceProjektu, else in paint-box pixels.
  virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y);
  virtual void MouseMove(Qt::KeyboardModifiers Shift, Double X, Double Y);
  virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y);
  // The window's one-shot tool timer fired.
  virtual void OnTimer() {}
  virtual Boolean ChceSouradniceProjektu() const { return true; }
  // The overlay, drawn with the picture part coObsluha.
  virtual void Zobraz(tPlatno& Kde) {}
  // A new point of the interaction.
  virtual void NoveSouradnice(Double X, Double Y) {}
  // The two texts of the main window's information panel; empty ones are left alone.
  virtual void DejInformace(QString& Info1, QString& Info2) {
    Info1.clear();
    Info2.clear();
  }

  void VyvolejPrekresleniRodice(tCastiObrazu aOdCastiObrazu);
};

// Creates a tool of class T for a window; a TZobrazeniForm tool class (tTridaObsluhy)
// is &VytvorObsluhu<T>.
template <class T>
std::unique_ptr<tObsluha> VytvorObsluhu(TZobrazeniForm& aRodic) {
  return std::make_unique<T>(aRodic);
}
