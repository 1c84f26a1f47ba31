/*
 * Draws, measures and stores a straight segment of the plan, kept as two ends in the element's own
 * coordinates, relative to its position X, Y and angle Uhel. Drawing turns the ends by the angle
 * and shifts them by the position; hit testing takes the same path backwards. Editing or scaling
 * changes the local ends first, and Changed with chPresunBodu then moves the position back to
 * their midpoint.
 */
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "platform/Proud.h"

#include <cmath>

tKresleniUsecka::tKresleniUsecka(iDokumentPrvku* pr) : tPrvekPudorysu(pr) { VratitVychoziTvar(); }

void tKresleniUsecka::VratitVychoziTvar() {
  ZacatekX = -2;
  ZacatekY = 0;
  KonecX = 2;
  KonecY = 0;
}

template <class P>
void tKresleniUsecka::Pole(P& p) {
  // Put and Get both walk this one list, so the order of the calls is the order of the values in
  // the stream.
  p(ZacatekX, ZacatekY, ZacatekVyska, KonecX, KonecY, KonecVyska);
  p.Od(6221, ZnackaNaKonciCary1, ZnackaNaKonciCary2, ZnackaNaKonciVelikost);
  p(ZobrazitVe3D);
  p.OdJinak(5077, Barva3DBgra, NactiBarvuIndexem);
}

void tKresleniUsecka::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKresleniUsecka::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKresleniUsecka::Klonuj() const { return std::make_unique<tKresleniUsecka>(*this); }

void tKresleniUsecka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 76, nullptr, 0);
  // The angle au comes on top of the element's own one, while ax and ay stand in for X and Y,
  // which are not read here.
  const Double u = Uhel + au;
  Double x1 = ZacatekX, y1 = ZacatekY, x2 = KonecX, y2 = KonecY;
  OtocBod(x1, y1, u);
  OtocBod(x2, y2, u);
  x1 += ax;
  y1 += ay;
  x2 += ax;
  y2 += ay;

  const Boolean znacka1 = ZnackaNaKonciCary1 != skNic;
  const Boolean znacka2 = ZnackaNaKonciCary2 != skNic;
  const Double s = ZnackaNaKonciVelikost;
  if ((znacka1 || znacka2) && s > 0) {
    // A segment too short for its marks draws them smaller.
    const Double delka = std::hypot(x2 - x1, y2 - y1);
    const Double potreba = znacka1 && znacka2 ? 2 * s : s;
    // With both marks each may take half of the length. Two marks of size 1 on a segment 1.5 long
    // need 2, so each is drawn at 1 * 1.5 / 2 = 0.75.
    const Double velikost = delka >= potreba ? s : s * delka / potreba;
    if (velikost > 0) {
      // Both marks point along the segment as it was before either end moved.
      const Double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
      const Double d = std::hypot(ox2 - ox1, oy2 - oy1);
      Double zkraceni = 0;
      if (znacka1) {
        ZobrazZnackuNaKonciCary(Kde, ZnackaNaKonciCary1, ox1, oy1, ox2, oy2, velikost, zkraceni);
        if (d > 0) {
          // The mark reports in zkraceni how much of the line it covers. Dividing by d gives a
          // unit direction, so a segment from (0, 0) to (4, 0) with zkraceni 0.5 starts at (0.5,
          // 0).
          x1 += zkraceni * (ox2 - ox1) / d;
          y1 += zkraceni * (oy2 - oy1) / d;
        }
      }
      if (znacka2) {
        // The ends are swapped, so the second mark is built like the first but seen from the other
        // end.
        ZobrazZnackuNaKonciCary(Kde, ZnackaNaKonciCary2, ox2, oy2, ox1, oy1, velikost, zkraceni);
        if (d > 0) {
          x2 += zkraceni * (ox1 - ox2) / d;
          y2 += zkraceni * (oy1 - oy2) / d;
        }
      }
    }
  }
  Kde.UniCanvas->Line(x1, y1, x2, y2);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tKresleniUsecka::HowFar(Double ax, Double ay) {
  Double px = ax - X, py = ay - Y;
  // The position is taken off before turning by the negative angle, the reverse of the order in
  // Zobraz. The result is a squared distance.
  OtocBod(px, py, -Uhel);
  const Double d = VzdalenostBoduOdUsecky(ZacatekX, ZacatekY, KonecX, KonecY, px, py, vuObaKonce);
  return d * d;
}

tBodCary tKresleniUsecka::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara != 0 || poradi < 0 || poradi > 1) return {};
  return poradi == 0 ? tBodCary{{ZacatekX, ZacatekY, 0}, 1} : tBodCary{{KonecX, KonecY, 0}, 1};
}

void tKresleniUsecka::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                  const tVrchol& NewW) {
  if (Cara != 0) return;
  // Only the local end is written here; the position stays off the midpoint until Changed runs
  // with chPresunBodu.
  if (Poradi == 0) {
    ZacatekX = NewW.xx;
    ZacatekY = NewW.yy;
  } else if (Poradi == 1) {
    KonecX = NewW.xx;
    KonecY = NewW.yy;
  }
}

void tKresleniUsecka::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  if (TypZmeny == chPresunBodu && !ObnovujeSe()) {
    // The position stays the midpoint, and the drawn segment stays where it is.
    Double mx = (ZacatekX + KonecX) / 2, my = (ZacatekY + KonecY) / 2;
    // For ends (-2, 0) and (4, 0) at angle 0 the midpoint is (1, 0): the ends become (-3, 0) and
    // (3, 0) and X grows by 1.
    ZacatekX -= mx;
    ZacatekY -= my;
    KonecX -= mx;
    KonecY -= my;
    // The midpoint is in local axes and has to be turned before it can be added to X and Y.
    OtocBod(mx, my, Uhel);
    X += mx;
    Y += my;
  }
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tKresleniUsecka::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  ZacatekX *= aKoeficient;
  ZacatekY *= aKoeficient;
  KonecX *= aKoeficient;
  KonecY *= aKoeficient;
  // Scaling works about the local origin, so ends that were not centred on it need their midpoint
  // brought back.
  Changed(chPresunBodu, 0, 0);
}

Double tKresleniUsecka::SpocitejDelku(Boolean ProstaDelka) {
  return std::hypot(KonecX - ZacatekX, KonecY - ZacatekY);
}

void tKresleniUsecka::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  for (const tBod& b : {DejAbsSouradnice(ZacatekX, ZacatekY), DejAbsSouradnice(KonecX, KonecY)})
    Obalka.ZvetsiOBod(b.xx, b.yy);
}

// The ends, and around them the end marks, which are sized in metres.
void tKresleniUsecka::PripravBBox2D() {
  PripravBBoxZCar2D(true);
  if (BBox2DState == bbsReady && (ZnackaNaKonciCary1 != skNic || ZnackaNaKonciCary2 != skNic))
    BBox2D.Enlarge(static_cast<Single>(ZnackaNaKonciVelikost));
}

void tKresleniUsecka::ZmenDelkuUsecky(Double aNovaDelka) {
  // A length that already fits is left alone, so repeated calls do not disturb the ends by
  // rounding.
  if (std::fabs(SpocitejDelku(false) - aNovaDelka) > 1e-12)
    NastavDelkuUsecky(ZacatekX, ZacatekY, KonecX, KonecY, aNovaDelka);
}

Word tKresleniUsecka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  // With a null info the caller gets just the element code.
  if (info) {
    info->Kat = 16;
    info->KKat = 76;
    info->Info1 = Format(tr("Délka úsečky: %.2n m"), {std::hypot(KonecX - ZacatekX, KonecY - ZacatekY)});
    info->Info2.clear();
  }
  return kpKresleniUsecka;
}
