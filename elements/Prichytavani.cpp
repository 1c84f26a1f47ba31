/*
 * Finds the point of an element that lies nearest to a given position, and stores the options that
 * say which kinds of points count. MinVzdalenostSqr carries the best squared distance in and out,
 * so a caller can pass the same variables through many elements and end with the nearest hit. When
 * nothing is closer, the outputs stay as they were.
 */
#include "elements/Prichytavani.h"

#include "core/Geometrie.h"
#include "elements/ObjektTV.h"
#include "platform/Proud.h"

#include <cmath>

// Made for moving: the insertion point and line options start switched off.
tPrichytavani PrichytavaniProPresun(true);

tPrichytavani::tPrichytavani(Boolean aProPresun)
    : PrichytavatBodyVlozeni(!aProPresun), PrichytavatCaru(!aProPresun) {}

void tPrichytavani::Assign(const tPrichytavani* Source) {
  if (Source) *this = *Source;
}

void tPrichytavani::Put(TStream& s) const {
  s.WriteValue<uint8_t>(PrichytavatVrcholy);
  s.WriteValue<uint8_t>(PrichytavatOblouky);
  s.WriteValue<uint8_t>(PrichytavatBodyVlozeni);
  s.WriteValue<uint8_t>(PrichytavatCaru);
}

void tPrichytavani::Get(TStream& s) {
  PrichytavatVrcholy = s.ReadValue<uint8_t>() != 0;
  PrichytavatOblouky = s.ReadValue<uint8_t>() != 0;
  PrichytavatBodyVlozeni = s.ReadValue<uint8_t>() != 0;
  PrichytavatCaru = s.ReadValue<uint8_t>() != 0;
}

void PrichytKPrvku_BodVlozeni(const tObjektTV& Prvek, Double PuvodniX, Double PuvodniY,
                              Double& NoveX, Double& NoveY, Double& MinVzdalenostSqr,
                              tPrichytavaniCil& Cil) {
  const Double dx = PuvodniX - Prvek.GetX();
  const Double dy = PuvodniY - Prvek.GetY();
  const Double d = dx * dx + dy * dy;
  // The comparison is strict, so at equal distance the earlier hit stays.
  if (MinVzdalenostSqr > d) {
    MinVzdalenostSqr = d;
    NoveX = Prvek.GetX();
    NoveY = Prvek.GetY();
    Cil = pcBodVlozeni;
  }
}

void PrichytKPrvku(const tObjektTV& Prvek, const tPrichytavani* aPrichytavani, Double PuvodniX,
                   Double PuvodniY, Double& NoveX, Double& NoveY, Double& MinVzdalenostSqr,
                   tPrichytavaniCil& Cil) {
  if (!aPrichytavani) return;
  const tPrichytavani& p = *aPrichytavani;
  const Integer param = Prvek.Param();
  if (p.PrichytavatBodyVlozeni && (param & prmBodVlozeni))
    PrichytKPrvku_BodVlozeni(Prvek, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
  if (!(param & prmEditovatelneCary)) return;
  if (!p.PrichytavatVrcholy && !p.PrichytavatOblouky && !p.PrichytavatCaru) return;

  // Work in the element's own frame.
  Double px = PuvodniX - Prvek.GetX();
  Double py = PuvodniY - Prvek.GetY();
  // Turning the position back by the element's angle lets it be compared with the points as
  // stored. Distances do not change under rotation, so MinVzdalenostSqr remains comparable with
  // hits on other elements.
  OtocBod(px, py, -Prvek.GetU());

  Boolean nalezeno = false;
  Double vx = 0, vy = 0;
  const SmallInt pocetCar = Prvek.DejPocetCar();
  for (SmallInt c = 0; c < pocetCar; ++c) {
    const Integer n = Prvek.DejPocetBodu(c);
    if (p.PrichytavatVrcholy || p.PrichytavatOblouky) {
      for (Integer j = 0; j < n; ++j) {
        const tVrchol v = Prvek.DejBodCary(c, j).v;
        // Points with zp 0 count as vertices and those with zp 1 as arcs, each under its own
        // option; any other value is skipped.
        if (!(v.zp == 0 && p.PrichytavatVrcholy) && !(v.zp == 1 && p.PrichytavatOblouky)) continue;
        const Double d = (px - v.xx) * (px - v.xx) + (py - v.yy) * (py - v.yy);
        if (d < MinVzdalenostSqr) {
          MinVzdalenostSqr = d;
          vx = v.xx;
          vy = v.yy;
          Cil = v.zp == 0 ? pcVrchol : pcOblouk;
          nalezeno = true;
        }
      }
    }
    if (p.PrichytavatCaru && n > 0) {
      // A closed line starts at 0, where the segment joins the last point to the first. With 4
      // points that gives 3-0, 0-1, 1-2 and 2-3; an open line leaves out 3-0.
      const Integer prvni = (Prvek.DejTypCary(c) & tcUzavrena) ? 0 : 1;
      for (Integer j = prvni; j < n; ++j) {
        const tVrchol a = Prvek.DejBodCary(c, j == 0 ? n - 1 : j - 1).v;
        const tVrchol b = Prvek.DejBodCary(c, j).v;
        // Only a segment with plain vertices at both ends is treated as straight.
        if (a.zp != 0 || b.zp != 0) continue;
        Double fx = 0, fy = 0, d = 0;
        NejblizsiBodUsecky(px, py, a.xx, a.yy, b.xx, b.yy, fx, fy, d);
        // A line must be clearly nearer to win over what was found before. If a vertex stands at
        // squared distance 9, a line point at 6.5 loses (9.75) and one at 5 wins (7.5). The
        // vertices of the same line are tried first for this reason to work.
        if (MinVzdalenostSqr > 1.5 * d) {
          MinVzdalenostSqr = d;
          vx = fx;
          vy = fy;
          Cil = pcCara;
          nalezeno = true;
        }
      }
    }
  }
  // Without this exit, a hit on the insertion point would be overwritten by the zeros in vx and
  // vy.
  if (!nalezeno) return;
  OtocBod(vx, vy, Prvek.GetU());
  NoveX = vx + Prvek.GetX();
  NoveY = vy + Prvek.GetY();
}
