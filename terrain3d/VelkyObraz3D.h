// Pictures of a 3D view larger than any surface: rendered off screen tile by tile, each
// tile with its own part of the view, and put together on the target; and the size a
// printed 3D view is rendered at.
#pragma once

#include "core/Typy.h"
#include "gl3d/GlCanvas.h"

#include <QRect>
#include <QSize>

class QImage;
class QPainter;
class tPar3D0Obj;
class tPlatno;
class tProjekt;
class tViditelnostVrstev;

// Renders the area aKamNyni of the picture aKamRect (pixels) of the view aPar3D (the
// perspective or the axonometric parameters, by aPerspektiva) onto aCil, each pixel of
// the picture as aKamKoef × aKamKoef target pixels from (aKamPlusX, aKamPlusY).
// aKamSirkaM is the picture's width in metres on paper (axonometry); Kam gives the scale
// and is the drawing context of the elements. aMaxPlocha limits the surface below the
// screen (none: the screen). A surface OpenGL cannot give raises.
void VykresliVelke_GL(tProjekt& aProjekt, tPlatno& Kam, QPainter& aCil, Integer aKamPlusX, Integer aKamPlusY,
                      Integer aKamKoef, const QRect& aKamRect, Double aKamSirkaM, const QRect& aKamNyni,
                      tPar3D0Obj& aPar3D, Boolean aBezPozadi, Boolean aPerspektiva,
                      const tViditelnostVrstev* aViditelnostVrstev, const tPrubehDlazdic& aPrubeh = {},
                      QSize aMaxPlocha = {});

// The factor a 3D picture of aSirka × aVyska is rendered smaller by: 1 up to 4000
// pixels on the longer side, else that side div 4000 + 1.
Integer DelitelExportu3D(Integer aSirka, Integer aVyska);
// The view aPar3D rendered into aBitmapa at its size, as a picture aSirkaSkut metres
// wide (axonometry; a perspective ignores it); a large picture is rendered at the
// reduced size and enlarged. aBezPozadi leaves the background white.
void Export_GL(tProjekt& aProjekt, tPar3D0Obj& aPar3D, QImage& aBitmapa, Double aSirkaSkut, Boolean aBezPozadi,
               Boolean aPerspektiva, const tViditelnostVrstev* aViditelnostVrstev, const tPrubehDlazdic& aPrubeh = {});

// A printed 3D view of aSirkaMm × aVyskaMm at the printer's resolution; pictures whose
// longer side passes 10000 pixels are rendered k times smaller and enlarged k times.
struct tVelikostTisku3D {
  Integer Sirka = 0, Vyska = 0;
  Integer k = 1;
};
tVelikostTisku3D VelikostTisku3D(Double aSirkaMm, Double aVyskaMm, Integer aDpiX, Integer aDpiY);

// The screen's size in pixels (1920 × 1080 without a screen).
QSize VelikostObrazovky();
// The monitor's width in millimetres: the configured one, else from the screen's
// logical resolution.
Double SirkaMonitoruMm();
