/*
 * Keeps a circle as a centre (X, Y) and a radius, from which its drawing, picking, handles,
 * measures and bounds are computed directly. Turning the element does not change the outline; the
 * angle matters for the handles, whose coordinates are local. Zobraz draws the outline as an
 * ellipse, but hatching needs a polygon, so one is built for it with a density that follows the
 * zoom.
 */
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

tKresleniKruznice::tKresleniKruznice(iDokumentPrvku* pr) : tPrvekPudorysu(pr) { VratitVychoziTvar(); }

tKresleniKruznice::~tKresleniKruznice() = default;

// Resets the radius alone; position, colour and hatching stay.
void tKresleniKruznice::VratitVychoziTvar() { Polomer = 1.5; }

template <class P>
void tKresleniKruznice::Pole(P& p) {
  // The order of these calls is the stored order, shared by Put and Get.
  p(Polomer, ZobrazitVe3D);
  p.OdJinak(5077, Barva3DBgra, NactiBarvuIndexem);
  p.Od(6081, *Srafovani);
}

void tKresleniKruznice::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKresleniKruznice::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKresleniKruznice::Klonuj() const { return std::make_unique<tKresleniKruznice>(*this); }

void tKresleniKruznice::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const Double r = Polomer;
  if (r <= 0) return;
  // A circle wholly outside the canvas limits, with a margin of 1 on each side, is skipped before
  // any pen or hatching work.
  if (ax + r < Kde.LimX1 - 1 || ax - r > Kde.LimX2 + 1 || ay + r < Kde.LimY1 - 1 || ay - r > Kde.LimY2 + 1)
    return;
  tUniCanvas& uc = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 77, nullptr, 0);
  uc.Brush.SetStyle(bsClear);

  if (Srafovani->Typ != 0 && Kde.PovoleneSrafovani >= 0 &&
      (!Sel || Konfigurace().SrafyVybranychPrvkuZobrazit())) {
    const Single kryti = uc.Opacity();
    if (Sel) uc.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
    // The number of corners grows with the radius on the canvas: a transformed radius of 100 gives
    // 200 corners, about 3.14 apart. A radius of 4 would give 8 and is raised to 20; one of 10000
    // is held at 5000, which bounds the work at high zoom.
    const auto n = static_cast<Integer>(
        std::clamp(std::nearbyint(2 * std::fabs(Kde.TransMonXDouble(r))), 20.0, 5000.0));
    std::vector<tBod> body(static_cast<size_t>(n));
    for (Integer i = 0; i < n; ++i) {
      const Double a = 2 * std::numbers::pi * i / n;
      body[static_cast<size_t>(i)] = {ax + r * std::cos(a), ay + r * std::sin(a)};
    }
    Srafovani->VysrafujZadanouOblast(Kde, n, body.data(), this, 0);
    // Undoes the weaker opacity of a selected element's hatching, so the outline is drawn at full
    // strength.
    uc.SetOpacity(kryti);
    uc.Brush.SetStyle(bsClear);
  }

  uc.Ellipse(ax - r, ay + r, ax + r, ay - r);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tKresleniKruznice::HowFar(Double ax, Double ay) {
  // The squared distance to the circumference, not to the disc. With a radius of 1.5, a point 2
  // from the centre yields 0.25, while the centre itself yields 2.25, so clicking inside a large
  // circle does not count as hitting it.
  const Double d = std::hypot(ax - X, ay - Y) - Polomer;
  return d * d;
}

tBodCary tKresleniKruznice::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara != 0 || poradi < 0 || poradi > 1) return {};
  return poradi == 0 ? tBodCary{{0, 0, 0}, 1} : tBodCary{{Polomer, 0, 0}, 1};
}

void tKresleniKruznice::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                    const tVrchol& NewW) {
  if (Cara != 0) return;
  if (Poradi == 0) {
    // The centre handle carries the whole circle.
    Double dx = NewW.xx, dy = NewW.yy;
    // The new position comes in local axes; it is turned into plan axes before being added to X
    // and Y.
    OtocBod(dx, dy, Uhel);
    X += dx;
    Y += dy;
  } else if (Poradi == 1) {
    // Only the distance from the centre counts. Dragging the handle to (0, 2) sets the radius to
    // 2, and DejBodCary then reports the handle at (2, 0), back on the local x axis.
    Polomer = std::hypot(NewW.xx, NewW.yy);
  }
}

void tKresleniKruznice::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Polomer *= aKoeficient;
  // Comes last so that whatever reacts to the change sees the scaled radius.
  Changed(chVlastnosti, 0, 0);
}

Double tKresleniKruznice::SpocitejPlochu() { return std::numbers::pi * Polomer * Polomer; }

// The absolute value keeps the circumference from going negative with the radius; the area needs
// none, as the radius is squared there.
Double tKresleniKruznice::SpocitejDelku(Boolean ProstaDelka) { return 2 * std::numbers::pi * std::fabs(Polomer); }

void tKresleniKruznice::PripravBBox2D() {
  BBox2D.SetCircle(static_cast<Single>(X), static_cast<Single>(Y), static_cast<Single>(Polomer));
  BBox2DState = bbsReady;
}

void tKresleniKruznice::PripravObalku() {
  // The circle extends the envelope the base class has prepared, so the base call must come first.
  tPrvekPudorysu::PripravObalku();
  Obalka.ZvetsiOKruh(X, Y, Polomer);
}

Word tKresleniKruznice::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 16;
    info->KKat = 77;
    info->Info1 = Format(tr("Poloměr: %.2n m, průměr: %.2n m"), {Polomer, 2 * Polomer});
    info->Info2 = Format(tr("plocha %.2f m², obvod %.2f m"),
                         {std::numbers::pi * Polomer * Polomer, 2 * std::numbers::pi * std::fabs(Polomer)});
  }
  return kpKresleniKruznice;
}
