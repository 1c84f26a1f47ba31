/*
 * Holds what the kinds of saved view share: storing, scaling, the envelope, the list entry, the
 * hit distance and drawing in a pen style. Pole is the single field list behind both Put and Get,
 * so its order is the order in the record.
 */
#include "terrain3d/Pohled.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/PoleZaznamu.h"
#include "core/Vzdalenosti.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>

template <class P>
void tPohled::Pole(P& p) {
  p(Jmeno);
  p.Od(4704, PoradiVSeznamu);
}

void tPohled::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tPohled::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  // Cleared first, so a record that brings no list place leaves 0, not the object's earlier value.
  PoradiVSeznamu = 0;
  NactiPole(s, *this);
}

void tPohled::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  DelkaSipky *= aKoeficient;
}

void tPohled::PripravObalku() {
  // The arrow, its head and the opening's arc lie within the arrow's length.
  const Double d = std::max(std::fabs(DelkaSipky), 1.0);
  Obalka.NastavPrazdnouObalku(X - d, Y - d);
  Obalka.ZvetsiOBod(X + d, Y + d);
}

void tPohled::VyplnInfo(tWhoAmi* info, const QString& aInfo2) const {
  if (!info) return;
  info->Kat = 12;
  info->KKat = 35;
  info->Info1 = Jmeno;
  info->Info2 = aInfo2;
}

// An odd last point is ignored. Distances 3 and 2 give 4; without a usable segment the result is
// HowFarNic.
Double tPohled::VzdalenostOdUsecek(const std::vector<tDoublePoint>& aUsecky, Double ax, Double ay) {
  Double nejmensi = HowFarNic;
  for (size_t i = 0; i + 1 < aUsecky.size(); i += 2) {
    const Double d = VzdalenostBoduOdUsecky(aUsecky[i].x, aUsecky[i].y, aUsecky[i + 1].x, aUsecky[i + 1].y, ax, ay,
                                            vuObaKonce);
    if (std::isfinite(d)) nejmensi = std::min(nejmensi, d * d);
  }
  return nejmensi;
}

void tPohled::KresliStylem(tPlatno& Kde, Byte aStyl, const std::function<void()>& aKresleni) {
  tUniPen& pero = Kde.UniCanvas->XXPen;
  struct tObnova {
    tUniPen& Pero;
    // Solid, not the style in force before: after a nested call the outer drawing goes on solid.
    ~tObnova() { Pero.SetStyle(psSolid); }
  } obnova{pero};
  pero.SetStyle(static_cast<TPenStyle>(aStyl));
  aKresleni();
}
