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

void tZmenaMeritka::NoveSouradnice(Double X, Double Y) {
  const QWidget* plocha = Rodic ? Rodic->PaintBox : nullptr;
  const Double r = plocha && plocha->width() > 0 ? static_cast<Double>(plocha->height()) / plocha->width() : 1;
  const Double a = std::fabs(X - PrvneX);
  const Double b = r > 0 ? std::fabs(Y - PrvneY) / r : 0;
  if (a >= b) {
    LastX = X;
    LastY = Y >= PrvneY ? PrvneY + a * r : PrvneY - a * r;
  } else {
    LastY = Y;
    LastX = X >= PrvneX ? PrvneX + b : PrvneX - b;
  }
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
  if (!Rodic || !Rodic->Platno()) return;
  tPlatno& kde = *Rodic->Platno();
  const Double a = std::fabs(LastX - PrvneX);
  if (kde.TransMon(a) < NejmensiSirkaPx) return;
  const Integer sirka = Rodic->PaintBox ? Rodic->PaintBox->width() : 0;
  if (sirka <= 0 || kde.fKoef <= 0) return;
  kde.PosunX = (PrvneX + LastX) / 2;
  kde.PosunY = (PrvneY + LastY) / 2;
  // fKoef is the screen's pixels per millimetre: the scale at which a fills the window.
  const Double sirkaOknaM = sirka / kde.fKoef / 1000;
  Double m = std::trunc(a / sirkaOknaM * 1000) / 1000;
  if (TypOkna == toRozvrzeniTisku) m /= 1000;
  Rodic->NastavPosuvnikyPodlePosunuti();
  Rodic->NastavMeritko(m);
  VyvolejPrekresleniRodice(coPozadi);
}
