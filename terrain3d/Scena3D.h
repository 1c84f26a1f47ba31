// The project rendered through OpenGL: the common state of a frame, fog, the elements
// in their passes with the sun's shadows, and the camera and background of the
// axonometric and the perspective view. Plan (x east, y north, height h) is GL
// (x, h, -y): y up, z to the south, metres. Everything runs with a context current.
#pragma once

#include "core/Typy.h"

#include <QRect>

class tMlhaObj;
class tParAxonometrieObj;
class tParPerspektivaObj;
class tPlatno;
class tProjekt;
class tViditelnostVrstev;
struct tSlunce;

// Depth test, lighting by the sun (recomputed into aSlunce), filled or wire polygons
// (aRezim 1) and the clip planes whose bits aClipPlanes sets; back faces are culled
// only without clip planes.
void GL_ZakladniNastaveni(const tProjekt& aProjekt, tPlatno& Kde, tSlunce& aSlunce, Byte aClipPlanes, Byte aRezim);
// Exponential fog of the view, its colour scaled by aKoef / 256; none without fog.
void GL_NastavMlhu(const tMlhaObj* aMlha, Integer aKoef);
// Ground and sky colours of the picture: white for a white background, else the
// drawing's summer or winter ground and its sky colour.
void DejBarvyZemeANebe(const tProjekt& aProjekt, Boolean aBilePozadi, TColor& aBarvaZeme, TColor& aBarvaNebe);

// The terrain, or the elements in their passes: the ground-level surfaces, the shadow
// the raised bodies throw onto the ground plane from the sun (through the stencil) and
// the bodies themselves. Prerusil comes back true when input cut it short.
void PREKRESLI_GL_UNI(tProjekt& aProjekt, tPlatno& Kde, const tSlunce& aSlunce, const tMlhaObj* aMlha,
                      Byte aClipPlanes, Boolean aSmiPrerusit, Boolean& Prerusil,
                      const tViditelnostVrstev* aViditelnostVrstev);

// One frame of a view into the current context. aGlRect is the whole surface,
// aTotalRect the whole picture and aAktRect the part of it drawn now (a tile of a
// large picture), all in pixels; aHloubkaBitu the depth buffer's bits.
void Prekresli_GL_Axon(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                       Double aTotalSirkaM, const QRect& aAktRect, tParAxonometrieObj& aAxon, Boolean aSmiPrerusit,
                       Boolean& Prerusil, Integer aHloubkaBitu, const tViditelnostVrstev* aViditelnostVrstev,
                       Boolean aBilePozadi);
void Prekresli_GL_Persp(tProjekt& aProjekt, tPlatno& Kde, const QRect& aGlRect, const QRect& aTotalRect,
                        const QRect& aAktRect, tParPerspektivaObj& aPersp, Boolean aSmiPrerusit, Boolean& Prerusil,
                        Integer aHloubkaBitu, const tViditelnostVrstev* aViditelnostVrstev, Boolean aBilePozadi);
