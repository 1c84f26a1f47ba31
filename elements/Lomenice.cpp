/*
 * Keeps an element's shape as lines of vertices and does the storing, hit testing, editing,
 * measuring and hatching on them. Vertices are relative to the origin (X, Y) and not turned, so a
 * point from the plan goes through NaLokalni before it is compared or inserted. Measuring hands
 * the lines to ProjdiCaru with a callback and one accumulator for distance, area, length or
 * contour. ZmenBodCary writes a dragged vertex; ZmenilBod then settles it, perhaps merging it, and
 * has OptimalizujStred move the origin. OpravSmer restores the outline's direction after set-up,
 * mirroring and changes of shape. Old data needs two calls in order: ImportZeStareVerze_Get
 * creates the lines, ImportZeStareVerze_Get2 fills them.
 */
#include "elements/Lomenice.h"

#include "canvas/Platno.h"
#include "core/VerzeSouboru.h"
#include "core/Vzdalenosti.h"
#include "core/Zpravy.h"
#include "elements/DokumentPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Integer VelikostVrcholu = 17;
// A stored line head: vertex count, type and the two shifts.
constexpr Integer VelikostHlavickyCary = 4 + 4 + 8 + 8;
// Dragged this close to a neighbour (device pixels), an outline vertex merges into it.
constexpr Double PixeluProSlouceni = 8;

Boolean Uzavrena(Integer aTyp) { return (aTyp & tcUzavrena) != 0; }

// The absolute value drops the side the point lies on, so that PridejBod compares two edges by
// distance alone.
Double VzdalenostOdUsecky(const tBod& p, const tVrchol& a, const tVrchol& b) {
  return std::abs(VzdalenostBoduOdUsecky(a.xx, a.yy, b.xx, b.yy, p.xx, p.yy, vuObaKonce));
}

}  // namespace

// Undoes the element's placing: first the shift by (X, Y), then a turn by -Uhel. With X = Y = 0
// and Uhel = 90 degrees the plan point (0, 1) gives dx * c + dy * s = 1 and -dx * s + dy * c = 0,
// the vertex (1, 0).
tBod tLomenice::NaLokalni(Double ax, Double ay) const {
  const Double dx = ax - X, dy = ay - Y;
  const Double c = std::cos(Uhel), s = std::sin(Uhel);
  return {dx * c + dy * s, -dx * s + dy * c};
}

// The order and width of these writes are the file layout that Get reads back; change both
// together. The line count travels as a SmallInt.
void tLomenice::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  s.WriteValue<SmallInt>(PocetCar());
  for (const tLomenaCara& c : fCary) {
    s.WriteValue<Integer>(c.PocetVrcholu());
    s.WriteValue<Integer>(c.tCary);
    s.WriteValue<Double>(c.Shift1);
    s.WriteValue<Double>(c.Shift2);
    for (const tVrchol& v : c.Vrcholy) PutVrchol(s, v);
  }
}

void tLomenice::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  fCary.clear();
  const SmallInt n = s.ReadValue<SmallInt>();
  // The count is checked before it is cast to size_t, where a negative number would turn into a
  // huge size.
  s.OverZbyvajici(n, VelikostHlavickyCary);
  fCary.reserve(static_cast<size_t>(n));
  for (SmallInt i = 0; i < n; ++i) {
    tLomenaCara c;
    const Integer pocet = s.ReadValue<Integer>();
    c.tCary = s.ReadValue<Integer>();
    c.Shift1 = s.ReadFinite<Double>();
    c.Shift2 = s.ReadFinite<Double>();
    s.OverZbyvajici(pocet, VelikostVrcholu);
    c.Vrcholy.resize(static_cast<size_t>(pocet));
    for (tVrchol& v : c.Vrcholy) v = GetVrchol(s);
    fCary.push_back(std::move(c));
  }
}

// Get does not look at the direction of the lines it read, so they are put right here, once the
// base has been set up.
void tLomenice::Inicializace(iDokumentPrvku* pr) {
  tPrvekPudorysu::Inicializace(pr);
  OpravSmer();
}

Double tLomenice::HowFar(Double ax, Double ay) {
  SmallInt c;
  Integer b;
  return std::min(HOWFARSUB(ax, ay, c, b, false), HowFarCary(ax, ay, c, b, -1, false));
}

// Answers the squared distance, or HowFarNic with a negative vCara when no line qualified. Lines
// of fewer than two vertices have no edge and are passed over. The unnamed parameter is ignored.
Double tLomenice::HowFarCary(Double ax, Double ay, SmallInt& vCara, Integer& vBod, SmallInt,
                             Boolean JenEditovatelne) {
  const tBod p = NaLokalni(ax, ay);
  tHledaniMinVzdalenosti h;
  h.Init(nullptr, p.xx, p.yy);
  for (SmallInt i = 0; i < PocetCar(); ++i) {
    const tLomenaCara& c = fCary[i];
    if (c.PocetVrcholu() <= 1 || (JenEditovatelne && (c.tCary & tcEditovatelnaMaska) == 0)) continue;
    // One h serves all the walks, so the minimum is taken across lines; AktCara has to name the
    // line before its walk starts. The walk gets a zero shift and angle because p is already
    // local, and turning does not alter distances.
    h.AktCara = i;
    ProjdiCaru(nullptr, &h, 0, 0, 0, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               MinVzdalenostUseku);
  }
  vCara = h.Cara;
  vBod = h.Bod;
  return h.Cara < 0 ? HowFarNic : h.Delka * h.Delka;
}

Integer tLomenice::DejPocetBodu(SmallInt cara) const {
  return cara >= 0 && cara < PocetCar() ? fCary[cara].PocetVrcholu() : -1;
}

// Neither index is checked here or in ZmenBodCary and DejTypCary: the caller has to pass an
// existing line and vertex.
tBodCary tLomenice::DejBodCary(SmallInt cara, Integer poradi) const { return {fCary[cara].Vrcholy[poradi], 0}; }

void tLomenice::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  fCary[Cara].Vrcholy[Poradi] = NewW;
}

Integer tLomenice::DejTypCary(SmallInt Cara) const { return fCary[Cara].tCary; }

// First looks for a free end of an open line that the point lies beyond, then falls back to
// splitting the nearest edge. On the line (0, 0), (10, 0) the point (13, 4) is 5 from the end and
// 5 from the edge, so it is appended; (5, 2) is beyond neither end and goes into the edge.
void tLomenice::PridejBod(Double nx, Double ny, SmallInt& nCara, Integer& nBod) {
  const tBod L = NaLokalni(nx, ny);
  SmallInt c;
  Integer b;
  // HowFarCary answers a square; the root makes it comparable with the lengths from zaKoncem.
  const Double d = std::sqrt(HowFarCary(nx, ny, c, b, -1, true));

  enum { kNic, kPred, kZa } rezim = kNic;
  SmallInt cil = -1;
  // The neighbour comes first so that the segment points out of the line at its end. 1e20 marks an
  // end the point is not beyond, which keeps that end from being chosen by an ordinary distance.
  const auto zaKoncem = [&L](const tVrchol& soused, const tVrchol& konec) {
    return BodZaKoncemUsecky(soused.xx, soused.yy, konec.xx, konec.yy, L.xx, L.yy)
               ? std::hypot(L.xx - konec.xx, L.yy - konec.yy)
               : 1e20;
  };
  for (SmallInt i = 0; i < PocetCar(); ++i) {
    const tLomenaCara& cara = fCary[i];
    const Integer n = cara.PocetVrcholu();
    if (Uzavrena(cara.tCary) || (cara.tCary & tcEditovatelna) == 0 || n <= 1) continue;
    const Double e0 = zaKoncem(cara.Vrcholy[1], cara.Vrcholy[0]);
    const Double e1 = zaKoncem(cara.Vrcholy[n - 2], cara.Vrcholy[n - 1]);
    // Beyond a free end the nearest place on the edge is the end itself, so d and e0 are the same
    // length worked out in two ways; the small allowance absorbs the rounding.
    if (d + 0.000001 >= e0) {
      cil = i;
      rezim = kPred;
    }
    // When both ends of a line qualify, the nearer one is taken.
    if (d + 0.000001 >= e1 && (rezim == kNic || e0 > e1)) {
      cil = i;
      rezim = kZa;
    }
  }

  if (rezim == kPred) {
    PridejBod2(nx, ny, cil, 0, true);
    nCara = cil;
    nBod = 0;
    return;
  }
  if (rezim == kZa) {
    PridejBod2(nx, ny, cil, fCary[cil].PocetVrcholu() - 1, false);
    nCara = cil;
    // The count is read again after the insertion, so this is the index of the new last vertex.
    nBod = fCary[cil].PocetVrcholu() - 1;
    return;
  }
  if (c < 0) {
    nCara = -1;
    nBod = -1;
    return;
  }

  // Into an edge of line c: the one starting at b or the next one, whichever is nearer.
  const tLomenaCara& cara = fCary[c];
  const Integer n = cara.PocetVrcholu();
  const Boolean uzavrena = Uzavrena(cara.tCary);
  // The following vertex, wrapping to 0 on a closed line; -1 at the end of an open one, and -1
  // stays -1 so the calls can be chained.
  const auto dalsi = [&](Integer i) -> Integer {
    if (i < 0) return -1;
    if (i + 1 < n) return i + 1;
    return uzavrena ? 0 : -1;
  };
  const Integer e = dalsi(b), h = dalsi(e);
  const Double r = e >= 0 ? VzdalenostOdUsecky(L, cara.Vrcholy[b], cara.Vrcholy[e]) : 1e20;
  const Double t = h >= 0 ? VzdalenostOdUsecky(L, cara.Vrcholy[e], cara.Vrcholy[h]) : 1e20;
  Integer za = b;
  // Example with b at (-10, 0), e at (0, 0) and h at (0, 10): the bisector is (-1, 1) and stranaH
  // is -10. The point (3, -1) gives stranaL = -2, the same sign, and goes after e; (1, -3) gives 2
  // and goes between b and e.
  if (e >= 0 && h >= 0 && std::abs(r - t) < 1e-8) {
    // Nearest to vertex e itself: the side of the corner's bisector decides.
    const tVrchol& V = cara.Vrcholy[e];
    const Double ux = cara.Vrcholy[b].xx - V.xx, uy = cara.Vrcholy[b].yy - V.yy;
    const Double wx = cara.Vrcholy[h].xx - V.xx, wy = cara.Vrcholy[h].yy - V.yy;
    const Double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
    // If either edge has no length the axis stays zero, both sides come out 0 and the point goes
    // after b.
    Double osaX = 0, osaY = 0;
    if (lu > 0 && lw > 0) {
      osaX = ux / lu + wx / lw;
      osaY = uy / lu + wy / lw;
      // A straight corner: its bisector is the perpendicular.
      if (std::hypot(osaX, osaY) < 1e-12) {
        osaX = -wy / lw;
        osaY = wx / lw;
      }
    }
    const Double stranaL = osaX * (L.yy - V.yy) - osaY * (L.xx - V.xx);
    const Double stranaH = osaX * wy - osaY * wx;
    if ((stranaL > 0 && stranaH > 0) || (stranaL < 0 && stranaH < 0)) za = e;
  } else if (r > t && e >= 0) {
    za = e;
  }
  // Inserting after za puts the new vertex at za + 1. On the closing edge of a closed line of 4,
  // za is 3 and the vertex is appended as number 4.
  PridejBod2(nx, ny, c, za, false);
  nCara = c;
  nBod = za + 1;
}

// With bo = 2 the vertex lands at 2 when PredNej is set and at 3 otherwise; the clamp pulls an
// index outside the line to its nearest end. A line that does not exist is left alone.
void tLomenice::PridejBod2(Double nx, Double ny, SmallInt ca, Integer bo, Boolean PredNej) {
  if (ca < 0 || ca >= PocetCar()) return;
  std::vector<tVrchol>& v = fCary[ca].Vrcholy;
  const tBod L = NaLokalni(nx, ny);
  const Boolean jeVrchol = bo >= 0 && bo < static_cast<Integer>(v.size());
  // The flag is copied into novy before the insertion, which may move the vector's storage.
  const tVrchol novy{L.xx, L.yy, jeVrchol ? v[bo].zp : Byte{0}};
  const Integer kam = v.empty() ? 0 : std::clamp<Integer>(PredNej ? bo : bo + 1, 0, static_cast<Integer>(v.size()));
  v.insert(v.begin() + kam, novy);
}

// After a removal the vertex before the removed one is answered: 3 gives 2, while 0 stays 0. A
// wrong index sets just nCara to -1, and the refusal of a short line writes neither output, so
// callers must not read them then.
void tLomenice::OdstranBod(SmallInt Cara, Integer Bod, SmallInt& nCara, Integer& nBod) {
  // A line a family adds for editing has no vertices of its own to remove.
  if (Cara < 0 || Cara >= PocetCar()) {
    nCara = -1;
    return;
  }
  std::vector<tVrchol>& v = fCary[Cara].Vrcholy;
  if (Bod < 0 || Bod >= static_cast<Integer>(v.size())) {
    nCara = -1;
    return;
  }
  if (v.size() < 3) {
    Pipni();
    return;
  }
  v.erase(v.begin() + Bod);
  nCara = Cara;
  nBod = Bod == 0 ? 0 : Bod - 1;
}

// Answers true when the dragged vertex has been merged away, so its index no longer stands for it.
// Without a canvas there is no pixel scale and merging is skipped, but the origin is still moved.
Boolean tLomenice::ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) {
  if (Cara < 0 || Cara >= PocetCar()) return false;
  const tLomenaCara& cara = fCary[Cara];
  if ((cara.tCary & tcObrys) == 0) return false;
  Boolean odstranen = false;
  if (Kde) {
    const Integer n = cara.PocetVrcholu();
    const Boolean uzavrena = Uzavrena(cara.tCary);
    // Neighbours wrap round on a closed line: of 4 vertices, number 0 has 3 and 1. A closed line
    // of one vertex would be its own neighbour, which the loop skips.
    Integer predchozi = Bod - 1, dalsi = Bod + 1;
    if (predchozi < 0) predchozi = uzavrena ? n - 1 : -1;
    if (dalsi >= n) dalsi = uzavrena ? 0 : -1;
    for (const Integer soused : {predchozi, dalsi}) {
      if (soused < 0 || soused == Bod) continue;
      const tVrchol& a = cara.Vrcholy[Bod];
      const tVrchol& b = cara.Vrcholy[soused];
      // The length is converted to device pixels, so the merging range in plan units shrinks as
      // the view is enlarged.
      if (std::abs(Kde->TransMonXDouble(std::hypot(a.xx - b.xx, a.yy - b.yy))) < PixeluProSlouceni) {
        // A line too short to lose a vertex only beeps; it has merged nothing then.
        const Integer pred = cara.PocetVrcholu();
        SmallInt nc;
        Integer nb;
        OdstranBod(Cara, Bod, nc, nb);
        odstranen = fCary[Cara].PocetVrcholu() < pred;
        // One merge at most: after a removal the neighbour indexes worked out above no longer fit.
        break;
      }
    }
  }
  OptimalizujStred();
  return odstranen;
}

// The outline stays where it is in the plan, since the origin gains what the vertices lose. With
// Uhel = 0, X = 100 and xx values 0, 10, 10, 0 the mean is 5: X becomes 105 and the values -5, 5,
// 5, -5. Lines without tcObrys are neither counted nor shifted.
void tLomenice::OptimalizujStred() {
  Double sx = 0, sy = 0;
  Integer pocet = 0;
  for (const tLomenaCara& c : fCary) {
    if ((c.tCary & tcObrys) == 0) continue;
    for (const tVrchol& v : c.Vrcholy) {
      sx += v.xx;
      sy += v.yy;
      ++pocet;
    }
  }
  if (pocet == 0) return;
  const Double mx = sx / pocet, my = sy / pocet;
  if (mx == 0 && my == 0) return;
  const Double c = std::cos(Uhel), s = std::sin(Uhel);
  // The mean is local, so it is turned by Uhel before it is added to the plan position.
  X += mx * c - my * s;
  Y += mx * s + my * c;
  for (tLomenaCara& cara : fCary) {
    if ((cara.tCary & tcObrys) == 0) continue;
    for (tVrchol& v : cara.Vrcholy) {
      v.xx -= mx;
      v.yy -= my;
    }
  }
}

void tLomenice::OpravSmer() {
  constexpr Integer otocit = tcEditovatelna | tcOtocitProtiSmeru;
  // Both bits must be set for a line to be turned.
  const auto otoceni = [](const tLomenaCara& c) { return (c.tCary & otocit) == otocit; };
  if (fCary.empty() || !Uzavrena(fCary[0].tCary)) return;
  // The area means flattening the curves: only asked when some line may be turned.
  if (std::none_of(fCary.begin(), fCary.end(), otoceni) || SpocitejPlochu() >= 0) return;
  // Also one that only heard of a change around it turns: the step notes it as it was.
  ZaznamenejStrany(nullptr);
  iDokumentPrvku* pr = DejProjekt();
  for (SmallInt i = 0; i < PocetCar(); ++i) {
    tLomenaCara& c = fCary[i];
    if (!otoceni(c)) continue;
    std::reverse(c.Vrcholy.begin(), c.Vrcholy.end());
    SmallInt cara = 0;
    Integer bod = 0;
    // Reversal renumbers the vertices, so the active point is moved along with its vertex: number
    // 1 of 5 becomes 5 - 1 - 1 = 3.
    if (pr && pr->DejAktivniBod(cara, bod) == this && cara == i)
      pr->NastavAktivniBod(this, cara, c.PocetVrcholu() - bod - 1);
  }
}

// A mirror image reverses the sense in which a closed outline runs, so the direction is checked
// afterwards, here and in PreklopPrvekSvisle.
void tLomenice::PreklopPrvekVodorovne(Double aStredX, Double aStredY) {
  tPrvekPudorysu::PreklopPrvekVodorovne(aStredX, aStredY);
  OpravSmer();
}

void tLomenice::PreklopPrvekSvisle(Double aStredX, Double aStredY) {
  tPrvekPudorysu::PreklopPrvekSvisle(aStredX, aStredY);
  OpravSmer();
}

void tLomenice::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  // The first notice goes out while the vertices still have their old values, the second after the
  // scaling. Vertices scale about the element's origin; lines without tcGeometrie, and the shifts
  // of the lines, are not scaled here.
  Changed(chZacinaMenit, 0, 0);
  for (tLomenaCara& c : fCary) {
    if ((c.tCary & tcGeometrie) == 0) continue;
    for (tVrchol& v : c.Vrcholy) {
      v.xx *= aKoeficient;
      v.yy *= aKoeficient;
    }
  }
  Changed(chPresunBodu, 0, 0);
}

void tLomenice::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
  // A move or a turn keeps the direction of every line; finding it means flattening the
  // curves, which a move of a whole plan would do for every outline. A deleted line is
  // not turned either, nor one put back: its undo gives it back as it was drawn.
  if (TypZmeny != chPresun && TypZmeny != chRotace && TypZmeny != chMazani && !ObnovujeSe()) OpravSmer();
}

void tLomenice::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
  // Whole degrees of the opposite sense: a stored 90 becomes -pi / 2. The y values are negated in
  // ImportZeStareVerze_Get2 to match.
  Uhel = -NactiStarySmallInt(s) * M_PI / 180;
  ii.sx = NactiStarySmallInt(s);
  ii.sy = NactiStarySmallInt(s);
  // Taken from the first existing line before the lines are cleared, because the imported lines
  // all receive this type.
  const Integer typ = fCary.empty() ? 0xF003 : fCary[0].tCary;
  fCary.clear();
  const SmallInt n = NactiStarySmallInt(s);
  s.OverZbyvajici(n, 0);
  fCary.resize(static_cast<size_t>(n));
  for (tLomenaCara& c : fCary) c.tCary = typ;
  ii.typ = NactiStaryByte(s);
  PreskocStareBajty(s, 4);
}

// The heads of all lines come before the first vertex, so the counts wait in pocty until the
// second loop. The lines must already exist and ii.mul must be set. With mul = 0.01 the stored
// pair 250, -300 becomes (2.5, 3).
void tLomenice::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {
  NactiStaryWord(s);
  std::vector<SmallInt> pocty;
  for (tLomenaCara& c : fCary) {
    NactiStaryByte(s);
    pocty.push_back(NactiStarySmallInt(s));
    c.Shift1 = NactiStarySmallInt(s) * ii.mul;
    c.Shift2 = NactiStarySmallInt(s) * ii.mul;
    PreskocStareBajty(s, 8);
  }
  for (size_t i = 0; i < fCary.size(); ++i) {
    NactiStaryWord(s);
    // Five bytes a vertex: two 2-byte coordinates and the flag byte.
    s.OverZbyvajici(pocty[i], 5);
    std::vector<tVrchol>& v = fCary[i].Vrcholy;
    v.resize(static_cast<size_t>(pocty[i]));
    for (tVrchol& b : v) {
      b.xx = NactiStarySmallInt(s) * ii.mul;
      b.yy = -NactiStarySmallInt(s) * ii.mul;
      b.zp = NactiStaryByte(s) & 1;
    }
  }
}

// Works on local vertices with no shift or turn, which do not change an area. The lines share one
// accumulator, and OpravSmer relies on the sign of its result.
Double tLomenice::SpocitejPlochu() {
  tVypocetPlochy plocha;
  for (const tLomenaCara& c : fCary)
    ProjdiCaru(nullptr, &plocha, 0, 0, 0, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               PlochaUseku);
  return plocha.DejPlochu();
}

Double tLomenice::SpocitejDelku(Boolean) {
  tVypocetDelky delka;
  // Set for a lone open line only; the Boolean parameter has no influence on the result.
  delka.Neuzavirat = fCary.size() == 1 && !Uzavrena(fCary[0].tCary);
  for (const tLomenaCara& c : fCary)
    ProjdiCaru(nullptr, &delka, 0, 0, 0, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               DelkaUseku);
  return delka.DejDelku();
}

void tLomenice::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  PripravObalkuZBodu();
}

// The walk gets X, Y and Uhel, so body holds plan points. The lines are appended to one contour in
// index order; a range reaching past the existing lines is cut to them.
void tLomenice::VykresliSrafy(tPlatno& Kde, Integer CaraMin, Integer CaraMax, const tSrafovaniVPudoryseObj& sr) {
  if (sr.Typ == srNic) return;
  tArrayOfBod body;
  for (Integer i = std::max(CaraMin, 0); i <= CaraMax && i < PocetCar(); ++i) {
    const tLomenaCara& c = fCary[i];
    ProjdiCaru(&Kde, &body, 0, X, Y, Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
               PridejUsekDoBodu);
  }
  sr.VysrafujZadanouOblast(Kde, static_cast<Integer>(body.size()), body.data(), this, 0);
}

void tLomenice::VytvorCaru(Integer nPocetVrcholu, const tVrchol* nVrcholy, Integer TypCary) {
  if (nPocetVrcholu < 1) return;
  tLomenaCara c;
  c.tCary = TypCary;
  c.Vrcholy.assign(nVrcholy, nVrcholy + nPocetVrcholu);
  fCary.push_back(std::move(c));
}

// Erasing renumbers the later lines and invalidates references from DejLomenouCaru. Clearing keeps
// the numbers and leaves an empty line, which HowFarCary passes over. Cara must exist in either
// case.
void tLomenice::OdstranCaru(SmallInt Cara, Boolean iZaznam) {
  if (iZaznam)
    fCary.erase(fCary.begin() + Cara);
  else
    fCary[Cara].Vrcholy.clear();
}
