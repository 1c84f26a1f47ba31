/*
 * Describes a rectangular building with a choice of roofs: its stored fields, its outline for
 * editing and hit tests, its plan drawing, and the points of its walls and roof planes. Typ steers
 * most of the geometry: 0 slopes from Vyska1 at −x to Vyska2 at +x, 1 has a ridge along local y, 3
 * is an elliptical and 4 a circular vault. Presah1 and Presah2 are the overhangs at −x and +x,
 * PresahPodelny1 and PresahPodelny2 those at −y and +y. Two corner numberings are in use: Roh
 * starts at (−W/2, +L/2), DejRohy at (−W/2, −L/2), so corner i of Roh is corner i + 1 of DejRohy.
 */
#include "constructions/JinaStavba.h"

#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Konstrukce.h"
#include "core/Format.h"
#include "core/Kruznice.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/Material.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Corner i of line 0 in local coordinates: C0 (−W/2, +L/2) clockwise to C3 (−W/2, −L/2).
tBod Roh(const tJinaStavba& p, Integer i) {
  // The mask below lets callers step past corner 3: index 4 is corner 0 again.
  const Double w = p.Sirka / 2, l = p.Delka / 2;
  switch (i & 3) {
    case 0: return {-w, l};
    case 1: return {w, l};
    case 2: return {w, -l};
    default: return {-w, -l};
  }
}

TVector3d Gl(const tBod& b, Double h) { return {b.xx, h, -b.yy}; }

}  // namespace

tJinaStavba::tJinaStavba(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {
  // These colours also serve older files: the soffit and floor materials stay as set here when the
  // version read has no such fields.
  MaterialSten->SetBarva(7, 0, 0);
  MaterialStrechy->SetBarva(3, 0, 0);
  MaterialPodbiti->SetBarva(8, 0, 0);
  MaterialPodlahy->SetBarva(7, 0, 0);
}

tJinaStavba::~tJinaStavba() = default;

template <class P>
void tJinaStavba::Pole(P& p) {
  p(Delka, Sirka, Vyska1, Vyska2, SirkaOkna);
  // Below 3341 two colour bytes, the wall's first.
  p.OdJinak(3341, *MaterialSten, NactiMaterialBarvou);
  p.OdJinak(3341, *MaterialStrechy, NactiMaterialBarvou);
  p(Typ);
  p.Od(3531, ObjektyNaZdi);
  // Below version 3634 no overhang is read and the members keep their values.
  if (p.Verze() >= 6233) {
    p(PresahPodelny1, PresahPodelny2, Presah1, Presah2);
  } else if (p.Verze() >= 3634) {
    // One overhang for both gables then.
    p(PresahPodelny1, Presah1, Presah2);
    // A version 5000 file with 0.4, 0.3, 0.2 gives both gables 0.4, Presah1 0.3 and Presah2 0.2.
    PresahPodelny2 = PresahPodelny1;
  }
  p.Od(4110, *MaterialPodbiti, TloustkaStrechy);
  p.Od(4672, *MaterialPodlahy);
  p.Od(4695, ZobrazitPresahVPudorysu);
  p.Od(6232, *Srafovani);
}

void tJinaStavba::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tJinaStavba::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  // Versions before 3531 carry no wall objects, so without this the object would keep those it had
  // before reading.
  ObjektyNaZdi.Clear();
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tJinaStavba::Klonuj() const { return std::make_unique<tJinaStavba>(*this); }

tSrafovaniVPudoryseObj* tJinaStavba::DejSrafovani() { return Srafovani.get(); }

tBodCary tJinaStavba::DejBodCary(SmallInt cara, Integer poradi) const {
  tBod b = Roh(*this, poradi);
  if (cara == 1) {
    const Boolean vlevo = poradi == 0 || poradi == 3;
    const Boolean vzadu = poradi == 0 || poradi == 1;
    b.xx += vlevo ? -Presah1 : Presah2;
    b.yy += vzadu ? PresahPodelny2 : -PresahPodelny1;
  }
  return {{b.xx, b.yy, 0}, static_cast<Byte>(cara == 0 ? 1 : 2)};
}

Integer tJinaStavba::DejTypCary(SmallInt Cara) const { return Cara == 0 ? 0x4009 : Cara == 1 ? 9 : 8; }

void tJinaStavba::ZmenBodCary(SmallInt, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  const Boolean vpravo = Poradi == 1 || Poradi == 2, vzadu = Poradi == 0 || Poradi == 1;
  // NewW is measured from the centre in the building's axes. Pulling corner 1 of a building 4 wide
  // to x = 3 gives width 5 and moves the centre by 0.5, so the left wall stays at −2. A corner
  // pulled past the opposite one stops at 0.01 instead of turning the building over.
  const Double sirka = std::max(vpravo ? NewW.xx + Sirka / 2 : Sirka / 2 - NewW.xx, 0.01);
  const Double delka = std::max(vzadu ? NewW.yy + Delka / 2 : Delka / 2 - NewW.yy, 0.01);
  // The opposite corner stays: the centre follows half of each change.
  const Double dx = (vpravo ? 1 : -1) * (sirka - Sirka) / 2, dy = (vzadu ? 1 : -1) * (delka - Delka) / 2;
  // The centre's shift is in the building's axes and has to be turned into the plan's before it is
  // added to X and Y.
  const Double c = std::cos(Uhel), s = std::sin(Uhel);
  X += dx * c - dy * s;
  Y += dx * s + dy * c;
  Sirka = sirka;
  Delka = delka;
}

Double tJinaStavba::HowFar(Double ax, Double ay) {
  const Double c = std::cos(Uhel), s = std::sin(Uhel);
  // The inverse turn brings the point into the building's axes, where DejBodCary gives its
  // corners.
  const Double px = (ax - X) * c + (ay - Y) * s, py = -(ax - X) * s + (ay - Y) * c;
  // The centre counts as a target besides the edges. Squares are compared, and the result is a
  // squared distance.
  Double nejmene = px * px + py * py;
  for (SmallInt cara = 0; cara < DejPocetCar(); ++cara)
    for (Integer i = 0; i < 4; ++i) {
      const tVrchol a = DejBodCary(cara, i).v, b = DejBodCary(cara, (i + 1) % 4).v;
      const Double d = VzdalenostBoduOdUsecky(a.xx, a.yy, b.xx, b.yy, px, py, vuObaKonce);
      nejmene = std::min(nejmene, d * d);
    }
  return nejmene;
}

void tJinaStavba::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  PripravObalkuZBodu();
}

Word tJinaStavba::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 5;
    info->KKat = 42;
    info->Info1 = Format(tr("Délka %f, šířka %f, výšky %f a %f"), {Delka, Sirka, Vyska1, Vyska2});
    // Area and perimeter are those of the walls, without overhangs: 6 by 10 gives 60 m² and 32 m.
    info->Info2 = Format(tr("plocha %.2f m²"), {Sirka * Delka}) + QStringLiteral(", ") +
                  Format(tr("obvod %.2f m"), {2 * (Delka + Sirka)});
  }
  return kpJinaStavba;
}

void tJinaStavba::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  Uhel = -NactiStarySmallInt(s) * std::numbers::pi / 180;
  // Two values are read and dropped to keep the stream in step with the record.
  NactiStarySmallInt(s);
  NactiStarySmallInt(s);
  // The list fixes the order of reading, width before length, unlike Pole.
  for (Double* d : {&Sirka, &Delka, &Vyska1, &Vyska2, &SirkaOkna}) *d = NactiStarySmallInt(s) * ii.mul / 10000;
  MaterialSten->SetBarva(NactiStaryByte(s), 0, 0);
  MaterialStrechy->SetBarva(NactiStaryByte(s), 0, 0);
  Typ = NactiStaryByte(s);
  // Records from 130 on carry one value more, which has to be consumed before whatever is read
  // next.
  if (ii.OpeningVer >= 130) NactiStarySmallInt(s);
}

std::array<tBod, 4> tJinaStavba::DejRohy(Boolean OdNuly, Boolean VcetneOtoceni) const {
  const Double w = Sirka / 2, l = Delka / 2;
  // PosunRohyDlePresahu relies on this order of corners.
  std::array<tBod, 4> r = {tBod{-w, -l}, tBod{-w, l}, tBod{w, l}, tBod{w, -l}};
  const Double sx = OdNuly ? 0 : X, sy = OdNuly ? 0 : Y;
  const Boolean otocit = VcetneOtoceni && Uhel != 0;
  const Double c = std::cos(Uhel), s = std::sin(Uhel);
  for (tBod& b : r)
    b = otocit ? tBod{sx + b.xx * c - b.yy * s, sy + b.xx * s + b.yy * c} : tBod{sx + b.xx, sy + b.yy};
  return r;
}

void tJinaStavba::PosunRohyDlePresahu(std::array<tBod, 4>& Rohy) const {
  if (Typ == 2) return;
  // Directions taken before any move: across from corner 3 to 0, along from corner 1 to 0.
  const std::array<tBod, 4> puvodni = Rohy;
  // Moves corners a and b by aPosun along the unit vector from corner od to corner k. Taking it
  // from the corners themselves makes this work for turned and unturned outlines alike. With Sirka
  // 6 and Presah1 0.5, corners 0 and 1 go 0.5 away from the opposite side.
  const auto posun = [&](Integer a, Integer b, Integer od, Integer k, Double aDelka, Double aPosun) {
    // A zero size would divide by zero; the negated form also turns away NaN.
    if (!(aDelka > 0) || !(aPosun > 0)) return;
    const Double ux = (puvodni[k].xx - puvodni[od].xx) / aDelka, uy = (puvodni[k].yy - puvodni[od].yy) / aDelka;
    for (Integer i : {a, b}) Rohy[i].xx += ux * aPosun, Rohy[i].yy += uy * aPosun;
  };
  // Corners 0, 1 lie at x = −W/2, 2, 3 at +W/2; 0, 3 at y = −L/2, 1, 2 at +L/2.
  posun(0, 1, 3, 0, Sirka, Presah1);
  posun(2, 3, 0, 3, Sirka, Presah2);
  posun(0, 3, 1, 0, Delka, PresahPodelny1);
  posun(1, 2, 0, 1, Delka, PresahPodelny2);
}

Double tJinaStavba::VyskaRohu(Integer i) const {
  // For the ridge and the vaults Vyska2 is the height of the top, so all four corners stand at
  // Vyska1.
  if (Typ == 1 || Typ == 3 || Typ == 4) return Vyska1;
  return i == 1 || i == 2 ? Vyska2 : Vyska1;
}

std::vector<TVector3d> tJinaStavba::DejPopisStrany(Integer Bod, Double PosunNahoru, Double Spodek,
                                                   Boolean VcetneZakladny) const {
  std::vector<TVector3d> strana;
  // The outline runs along the base from a to b, up at b, over the gable back towards a and ends
  // at the top of a. The gable points below must therefore go from b to a, or the outline would
  // cross itself.
  const Integer ia = Bod & 3, ib = (Bod + 1) & 3;
  const tBod a = Roh(*this, ia), b = Roh(*this, ib);
  if (VcetneZakladny) strana.insert(strana.end(), {Gl(a, Spodek), Gl(b, Spodek)});
  strana.push_back(Gl(b, PosunNahoru + VyskaRohu(ib)));
  if (ia == 0 || ia == 2) {
    const tBod d{b.xx - a.xx, b.yy - a.yy};
    const tBod stred{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
    const Double s = std::hypot(d.xx, d.yy);
    if (Typ == 1) {
      strana.push_back(Gl(stred, PosunNahoru + Vyska2));
    } else if ((Typ == 3 || Typ == 4) && s > 0) {
      const tBod u{d.xx / s, d.yy / s};
      // The vault spans from eave to eave, not from wall to wall.
      const Double e = s + Presah1 + Presah2;
      // Unequal overhangs shift the vault's centre. Side 2 runs towards −x, so its sign is
      // reversed and both gables agree: Presah1 0.5 and Presah2 0.3 give −0.1 in x on either side.
      const Double k0 = ia == 0 ? (Presah2 - Presah1) / 2 : (Presah1 - Presah2) / 2;
      const tBod c{stred.xx + u.xx * k0, stred.yy + u.yy * k0};
      Double R = 0, fi = 0;
      if (Typ == 4) PolomerAUhelOblouku(Sirka + Presah1 + Presah2, Vyska2 - Vyska1, R, fi);
      // A top below the eaves turns the arc over, so that it sags.
      const Double sigma = Vyska2 >= Vyska1 ? 1 : -1;
      for (Integer k = 0; k <= 32 && (Typ == 3 || R > 0); ++k) {
        if (Typ == 3) {
          const Double t = k * std::numbers::pi / 32, m = e * std::cos(t) / 2;
          strana.push_back(Gl({c.xx + u.xx * m, c.yy + u.yy * m}, PosunNahoru + Vyska1 + (Vyska2 - Vyska1) * std::sin(t)));
        } else {
          // Runs from −fi/2 to fi/2 with the crown at k = 16. A span of 6 and a rise of 1 give R =
          // 5; at the ends the cosine is 0.8, so with Vyska2 = 4 the height is 4 − 5 + 4 = 3,
          // which is Vyska1.
          const Double t = (k - 16) / 32.0 * fi, m = R * std::sin(t);
          strana.push_back(Gl({c.xx - u.xx * m, c.yy - u.yy * m},
                              PosunNahoru + Vyska2 - sigma * R + sigma * R * std::cos(t)));
        }
      }
    }
  }
  strana.push_back(Gl(a, PosunNahoru + VyskaRohu(ia)));
  return strana;
}

std::vector<std::array<TVector3d, 4>> tJinaStavba::RovinyStrechy(Double AktualniBase) const {
  if (Typ != 0 && Typ != 1) return {};
  // Heights are those of the roof's upper face, hence the added thickness.
  const Double W = Sirka, H1 = Vyska1 + AktualniBase + TloustkaStrechy, H2 = Vyska2 + AktualniBase + TloustkaStrechy;
  tBod C[4] = {Roh(*this, 0), Roh(*this, 1), Roh(*this, 2), Roh(*this, 3)};
  tBod r0{0, C[0].yy}, r1{0, C[2].yy};
  // A steeper half over the same overhang drops twice as far.
  const Double k = Typ == 1 ? 2 : 1;
  Double dh1 = 0, dh2 = 0;
  if (Presah1 > 0 && W > 0) {
    // The eave continues the roof's slope. A ridge roof with W = 6, heights 3 and 5 and an
    // overhang of 0.6 gives −2 · 0.6 / 6 · 2 = −0.4.
    dh1 = (Vyska1 - Vyska2) * Presah1 / W * k;
    C[0].xx -= Presah1, C[3].xx -= Presah1;
  }
  if (Presah2 > 0 && W > 0) {
    // With a single slope the +x eave lies on the Vyska2 side, so there the overhang rises when
    // Vyska2 is the greater.
    dh2 = (Typ == 0 ? Vyska2 - Vyska1 : (Vyska1 - Vyska2) * 2) * Presah2 / W;
    C[1].xx += Presah2, C[2].xx += Presah2;
  }
  // The ridge ends move with the gable corners, which keeps each half a flat quadrilateral.
  if (PresahPodelny1 > 0) C[2].yy -= PresahPodelny1, C[3].yy -= PresahPodelny1, r1.yy -= PresahPodelny1;
  if (PresahPodelny2 > 0) C[0].yy += PresahPodelny2, C[1].yy += PresahPodelny2, r0.yy += PresahPodelny2;
  if (Typ == 0) return {{Gl(C[0], H1 + dh1), Gl(C[1], H2 + dh2), Gl(C[2], H2 + dh2), Gl(C[3], H1 + dh1)}};
  // Both halves list their corners clockwise seen from above, as the single plane does, so their
  // faces point the same way.
  return {{Gl(C[0], H1 + dh1), Gl(r0, H2), Gl(r1, H2), Gl(C[3], H1 + dh1)},
          {Gl(C[2], H1 + dh2), Gl(r1, H2), Gl(r0, H2), Gl(C[1], H1 + dh2)}};
}

void tJinaStavba::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  UniBarvaBgra(Kde, 42, nullptr, 0);
  // The hatching covers the outline with overhangs and is drawn before the lines, which then lie
  // over it.
  std::array<tBod, 4> rohy = DejRohy(false, true);
  PosunRohyDlePresahu(rohy);
  VysrafujPudorys(Kde, *Srafovani, this, 4, rohy.data());
  const Double u = Uhel + au, W = Sirka, L = Delka;
  const Double xl = ax - W / 2, xr = ax + W / 2, yd = ay - L / 2, yh = ay + L / 2;
  const auto usecka = [&](Double x1, Double y1, Double x2, Double y2) {
    KresliOtocenouUsecku(&Kde, ax, ay, x1, y1, x2, y2, u);
  };
  KresliOtocenyObdelnik(&Kde, ax, ay, xl, yd, xr, yh, u);
  if (Typ == 0 && W > 0.05) {
    usecka(xr - 0.05, yd, xr - 0.05, yh);
  } else if (Typ == 1 && W > 0.05) {
    usecka(ax - 0.025, yd, ax - 0.025, yh);
    usecka(ax + 0.025, yd, ax + 0.025, yh);
  } else if (Typ == 3 || Typ == 4) {
    const Double x = ax + (Presah2 - Presah1) / 2;
    usecka(x, yd, x, yh);
  }
  if (SirkaOkna > 0.001) {
    // The length is divided into the whole number of fields nearest to the wanted width: L = 10
    // with 3 gives three fields and two lines, at 3.33 and 6.67.
    const Double n = std::nearbyint(L / SirkaOkna);
    for (Integer k = 1; k < n; ++k) usecka(xl, yd + k * L / n, xr, yd + k * L / n);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  UniBarvaBgra(Kde, 42, nullptr, 50);
  ObjektyNaZdi.Zobraz(Kde, *this, 1.0, 1.0, Sel);

  const Double p1 = Presah1, p2 = Presah2, q1 = PresahPodelny1, q2 = PresahPodelny2;
  if (!ZobrazitPresahVPudorysu || Typ == 2 || (q1 == 0 && q2 == 0 && !(p1 > 0) && !(p2 > 0))) return;
  c.XXPen.SetStyle(psDash);
  c.Brush.SetStyle(bsClear);
  if (p1 > 0) {
    // The eave line runs out to the gable overhangs to meet their lines at the corner. Where a
    // gable has none, a short line closes the strip at the wall.
    usecka(xl - p1, yd - q1, xl - p1, yh + q2);
    if (q1 == 0) usecka(xl - p1, yd, xl, yd);
    if (q2 == 0) usecka(xl - p1, yh, xl, yh);
  }
  if (p2 > 0) {
    usecka(xr + p2, yd - q1, xr + p2, yh + q2);
    if (q1 == 0) usecka(xr + p2, yd, xr, yd);
    if (q2 == 0) usecka(xr + p2, yh, xr, yh);
  }
  // The gable overhangs: the eave line, the gable ridge run out to it, closing lines.
  const auto stit = [&](Double y, Double yStena) {
    usecka(xl - std::max(p1, 0.0), y, xr + std::max(p2, 0.0), y);
    if (Typ == 1) usecka(ax, y, ax, yStena);
    if (p1 == 0) usecka(xl, y, xl, yStena);
    if (p2 == 0) usecka(xr, y, xr, yStena);
  };
  if (q1 != 0) stit(yd - q1, yd);
  if (q2 != 0) stit(yh + q2, yh);
  // Undoes the dashed style set above, so later drawing with this pen is solid.
  c.XXPen.SetStyle(psSolid);
}
