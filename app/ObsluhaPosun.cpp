/*
 * Pans the view by the distance between the press point and the cursor. NoveSouradnice only
 * records the cursor and sets the timer; the view is shifted in Posun, which both the timer and
 * the release call. Posun then makes the two points equal, so a second call without new movement
 * does nothing. Until then Zobraz shows the pending movement.
 */
#include "app/ObsluhaNastroje.h"

#include "app/ZobrazeniForm.h"
#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"

#include <cmath>

namespace {
constexpr Double MinimalniPosunTazeni = 1e-8;
// The view follows once the mouse rests this long.
constexpr Integer ProdlevaMs = 50;
constexpr Double TloustkaPxPosunu = 3;
// Shorter movements show as a plain line, longer ones as an arrow with a dot.
constexpr Double NejkratsiSipkaMm = 10;
constexpr Double PolomerTeckyMm = 2;
constexpr Double OtevreniHrotuStupne = 40;

Boolean SeLisi(Double x1, Double y1, Double x2, Double y2) {
  return std::fabs(x1 - x2) > MinimalniPosunTazeni || std::fabs(y1 - y2) > MinimalniPosunTazeni;
}
}  // namespace

void tPosunVykresu::NoveSouradnice(Double X, Double Y) {
  // An unchanged point must not set the timer again, or it could put off the shift of a resting
  // mouse.
  if (!SeLisi(X, Y, LastX, LastY)) return;
  LastX = X;
  LastY = Y;
  if (Rodic) Rodic->PripravCasovacObsluhy(ProdlevaMs);
}

void tPosunVykresu::Posun() {
  if (!Rodic || !Rodic->Platno() || !SeLisi(LastX, LastY, PrvneX, PrvneY)) return;
  tPlatno& kde = *Rodic->Platno();
  // The view's centre moves against the drag: grabbed at x = 10 and pulled to 13, PosunX falls by
  // 3.
  kde.PosunX += PrvneX - LastX;
  kde.PosunY += PrvneY - LastY;
  // The grabbed point is under the cursor again.
  LastX = PrvneX;
  LastY = PrvneY;
  Rodic->NastavPosuvnikyPodlePosunuti();
  VyvolejPrekresleniRodice(coPozadi);
}

void tPosunVykresu::OnTimer() { Posun(); }

void tPosunVykresu::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) {
  tObsluha::MouseUp(Button, Shift, X, Y);
  // The release may come before the timer, so the rest of the movement is applied here.
  Posun();
}

void tPosunVykresu::Zobraz(tPlatno& Kde) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  const TAlphaColor barva = Konfigurace().DejBarevneSchema(TypOkna).BarvaVybranychBgra;
  uc.XXPen.SetColorBgra(barva);
  uc.XXPen.SetStyle(psSolid);
  uc.XXPen.SetWidth(static_cast<Single>(Kde.dpiX / 96.0 * TloustkaPxPosunu));
  if (std::hypot(LastX - PrvneX, LastY - PrvneY) <= Kde.TransMmNaPrj(NejkratsiSipkaMm)) {
    uc.Line(PrvneX, PrvneY, LastX, LastY);
  } else {
    // The dot and the arrow are sized in millimetres and turned into project units, so zooming
    // leaves them alike.
    const Double r = Kde.TransMmNaPrj(PolomerTeckyMm);
    uc.Brush.SetStyle(bsSolid);
    uc.Brush.SetColor(uc.XXPen.Color());
    uc.Ellipse(PrvneX - r, PrvneY - r, PrvneX + r, PrvneY + r);
    KresliSipkuDelka(&Kde, PrvneX, PrvneY, LastX, LastY, OtevreniHrotuStupne,
                     Kde.TransMmNaPrj(NejkratsiSipkaMm), true);
  }
  uc.XXPen.SetWidth(1);
}
