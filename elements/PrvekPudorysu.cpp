/*
 * Gives plan elements their placement: storing, moving, turning, aligning and drawing by X, Y and
 * Uhel. The prmPevnyUhel bit of Param() makes SetU and XXRotate leave the angle alone, while
 * reading a record fills it directly. Alignment goes through the virtual Move, so a derived
 * element's own way of moving is respected.
 */
#include "elements/PrvekPudorysu.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <cmath>
#include <numbers>

namespace {
constexpr Double DvePi = 2 * std::numbers::pi;
}  // namespace

Double NormalizujUhel(Double aUhel) {
  // One added or subtracted turn is enough between −2π and 4π, so fmod is kept for angles outside.
  // For example −π/2 becomes 3π/2, while −5π is first cut to −π and then becomes π.
  if (aUhel < -DvePi || aUhel >= 2 * DvePi) aUhel = std::fmod(aUhel, DvePi);
  if (aUhel < 0)
    aUhel += DvePi;
  else if (aUhel >= DvePi)
    aUhel -= DvePi;
  return aUhel;
}

void tPrvekPudorysu::SetU(Double aUhel) {
  // The angle is stored as given, without the normalizing that XXRotate does.
  if ((Param() & prmPevnyUhel) == 0) Uhel = aUhel;
}

template <class P>
void tPrvekPudorysu::Pole(P& p) {
  // This order is the record's layout in both directions, and Od ties a field to a file version.
  p(X, Y, Uhel, CaraBgra);
  p.Od(269, Base);
  p.Od(3611, NadTerenem);
  p.Od(6054, Kryti);
}

void tPrvekPudorysu::Put(TStream& s) const {
  tObjektTV::Put(s);
  ZapisPole(s, *this);
}

void tPrvekPudorysu::Get(TStream& s) {
  tObjektTV::Get(s);
  NactiPole(s, *this);
}

Boolean tPrvekPudorysu::JeVlozeniPovoleno(tTypOkna aTypOkna) const {
  return aTypOkna == toPudorys || aTypOkna == toRozvrzeniTisku;
}

void tPrvekPudorysu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if ((Param() & prmEditovatelneCary) == 0 || !Kde.UniCanvas) return;
  if (Param() & prmPevnyUhel) au = 0;
  tUniCanvas& uc = *Kde.UniCanvas;
  // Returns the previous smoothing state, which the destructor of Obnova puts back even if drawing
  // the handles throws.
  const Boolean vyhlazovani = uc.VyhlazovaniVypnout();
  struct Obnova {
    tUniCanvas& uc;
    Boolean hodnota;
    ~Obnova() { uc.VyhlazovaniNastavit(hodnota); }
  } obnova{uc, vyhlazovani};
  ZobrazBodyCar(Kde, ax, ay, au);
}

void tPrvekPudorysu::Move(Double KamX, Double KamY) {
  X = KamX;
  Y = KamY;
}

void tPrvekPudorysu::XXRotate(Double RotSx, Double RotSy, Double RotUhel, Boolean Absolutne) {
  // The position turns by RotUhel even when Absolutne is set or the angle is fixed. A quarter turn
  // about (1, 0) takes (3, 0) to (1, 2).
  if (RotUhel != 0 && (X != RotSx || Y != RotSy)) {
    const Double c = std::cos(RotUhel), s = std::sin(RotUhel);
    const Double dx = X - RotSx, dy = Y - RotSy;
    X = RotSx + dx * c - dy * s;
    Y = RotSy + dx * s + dy * c;
  }
  if (Param() & prmPevnyUhel) return;
  Uhel = NormalizujUhel(Absolutne ? RotUhel : Uhel + RotUhel);
}

void tPrvekPudorysu::ZarovnejPrvekVRozvrzeni(Boolean aZarovnatVlevo,
                                             Boolean aZarovnatVodorovneNaStred,
                                             Boolean aZarovnatVpravo, Boolean aZarovnatNahoru,
                                             Boolean aZarovnatSvisleNaStred, Boolean aZarovnatDolu,
                                             Double aOkrajVodorovne, Double aOkrajSvisle,
                                             Double CilX1, Double CilY1, Double CilX2,
                                             Double CilY2) {
  if (!(aZarovnatVlevo || aZarovnatVodorovneNaStred || aZarovnatVpravo || aZarovnatNahoru ||
        aZarovnatSvisleNaStred || aZarovnatDolu))
    return;
  // Must run before Obalka is read below.
  PripravObalku();
  if (CilX1 > CilX2) std::swap(CilX1, CilX2);
  if (CilY1 > CilY2) std::swap(CilY1, CilY2);
  // If several flags of one axis are set, the first tested wins. Centring a box spanning 10 to 30
  // in a target of 0 to 100 gives dx = (100 − 40) / 2 = 30, so it ends at 40 to 60.
  Double dx = 0, dy = 0;
  if (aZarovnatVlevo)
    dx = CilX1 + aOkrajVodorovne - Obalka.x1;
  else if (aZarovnatVodorovneNaStred)
    dx = (CilX1 + CilX2 - Obalka.x2 - Obalka.x1) / 2;
  else if (aZarovnatVpravo)
    dx = CilX2 - aOkrajVodorovne - Obalka.x2;
  if (aZarovnatNahoru)
    dy = CilY2 - aOkrajSvisle - Obalka.y2;
  else if (aZarovnatSvisleNaStred)
    dy = (CilY1 + CilY2 - Obalka.y2 - Obalka.y1) / 2;
  else if (aZarovnatDolu)
    dy = CilY1 + aOkrajSvisle - Obalka.y1;
  if (std::abs(dx) <= 0.000001 && std::abs(dy) <= 0.000001) return;
  // Move takes a destination, not a shift, hence the current position is added.
  Move(GetX() + dx, GetY() + dy);
}

void tPrvekPudorysu::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  // The reads follow the record's byte order. No angle is among them, so Uhel keeps its value.
  SetIdPrvku(NactiStaryWord(s));
  Vrstva = NactiStaryByte(s);
  PreskocStareBajty(s, 2);
  X = NactiStarySmallInt(s) * ii.mul;
  // The old format's y axis points down.
  Y = -NactiStarySmallInt(s) * ii.mul;
}

// X and Y are not added, so ax, ay must be the complete position. Curve flags are ignored and
// control vertices are joined by straight lines.
void tPrvekPudorysu::NakresliStdCaru(tPlatno& Kde, SmallInt cara, Double ax, Double ay, Double au) {
  const Integer pocet = DejPocetBodu(cara);
  if (pocet < 2 || !Kde.UniCanvas) return;
  const Double u = Uhel + au;
  const Double c = std::cos(u), s = std::sin(u);
  tArrayOfDoublePoint body(static_cast<size_t>(pocet) + 1);
  auto bod = [&](Integer i) {
    const tVrchol v = DejBodCary(cara, i).v;
    return tDoublePoint{ax + v.xx * c - v.yy * s, ay + v.xx * s + v.yy * c};
  };
  // Three vertices give four points: 2, 0, 1, 2.
  body[0] = bod(pocet - 1);
  for (Integer i = 0; i < pocet; ++i) body[static_cast<size_t>(i) + 1] = bod(i);
  Kde.UniCanvas->PolyLine(body.data(), pocet + 1);
}
