/*
 * Renders 3D views larger than one drawing surface by splitting them into tiles, and works out the
 * pixel sizes and divisors for export, printing and the screen. An export reduces the bitmap size
 * by a divisor, sets up a canvas as if printing at 300 dpi and passes both to the tiled drawing,
 * which repeats the whole scene for each tile with the picture shifted.
 */
#include "terrain3d/VelkyObraz3D.h"

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "elements/Vykres.h"
#include "project/Projekt.h"
#include "terrain3d/Scena3D.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

void VykresliVelke_GL(tProjekt& aProjekt, tPlatno& Kam, QPainter& aCil, Integer aKamPlusX, Integer aKamPlusY,
                      Integer aKamKoef, const QRect& aKamRect, Double aKamSirkaM, const QRect& aKamNyni,
                      tPar3D0Obj& aPar3D, Boolean aBezPozadi, Boolean aPerspektiva,
                      const tViditelnostVrstev* aViditelnostVrstev, const tPrubehDlazdic& aPrubeh, QSize aMaxPlocha) {
  auto* persp = dynamic_cast<tParPerspektivaObj*>(&aPar3D);
  auto* axon = dynamic_cast<tParAxonometrieObj*>(&aPar3D);
  // The parameter object has to match the requested projection; with the wrong kind nothing is
  // drawn.
  if (aPerspektiva ? !persp : !axon) return;
  tGlCanvas plocha(aKamNyni, aMaxPlocha);
  plocha.Vykresli(aCil, aKamPlusX, aKamPlusY, aKamKoef, aKamNyni, [&](const QRect&, const QRect& aDlazdice) {
    // The tile is drawn at the surface's bottom left; the picture is moved so that the
    // tile's corner is the origin.
    const QRect glRect(QPoint(0, 0), aDlazdice.size());
    // For a tile whose corner is at (2048, 0) the picture moves 2048 pixels to the left, so its
    // matching part falls into glRect.
    const QRect obraz = aKamRect.translated(-aDlazdice.topLeft());
    Boolean prerusil = false;
    if (aPerspektiva)
      Prekresli_GL_Persp(aProjekt, Kam, glRect, obraz, glRect, *persp, false, prerusil, 24, aViditelnostVrstev,
                         aBezPozadi);
    else
      Prekresli_GL_Axon(aProjekt, Kam, glRect, obraz, aKamSirkaM, glRect, *axon, false, prerusil, 24,
                        aViditelnostVrstev, aBezPozadi);
  }, aPrubeh);
}

// Keeps the larger side below 4000 after division, or at 4000 when undivided: 4000 gives 1, 6000
// gives 2 and so 3000, and 8000 gives 3.
Integer DelitelExportu3D(Integer aSirka, Integer aVyska) {
  const Integer vetsi = std::max(aSirka, aVyska);
  return vetsi <= 4000 ? 1 : vetsi / 4000 + 1;
}

void Export_GL(tProjekt& aProjekt, tPar3D0Obj& aPar3D, QImage& aBitmapa, Double aSirkaSkut, Boolean aBezPozadi,
               Boolean aPerspektiva, const tViditelnostVrstev* aViditelnostVrstev, const tPrubehDlazdic& aPrubeh) {
  const Integer k = DelitelExportu3D(aBitmapa.width(), aBitmapa.height());
  const Integer w = aBitmapa.width() / k, h = aBitmapa.height() / k;
  if (w <= 0 || h <= 0) return;
  // As printed at 300 dpi: the picture's width on paper in metres.
  const Double sirkaNaPapire = w / 300.0 * 25.4 / 1000;
  tPlatno kde;
  kde.Tisk = true;
  kde.Perspektiva = aPerspektiva;
  kde.Par3D = &aPar3D;
  kde.Projekt = &aProjekt;
  kde.dpiX = kde.dpiY = 300;
  // Perspective uses this fixed width and ignores aSirkaSkut; axonometry divides by aSirkaSkut,
  // which therefore must not be zero.
  Double skutecnaSirka = 50;
  if (aPerspektiva) {
    kde.Meritko = 100;
  } else {
    // The view's sines and sun follow its parameters, whoever set them last.
    if (auto* axon = dynamic_cast<tParAxonometrieObj*>(&aPar3D)) aProjekt.PrepocitejAxon(*axon);
    kde.Meritko = aSirkaSkut / sirkaNaPapire;
    skutecnaSirka = aSirkaSkut;
  }
  kde.fKX = w / skutecnaSirka;
  // Negative because pixel rows grow downwards while y in the drawing grows upwards.
  kde.fKY = -kde.fKX;
  kde.fKoef = 300 / 25.4;
  kde.BezierNLQ1 = kde.TransPrjDouble(1) * kde.TransPrjDouble(1);
  kde.BezierNLQ0 = kde.TransPrjDouble(3) * kde.TransPrjDouble(3);
  kde.TexturyBarvou = aProjekt.Vykres->TexturyBarvou;
  QPainter malir(&aBitmapa);
  VykresliVelke_GL(aProjekt, kde, malir, 0, 0, k, QRect(0, 0, w, h), sirkaNaPapire, QRect(0, 0, w, h), aPar3D,
                   aBezPozadi, aPerspektiva, aViditelnostVrstev, aPrubeh);
}

// A sheet of 841 x 1189 mm at 300 dpi is 9933 x 14043 pixels; the larger side exceeds 10000, so k
// is 2 and the size becomes 4966 x 7021.
tVelikostTisku3D VelikostTisku3D(Double aSirkaMm, Double aVyskaMm, Integer aDpiX, Integer aDpiY) {
  tVelikostTisku3D v;
  v.Sirka = static_cast<Integer>(std::nearbyint(aSirkaMm * aDpiX / 25.4));
  v.Vyska = static_cast<Integer>(std::nearbyint(aVyskaMm * aDpiY / 25.4));
  const Integer vetsi = std::max(v.Sirka, v.Vyska);
  if (vetsi > 10000) {
    v.k = vetsi / 10000 + 1;
    v.Sirka /= v.k;
    v.Vyska /= v.k;
  }
  return v;
}

QSize VelikostObrazovky() {
  const QScreen* obrazovka = QGuiApplication::primaryScreen();
  return obrazovka ? obrazovka->geometry().size() : QSize(1920, 1080);
}

// A positive configured width wins. Otherwise it comes from the logical resolution: 1920 pixels at
// 96 dpi give 508 mm, which is also the result when there is no screen.
Double SirkaMonitoruMm() {
  if (Konfigurace().SirkaMonitoru > 0) return Konfigurace().SirkaMonitoru;
  const QScreen* obrazovka = QGuiApplication::primaryScreen();
  const Double dpi = obrazovka ? obrazovka->logicalDotsPerInchX() : 96;
  return VelikostObrazovky().width() / dpi * 25.4;
}
