/*
 * Draws and stores a free curve, open or closed, with optional end marks and hatching. Zobraz
 * turns the first line's vertices into one list of plan points, and both the hatching and the
 * outline are drawn from that list, so they agree. End marks shorten a temporary vertex list,
 * while the marks themselves are placed from the stored vertices. Uzavrit is the user's setting;
 * Changed copies it into the flags of the lines, which is where the drawing reads it.
 */
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>

namespace {

// Works on the local x and y; the height of the vertices plays no part.
Double DelkaHrany(const tVrchol& a, const tVrchol& b) { return std::hypot(b.xx - a.xx, b.yy - a.yy); }

// Moves a towards b by l.
void PosunKBodu(tVrchol& a, const tVrchol& b, Double l) {
  // From (-2, 0) towards (2, 0) by 0.5 the distance is 4, so x grows by 0.5 * 4 / 4 and becomes
  // -1.5. Coinciding points give no direction, and the return avoids dividing by zero.
  const Double d = DelkaHrany(a, b);
  if (d == 0) return;
  a.xx += l * (b.xx - a.xx) / d;
  a.yy += l * (b.yy - a.yy) / d;
}

}  // namespace

tKresleniKrivka::tKresleniKrivka(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

// Defined here, where the hatching class is included; the header only declares its name.
tKresleniKrivka::~tKresleniKrivka() = default;

void tKresleniKrivka::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol body[2] = {{-2, 0, 0}, {2, 0, 0}};
  // The two flag values differ in one bit, 0x0008, chosen by Uzavrit. In the constructor Uzavrit
  // still has its initial false, so a new curve is open.
  VytvorCaru(2, body, Uzavrit ? 0xF00B : 0xF003);
}

template <class P>
void tKresleniKrivka::Pole(P& p) {
  // Put and Get share this list, so its order is the order in the stream: moving a field would
  // make stored curves unreadable.
  p(Uzavrit);
  p.Od(6222, ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost);
  p(ZobrazitVe3D);
  p.OdJinak(5077, Barva3DBgra, NactiBarvuIndexem);
  p.Od(6071, *Srafovani);
}

void tKresleniKrivka::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tKresleniKrivka::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKresleniKrivka::Klonuj() const { return std::make_unique<tKresleniKrivka>(*this); }

void tKresleniKrivka::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  // The flags are set before the base class is told of the change, so it already meets the lines
  // closed or opened.
  if (TypZmeny == chVlastnosti)
    for (SmallInt c = 0; c < DejPocetCar(); ++c) {
      Integer& t = DejLomenouCaru(c).tCary;
      t = Uzavrit ? (t | tcUzavrena) : (t & ~tcUzavrena);
    }
  tLomenice::Changed(TypZmeny, dx, dy);
}

void tKresleniKrivka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (DejPocetCar() < 1) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 78, nullptr, 0);
  uc.Brush.SetStyle(bsClear);
  const tLomenaCara& cara = DejLomenouCaru(0);
  const Integer n = cara.PocetVrcholu();
  const tVrchol* vrcholy = cara.Vrcholy.data();

  // Filled and hollow marks pull the line's ends back so it does not cross them.
  Double s1 = 0, s2 = 0;
  std::vector<tVrchol> zkracene;
  if (n > 1) {
    // A mark is never longer than the edge it sits on: with a size of 0.5 and a first edge of 0.3,
    // s1 is 0.3. If the two end vertices coincide, s1 is 0 and that mark is left out below.
    s1 = std::min(ZnackaNaKonciVelikost, DelkaHrany(vrcholy[0], vrcholy[1]));
    s2 = std::min(ZnackaNaKonciVelikost, DelkaHrany(vrcholy[n - 1], vrcholy[n - 2]));
    Double k1 = 0, k2 = 0;
    ZkraceniCaryProZnacku(ZnackaNaKonciCary1, s1, k1);
    ZkraceniCaryProZnacku(ZnackaNaKonciCary2, s2, k2);
    if (k1 > 0 || k2 > 0) {
      // The ends are moved in a separate list, so drawing leaves the stored vertices as they were.
      zkracene = OdsadCaru(vrcholy, n, cara.tCary, 0, false);
      PosunKBodu(zkracene[0], zkracene[1], k1);
      PosunKBodu(zkracene[n - 1], zkracene[n - 2], k2);
    }
  }
  tArrayOfBod body;
  ProjdiCaru(&Kde, &body, 0, ax, ay, Uhel + au, n, zkracene.empty() ? vrcholy : zkracene.data(), cara.tCary, 0,
             false, false, PridejUsekDoBodu);

  // Two vertices enclose no area, so hatching needs at least three. A selected curve is hatched
  // only if the settings allow it, and then with its own opacity, which is put back before the
  // marks and outline are drawn over it.
  if (Srafovani->Typ != 0 && Kde.PovoleneSrafovani >= 0 && n > 2 &&
      (!Sel || Konfigurace().SrafyVybranychPrvkuZobrazit())) {
    const Single kryti = uc.Opacity();
    if (Sel) uc.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
    Srafovani->VysrafujZadanouOblast(Kde, static_cast<Integer>(body.size()), body.data(), this, 0);
    uc.SetOpacity(kryti);
    uc.Brush.SetStyle(bsClear);
  }

  if (ZnackaNaKonciVelikost > 0 && n > 1) {
    Double zkraceni = 0;
    if (s1 > 0) {
      const tBod a = DejAbsBodCary(0, 0), b = DejAbsBodCary(0, 1);
      ZobrazZnackuNaKonciCary(Kde, ZnackaNaKonciCary1, a.xx, a.yy, b.xx, b.yy, s1, zkraceni);
    }
    if (s2 > 0) {
      const tBod a = DejAbsBodCary(0, n - 1), b = DejAbsBodCary(0, n - 2);
      ZobrazZnackuNaKonciCary(Kde, ZnackaNaKonciCary2, a.xx, a.yy, b.xx, b.yy, s2, zkraceni);
    }
  }

  tArrayOfDoublePoint cary(body.size());
  std::transform(body.begin(), body.end(), cary.begin(), [](const tBod& b) { return tDoublePoint{b.xx, b.yy}; });
  if (!cary.empty()) uc.PolyLine(cary.data(), static_cast<Integer>(cary.size()));
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Boolean tKresleniKrivka::KresliSeVPasech(tPlatno&, tBoundingBox& aBox) {
  // With a mark at either end BoxProPasy is not called and aBox stays as the caller passed it.
  return ZnackaNaKonciCary1 == skNic && ZnackaNaKonciCary2 == skNic && BoxProPasy(aBox);
}

Word tKresleniKrivka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 16;
    info->KKat = 78;
    // The cast is needed because SpocitejDelku is not const. With a null info just the element
    // code is returned.
    info->Info1 = Format(tr("délka %.2f m"), {const_cast<tKresleniKrivka*>(this)->SpocitejDelku(false)});
    info->Info2.clear();
  }
  return kpKresleniKrivka;
}
