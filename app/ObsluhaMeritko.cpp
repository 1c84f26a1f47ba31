/*
 * Turns a dragged rectangle into a new centre and scale of the view. While the drag lasts,
 * RohVPomeruOkna moves the free corner so that the rectangle keeps the window's proportions; at
 * the release MeritkoProSirku turns its width into a scale, where 0 means leave the view alone.
 */
#include "app/ObsluhaNastroje.h"

#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "resources/CaraBgra.h"

#include <cmath>

namespace {
// A rectangle narrower than this on the screen is a slip of the hand.
constexpr Integer NejmensiSirkaPx = 10;
constexpr Double TloustkaPxMeritka = 3;
}  // namespace

void RohVPomeruOkna(const TZobrazeniForm& aOkno, Double PrvneX, Double PrvneY, Double X, Double Y, Double& LastX,
                    Double& LastY) {
  const QWidget* plocha = aOkno.PaintBox;
  const Double r = plocha && plocha->width() > 0 ? static_cast<Double>(plocha->height()) / plocha->width() : 1;
  const Double a = std::fabs(X - PrvneX);
  const Double b = r > 0 ? std::fabs(Y - PrvneY) / r : 0;
  // The longer side, measured in widths, decides. In an 800 x 400 window r is 0.5; a drag of 100
  // by 80 gives a = 100 and b = 160, so the rectangle becomes 160 by 80.
  if (a >= b) {
    LastX = X;
    LastY = Y >= PrvneY ? PrvneY + a * r : PrvneY - a * r;
  } else {
    LastY = Y;
    LastX = X >= PrvneX ? PrvneX + b : PrvneX - b;
  }
}

Double MeritkoProSirku(const TZobrazeniForm& aOkno, Double aSirka) {
  const tPlatno* kde = aOkno.Platno();
  if (!kde || kde->TransMon(aSirka) < NejmensiSirkaPx) return 0;
  const Integer sirka = aOkno.PaintBox ? aOkno.PaintBox->width() : 0;
  if (sirka <= 0 || kde->fKoef <= 0) return 0;
  // fKoef is the screen's pixels per millimetre: the scale at which aSirka fills the window.
  const Double sirkaOknaM = sirka / kde->fKoef / 1000;
  // With 1000 pixels at 4 per millimetre the window is 0.25 m wide; 50 m across it give a scale of
  // 200.
  const Double m = std::trunc(aSirka / sirkaOknaM * 1000) / 1000;
  // The units of a print layout are millimetres, not metres, hence the division.
  return aOkno.TypOkna() == toRozvrzeniTisku ? m / 1000 : m;
}

void tZmenaMeritka::NoveSouradnice(Double X, Double Y) {
  if (Rodic) RohVPomeruOkna(*Rodic, PrvneX, PrvneY, X, Y, LastX, LastY);
}

void tZmenaMeritka::Zobraz(tPlatno& Kde) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.Brush.SetStyle(bsClear);
  uc.XXPen.SetStyle(psSolid);
  uc.XXPen.SetWidth(static_cast<Single>(Kde.dpiX / 96.0 * TloustkaPxMeritka));
  uc.XXPen.SetColor(ZamenBarvuSPozadim(clBlack, Kde.Pozadi));
  uc.Rectangle(PrvneX, PrvneY, LastX, LastY);
  uc.XXPen.SetWidth(1);
}

void tZmenaMeritka::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) {
  tObsluha::MouseUp(Button, Shift, X, Y);
  if (!Rodic) return;
  const Double m = MeritkoProSirku(*Rodic, std::fabs(LastX - PrvneX));
  if (m <= 0) return;
  // A scale above 0 proves that the canvas exists, as MeritkoProSirku returns 0 without one.
  tPlatno& kde = *Rodic->Platno();
  kde.PosunX = (PrvneX + LastX) / 2;
  kde.PosunY = (PrvneY + LastY) / 2;
  Rodic->NastavPosuvnikyPodlePosunuti();
  Rodic->NastavMeritko(m);
  VyvolejPrekresleniRodice(coPozadi);
}
