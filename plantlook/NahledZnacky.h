// The preview area of the symbol editors: paints through a drawing context one unit per
// pixel with the origin in its middle (shifted by PosunX, PosunY) and passes the mouse on.
#pragma once

#include "canvas/Platno.h"
#include "core/Barvy.h"

#include <QWidget>
#include <functional>

class tNahledZnacky : public QWidget {
public:
  explicit tNahledZnacky(QWidget* aParent = nullptr);

  TAlphaColor PozadiBgra = 0xFFFFFFFFu;
  // The context's shift in project units.
  Double PosunX = 0, PosunY = 0;
  // Before each paint: the owner may set the shift for the current size.
  std::function<void()> PredKreslenim;
  // Draws through the context, which is ready and cleared.
  std::function<void(tPlatno&)> Kresli;
  // Mouse events with the position in project units (y up).
  std::function<void(QMouseEvent*, Double, Double)> PriStisku, PriPohybu, PriUvolneni;
  std::function<void(int)> PriKolecku;

  // The project point under a pixel of the widget.
  void NaProjekt(const QPointF& aBod, Double& x, Double& y) const;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
};

// A box previewing the user symbol of an id: the symbol on white, or the button face
// when no symbol has that id (the built-in symbol, or values differing among plants).
// A click asks for another symbol.
class tNahledUzivatelskeZnacky : public QWidget {
public:
  explicit tNahledUzivatelskeZnacky(QWidget* aParent = nullptr);

  SmallInt Id = 0;
  // Closed shapes of the symbol filled half-transparent green, as a plant's hatching.
  bool Srafovat = false;
  std::function<void()> PriKliknuti;

protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};
