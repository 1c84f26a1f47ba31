#include "printing/Ramec.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Vzdalenosti.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "platform/Proud.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

QString PopisRamce(const IRamecProTisk& r, Double aSirka, Double aVyska) {
  return Format(QCoreApplication::translate("Ramec", "%s: šířka %f, délka %f, druh: %s"),
                {r.DejNazevRamce(), aSirka, aVyska, r.DejDruhRamce()});
}

// Frames mark the plan only; a print or a layout leaves them out.
Boolean RamecSeNekresli(const tPlatno& Kde) { return Kde.Tisk || Kde.AktRT || !Kde.UniCanvas; }

}  // namespace

IRamecProTisk* DejRamecProTisk(tObjektTV* aPrvek) { return dynamic_cast<IRamecProTisk*>(aPrvek); }

// ---- tRamec

template <class P>
void tRamec::Pole(P& p) {
  p(Nazev, Sirka, Vyska);
}

std::unique_ptr<tObjektTV> tRamec::Klonuj() const { return std::make_unique<tRamec>(*this); }

void tRamec::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tRamec::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

tBodCary tRamec::DejBodCary(SmallInt cara, Integer poradi) const {
  static constexpr Double Nasobky[8][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, -0.5}, {1, -1}, {0.5, -1}, {0, -1}, {0, -0.5}};
  if (cara != 0 || poradi < 0 || poradi > 7) return {};
  return {{Nasobky[poradi][0] * Sirka, Nasobky[poradi][1] * Vyska, 0}, 1};
}

void tRamec::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) {
  if (Cara != 0 || Poradi < 0 || Poradi > 7) return;
  const tBodCary b = DejBodCary(0, Poradi);
  const Double dx = NewW.xx - b.v.xx, dy = NewW.yy - b.v.yy;
  if (Poradi == 0 || Poradi == 6 || Poradi == 7) {
    X += dx;
    Sirka -= dx;
  } else if (Poradi >= 2 && Poradi <= 4) {
    Sirka += dx;
  }
  if (Poradi <= 2) {
    Y += dy;
    Vyska += dy;
  } else if (Poradi >= 4 && Poradi <= 6) {
    Vyska -= dy;
  }
}

Boolean tRamec::ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) {
  if (Sirka < 0) {
    X += Sirka;
    Sirka = -Sirka;
  }
  if (Vyska < 0) {
    Y -= Vyska;
    Vyska = -Vyska;
  }
  return false;
}

tArrayOfDoublePoint tRamec::DejBodyHranice() const {
  return {{X, Y}, {X + Sirka, Y}, {X + Sirka, Y - Vyska}, {X, Y - Vyska}};
}

void tRamec::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (RamecSeNekresli(Kde)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  UniBarvaBgra(Kde, 48, nullptr, 0);
  const tDoublePoint body[5] = {{ax, ay}, {ax + Sirka, ay}, {ax + Sirka, ay - Vyska}, {ax, ay - Vyska}, {ax, ay}};
  c.PolyLine(body, 5);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tRamec::HowFar(Double ax, Double ay) {
  const Double d = VzdalenostBoduOdLomeneCary(DejBodyHranice(), ax, ay, true);
  return d * d;
}

Word tRamec::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 48;
    info->Info1 = PopisRamce(*this, Sirka, Vyska);
  }
  return kpRamec;
}

void tRamec::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  Sirka = NactiStarySmallInt(s) * ii.mul;
  Vyska = NactiStarySmallInt(s) * ii.mul;
  // The old format's project-wide print switches; the layouts keep their own now.
  PreskocStareBajty(s, 3);
}

void tRamec::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  PripravObalkuZBodu();
}

// ---- tRamecNepravidelny

tRamecNepravidelny::tRamecNepravidelny(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

std::unique_ptr<tObjektTV> tRamecNepravidelny::Klonuj() const { return std::make_unique<tRamecNepravidelny>(*this); }

void tRamecNepravidelny::Put(TStream& s) const {
  tLomenice::Put(s);
  PoleZaznamu::Zapis(s, Nazev);
}

void tRamecNepravidelny::Get(TStream& s) {
  tLomenice::Get(s);
  PoleZaznamu::Cti(s, Nazev);
}

void tRamecNepravidelny::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol ctverec[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
  VytvorCaru(4, ctverec, 0xF009);
}

void tRamecNepravidelny::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (RamecSeNekresli(Kde) || DejPocetCar() == 0) return;
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  UniBarvaBgra(Kde, 48, nullptr, 0);
  NakresliStdCaru(Kde, 0, ax, ay, au);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tRamecNepravidelny::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 48;
    info->Info1 = PopisRamce(*this, DejSirkuRamce(), DejVyskuRamce());
  }
  return kpRamecNepravidelny;
}

tArrayOfDoublePoint tRamecNepravidelny::DejBodyHranice() const {
  tArrayOfDoublePoint body;
  const Integer n = DejPocetCar() > 0 ? DejPocetBodu(0) : 0;
  for (Integer i = 0; i < n; ++i) {
    const tBod b = DejAbsBodCary(0, i);
    body.push_back({b.xx, b.yy});
  }
  return body;
}

namespace {

struct tRozsah {
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

tRozsah RozsahBodu(const tArrayOfDoublePoint& aBody) {
  if (aBody.empty()) return {};
  tRozsah r{aBody[0].x, aBody[0].y, aBody[0].x, aBody[0].y};
  for (const tDoublePoint& b : aBody) {
    r.x1 = std::min(r.x1, b.x);
    r.y1 = std::min(r.y1, b.y);
    r.x2 = std::max(r.x2, b.x);
    r.y2 = std::max(r.y2, b.y);
  }
  return r;
}

}  // namespace

Double tRamecNepravidelny::DejSirkuRamce() const {
  const tArrayOfDoublePoint b = DejBodyHranice();
  return b.size() < 2 ? 0 : RozsahBodu(b).x2 - RozsahBodu(b).x1;
}

Double tRamecNepravidelny::DejVyskuRamce() const {
  const tArrayOfDoublePoint b = DejBodyHranice();
  return b.size() < 2 ? 0 : RozsahBodu(b).y2 - RozsahBodu(b).y1;
}

Double tRamecNepravidelny::DejLevyHorniRohRamceX() const { return RozsahBodu(DejBodyHranice()).x1; }

Double tRamecNepravidelny::DejLevyHorniRohRamceY() const { return RozsahBodu(DejBodyHranice()).y2; }
