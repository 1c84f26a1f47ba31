/*
 * Places a saved 3D view on the plan as a rectangle of Sirka by Vyska millimetres hanging down and
 * to the right from its top left corner. The view is stored by number, and Inicializace turns the
 * number into the pointer Pohled, again at each drawing that is not clipped away. On screen Zobraz
 * draws a small picture that it makes once and keeps in Nahled; for print Tiskni renders the view
 * afresh at a size taken from the output device. Both run while the drawing's month is switched to
 * the element's own.
 */
#include "editors/PohledVTisku.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/NazvyMesicu.h"
#include "core/Obdelnik.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// The month of the drawing comes back however the drawing ends.
class tMesicKresleni {
public:
  // The old month is saved before it is replaced. With the drawing in month 3 and aMesic 7, the
  // scene is drawn in month 7 and 3 returns at the end; an aMesic of 0 or less keeps the drawing's
  // month.
  tMesicKresleni(tVykres& aVykres, SmallInt aMesic) : fVykres(aVykres), fMesic(aVykres.AktMesic) {
    if (aMesic > 0) fVykres.AktMesic = static_cast<Word>(aMesic);
  }
  ~tMesicKresleni() { fVykres.AktMesic = fMesic; }
  // A copy would put the month back a second time, whenever its own life ended.
  tMesicKresleni(const tMesicKresleni&) = delete;
  tMesicKresleni& operator=(const tMesicKresleni&) = delete;

private:
  tVykres& fVykres;
  Word fMesic;
};

}  // namespace

tPohledVTisku::tPohledVTisku(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

template <class P>
void tPohledVTisku::Pole(P& p) {
  // Put and Get both go through this list, so its order is the order in the stream and must not
  // change.
  p(CisloPohledu, Ramecek, TisknoutBezPozadi, DodrzetMeritkoAxon, Sirka, Vyska);
  p.Od(4591, VlastniMesic);
}

void tPohledVTisku::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tPohledVTisku::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  // Set before reading, so that a record without this field ends up with 0, which tMesicKresleni
  // takes as "no own month".
  VlastniMesic = 0;
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPohledVTisku::Klonuj() const { return std::make_unique<tPohledVTisku>(*this); }

void tPohledVTisku::Inicializace(iDokumentPrvku* pr) {
  tPrvekPudorysu::Inicializace(pr);
  // When pr is null or not a project, or the number belongs to something other than a view, Pohled
  // becomes null, and the drawing code copes with that.
  const auto* projekt = dynamic_cast<const tProjekt*>(pr);
  tObjektTV* p = projekt ? projekt->VsechnyPrvky->NajdiPrvek(CisloPohledu) : nullptr;
  Pohled = dynamic_cast<tPohled*>(p);
}

void tPohledVTisku::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
  // Once inserted, the element has a project in which its view can be looked up.
  if (TypZmeny == chVlozil && DejProjekt()) Inicializace(DejProjekt());
}

Double tPohledVTisku::HowFar(Double ax, Double ay) {
  // The height is negative because the rectangle reaches down from Y. The result is the square of
  // the distance, not the distance itself.
  const Double d = VzdalenostOdHranyObdelnikuWH(Sirka, -Vyska, ax - X, ay - Y);
  return d * d;
}

void tPohledVTisku::PripravObalku() { Obalka.NastavObdelnikovou_LevyHorni(X, Y, Sirka, Vyska); }

Word tPohledVTisku::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  // Without info the caller gets just the element's type code.
  if (info) {
    info->Kat = 11;
    info->KKat = 56;
    info->Info1 = Format(tr("3D pohled (%s, %s)"),
                         {Pohled ? Pohled->DejTypPohledu() : QString(), Pohled ? Pohled->Jmeno : QString()});
    if (VlastniMesic >= 1 && VlastniMesic <= 12)
      info->Info1 += Format(QStringLiteral("; %s"), {NazevMesice(VlastniMesic)});
    info->Info2 = Format(tr("Rozměry: %.1n x %.1n mm"), {Sirka, Vyska});
  }
  return kpPohledVTisku;
}

void tPohledVTisku::PripravNahled(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnost) {
  // Dropped first, so that the early return below does not leave an outdated picture behind.
  ZrusNahled();
  if (Sirka <= 0 || Vyska <= 0 || !Pohled) return;
  const Double m = std::max(Sirka, Vyska);
  // The longer side gets 512 pixels and the other keeps the proportion: 200 x 100 mm gives 512 x
  // 256.
  Nahled = QImage(static_cast<int>(std::nearbyint(Sirka * 512 / m)), static_cast<int>(std::nearbyint(Vyska * 512 / m)),
                  QImage::Format_RGB888);
  Nahled.fill(Qt::white);
  Pohled->Exportuj(aProjekt, Nahled, TisknoutBezPozadi, DodrzetMeritkoAxon, Sirka, aViditelnost);
}

// Pohled and Kde.UniCanvas must not be null here; Zobraz checks both before calling.
void tPohledVTisku::Tiskni(tPlatno& Kde, tProjekt& aProjekt, Double ax, Double ay,
                           const tViditelnostVrstev* aViditelnost) {
  Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Kde.TransMonXy(ax, ay, x1, y1);
  Kde.TransMonXy(ax + Sirka, ay - Vyska, x2, y2);
  Integer w = std::abs(x2 - x1), h = std::abs(y2 - y1);
  // A print preview needs less than paper: 1000 pixels, paper 4000 on the longer side.
  const Integer mez = Kde.JenNahled ? 1000 : 4000, m = std::max(w, h);
  // Both sides are divided by the same whole number, which keeps the proportion. For 7000 x 3000
  // device pixels paper gives k = 2 and 3500 x 1500, a preview k = 8 and 875 x 375.
  const Integer k = m > mez ? m / mez + 1 : 1;
  w /= k;
  h /= k;
  if (w <= 0 || h <= 0) return;
  // An axonometry spans its exact scale over the printed width, or the monitor's width
  // at its scale as the screen shows it.
  Double sirkaM = 0;
  // Millimetres on paper times the scale, divided by 1000, give metres: at 1 : 200 a width of 150
  // mm spans 30 m. For a perspective the width stays 0.
  if (const auto* axon = dynamic_cast<const tPohledAxonometrie*>(Pohled))
    sirkaM = axon->DataPohledu.Meritko() * (DodrzetMeritkoAxon ? Sirka : SirkaMonitoruMm()) / 1000;
  QImage obraz(w, h, QImage::Format_RGB888);
  obraz.fill(Qt::white);
  const std::unique_ptr<tPar3D0Obj> par = Pohled->VytvorParametry();
  Export_GL(aProjekt, *par, obraz, sirkaM, TisknoutBezPozadi, Pohled->JePerspektiva(), aViditelnost);
  Kde.UniCanvas->DrawBitmap(obraz, ax, ay, Sirka, Vyska, 0);
}

void tPohledVTisku::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  // Y grows upwards, so the rectangle runs from ay down to ay - Vyska; one wholly outside the
  // canvas limits is skipped.
  if (ax > Kde.LimX2 || ax + Sirka < Kde.LimX1 || ay - Vyska > Kde.LimY2 || ay < Kde.LimY1) return;
  auto* projekt = dynamic_cast<tProjekt*>(Kde.Projekt);
  Inicializace(projekt);
  // A picture of a view that can no longer be found must not go on being shown.
  if (!Pohled) ZrusNahled();
  if (!Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 56, nullptr, 0);
  const auto* rozvrzeni = dynamic_cast<const tRozvrzeniTisku*>(Kde.AktRT);
  const tViditelnostVrstev* viditelnost = rozvrzeni ? rozvrzeni->DejViditelneVrstvy() : nullptr;
  if (projekt) {
    // Has to live through both branches below, since the picture is rendered inside them.
    tMesicKresleni mesic(*projekt->Vykres, VlastniMesic);
    if (!Kde.Tisk) {
      // Rendered once and reused until ZrusNahled drops it, so a change that affects the picture
      // has to drop it too.
      if (Nahled.isNull()) PripravNahled(*projekt, viditelnost);
      if (!Nahled.isNull()) {
        const Single pruhlednost = c.Opacity();
        // Gives the canvas its opacity back at the end of this block, before the frame is drawn,
        // so a selected element has a half-transparent picture but a full frame.
        struct tObnova {
          tUniCanvas& c;
          Single p;
          ~tObnova() { c.SetOpacity(p); }
        } obnova{c, pruhlednost};
        if (Sel) c.SetOpacity(0.5f);
        c.DrawBitmap(Nahled, ax, ay, Sirka, Vyska, 0);
      }
    } else if (Pohled) {
      Tiskni(Kde, *projekt, ax, ay, viditelnost);
    }
  }
  // A selected element gets its outline even without Ramecek, and also when there is no picture to
  // show.
  if (Sel || Ramecek) {
    UniBarvaBgra(Kde, 56, nullptr, 0);
    // With a filled brush the rectangle would cover the picture just drawn.
    c.Brush.SetStyle(bsClear);
    c.Rectangle(ax, ay, ax + Sirka, ay - Vyska);
  }
}
