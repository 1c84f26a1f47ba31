#include "project/PrekresleniRozvrzeni.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "project/RozvrzeniVrstvy.h"
#include "resources/CaraBgra.h"
#include "resources/VrstvyViditelnost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

const tViditelnostVrstev* DejViditelneVrstvyRozvrzeni(TObject* aRozvrzeni) {
  auto* r = dynamic_cast<iRozvrzeniVrstvy*>(aRozvrzeni);
  if (!r || !r->PouzivaVlastniVrstvy() || r->VlastniViditelnostVrstev().Count() == 0) return nullptr;
  return &r->VlastniViditelnostVrstev();
}

namespace {

constexpr Double SirkaA4 = 210;
constexpr Double VyskaA4 = 297;

// The area of the visible limits outside the sheet, a little darker or lighter than
// the background so the sheet stands out.
void KresliOkoliListu(tPlatno& Kde, tUniCanvas& c, Double x1, Double y1, Double x2, Double y2) {
  const TAlphaColor pozadi = PrevedBarvuNaBgra(Kde.Pozadi);
  const TAlphaColor okoli =
      SmichejBarvyBgra(pozadi, PrevedBarvuNaBgra(DejKontrastniBarvu(Kde.Pozadi)), 0.25f);
  c.Brush.SetColor(PrevedBgraNaBarvu(okoli));
  c.Brush.SetStyle(bsSolid);
  // Each strip is clipped to the limits; the left and right ones take the full height.
  const Double lx1 = Kde.LimX1, ly1 = Kde.LimY1, lx2 = Kde.LimX2, ly2 = Kde.LimY2;
  if (x1 > lx1) c.FillRectangle(lx1, ly1, std::min(x1, lx2), ly2);
  if (x2 < lx2) c.FillRectangle(std::max(x2, lx1), ly1, lx2, ly2);
  const Double sx1 = std::clamp(x1, lx1, lx2), sx2 = std::clamp(x2, lx1, lx2);
  if (y2 < ly2 && sx1 < sx2) c.FillRectangle(sx1, std::max(y2, ly1), sx2, ly2);
  if (y1 > ly1 && sx1 < sx2) c.FillRectangle(sx1, ly1, sx2, std::min(y1, ly2));
  c.Brush.SetStyle(bsClear);
}

struct tRozsahDeleni {
  int64_t Od = 1, Do = 0;
};

// The divisions k = 1, 2, ... of a sheet side of aDelka into aKrok that lie inside it
// and between aOd and aDo along it. A sheet of any size may come in a file: only what
// is in view is drawn, and nothing where the marks would be too dense to tell apart.
tRozsahDeleni DeleniVPohledu(Double aDelka, Double aKrok, Double aOd, Double aDo) {
  constexpr Double NejvicDeleni = 1000;
  const Double od = std::max(1.0, std::ceil(aOd / aKrok));
  const Double po = std::min(std::ceil(aDelka / aKrok) - 1, std::floor(aDo / aKrok));
  if (!(od <= po) || po - od > NejvicDeleni) return {};
  return {static_cast<int64_t>(od), static_cast<int64_t>(po)};
}

}  // namespace

void KresliListRozvrzeni(tPlatno& Kde) {
  auto* list = dynamic_cast<iRozvrzeniTiskuList*>(Kde.AktRT);
  if (!list || !Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  const Double w = list->SirkaListuMm(), h = list->VyskaListuMm();
  const Double x1 = -w / 2, x2 = w / 2, y1 = -h / 2, y2 = h / 2;
  Kde.UseWide(0);
  KresliOkoliListu(Kde, c, x1, y1, x2, y2);

  c.XXPen.SetColor(ZamenBarvuBgraSPozadim(0xFF808080u, Kde.Pozadi));
  c.Rectangle(x1, y1, x2, y2);

  if (list->ZobrazitHraniceA4NaObrazovce()) {
    c.XXPen.SetColor(ZamenBarvuBgraSPozadim(StandardniPaletaBgra[1], Kde.Pozadi));
    c.XXPen.SetStyle(psDash);
    // Counted from the right and bottom edges, where a printer starts its pages.
    const tRozsahDeleni svisle = DeleniVPohledu(w, SirkaA4, x2 - Kde.LimX2, x2 - Kde.LimX1);
    for (int64_t k = svisle.Od; k <= svisle.Do; ++k) c.Line(x2 - SirkaA4 * k, y2, x2 - SirkaA4 * k, y1);
    const tRozsahDeleni vodorovne = DeleniVPohledu(h, VyskaA4, Kde.LimY1 - y1, Kde.LimY2 - y1);
    for (int64_t k = vodorovne.Od; k <= vodorovne.Do; ++k) c.Line(x1, y1 + VyskaA4 * k, x2, y1 + VyskaA4 * k);
    c.XXPen.SetStyle(psSolid);
  }
}
