/*
 * Prints a 3D view on one page. Vytiskni_GL opens a painter on the printer and guards the
 * document, while VykresliTisk3D turns millimetres into pixels, fills a tPlatno with the scale and
 * hands the drawing to VykresliVelke_GL.
 */
#include "editors/Tisk3D.h"

#include "canvas/Platno.h"
#include "elements/Vykres.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "terrain3d/VelkyObraz3D.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>

#include <cmath>

void VykresliTisk3D(tProjekt& aProjekt, QPainter& aCil, const tInfoOStrance& aStranka, tPar3D0Obj& aPar3D,
                    const tTisk3D& aTisk, QProgressBar* aProgressBar) {
  const Double sirkaMm = DelkaNaMm(aTisk.Sirka);
  const tVelikostTisku3D v = VelikostTisku3D(sirkaMm, DelkaNaMm(aTisk.Vyska), aStranka.DpiX, aStranka.DpiY);
  // With no pixels to draw it returns quietly, and Vytiskni_GL still finishes the document.
  if (v.Sirka <= 0 || v.Vyska <= 0) return;
  tPlatno kde;
  kde.Tisk = true;
  kde.Perspektiva = aTisk.Perspektiva;
  kde.Par3D = &aPar3D;
  kde.Projekt = &aProjekt;
  // A perspective ignores aTisk.Meritko and uses 100.
  kde.Meritko = (aTisk.Perspektiva ? 100 : aTisk.Meritko) * v.k;
  kde.dpiX = aStranka.DpiX;
  kde.dpiY = aStranka.DpiY;
  // Pixels per metre of the model: 1000 pixels over 100 mm at 1 : 100 give 100. fKY is negative
  // because y grows downwards on the page.
  kde.fKX = 1000 * v.Sirka / (sirkaMm * kde.Meritko);
  kde.fKY = -kde.fKX;
  kde.fKoef = aStranka.DpiX / 25.4;
  kde.BezierNLQ1 = kde.TransPrjDouble(1) * kde.TransPrjDouble(1);
  kde.BezierNLQ0 = kde.TransPrjDouble(3) * kde.TransPrjDouble(3);
  kde.PosunX = DelkaNaMm(aTisk.PosunX);
  kde.PosunY = DelkaNaMm(aTisk.PosunY);
  kde.TexturyBarvou = aProjekt.Vykres->TexturyBarvou;
  // Offsets count from the paper's edge, so the page offset is subtracted: 20 mm at 254 DPI is 200
  // pixels, less 50 leaves 150.
  const Integer vlevo =
      static_cast<Integer>(std::nearbyint(DelkaNaMm(aTisk.Vlevo) * aStranka.DpiX / 25.4)) - aStranka.xOffsetPx;
  const Integer nahore =
      static_cast<Integer>(std::nearbyint(DelkaNaMm(aTisk.Nahore) * aStranka.DpiY / 25.4)) - aStranka.yOffsetPx;
  const Double sirkaNaPapireM = Double(v.Sirka) / aStranka.DpiX * 25.4 / 1000;
  tPrubehDlazdic prubeh;
  if (aProgressBar)
    prubeh = [aProgressBar](int aHotovo, int aCelkem) {
      aProgressBar->setRange(0, aCelkem);
      aProgressBar->setValue(aHotovo);
    };
  const QRect obraz(0, 0, v.Sirka, v.Vyska);
  VykresliVelke_GL(aProjekt, kde, aCil, vlevo, nahore, v.k, obraz, sirkaNaPapireM, obraz, aPar3D, aTisk.BezPozadi,
                   aTisk.Perspektiva, nullptr, prubeh);
}

void Vytiskni_GL(tProjekt& aProjekt, QPrinter& aTiskarna, const tInfoOStrance& aStranka, tPar3D0Obj& aPar3D,
                 const tTisk3D& aTisk, QProgressBar* aProgressBar) {
  aTiskarna.setDocName(QFileInfo(aProjekt.NazevSouboru).fileName());
  QPainter malir;
  // Thrown before the try block, as no document has been started that would need aborting.
  if (!malir.begin(&aTiskarna)) throw Exception(QCoreApplication::translate("Tisk3D", "Tiskárnu nelze použít."));
  try {
    VykresliTisk3D(aProjekt, malir, aStranka, aPar3D, aTisk, aProgressBar);
  } catch (...) {
    // Aborts while the painter is still active, since end() would complete the document.
    aTiskarna.abort();
    malir.end();
    throw;
  }
  malir.end();
}
