/*
 * Collects points for drawing in growing buffers, one type for each kind of coordinate: integer
 * pixels, plan coordinates in double or single precision, and spatial points in plan or OpenGL
 * axes. LineTo and its variants compare a new point with the remembered last one and drop an
 * immediate repeat, while a direct Pridej skips that comparison. Shapes such as circles, arcs and
 * rectangles are appended as vertices, and finished buffers can be measured, divided, moved,
 * turned or mapped to the screen through a tPlatno. The global buffers are shared by their users,
 * so each use has to start by clearing them.
 */
#include "canvas/BodoveBuffery.h"

#include "canvas/Platno.h"
#include "core/OmezenePocty.h"
#include "core/Primka.h"
#include "core/Zpravy.h"

#include <cmath>
#include <numbers>

tXY BodyXY{};
Integer PocetBoduXY = 0;

tDynAxy PomocneBodyXY;
tDynAxyz PomocneBodyXYZ;
tDynAxyF PomocneBodyF;
tmglDynAxyz_D PomocneBodyGl;

void VymazBodyXY() { PocetBoduXY = 0; }

void PridejBodXY(Integer x, Integer y) {
  // Once MaxBoduXY points are stored, further ones are dropped silently, so the fixed array is
  // never overrun.
  if (PocetBoduXY >= MaxBoduXY) return;
  const tBod2 b{x, y};
  if (PocetBoduXY > 0 && BodyXY[static_cast<size_t>(PocetBoduXY - 1)] == b) return;
  BodyXY[static_cast<size_t>(PocetBoduXY++)] = b;
}

// --- tDynAxy ---

void tDynAxy::LineTo(Integer nx, Integer ny) {
  const tBod2 b{nx, ny};
  if (!fBody.empty() && b == PosledniBod) return;
  Pridej(b);
}

void tDynAxy::Vymaz() {
  tDynBufferBodu::Vymaz();
  ExtremNastaven = false;
}

// The first call after Vymaz sets both bounds to the same point, so the lower never exceeds the
// upper and a value can break only one of them. That is why else is enough below.
void tDynAxy::UpravExtrem(Double px, Double py) {
  if (!ExtremNastaven) {
    ExX1 = ExX2 = px;
    ExY1 = ExY2 = py;
    ExtremNastaven = true;
    return;
  }
  if (px < ExX1) ExX1 = px;
  else if (px > ExX2) ExX2 = px;
  if (py < ExY1) ExY1 = py;
  else if (py > ExY2) ExY2 = py;
}

// Replaces the content instead of appending, one pixel point for each source point, repeats
// included. A negative count gives an empty buffer.
void tDynAxy::TransFromBody(const tPlatno& Kde, Integer PocetBodu, const tBod* Zdroj) {
  fBody.resize(static_cast<size_t>(std::max(PocetBodu, 0)));
  for (size_t i = 0; i < fBody.size(); ++i) Kde.TransMonXy(Zdroj[i].xx, Zdroj[i].yy, fBody[i].x, fBody[i].y);
}

void tDynAxy::TransFromBody3D(const tPlatno& Kde, Integer PocetBodu, const tBod3D* Zdroj) {
  fBody.resize(static_cast<size_t>(std::max(PocetBodu, 0)));
  // x and z go to the screen and y is ignored, which projects the points on a vertical plane.
  for (size_t i = 0; i < fBody.size(); ++i) Kde.TransMonXy(Zdroj[i].x, Zdroj[i].z, fBody[i].x, fBody[i].y);
}

void tDynAxy::TransXYZFromBody(const tPlatno& Kde, Integer PocetBodu, const tBod* Zdroj) {
  fBody.resize(static_cast<size_t>(std::max(PocetBodu, 0)));
  for (size_t i = 0; i < fBody.size(); ++i) {
    // TransMonXyz may be unset; then the points go through the flat mapping, otherwise they are
    // taken at height 0.
    if (Kde.TransMonXyz) Kde.TransMonXyz(Zdroj[i].xx, Zdroj[i].yy, 0, fBody[i].x, fBody[i].y);
    else Kde.TransMonXy(Zdroj[i].xx, Zdroj[i].yy, fBody[i].x, fBody[i].y);
  }
}

// --- tDynAxyz ---

void tDynAxyz::LineTo(Double nx, Double ny, Double nz, Integer Poradi, Boolean li) {
  // A repeat adds no point but hands its Poradi to the stored one, so the latest order wins. A
  // different li counts as a new point even at the same place.
  if (!fBody.empty() && PosledniBod.x == nx && PosledniBod.y == ny && PosledniBod.z == nz &&
      PosledniBod.li == li) {
    fBody.back().poradi = Poradi;
    PosledniBod.poradi = Poradi;
    return;
  }
  Pridej({nx, ny, nz, Poradi, li});
}

void tDynAxyz::PridejBody(const tmglDynAxyz_D& aOdkud) {
  for (Integer i = 0; i < aOdkud.PocetBodu(); ++i) {
    const TVector3d& b = aOdkud[i];
    // Turns OpenGL axes back to plan axes, the reverse of PridejXYZ: the plan point (1, 2, 3) is
    // held there as (1, 3, -2) and comes back as (1, 2, 3).
    Pridej({b.x, -b.z, b.y, 0, false});
  }
}

tBod3D* tDynAxyz::Body() {
  if (fBody.empty()) Pipni();
  return tDynBufferBodu::Body();
}

// Appends the points first and then corrects x and y of the new ones only, leaving earlier content
// and the heights alone. Each corner goes where its two moved edges meet. For the closed square
// (0,0), (10,0), (10,10), (0,10) moved by 1, the edges at vertex 0 lie on x = -1 and y = -1, so it
// lands at (-1,-1).
void tDynAxyz::PridejPosunuteBody(Integer Pocet, const tBod3D* Odkud, Double Posun, Boolean Uzavrene) {
  if (Pocet <= 0 || Odkud == nullptr) return;
  const size_t zacatek = fBody.size();
  PridejBody(Pocet, Odkud);
  if (Pocet < 2 || Posun == 0) return;

  // Edge i runs from vertex i to vertex i + 1 (the last one back to 0 when closed), moved
  // to its right-hand side.
  const auto n = static_cast<size_t>(Pocet);
  struct tHrana {
    Double x1, y1, x2, y2;
  };
  std::vector<tHrana> hrany(n);
  for (size_t i = 0; i < n; ++i) {
    const tBod3D& a = Odkud[i];
    const tBod3D& b = Odkud[(i + 1) % n];
    const Double dx = b.x - a.x, dy = b.y - a.y;
    Double x = a.x, y = a.y;
    PosunBodVeSmeru(dy, -dx, x, y, Posun);
    hrany[i] = {x, y, x + dx, y + dy};
  }
  // An open line has no edge from its last vertex back to the first, so its last real edge is n -
  // 2. The closing edge is still computed above but goes unused.
  const size_t posledniHrana = Uzavrene ? n - 1 : n - 2;
  for (size_t i = Uzavrene ? 0 : 1; i < n; ++i) {
    tBod3D& cil = fBody[zacatek + i];
    if (!Uzavrene && i == n - 1) {
      cil.x = hrany[posledniHrana].x2;
      cil.y = hrany[posledniHrana].y2;
      continue;
    }
    const tHrana& vstup = hrany[i == 0 ? posledniHrana : i - 1];
    const tHrana& vystup = hrany[i];
    Double x, y;
    if (PrusecikUsecek(vstup.x1, vstup.y1, vstup.x2, vstup.y2, vystup.x1, vystup.y1, vystup.x2, vystup.y2, x,
                       y, nullptr, nullptr, true)) {
      cil.x = x;
      cil.y = y;
    } else {
      // With no intersection found, take the middle between the end of one moved edge and the
      // start of the next. For edges in one straight line these are the same point.
      cil.x = (vstup.x2 + vystup.x1) / 2;
      cil.y = (vstup.y2 + vystup.y1) / 2;
    }
  }
  // The last vertex was moved after it was added, so the remembered point must follow, or LineTo
  // would compare with the old place.
  PosledniBod = fBody.back();
}

// --- tDynAxyF ---

void tDynAxyF::LineTo(Double nx, Double ny) {
  const tBod b{nx, ny};
  if (!fBody.empty() && b == PosledniBod) return;
  Pridej(b);
}

void tDynAxyF::Vymaz() {
  tDynBufferBodu::Vymaz();
  PosledniBod = {};
}

void tDynAxyF::Uzavri() {
  // Added without the check for repeats, so a line that is already closed gets its first point
  // once more.
  if (!fBody.empty()) Pridej(fBody.front());
}

void tDynAxyF::PosunBody(Double aPosunX, Double aPosunY) {
  for (tBod& b : fBody) {
    b.xx += aPosunX;
    b.yy += aPosunY;
  }
}

void tDynAxyF::OtocBody(Double aUhelRad) { OtocBody(aUhelRad, 0, 0); }

void tDynAxyF::OtocBody(Double aUhelRad, Double aStredX, Double aStredY) {
  const Double si = std::sin(aUhelRad), co = std::cos(aUhelRad);
  for (tBod& b : fBody) {
    const Double x = b.xx - aStredX, y = b.yy - aStredY;
    b.xx = aStredX + x * co - y * si;
    b.yy = aStredY + y * co + x * si;
  }
}

Double tDynAxyF::DejDelku() const {
  Double delka = 0;
  for (size_t i = 1; i < fBody.size(); ++i)
    delka += std::hypot(fBody[i].xx - fBody[i - 1].xx, fBody[i].yy - fBody[i - 1].yy);
  return delka;
}

// The loop includes k = aPocetSegmentu, so n segments give n + 1 points and the last meets the
// first up to rounding. Fewer than 3 segments leave the buffer empty, and a zero radius leaves a
// single point.
void tDynAxyF::PripravKruznici(Double aStredX, Double aStredY, Double aPolomer, Integer aPocetSegmentu) {
  Vymaz();
  if (aPocetSegmentu < 3) return;
  for (Integer k = 0; k <= aPocetSegmentu; ++k) {
    const Double u = 2 * std::numbers::pi * k / aPocetSegmentu;
    LineTo(aStredX + aPolomer * std::cos(u), aStredY + aPolomer * std::sin(u));
  }
}

// Appends without clearing, so an arc can continue a line already begun. From 0 to 90 degrees in 2
// segments it adds points at 0, 45 and 90 degrees; aBocniCary puts the centre before and after
// them, which makes a sector.
void tDynAxyF::PripravEliptickyOblouk(Double aStredX, Double aStredY, Double aPolomerX, Double aPolomerY,
                                      Double aUhelZacatekRad, Double aUhelKonecRad, Integer aPocetSegmentu,
                                      Boolean aBocniCary) {
  if (aPocetSegmentu < 1) return;
  // Callers give the end after the start; a reversed pair means the whole turn.
  if (aUhelKonecRad < aUhelZacatekRad) aUhelKonecRad = aUhelZacatekRad + 2 * std::numbers::pi;
  if (aBocniCary) LineTo(aStredX, aStredY);
  for (Integer k = 0; k <= aPocetSegmentu; ++k) {
    const Double u = aUhelZacatekRad + (aUhelKonecRad - aUhelZacatekRad) * k / aPocetSegmentu;
    LineTo(aStredX + aPolomerX * std::cos(u), aStredY + aPolomerY * std::sin(u));
  }
  if (aBocniCary) LineTo(aStredX, aStredY);
}

void tDynAxyF::PripravObdelnik(Double aStredX, Double aStredY, Double aRozmerX, Double aRozmerY, Double aUhelRad,
                               Boolean aUzavrit) {
  tBod rohy[5] = {{-aRozmerX / 2, aRozmerY / 2},
                  {-aRozmerX / 2, -aRozmerY / 2},
                  {aRozmerX / 2, -aRozmerY / 2},
                  {aRozmerX / 2, aRozmerY / 2},
                  {}};
  const Double si = std::sin(aUhelRad), co = std::cos(aUhelRad);
  for (int i = 0; i < 4; ++i) {
    tBod& r = rohy[i];
    // Both new coordinates are computed before the assignment, so the second still uses the old
    // xx. The turn comes before the shift and is therefore about the rectangle's centre.
    if (aUhelRad != 0) r = {r.xx * co - r.yy * si, r.yy * co + r.xx * si};
    r.xx += aStredX;
    r.yy += aStredY;
  }
  rohy[4] = rohy[0];
  PridejBody(aUzavrit ? 5 : 4, rohy);
}

// Appends to aCil the ends of n pieces equally long along the line; inner vertices of the source
// are not kept unless a division falls on them. A given count takes precedence over the spacing,
// and an odd one is raised when an even one is wanted. Length 10 at spacing 3 gives 3 pieces, or 4
// when even. aCil must be another buffer, as it grows while this one is read.
void tDynAxyF::Rozdel(tDynAxyF& aCil, Double aPozadovanyRozestup, Integer aPozadovanyPocetDilku,
                      Boolean aPozadujeSudyPocetDilku) const {
  if (fBody.empty()) return;
  const Double delka = DejDelku();
  Integer n;
  if (aPozadovanyPocetDilku > 0) {
    n = aPozadovanyPocetDilku;
    if (aPozadujeSudyPocetDilku && n % 2 != 0) ++n;
  } else {
    if (aPozadovanyRozestup <= 1e-6) return;
    if (aPozadujeSudyPocetDilku)
      n = std::max(2, 2 * OmezenyPocet(std::nearbyint(delka / (2 * aPozadovanyRozestup))));
    else
      n = std::max(1, OmezenyPocet(std::nearbyint(delka / aPozadovanyRozestup)));
  }
  aCil.LineTo(fBody.front().xx, fBody.front().yy);
  size_t usek = 1;
  Double pred = 0;  // length walked up to the start of the current segment
  for (Integer j = 1; j < n; ++j) {
    const Double cil = delka * j / n;
    // Targets only increase, so usek and pred carry over and the line is walked once. On (0,0),
    // (4,0), (4,6) in 5 pieces, target 4 is not inside the first segment and becomes the start of
    // the second; target 6 gives t = 2/6, the point (4,2).
    while (usek < fBody.size()) {
      const tBod &a = fBody[usek - 1], &b = fBody[usek];
      const Double d = std::hypot(b.xx - a.xx, b.yy - a.yy);
      // Segments of zero length are passed over, which also keeps the division below from dividing
      // by zero.
      if (d > 0 && pred + d > cil) {
        const Double t = (cil - pred) / d;
        aCil.LineTo(a.xx + (b.xx - a.xx) * t, a.yy + (b.yy - a.yy) * t);
        break;
      }
      pred += d;
      ++usek;
    }
  }
  // The end is copied from the source, so rounding in the walk cannot shift it.
  aCil.LineTo(fBody.back().xx, fBody.back().yy);
}

// --- tDynAxyFlt ---

void tDynAxyFlt::LineTo(Single nx, Single ny) {
  const tBodFlt b{nx, ny};
  if (!fBody.empty() && b == PosledniBod) return;
  Pridej(b);
}

void tDynAxyFlt::PripravKruznici(Double aStredX, Double aStredY, Double aPolomer, Integer aPocetSegmentu) {
  Vymaz();
  if (aPocetSegmentu < 3) return;
  for (Integer k = 0; k <= aPocetSegmentu; ++k) {
    const Double u = 2 * std::numbers::pi * k / aPocetSegmentu;
    // Repeats are judged after rounding to Single: a circle of radius 0.001 around (1000000,
    // 1000000) shrinks to one point.
    LineTo(static_cast<Single>(aStredX + aPolomer * std::cos(u)), static_cast<Single>(aStredY + aPolomer * std::sin(u)));
  }
}

// --- tmglDynAxyz_D ---

void tmglDynAxyz_D::Vymaz() {
  tDynBufferBodu::Vymaz();
  // StdHodnota, the coordinate that LineToXY and LineToXZ fill in, is reset too, so set it after
  // clearing. NegovatY stays as it was.
  StdHodnota = 0;
}

// The flags choose the axes compared. An axis left out does not make a point new, so a changed
// StdHodnota alone adds nothing.
void tmglDynAxyz_D::PridejNeopakovany(const TVector3d& b, Boolean x, Boolean y, Boolean z) {
  if (!fBody.empty() && (!x || b.x == PosledniBod.x) && (!y || b.y == PosledniBod.y) &&
      (!z || b.z == PosledniBod.z))
    return;
  Pridej(b);
}

void tmglDynAxyz_D::LineToXY(Double nx, Double ny) { PridejNeopakovany({nx, ny, StdHodnota}, true, true, false); }

void tmglDynAxyz_D::LineToXZ(Double nx, Double nz) {
  // The sign is changed before the comparison because the stored points already have it changed.
  if (NegovatY) nz = -nz;
  PridejNeopakovany({nx, StdHodnota, nz}, true, false, true);
}

void tmglDynAxyz_D::LineToXYZ(Double nx, Double ny, Double nz) {
  if (NegovatY) nz = -nz;
  PridejNeopakovany({nx, ny, nz}, true, true, true);
}

// Plan height becomes the OpenGL y and plan y becomes -z, whatever NegovatY says.
void tmglDynAxyz_D::PridejXYZ(Double nx, Double ny, Double nz) { PridejNeopakovany({nx, nz, -ny}, true, true, true); }

void tmglDynAxyz_D::PridejBod(const TVector3d& Bod) { Pridej(Bod); }

void tmglDynAxyz_D::PridejBod_Single(const TVector3f& Bod) { Pridej(TVector3d(Bod)); }

void tmglDynAxyz_D::PridejBody_Single(Integer Pocet, const TVector3f* Odkud) {
  for (Integer i = 0; i < Pocet && Odkud != nullptr; ++i) Pridej(TVector3d(Odkud[i]));
}

void tmglDynAxyz_D::PridejBody(Integer Pocet, const tBod3D* Odkud) {
  for (Integer i = 0; i < Pocet && Odkud != nullptr; ++i) PridejXYZ(Odkud[i].x, Odkud[i].y, Odkud[i].z);
}

void tmglDynAxyz_D::PridejVrchol(const tVrchol& Vrchol, Double Vyska) { Pridej({Vrchol.xx, Vyska, -Vrchol.yy}); }

void tmglDynAxyz_D::PosunBody(Double ZmenaX, Double ZmenaY, Double ZmenaZ) {
  if (fBody.empty()) return;
  const TVector3d posun{ZmenaX, ZmenaY, ZmenaZ};
  for (TVector3d& b : fBody) b += posun;
  // The remembered point moves along, so a repeat of the moved end is still recognised.
  PosledniBod += posun;
}

// Tries the corner p0, p1, p[i] until one is not straight, so points in line at the start do no
// harm. The product is taken as (p[i] - p1) x (p1 - p0): (0,0,0), (1,0,0), (1,1,0) give (0,0,-1).
// The limit applies before normalising, so very small shapes also get the default (0,0,1), as do
// equal first two points.
TVector3d tmglDynAxyz_D::DejNormalu() const {
  const TVector3d zadna{0, 0, 1};
  if (fBody.size() < 3) return zadna;
  const TVector3d& p0 = fBody[0];
  const TVector3d& p1 = fBody[1];
  for (size_t i = 2; i < fBody.size(); ++i) {
    const TVector3d a = fBody[i] - p1, b = p1 - p0;
    const TVector3d n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    if (std::abs(n.x) > 1e-8 || std::abs(n.y) > 1e-8 || std::abs(n.z) > 1e-8)
      return n / std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  }
  return zadna;
}

void tmglDynAxyz_D::DejObalkuXZ(Double& MinX, Double& MinZ, Double& MaxX, Double& MaxZ) const {
  MinX = MaxX = MinZ = MaxZ = 0;
  if (fBody.empty()) return;
  MinX = MaxX = fBody[0].x;
  MinZ = MaxZ = fBody[0].z;
  for (const TVector3d& b : fBody) {
    MinX = std::min(MinX, b.x);
    MaxX = std::max(MaxX, b.x);
    MinZ = std::min(MinZ, b.z);
    MaxZ = std::max(MaxZ, b.z);
  }
}

// The list owns the buffer. Each is allocated separately, so the returned pointer stays valid
// while the list grows.
tmglDynAxyz_D* tMglDynAxyz_D_List::Pridej() {
  fSeznam.push_back(std::make_unique<tmglDynAxyz_D>());
  return fSeznam.back().get();
}
