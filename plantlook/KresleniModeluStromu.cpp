/*
 * Draws a grown tree through fixed-function OpenGL in two passes, tubes for the branches and
 * alpha-tested quads for the leaves, and gives an off-screen drawing a texture cache of its own.
 * Both passes save the enable flags, prepare the material and the texture matrix, and let the
 * individual issue its geometry with the settings in v. A local struct's destructor puts the state
 * back, so an exception restores it too.
 */
#include "plantlook/KresleniModeluStromu.h"

#include "canvas/BodoveBuffery.h"
#include "core/Barvy.h"
#include "core/Nahoda.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/ValceZobecnene.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "resources/Material.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

void ResetujTexturovouMatici() {
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

void KresliKmenModeluStromu(const tPlatno& Kde, const tModelStromuDefinice& def, const tModelStromuJedinec& j,
                            tModelStromuVykreslovani& v, Integer aStran, Byte aBarvaKury, Single aFaktor,
                            Boolean aVzdyMaterial) {
  tGeneralizedCylinders3D valce(true);
  tDynAxyFlt profil;
  profil.PripravKruznici(0, 0, 0.5, aStran);
  valce.PouzijTvar(profil);
  v.Cylindry = &valce;
  v.MinulyUzel = nullptr;
  glPushAttrib(GL_ENABLE_BIT);
  // Declared after valce and so destroyed before it: v.Cylindry is cleared while the tubes still
  // exist and cannot dangle.
  struct tKonec {
    tModelStromuVykreslovani& v;
    ~tKonec() {
      glDisable(GL_TEXTURE_2D);
      glPopAttrib();
      v.Cylindry = nullptr;
    }
  } konec{v};
  if (def.fPouzitMaterialKmene || aVzdyMaterial) {
    mglPriprav(*def.fMaterialKmene, Kde);
    valce.TexturaMapovat = def.fMaterialKmene->JeTextura();
    ResetujTexturovouMatici();
  } else {
    valce.TexturaMapovat = false;
    glDisable(GL_TEXTURE_2D);
    GlBarvaBgr(Kde, StandardniPaleta[aBarvaKury]);
  }
  valce.PripravVykresleni();
  // The number of repeats round the trunk is the factor times pi, rounded to a whole number and
  // clamped: 0.5 gives 1.57, thus 2; 2 gives 6, which a maximum of 4 cuts to 4.
  valce.SetTexturaSirka(
      std::clamp<Single>(std::nearbyint(aFaktor * std::numbers::pi_v<Single>), 1, def.fTexturuKmeneOpakovatMax));
  glEnable(GL_NORMALIZE);
  j.GlVykresli(v);
}

void KresliOlisteniModeluStromu(const tPlatno& Kde, const tModelStromuDefinice& def, const tModelStromuJedinec& j,
                                tModelStromuVykreslovani& v, Single aDelitel, Byte aBarvaListu) {
  def.NastavVykreslovaniListu(v, aDelitel);
  // GL_COLOR_BUFFER_BIT is needed for the alpha function set below, which the enable flags do not
  // cover.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
  const int32_t seminko = RandSeed;
  struct tKonec {
    int32_t Seminko;
    ~tKonec() {
      RandSeed = Seminko;
      glDisable(GL_TEXTURE_2D);
      glPopAttrib();
    }
  } konec{seminko};
  tMaterial listy;
  listy.Assign(def.fMaterialListu.get());
  if (aBarvaListu != 0) listy.SpocitejNovyHsvPosun(listy.NahradniBarva(), StandardniPaleta[aBarvaListu]);
  mglPriprav(listy, Kde);
  if (!listy.JeTextura() && aBarvaListu != 0) GlBarvaBgr(Kde, StandardniPaleta[aBarvaListu]);
  // Each leaf quad carries the whole picture, whose clear parts are no leaf.
  ResetujTexturovouMatici();
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_CULL_FACE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.5F);
  // A fixed seed makes repeated drawings place the leaves alike; konec returns the caller's seed.
  RandSeed = 11;
  j.GlVykresliOlisteni(v);
}

tTexturyKresleniModelu::tTexturyKresleniModelu()
    : fTextury(GL_TEXTURE_2D), fPuvodni(ZamenMglTexturyCache(&fTextury)), fSeminko(RandSeed) {
  fTextury.GenTextures();
}

// The textures are deleted while this object's cache is still installed; the former cache comes
// back afterwards.
tTexturyKresleniModelu::~tTexturyKresleniModelu() {
  fTextury.DeleteTextures();
  ZamenMglTexturyCache(fPuvodni);
  RandSeed = fSeminko;
}
