// Renders a scene off screen into a picture of any size: the picture is cut into tiles
// of the largest surface at hand, each tile drawn with its own part of the view and
// copied to its place on the target.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>
#include <QCoreApplication>

class QPainter;

// Draws one tile: aOblast is the whole picture, aDlazdice the part of it being drawn,
// both in pixels with y down. The viewport covers the tile; the procedure sets a
// projection for that part of the view (NastavProjekciDlazdice).
using tKresleniDlazdice = std::function<void(const QRect& aOblast, const QRect& aDlazdice)>;
// Tiles done and the tile count.
using tPrubehDlazdic = std::function<void(int aHotovo, int aCelkem)>;

// The tiles of the area aKamNyni on a surface of aPlocha, row by row from the top left;
// the last of a row or column is cut to the area.
std::vector<QRect> DlazdiceObrazu(const QRect& aKamNyni, const QSize& aPlocha);

class tGlCanvas {
  Q_DECLARE_TR_FUNCTIONS(tGlCanvas)
public:
  // aMaxPlocha limits the drawing surface below the screen's size (none: the screen).
  explicit tGlCanvas(const QRect& aPozadovanyVyrez, QSize aMaxPlocha = {});

  const QSize& Plocha() const { return fPlocha; }
  // Draws KamNyni tile by tile onto aKam, each tile at KamPlus + KamKoef × its place.
  void Vykresli(QPainter& aKam, int KamPlusX, int KamPlusY, int KamKoef, const QRect& KamNyni,
                const tKresleniDlazdice& aKresleni, const tPrubehDlazdic& aPrubeh = {});

private:
  QSize fPlocha;
};

// The part of the view volume (l, r, b, t, near, far) of the whole picture that one tile
// shows, as a parallel or a perspective projection.
void NastavProjekciDlazdice(const QRect& aOblast, const QRect& aDlazdice, double l, double r, double b, double t,
                            double aBlizko, double aDaleko, bool aPerspektiva);
