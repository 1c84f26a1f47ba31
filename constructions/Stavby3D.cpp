// Buildings, gazebos and pergolas in the 3D views: the floor, the body over the outline
// and the windows and doors on its walls.
#include "constructions/Stavby.h"

#include "canvas/Platno.h"
#include "constructions/Konstrukce.h"
#include "constructions/Ohrady.h"
#include "elements/Plochy3D.h"
#include "elements/TelesoObrysu.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>

namespace {

// Just above what it lies on, so that it is not lost in it.
constexpr Double NadZemi = 0.005;

// The base height: Base only where a terrain is shown.
Double Zaklad(const tPlatno& Kde, const tPrvekPudorysu& p) { return VyskaTerenu(Kde) ? p.Base : 0; }

// The floor over the outline, at the height given, or draped over the terrain under it.
void Podlaha(const tPlatno& Kde, const tLomenice& p, const tMaterial& m, Boolean NaTerenu, Double Vyska) {
  // The outline comes in absolute plan coordinates, so the floor has to be drawn before the
  // callers translate to (X, 0, −Y); after that the offset would count twice.
  const std::vector<tBod> obrys = BodyPrvniCary(p, const_cast<tPlatno*>(&Kde), p.X, p.Y, 0);
  // Saves the culling state that the next line changes, so that the floor shows from below too and
  // glPopAttrib puts the state back.
  glPushAttrib(GL_POLYGON_BIT);
  glDisable(GL_CULL_FACE);
  PripravMaterial3D(Kde, m, 1, 0);
  if (NaTerenu)
    KresliPlochuNaZemi3D(Kde, obrys, 0);
  else
    KresliPlochu3D(Kde, obrys, Vyska + NadZemi);
  PovolTexturovani(false);
  glPopAttrib();
}

// The openings that the wall objects cut into the body's walls.
tOtvoryStrany OtvoryVeStenach(const tObjektyNaZdi& Objekty) {
  // The function holds a reference to the wall objects, not a copy, so it must not be kept longer
  // than the element that owns them.
  return [&Objekty](std::vector<tmglDynAxyz_D>& Kam, Integer Strana, const TVector3d& Zacatek, const TVector3d& Konec,
                    Double Base, Double Spodek, Double Vrch) {
    Objekty.PripravOtvory(Kam, Strana, Zacatek, Konec, Base, Spodek, Vrch);
  };
}

}  // namespace

void tStavba::Zobraz_GL(tPlatno& Kde) {
  if (DejPocetCar() < 1) return;
  // The floor is draped only when a terrain is shown and the building is not lifted above it. A
  // lifted building gets a level floor even over a terrain.
  const Boolean teren = VyskaTerenu(Kde) != nullptr, naTerenu = teren && NadTerenem == 0;
  // With Base 200 and Vyska 2.5 the eaves come to 202.5 where a terrain is shown and to 2.5 where
  // none is.
  const Double h = Zaklad(Kde, *this);
  tKresleni3D kresleni(Kde);
  if (JePruchod(Kde, !naTerenu)) {
    glPushMatrix();
    glTranslated(0, NadTerenem, 0);
    // For a level floor the height adds up from the translation and this argument: Base +
    // NadTerenem + 0.005 over a terrain. When draped, the height argument is ignored and the
    // translation is zero.
    Podlaha(Kde, *this, *MaterialPodlahy, naTerenu, teren ? Base : 0);
    glPopMatrix();
  }
  if (!JePruchodTeles(Kde)) return;
  // Through a see-through wall, roof or wall object the backs of the far faces come into view, so
  // one such material makes both sides of walls and roof drawn.
  const Boolean rub = MaterialSten->JePruhledny() || MaterialStrechy->JePruhledny() || ObjektyNaZdi.JePruhledny();
  tTelesoObrysu t;
  t.VyskaStrechy = t.VyskaSten = Vyska + h;
  t.Steny = t.Strecha = true;
  t.TypStrechy = TypStrechy;
  t.Presah = PresahStrechy, t.Tloustka = TloustkaStrechy, t.Sklon = SklonStrechy;
  t.OboustranneSteny = t.OboustrannaStrecha = rub;
  t.MaterialSten = MaterialSten.get(), t.MaterialStrechy = MaterialStrechy.get(), t.MaterialPodbiti = MaterialPodbiti.get();
  t.Otvory = OtvoryVeStenach(ObjektyNaZdi);
  // The lift goes separately in NadTerenem; the heights set above do not include it.
  t.Base = h, t.NadTerenem = NadTerenem;
  glTranslated(X, 0, -Y);
  KresliTelesoObrysu_GL(Kde, *this, t);
  ObjektyNaZdi.Zobraz_GL(Kde, *this, *MaterialSten, h, NejnizsiVyskaTerenu(Kde), Vyska, NadTerenem, rub);
}

void tAltan::Zobraz_GL(tPlatno& Kde) {
  if (DejPocetCar() < 1) return;
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  const Double h = Zaklad(Kde, *this);
  tKresleni3D kresleni(Kde);
  if (Kde.Co.Contains(zcPovrch)) Podlaha(Kde, *this, *MaterialPodlahy, teren, 0);
  if (!JePruchodTeles(Kde)) return;
  const tMaterial sloupky = MaterialBarvy(7);
  tTelesoObrysu t;
  // The low walls and the eaves have separate heights: with h 200 and the defaults the walls end
  // at 201 and the roof starts at 202.5.
  t.VyskaStrechy = Vyska + h, t.VyskaSten = VyskaSten + h;
  t.Steny = VyskaSten > 0, t.Strecha = t.Sloupky = true;
  t.TypStrechy = tsValbovaSPresahem, t.Presah = PresahStrechy, t.Sklon = 25, t.PrumerSloupku = 0.08;
  // The inside is open to view between the low walls and the roof, so both sides are drawn
  // whatever the materials.
  t.OboustranneSteny = t.OboustrannaStrecha = true;
  // The body keeps only the address of the local post material, which therefore has to live until
  // the drawing call returns.
  t.MaterialSten = MaterialSten.get(), t.MaterialSloupku = &sloupky;
  t.MaterialStrechy = t.MaterialPodbiti = MaterialStrechy.get();
  t.Otvory = OtvoryVeStenach(ObjektyNaZdi);
  t.Base = h;
  glTranslated(X, 0, -Y);
  KresliTelesoObrysu_GL(Kde, *this, t);
  // The wall objects are given the height of the low walls, not of the eaves, and no lift.
  ObjektyNaZdi.Zobraz_GL(Kde, *this, *MaterialSten, h, NejnizsiVyskaTerenu(Kde), VyskaSten, 0, true);
}

void tPergola::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || DejPocetCar() < 1) return;
  const Double h = Zaklad(Kde, *this);
  tKresleni3D kresleni(Kde);
  const tMaterial konstrukce = MaterialBarvy(BarvaKonstrukce);
  tMaterial kryt;
  kryt.SetBarva(BarvaStrechy, 6, -10);
  tTelesoObrysu t;
  // The beams below start at Vyska + h and are given 0.06 as their size, so the cover is raised by
  // the same 0.06 to clear them.
  t.VyskaStrechy = Vyska + h + 0.06, t.VyskaSten = h + 0.06;
  t.Strecha = t.Sloupky = true;
  t.Sklon = 25, t.PrumerSloupku = 0.08;
  t.OboustranneSteny = t.OboustrannaStrecha = true;
  t.MaterialStrechy = &kryt, t.MaterialSloupku = &konstrukce;
  t.Base = h;
  glTranslated(X, 0, -Y);
  KresliTelesoObrysu_GL(Kde, *this, t);
  // The beams along the outline, from each vertex's predecessor.
  if (!Kde.Dratene3D_obrysy) mglPriprav(konstrukce, Kde);
  const Integer n = DejPocetBodu(0);
  for (Integer i = 0; i < n; ++i) {
    // The modulo closes the ring: with four vertices the beams run 3–0, 0–1, 1–2 and 2–3. X and Y
    // are taken off because the matrix has already been moved to the element.
    const tBod a = DejAbsBodCary(0, (i + n - 1) % n), b = DejAbsBodCary(0, i);
    KresliTram(Kde, a.xx - X, a.yy - Y, b.xx - X, b.yy - Y, Vyska + h, 0.06, 0.06, -1, -1, -1, 0,
               konstrukce.JeTextura(), false);
  }
}
