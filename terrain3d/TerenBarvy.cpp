// Height and cut/fill colours of a terrain: the palettes and 1-D textures built from
// the colour scale, and heights turned into palette indexes and texture coordinates.
#include "core/Barvy.h"
#include "core/PixelyBarvy.h"
#include "canvas/Platno.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenVykopy.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>

namespace {

Integer Kanal(TColor c, Integer k) { return (c >> (8 * k)) & 0xFF; }

// Per channel c1 + ((c2 - c1) * n) div d, truncating toward zero.
TColor Smichej(TColor c1, TColor c2, Integer n, Integer d) {
  // The channels run from the low byte up and the top byte stays 0. A falling channel gives a
  // negative product: from 200 to 100 at n 1 of 3 it is -100 * 1 / 3 = -33, so 167. d must not be
  // 0.
  TColor v = 0;
  for (Integer k = 0; k < 3; ++k) v |= (Kanal(c1, k) + (Kanal(c2, k) - Kanal(c1, k)) * n / d) << (8 * k);
  return v;
}

// Halves follow the current rounding mode, by default to the even number: 2.5 gives 2.
Integer Round(Double x) { return static_cast<Integer>(std::nearbyint(x)); }

}  // namespace

// Palette index 0..254 for a height; for the range -1..1 height 0 gives 1 * 254 / 2 = 127. The two
// early returns also cover MinZ equal to MaxZ, so the division has a positive span.
Integer tTeren::Vyska2Barva(Double Vyska) const {
  if (Vyska <= MinZ) return 0;
  if (Vyska >= MaxZ) return 254;
  return Round((Vyska - MinZ) * 254 / (MaxZ - MinZ));
}

Single tTeren::Vyska2Textura(Double Vyska) const {
  // The texture range is the colour range widened by 5 cm at both ends.
  if (Vyska <= MinZ - 0.05) return 0;
  if (Vyska >= MaxZ + 0.05) return 1;
  // For the range -1..1 height 0 gives 1.05 / 2.1 = 0.5, and height 1 gives about 0.976, a little
  // short of the texture's edge.
  return static_cast<Single>((Vyska - MinZ + 0.05) / (MaxZ - MinZ + 0.1));
}

void tTeren::VykopNastavMinMaxZ(Double aVykopMinZ, Double aVykopMaxZ) {
  fVykopMinZ = aVykopMinZ;
  fVykopMaxZ = aVykopMaxZ;
  // An empty or reversed range is replaced by a small one around zero, because the palettes and
  // the cut and fill colours divide by its span.
  if (aVykopMinZ >= aVykopMaxZ) {
    fVykopMinZ = -0.1;
    fVykopMaxZ = 0.1;
  }
}

Integer tTeren::Vykop2Barva(Double Vykop) const {
  if (Vykop <= fVykopMinZ) return 0;
  if (Vykop >= fVykopMaxZ) return 254;
  return Round((Vykop - fVykopMinZ) * 254 / (fVykopMaxZ - fVykopMinZ));
}

Single tTeren::Vykop2Textura(Double Vykop) const {
  if (Vykop <= fVykopMinZ) return 0;
  if (Vykop >= fVykopMaxZ) return 1;
  return static_cast<Single>((Vykop - fVykopMinZ) / (fVykopMaxZ - fVykopMinZ));
}

TColor tTeren::Vykop2BarvaCary(Double Vykop) const {
  // The line of no change is black. The others take a darkened palette colour, so
  // PripravPaletuVykopu has to run first for the current range.
  if (std::abs(Vykop) < 1e-5) return 0;
  return ZtmavBarvu(PaletaVykopu[static_cast<size_t>(Vykop2Barva(Vykop))], 60);
}

void tTeren::PripravPaletuTerenu(const tBarvyTerenu& Barvy, tTexturaTerenu* Kam, tTexturaTerenu& Textura,
                                 tGradient* TerenGradientVysek, tGradient* TerenGradientVykopu) const {
  // The first two stops count in any case; later ones count up to the first with position 0. The
  // default scale 0, 152, 254 gives three.
  size_t pocet = 2;
  while (pocet < Barvy.size() && Barvy[pocet].ind != 0) ++pocet;
  for (size_t k = 0; k + 1 < pocet; ++k) {
    const Integer a = Barvy[k].ind, b = Barvy[k + 1].ind;
    // A pair that does not rise is skipped, since Smichej would divide by b - a; what those
    // entries held before stays.
    if (a >= b) continue;
    if (Kam)
      for (Integer v = a; v <= b; ++v)
        (*Kam)[static_cast<size_t>(v)] = Smichej(Barvy[k].Barva, Barvy[k + 1].Barva, v - a, b - a);
    // The texture has 256 entries against the palette's 255, so stops are stretched: 152 becomes
    // 153 and 254 becomes 255. Neighbouring segments both write their shared stop, with the same
    // colour.
    const Integer a2 = Round(a * 255.0 / 254), b2 = Round(b * 255.0 / 254);
    for (Integer v = a2; v <= b2; ++v)
      Textura[static_cast<size_t>(v)] = Smichej(Barvy[k].Barva, Barvy[k + 1].Barva, v - a2, b2 - a2);
  }
  if (TerenGradientVysek) {
    TerenGradientVysek->clear();
    for (size_t k = pocet; k-- > 0;)
      TerenGradientVysek->Add(tGradientPolozka::Create(Barvy[k].ind / 254.0f, Barvy[k].Barva));
    TerenGradientVysek->Sort();
  }
  if (TerenGradientVykopu) {
    TerenGradientVykopu->clear();
    TerenGradientVykopu->Add(tGradientPolozka::Create(0, PrevedBgraNaBarvu(BarvaOdkopBgra)));
    // The stop of no change sits where zero falls in the range: for -0.1..0.3 it is 0.1 / 0.4 =
    // 0.25.
    TerenGradientVykopu->Add(tGradientPolozka::Create(static_cast<Single>(-fVykopMinZ / (fVykopMaxZ - fVykopMinZ)),
                                                      PrevedBgraNaBarvu(BarvaTerenBezeZmenyBgra)));
    TerenGradientVykopu->Add(tGradientPolozka::Create(1, PrevedBgraNaBarvu(BarvaNasypBgra)));
    TerenGradientVykopu->Sort();
  }
}

void tTeren::PripravPaletuVykopu() {
  const TColor odkop = PrevedBgraNaBarvu(BarvaOdkopBgra), nasyp = PrevedBgraNaBarvu(BarvaNasypBgra),
               beze = PrevedBgraNaBarvu(BarvaTerenBezeZmenyBgra);
  // Both sides divide by the longer one, so equal changes up and down look equally strong.
  const auto vypln = [&](tTexturaTerenu& Kam, Integer aKonec) {
    // Index of zero change. For -0.1..0.3 and aKonec 255 it is 63.75, rounded to 64, and the
    // longer side is 191; the deepest cut then gets 64/191 of the cut colour, the highest fill its
    // full colour.
    const Integer nula = Round(-aKonec * fVykopMinZ / (fVykopMaxZ - fVykopMinZ));
    const Integer delsi = std::max(nula, aKonec - nula);
    // The limits keep both loops inside the array when the range lies wholly on one side of zero
    // and nula falls outside 0..aKonec.
    for (Integer i = std::min(nula - 1, aKonec); i >= 0; --i)
      Kam[static_cast<size_t>(i)] = Smichej(beze, odkop, nula - i, delsi);
    for (Integer i = std::max(nula, 0); i <= aKonec; ++i)
      Kam[static_cast<size_t>(i)] = Smichej(beze, nasyp, i - nula, delsi);
  };
  vypln(PaletaVykopu, 254);
  vypln(TexturaVykopu, 255);
}

tVlastnenePrvky* tTeren::PrvkyTerenu() const { return Prvky.get(); }

void tTeren::PripravKresleni(tPlatno& Kde) {
  if (Zobrazit2D.ZobrazitVykopy && fProjekt) {
    Vykopy->Priprav(*fProjekt);
    // The range has to be set before the palette call below, which places the middle stop of the
    // cut and fill gradient by it.
    VykopNastavMinMaxZ(Vykopy->ZmenaMin(), Vykopy->ZmenaMax());
  }
  PripravPaletuTerenu(BarvyListy, nullptr, TexturaTerenu, &GradientVysek, &GradientVykopu);
  if (Kde.UniCanvas) Kde.PripravKresleniGradientu(GradientVysek);
}

// Each call draws one layer, so the caller sets the order of the layers; the contours come from
// the triangles and the triangle edges from the lines.
void tTeren::KresliPrubehVPudoryse(tPlatno& Kde, tCastiObrazu aCast) {
  for (tObjektTV* p : Prvky->DejPrvky()) {
    if (aCast == coTerenTrojuhelniky) {
      if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) u->ZobrazVPudoryse(Kde);
    } else if (aCast == coTerenVrstevnice) {
      if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(p)) t->ZobrazVPudoryse(Kde);
    } else if (aCast == coTerenBody) {
      if (auto* b = dynamic_cast<tBodTerenu*>(p)) b->ZobrazVPudoryse(Kde);
    }
  }
}

void tTeren::NastavPrevodBarevPrvku(tPlatno& Kde) const {
  Kde.NastavPrevodBgra(PrvkyPrevadetBarvy, PrvkyBarvaNejtmavsiBgra, PrvkyBarvaNejsvetlejsiBgra);
}
