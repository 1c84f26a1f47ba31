#include "gl3d/MaterialGl.h"

#include "canvas/Platno.h"
#include "core/HsvUtil.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"
#include "resources/Material.h"
#include "resources/Textury.h"

#include <GL/gl.h>

namespace {

void PripravBarvu(const tMaterial& m, const tPlatno& Kde) {
  glColor3ub(255, 255, 255);
  if (Kde.D3_OpenGlRezimBarev == trbBila) return;
  const tMipMapId klic =
      tMipMapId::Bgra(Kde.D3_OpenGlColorBias, Kde.D3_OpenGlColorScale, m.Barva1Bgra, m.Barva2Bgra, m.Srafy);
  if (MglTexturyCache().TexturaPripravena(klic)) {
    MglTexturyCache().PouzijTexturu(Kde, klic, nullptr);
  } else {
    const QImage vzorek = PripravVzorekSrafy(m.Srafy, m.Barva1Bgra, m.Barva2Bgra);
    MglTexturyCache().PouzijTexturu(Kde, klic, &vzorek);
  }
  glAlphaFunc(GL_GREATER, 0.5f);
  KoefTextury = 6 / tMaterial::Meritko2Koef(m.Meritko);
  PomerStranTextury = 1;
  // The gaps of a hatch without background are cut out.
  if (m.Srafy == 0 || m.Barva2Bgra != 0)
    glDisable(GL_ALPHA_TEST);
  else
    glEnable(GL_ALPHA_TEST);
  PovolTexturovani(true);
}

void PripravTexturu(const tMaterial& m, const tPlatno& Kde) {
  tTextura* t = m.DejTexturu();
  if (!t) {
    GlBarva(Kde, 128, 128, 128);
    return;
  }
  if ((Kde.TexturyBarvou && !t->TexturaJePruhledna()) || t->ChybaPriNacitani()) {
    GlBarvaBgr(Kde, UpravHsvBarvy(t->NahradniBarva(), m.Odstin, m.Sytost, m.Jas));
    PovolTexturovani(false);
  } else {
    mglNahraj(*t, Kde, m.Odstin, m.Sytost, m.Jas, tMaterial::Meritko2Koef(m.Meritko));
    PovolTexturovani(true);
  }
}

}  // namespace

void mglPriprav(const tMaterial& aMaterial, const tPlatno& Kde) {
  if (Kde.Dratene3D_obrysy) return;
  if (aMaterial.Typ == tmBarva)
    PripravBarvu(aMaterial, Kde);
  else if (aMaterial.Typ == tmTextInt || aMaterial.Typ == tmTextExt)
    PripravTexturu(aMaterial, Kde);
  UhelTextury = aMaterial.Natoceni;
}
