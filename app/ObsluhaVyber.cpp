/*
 * Draws the selection rectangle during a drag and, at the release, finds the elements in it and
 * adds them to the project's selection. The horizontal direction of the drag decides how elements
 * on the edge are treated, and the fill's colour tells the user which way it will be.
 */
#include "app/ObsluhaNastroje.h"

#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

namespace {
constexpr Double TloustkaPxVyberu = 3;
constexpr Single KrytiVyplne = 0.15f;
}  // namespace

void tObsluhaObdelnikovyVyber::NoveSouradnice(Double X, Double Y) {
  LastX = X;
  LastY = Y;
}

void tObsluhaObdelnikovyVyber::Zobraz(tPlatno& Kde) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  // Blue selects what lies wholly inside, green also what the rectangle crosses.
  const TColor barva = LastX >= PrvneX ? clBlue : clLime;
  uc.Brush.SetStyle(bsSolid);
  uc.Brush.SetColor(barva);
  uc.XXPen.SetStyle(psClear);
  // Only the fill is faint: the opacity goes back before the outline is drawn, which keeps its
  // full strength.
  const Single predtim = uc.OpacityMultiply(KrytiVyplne);
  uc.FillRectangle(PrvneX, PrvneY, LastX, LastY);
  uc.SetOpacity(predtim);
  uc.Brush.SetStyle(bsClear);
  uc.XXPen.SetStyle(psSolid);
  uc.XXPen.SetColor(barva);
  uc.XXPen.SetWidth(static_cast<Single>(Kde.dpiX / 96.0 * TloustkaPxVyberu));
  uc.Rectangle(PrvneX, PrvneY, LastX, LastY);
  uc.XXPen.SetWidth(1);
}

void tObsluhaObdelnikovyVyber::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X,
                                       Double Y) {
  tObsluha::MouseUp(Button, Shift, X, Y);
  if (!Rodic || !Rodic->Projekt()) return;
  const Double dx = X - PrvneX, dy = Y - PrvneY;
  // Both sides are squared, so no root is needed: LimitTazeni holds a squared distance. A shorter
  // drag counts as a click and selects nothing.
  if (dx * dx + dy * dy <= Rodic->LimitTazeni) return;
  tProjekt& pr = *Rodic->Projekt();
  tPrvky nalezene(Rodic->Prvky());
  pr.NajdiPrvkyVOblasti(Rodic->Prvky(), PrvneX, PrvneY, X, Y, true, true, X <= PrvneX, nalezene);
  pr.SelectVyber(&nalezene, Rodic, true);
}
