// What the three symbol editors share: they work on a copy, ask before throwing changes
// away, and preview the symbol in colours of the user's choice that are not stored.
#pragma once

#include "core/Barvy.h"
#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QMouseEvent;
class QScrollBar;
class QSlider;
class tBarva;
class tNahledZnacky;
class tPlatno;

class TEditorZnackyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TEditorZnackyForm(QWidget* aParent, const char* aPopisekZnacky, const char* aPopisekPozadi);

  // Storno, Esc and the close button ask when the copy differs from the symbol.
  void aStornoExecute() override;
  // OK has written the symbol: closing asks nothing.
  Boolean SmiZavrit = false;

  // Colours of the preview only: dark green on white at first.
  tBarva* eBarvaZnacky;
  tBarva* eBarvaPozadi;
  tNahledZnacky* Nahled;

  // The zoomable view of the drawn and picture symbol editors (VytvorPohled): the zoom
  // bar (100..10000, 800 = the reference circle nearly fills the preview) and two scroll
  // bars spanning ten symbol radii each way.
  QSlider* eZoom = nullptr;
  QScrollBar* HorizScroll = nullptr;
  QScrollBar* VertScroll = nullptr;
  // Preview pixels per symbol unit.
  Double AktKoef() const;
  // The zoom and scroll bars back at the start.
  void VychoziPohled();

protected:
  // Adds the zoom bar, the scroll bars around the preview and their keys: Home and End
  // zoom, the arrows scroll, F6 repaints, Ctrl+Home centres; the wheel zooms, the middle
  // button pans. Returns the widget holding the preview and its bars.
  QWidget* VytvorPohled();
  // Middle-button panning; true when the event was one of it.
  Boolean Posouvej(QMouseEvent* e);
  // The working copy differs from the edited symbol.
  virtual Boolean Zmeneno() = 0;
  // Pen and brush in the symbol colour; white becomes the background colour and the
  // background colour white, so the symbol always shows.
  void NastavBarvuZnacky(tPlatno& Kde) const;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void PrepocitejPosun();
  QPointF fPosunOd;
  Double fPosunX0 = 0, fPosunY0 = 0;
  Boolean fPosouva = false, fPosunPohnul = false;
};
