// Footbridges and steps in the 3D views: planks, treads, side boards and rails as slabs,
// posts as upright cylinders, in the body and shadow passes only.
#include "canvas/Platno.h"
#include "elements/Mustek.h"
#include "elements/Plochy3D.h"
#include "elements/ProchazeniCar.h"
#include "elements/Schody.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/TelesaGl.h"
#include "resources/Material.h"

#include <GL/gl.h>

namespace {

// The side boards and rails of one side: from the outer edge k of the way to the centre.
struct tStrana {
  // Z marks the start of the piece and K its end; Vnejsi points lie on the outer edge, Vnitrni
  // points nearer the centre line.
  tBod VnejsiZ, VnejsiK, VnitrniZ, VnitrniK;
};

// The inner corners are found between the outer edge and the centre line by a separate fraction
// for each end, kZ at the start and kK at the end.
tStrana Strana(const tRohyDilu& d, Boolean aLeva) {
  const tBod& oz = aLeva ? d.VnejsiLevyZ : d.VnejsiPravyZ;
  const tBod& ok = aLeva ? d.VnejsiLevyK : d.VnejsiPravyK;
  return {oz, ok, InterpolujBod(oz, d.StredZ, d.kZ), InterpolujBod(ok, d.StredK, d.kK)};
}


void Deska(const tPlatno& Kde, const tStrana& s, Double z0, Double z1, Double aTloustka, Boolean aPrvni,
           Boolean aPosledni) {
  // The corners are passed as outer start, outer end, inner end, inner start, that is A, B, C, D.
  // Side DA is therefore the start of the piece and CB its end, and end faces are asked for only
  // where the whole run begins or finishes, not at the joints between pieces.
  tStranyDesky strany;
  strany.CeloDA = aPrvni;
  strany.CeloCB = aPosledni;
  KresliDesku(Kde, s.VnejsiZ, s.VnejsiK, s.VnitrniK, s.VnitrniZ, 0, z0, z1, aTloustka, aTloustka, strany, true);
}

void Sloupek(const tPlatno& Kde, const tBod& aKde, Double aPata, Double aPrumer, Double aVyska) {
  glPushMatrix();
  // The height is the y axis of the 3D scene and the plan's y runs along negative z. The push and
  // pop keep this shift from reaching the next body.
  glTranslated(aKde.xx, aPata, -aKde.yy);
  KresliValec(Kde, aPrumer / 2, aPrumer / 2, aVyska, false, true, 8, 1);
  glPopMatrix();
}

const tMaterial& MaterialCasti(tCastStavby aCast, const tMaterial& aDeska, const tMaterial& aPostranice,
                               const tMaterial& aZabradli, const tMaterial& aSloupky) {
  switch (aCast) {
    case csPostranice: return aPostranice;
    case csZabradli: return aZabradli;
    case csSloupky: return aSloupky;
    default: return aDeska;
  }
}

// The rails of both sides between heights at the start and end of a piece.
template <class T>
void Zabradli(const tPlatno& Kde, const T& e, const tRohyDilu& d, Double z0, Double z1, Boolean aPrvni,
              Boolean aPosledni) {
  for (const Boolean leva : {true, false}) {
    const Integer n = leva ? e.ZabradliVlevo : e.ZabradliVpravo;
    for (Integer i = 1; i <= n; ++i) {
      // The rails divide the space above the side board evenly, and the top of the highest one
      // lies exactly at VyskaZabradli. With a board 0.2 high and 0.1 wide, a railing height of 1.0
      // and three rails, the span is 0.75 and the undersides lie at 0.45, 0.70 and 0.95; the last
      // rail is 0.05 thick and ends at 1.0.
      const Double h = e.VyskaPostranic + (e.VyskaZabradli - e.VyskaPostranic - e.SirkaPostranic / 2) * i / n;
      Deska(Kde, Strana(d, leva), z0 + h, z1 + h, e.SirkaPostranic / 2, aPrvni, aPosledni);
    }
  }
}

}  // namespace

void tMustek::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true)) return;
  tKresleni3D kresleni(Kde);
  tCastStavby cast = csPrkna;
  const auto kresli = [&](tPlatno*, const tDilLavky& d) {
    // The material is set only when the kind of part changes. Since cast starts as csPrkna, the
    // planks would look unchanged at the first piece, so PrvniDil forces the setting there.
    if (d.PrvniDil || d.Cast != cast) {
      cast = d.Cast;
      mglPriprav(MaterialCasti(cast, *Material, *MaterialPostranic, *MaterialZabradli, *MaterialSloupkuZabradli), Kde);
    }
    const auto stred = [](const tBod& a, const tBod& b) { return tBod{(a.xx + b.xx) / 2, (a.yy + b.yy) / 2}; };
    if (d.Cast == csPrkna) {
      // Tested after the material is set, so a skipped first piece still leaves the right material
      // for the planks that follow.
      if (d.PrilisKratky) return;
      const tBod z = stred(d.VnitrniLevyZ, d.VnitrniPravyZ), c = stred(d.VnitrniLevyK, d.VnitrniPravyK);
      KresliDesku(Kde, d.VnitrniLevyZ, d.VnitrniLevyK, d.VnitrniPravyK, d.VnitrniPravyZ, 0,
                  DejVyskuLavky(d, z.xx, z.yy), DejVyskuLavky(d, c.xx, c.yy), TloustkaPrkna, TloustkaPrkna, {}, true);
      return;
    }
    // The rails take their thickness from the board width, so a zero width leaves out the boards,
    // rails and posts together.
    if (SirkaPostranic <= 0) return;
    const tBod z = stred(d.VnejsiLevyZ, d.VnejsiPravyZ), c = stred(d.VnejsiLevyK, d.VnejsiPravyK);
    const Double z0 = DejVyskuLavky(d, z.xx, z.yy), z1 = DejVyskuLavky(d, c.xx, c.yy);
    if (d.Cast == csPostranice) {
      for (const Boolean leva : {true, false})
        Deska(Kde, Strana(d, leva), z0, z1, VyskaPostranic, d.PrvniDil, d.PosledniDil);
    } else if (d.Cast == csZabradli) {
      Zabradli(Kde, *this, d, z0, z1, d.PrvniDil, d.PosledniDil);
    } else if (d.Sloupek) {
      for (const Boolean leva : {true, false}) {
        if ((leva ? ZabradliVlevo : ZabradliVpravo) == 0) continue;
        const tStrana s = Strana(d, leva);
        // The post stands at the start of the piece, in the middle of the board's width, with its
        // foot on top of the board. Its top ends halfway through the highest rail: with a railing
        // of 1.0 and a board width of 0.1 that rail spans 0.95 to 1.0 and the post reaches 0.975.
        Sloupek(Kde, stred(s.VnejsiZ, s.VnitrniZ), z0 + VyskaPostranic, PrumerSloupkuZabradli,
                VyskaZabradli - VyskaPostranic - SirkaPostranic / 4);
      }
    }
  };
  ProjdiDily(&Kde, kresli, csPrkna | csPostranice | csZabradli | csSloupky, true);
}

void tSchody::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true)) return;
  tKresleni3D kresleni(Kde);
  tCastStavby cast = csPrkna;
  const auto kresli = [&](tPlatno*, const tDilSchodu& d) {
    if (d.PrvniDil || d.Cast != cast) {
      cast = d.Cast;
      mglPriprav(MaterialCasti(cast, *Material, *MaterialPostranic, *MaterialZabradli, *MaterialSloupkuZabradli), Kde);
    }
    // h is the top of the tread and b its underside; with zero tread thickness they are equal.
    const Double h = d.VyskaStupne, b = h - TloustkaStupne;
    // The strings and rails follow the flight's slope; a landing lies half a riser up.
    const Double oz = d.Podesta ? d.AbsR / 2 : -d.r / 2, ok = d.Podesta ? d.AbsR / 2 : d.r / 2;
    // Posts stand in the middle of a piece. On a flight the slope offsets oz and ok cancel out
    // there, so no lift is needed; on a landing the rails are raised by half a riser and the post
    // must rise with them. With r = 0.16 the offsets run from -0.08 to 0.08, and the next tread,
    // 0.16 higher, begins at the same height where this one ended.
    const Double g = d.Podesta ? d.AbsR / 2 : 0;
    if (d.Cast == csPrkna) {
      // Treads without a thickness are drawn as solid blocks from the base height up to the tread
      // top.
      const Double spodek = TloustkaStupne != 0 ? b : d.VyskaZakladny;
      KresliDesku(Kde, d.VnitrniLevyZ, d.VnitrniLevyK, d.VnitrniPravyK, d.VnitrniPravyZ, 0, spodek, spodek, h - spodek,
                  h - spodek, {}, true);
      return;
    }
    if (SirkaPostranic <= 0) return;
    if (d.Cast == csPostranice) {
      for (const Boolean leva : {true, false}) {
        if (TloustkaStupne != 0)
          Deska(Kde, Strana(d, leva), b + oz, b + ok, VyskaPostranic, d.PrvniDil, d.PosledniDil);
        else
          Deska(Kde, Strana(d, leva), d.VyskaZakladny, d.VyskaZakladny, h + VyskaPostranic + oz - d.VyskaZakladny,
                d.PrvniDil, d.PosledniDil);
      }
    } else if (d.Cast == csZabradli) {
      // The rails are measured from the tread top, whatever the tread thickness, and follow the
      // same slope offsets as the side boards.
      Zabradli(Kde, *this, d, h + oz, h + ok, d.PrvniDil, d.PosledniDil);
    } else if (d.Sloupek) {
      for (const Boolean leva : {true, false}) {
        if ((leva ? ZabradliVlevo : ZabradliVpravo) == 0) continue;
        const tStrana s = Strana(d, leva);
        // The middle of the diagonal is the centre of the board piece, unlike the footbridge,
        // where posts stand at the start of a piece.
        const tBod m{(s.VnejsiZ.xx + s.VnitrniK.xx) / 2, (s.VnejsiZ.yy + s.VnitrniK.yy) / 2};
        Sloupek(Kde, m, TloustkaStupne != 0 ? b + SirkaPostranic / 4 + g : h + g, PrumerSloupkuZabradli,
                VyskaZabradli - SirkaPostranic / 4);
      }
    }
  };
  ProjdiDily(&Kde, kresli, csPrkna | csPostranice | csZabradli | csSloupky, true, X, Y, 0, nullptr);
}
