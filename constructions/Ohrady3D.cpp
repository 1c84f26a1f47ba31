// The palisade, the plain fence and the low wall in the 3D views.
#include "constructions/Deleni.h"
#include "constructions/Ohrady.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Geometrie.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

TVector3f Gl(Double x, Double y, Double h) { return {Single(x), Single(h), Single(-y)}; }

// Fill 0 vertical slats, 1 mesh, 3 horizontal slats as textures; 2 solid.
void TexturaPole(const tPlatno& Kde, Byte aVypln) {
  if (aVypln == 2 || aVypln > 3) return;
  NastavSrafuGl(Kde, aVypln == 0 ? 1 : aVypln == 1 ? 0 : 2, 1);
}

}  // namespace

void tPalisada::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || DejPocetCar() < 1) return;
  const tUlozenyStavGl stav(GL_ENABLE_BIT | GL_CURRENT_BIT, &Kde);
  mglPriprav(*Material, Kde);
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  const Double krok = Prumer <= 0.01 ? 0.01 : Prumer;
  const std::vector<tBod> body = DeliciBodyTetivami(BodyPrvniCary(*this, &Kde, X, Y, 0), krok);
  for (size_t k = 0; k < body.size(); ++k) {
    Double vyska = VyskaKulu(static_cast<Integer>(k)), zaklad = 0;
    if (!teren) {
      if (!VyskyNadTerenem) vyska = std::clamp(vyska, 0.01, 0.2);
    } else if (VyskyNadTerenem) {
      if (!VyskaNaTerenu(Kde, body[k].xx, body[k].yy, Tr, 0.01)) continue;
      zaklad = Tr.Vyska;
    } else {
      zaklad = NejnizsiVyskaTerenu(Kde);
      vyska -= zaklad;
    }
    glPushMatrix();
    glTranslated(body[k].xx, zaklad, -body[k].yy);
    KresliValec(Kde, Prumer / 2, Prumer / 2, vyska, false, Material->JeTextura(), 20, 1);
    glPopMatrix();
  }
}

void tPlot::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || DejPocetCar() < 1 || DejLomenouCaru(0).PocetVrcholu() < 2) return;
  const tUlozenyStavGl stav(GL_ENABLE_BIT | GL_CURRENT_BIT, &Kde);
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  const std::vector<tBod> cara = BodyPrvniCary(*this, &Kde, X, Y, 0);
  std::vector<tPoleRuseku> pole = RozdelUseky(cara, SirkaPole);
  // The close step: a piece of no length at the line's end shows its post alone.
  if (!cara.empty()) pole.push_back({cara.back(), cara.back()});
  tTrCache tr;
  for (const tPoleRuseku& p : pole) {
    Double z1 = 0, z2 = 0;
    if (teren) {
      if (!VyskaNaTerenu(Kde, p.S.xx, p.S.yy, tr, 0.01)) continue;
      z1 = tr.Vyska;
      if (!VyskaNaTerenu(Kde, p.E.xx, p.E.yy, tr, 0.01)) continue;
      z2 = tr.Vyska;
    }
    const Double lambda = std::hypot(p.E.xx - p.S.xx, p.E.yy - p.S.yy);
    if (Vyska > 0 && lambda > 0) {
      const Double g = std::max(PrumerSloupku / 2, 0.0) + std::max(PoleOdSloupku, 0.0);
      const Double ux = (p.E.xx - p.S.xx) / lambda, uy = (p.E.yy - p.S.yy) / lambda;
      Double b1 = z1 + NadTerenem, b2 = z2 + NadTerenem;
      const Double t1 = b1 + Vyska, t2 = b2 + Vyska;
      if (teren && NadTerenem == 0) b1 = b2 = NejnizsiVyskaTerenu(Kde);
      glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
      // The fence textures set their own colour; the panel's goes over it.
      TexturaPole(Kde, MaterialPole);
      if (!Kde.Dratene3D_obrysy) GlBarvaBgr(Kde, StandardniPaleta[Barva]);
      if (MaterialPole != 2) NastavTexturuSvisle(Single(ux), Single(uy), 12, 0);
      const Double sx = p.S.xx + g * ux, sy = p.S.yy + g * uy, ex = p.E.xx - g * ux, ey = p.E.yy - g * uy;
      KresliPolygonF(Kde, {Gl(sx, sy, b1), Gl(sx, sy, t1), Gl(ex, ey, t2), Gl(ex, ey, b2)}, false);
      PovolTexturovani(false);
      ObnovAtributyGl();
    }
    if (PrumerSloupku > 0) {
      glPushMatrix();
      glTranslated(p.S.xx, z1 - (teren ? 0.01 : 0) + NadTerenem, -p.S.yy);
      if (!Kde.Dratene3D_obrysy) GlBarvaBgr(Kde, StandardniPaleta[BarvaSloupku]);
      KresliValec(Kde, PrumerSloupku / 2, PrumerSloupku / 2, std::max(Vyska + PrevyseniSloupku, 0.0), true, false, 12, 1);
      glPopMatrix();
    }
  }
}

void tZidka::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde) || DejPocetCar() < 1 || DejLomenouCaru(0).PocetVrcholu() < 2) return;
  const tUlozenyStavGl stav(GL_ENABLE_BIT | GL_CURRENT_BIT, &Kde);
  glTranslated(X, 0, -Y);
  const std::vector<tKusZidky> kusy = Kusy(VyskaTerenu(Kde) != nullptr);
  if (kusy.empty()) return;
  tZidkaGl z;
  // The sides keep the slope of their insets over the wall's nominal height down to the base.
  z.VyskaVztazna = VyskaNaZacatku;
  z.Sirka = Sirka;
  // Scaled to fit already, so that the top drawn alone meets the faces drawn before it.
  Odsazeni(z.OdsazeniA, z.OdsazeniB);
  // The corners of every piece: offset edges meeting where consecutive pieces' edges cross.
  struct tRohy {
    tBod L1, L2, P1, P2;
  };
  std::vector<tRohy> rohy(kusy.size());
  const auto posun = [](const tBod& A, const tBod& B, Double d, tBod& A2, tBod& B2) {
    const Double l = std::hypot(B.xx - A.xx, B.yy - A.yy);
    const Double nx = l > 0 ? -(B.yy - A.yy) / l * d : 0, ny = l > 0 ? (B.xx - A.xx) / l * d : 0;
    A2 = {A.xx + nx, A.yy + ny}, B2 = {B.xx + nx, B.yy + ny};
  };
  for (size_t i = 0; i < kusy.size(); ++i) {
    posun(kusy[i].A, kusy[i].B, Sirka / 2, rohy[i].L1, rohy[i].L2);
    posun(kusy[i].A, kusy[i].B, -Sirka / 2, rohy[i].P1, rohy[i].P2);
  }
  for (size_t i = 1; i < kusy.size(); ++i)
    for (const Boolean levy : {true, false}) {
      tBod& konec = levy ? rohy[i - 1].L2 : rohy[i - 1].P2;
      tBod& zacatek = levy ? rohy[i].L1 : rohy[i].P1;
      const tBod a1 = levy ? rohy[i - 1].L1 : rohy[i - 1].P1, b2 = levy ? rohy[i].L2 : rohy[i].P2;
      Double x = 0, y = 0;
      // Parallel edges (a straight continuation) keep the offset of the shared point.
      if (PrusecikUsecek(a1.xx, a1.yy, konec.xx, konec.yy, zacatek.xx, zacatek.yy, b2.xx, b2.yy, x, y, nullptr, nullptr, true))
        konec = zacatek = {x, y};
    }
  // The faces first, then the top in its own material.
  for (const Boolean vrsek : {false, true}) {
    mglPriprav(vrsek ? *MaterialVrsku : *MaterialZidky, Kde);
    for (size_t i = 0; i < kusy.size(); ++i) {
      z.P1 = rohy[i].L1, z.P2 = rohy[i].L2, z.P3 = rohy[i].P2, z.P4 = rohy[i].P1;
      z.VyskaA = kusy[i].VyskaA, z.VyskaB = kusy[i].VyskaB;
      z.Horni = vrsek;
      z.StranaA = z.StranaB = !vrsek;
      z.CeloA = !vrsek && i == 0;
      z.CeloB = !vrsek && i + 1 == kusy.size();
      KresliZidku(Kde, z, true);
    }
    PovolTexturovani(false);
  }
}
