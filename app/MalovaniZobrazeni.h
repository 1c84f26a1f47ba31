// Painting of a 2D view window. The picture is drawn by the project into an image the
// size of the paint box, in parts from the bottom up, the lower parts kept in the
// canvas's cache picture; the paint box only shows the image. A redraw cut short by
// user input leaves the pending part as it was and continues by itself once the input
// has been handled.
#pragma once

#include "canvas/CastiObrazu.h"
#include "core/Typy.h"

#include <QImage>
#include <QWidget>

class TZobrazeniForm;

class tMalovaniZobrazeni {
public:
  explicit tMalovaniZobrazeni(TZobrazeniForm& aOkno);

  // Moves the pending part down to aOdCasti when the window draws it earlier (a part
  // the window does not draw counts as the first) and schedules a paint.
  void VyvolejPrekresleni(tCastiObrazu aOdCasti);
  // Brings the picture up to date from the pending part. False when input cut it short;
  // the paint box is then scheduled again.
  Boolean Vykresli();
  // The picture as it is now; null before the first paint.
  const QImage& Obraz() const { return fObraz; }

private:
  // Drawing errors of elements, shown in a fading message over the window.
  void UkazChyby();

  TZobrazeniForm& fOkno;
  QImage fObraz;
};

// The drawing surface of a view window: opaque, it shows the picture and brings it up
// to date first.
class tPaintBoxZobrazeni : public QWidget {
public:
  tPaintBoxZobrazeni(TZobrazeniForm& aOkno, QWidget* aParent);

protected:
  void paintEvent(QPaintEvent* aUdalost) override;

private:
  TZobrazeniForm& fOkno;
};
