#include "gl3d/ValceZobecnene.h"

#include "core/Geometrie3D.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

TVector3f Jednotkovy(const TVector3f& v) {
  const float d = glm::length(v);
  return d > 0 ? v / d : v;
}

}  // namespace

tGeneralizedCylinders3D::tGeneralizedCylinders3D(Boolean aZjednodusenyPocatek) {
  NoveKresleni(aZjednodusenyPocatek);
}

void tGeneralizedCylinders3D::SetTexturaSirka(Single x) {
  fTexturaSirka = x;
  fTexturaPodelneKoeficient = Single(x * 2 / M_PI * PomerStranTextury);
}

void tGeneralizedCylinders3D::NoveKresleni(Boolean aZjednodusenyPocatek) {
  fZjednodusenyPocatek = aZjednodusenyPocatek;
  ZadanoBodu = 0;
  TexturaVyska2 = 0;
}

void tGeneralizedCylinders3D::PouzijTvar(const tDynAxyFlt& aNovyTvar) {
  fTvar.Vymaz();
  fTvar.PridejBody(aNovyTvar);
}

void tGeneralizedCylinders3D::PripravVykresleni() {
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}

void tGeneralizedCylinders3D::PridejBod(const TVector3f& Pozice, Single VelikostTvaru) {
  if (!fZjednodusenyPocatek && ZadanoBodu > 0 && Pozice == Bod3) return;
  if (ZadanoBodu < 3) {
    PametBod[ZadanoBodu] = Pozice;
    PametVelikost[ZadanoBodu] = VelikostTvaru;
  }
  ++ZadanoBodu;
  if (!fZjednodusenyPocatek) {
    PridejBodNormalne(Pozice, VelikostTvaru);
    return;
  }
  if (ZadanoBodu < 2) return;
  // The start is extended backwards by one step, so the visible tube begins at the first point.
  fZjednodusenyPocatek = false;
  ZadanoBodu = 0;
  const TVector3f P0 = PametBod[0], P1 = PametBod[1];
  const Single s0 = PametVelikost[0], s1 = PametVelikost[1];
  PridejBod(P0 + (P0 - P1), s0);
  PridejBod(P0, s0);
  PridejBod(P1, s1);
}

void tGeneralizedCylinders3D::PridejBodNormalne(const TVector3f& P, Single s) {
  Bod1 = Bod2, Bod2 = Bod3, Bod3 = P;
  VelikostTvaru1 = VelikostTvaru2, VelikostTvaru2 = VelikostTvaru3, VelikostTvaru3 = s;
  TexturaVyska1 = TexturaVyska2;
  ZadniPruvodic1 = PredniPruvodic1, ZadniPruvodic2 = PredniPruvodic2;
  SmerovyVektorZadni = SmerovyVektorPredni;
  if (ZadanoBodu < 2) return;
  Smer12 = Smer23, DelkaUseku12 = DelkaUseku23;
  DelkaUseku23 = glm::length(Bod3 - Bod2);
  Smer23 = Jednotkovy(Bod3 - Bod2);
  if (ZadanoBodu < 3) return;
  if (TexturaMapovat) {
    const Single t = VelikostTvaru1 + VelikostTvaru2;
    TexturaVyska2 = t > 1e-5f ? TexturaVyska1 + DelkaUseku12 / t * fTexturaPodelneKoeficient
                              : TexturaVyska1 + DelkaUseku12;
  }
  // The cross-section lies in the plane that halves the bend: tan of half the angle.
  const Single c = glm::dot(Smer12, Smer23);
  const Single q = c >= 1 ? 0 : c <= -1 ? 1e10f : std::sqrt((1 - c) / (1 + c));
  PredniPruvodic1 = glm::cross(Smer12, Smer23);
  const bool rovne = glm::length(PredniPruvodic1) < 1e-7f;
  if (rovne) PredniPruvodic1 = KolmyVektor3f(Smer12);
  PredniPruvodic1 = Jednotkovy(PredniPruvodic1);
  const TVector3f nenaklonena = Jednotkovy(glm::cross(Smer12, PredniPruvodic1));
  PredniPruvodic2 = rovne ? nenaklonena : nenaklonena + Smer12 * q;
  if (ZadanoBodu < 4) return;
  // The profile keeps its turn from the rear frame, so the tube does not twist.
  const TVector3f Q = Bod1 + SmerovyVektorZadni.x * ZadniPruvodic1 + SmerovyVektorZadni.y * ZadniPruvodic2 - Bod2;
  Double a = 0, b = 0, cc = 0, d = 0;
  RovinaZeDvouVektoru(PredniPruvodic1.x, PredniPruvodic1.y, PredniPruvodic1.z, nenaklonena.x, nenaklonena.y,
                      nenaklonena.z, a, b, cc, d);
  const TVector3f m{Single(a), Single(b), Single(cc)};
  const Single mS = glm::dot(m, Smer12);
  if (mS != 0) {
    const TVector3f vRovine = Q - Smer12 * (glm::dot(m, Q) / mS);
    Single sa = 1, sb = 0;
    RozlozVektor3f(vRovine, PredniPruvodic1, nenaklonena, sa, sb);
    SmerovyVektorPredni = Jednotkovy(TVector3f(sa, sb, 0));
  }
  KresliSegmentTrubky();
}

void tGeneralizedCylinders3D::PridejBodRelativne(const TVector3f& ZmenaPolohy, Single VelikostTvaru) {
  if (ZadanoBodu >= 2) PridejBod(Bod3 + ZmenaPolohy, VelikostTvaru);
}

void tGeneralizedCylinders3D::PridejPokracovani() {
  if (ZadanoBodu >= 2) PridejBod(Bod3 + (Bod3 - Bod2), VelikostTvaru3);
}

void tGeneralizedCylinders3D::Uzavri() {
  if (ZadanoBodu < 3) return;
  const TVector3f body[3] = {PametBod[0], PametBod[1], PametBod[2]};
  const Single velikosti[3] = {PametVelikost[0], PametVelikost[1], PametVelikost[2]};
  for (int i = 0; i < 3; ++i) PridejBod(body[i], velikosti[i]);
}

TVector3f tGeneralizedCylinders3D::Posun(const tBodFlt& aTvar, bool aPredni) const {
  const TVector3f& smer = aPredni ? SmerovyVektorPredni : SmerovyVektorZadni;
  const Single velikost = aPredni ? VelikostTvaru2 : VelikostTvaru1;
  const Single e = velikost * (aTvar.xx * smer.x - aTvar.yy * smer.y);
  const Single f = velikost * (aTvar.yy * smer.x + aTvar.xx * smer.y);
  return aPredni ? e * PredniPruvodic1 + f * PredniPruvodic2 : e * ZadniPruvodic1 + f * ZadniPruvodic2;
}

void tGeneralizedCylinders3D::KresliSegmentTrubky() {
  const Integer k = fTvar.PocetBodu();
  if (k == 0) return;
  Single u = 0;
  glBegin(GL_QUAD_STRIP);
  for (Integer i = 0; i <= k; ++i) {
    const tBodFlt& t = fTvar[i % k];
    for (bool predni : {true, false}) {
      const TVector3f o = Posun(t, predni);
      const TVector3f n = Jednotkovy(o);
      glNormal3f(n.x, n.y, n.z);
      if (TexturaMapovat) glTexCoord2f(u, predni ? TexturaVyska2 : TexturaVyska1);
      const TVector3f v = (predni ? Bod2 : Bod1) + o;
      glVertex3f(v.x, v.y, v.z);
    }
    u += fTexturaSirka / Single(k);
  }
  glEnd();
}

tGeneralizedCylinders3DMereni::tGeneralizedCylinders3DMereni(Boolean aZjednodusenyPocatek)
    : tGeneralizedCylinders3D(aZjednodusenyPocatek) {
  TexturaMapovat = false;
}

void tGeneralizedCylinders3DMereni::VynulujMereni() {
  fPuvodniMin = fTransformovaneMin = TVector3f(1e20f);
  fPuvodniMax = fTransformovaneMax = TVector3f(-1e20f);
  glGetDoublev(GL_MODELVIEW_MATRIX, fModel);
  glGetDoublev(GL_PROJECTION_MATRIX, fProjekce);
  glGetIntegerv(GL_VIEWPORT, fViewport);
}

void tGeneralizedCylinders3DMereni::KresliSegmentTrubky() {
  for (Integer i = 0; i < Tvar().PocetBodu(); ++i)
    for (bool predni : {true, false}) {
      const TVector3f v = (predni ? Bod2 : Bod1) + Posun(Tvar()[i], predni);
      fPuvodniMin = glm::min(fPuvodniMin, v);
      fPuvodniMax = glm::max(fPuvodniMax, v);
      double w[3];
      gluProject(v.x, v.y, v.z, fModel, fProjekce, fViewport, &w[0], &w[1], &w[2]);
      const TVector3f t{Single(w[0]), Single(w[1]), Single(w[2])};
      fTransformovaneMin = glm::min(fTransformovaneMin, t);
      fTransformovaneMax = glm::max(fTransformovaneMax, t);
    }
}
