#include "gl3d/UlozenyStavGl.h"

#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>

tUlozenyStavGl::tUlozenyStavGl(unsigned aAtributy, tPlatno* aKde) {
  if (aKde) NastavRezimBarevGl(*aKde, 2, false);
  glPushMatrix();
  glPushAttrib(aAtributy);
}

tUlozenyStavGl::~tUlozenyStavGl() {
  glPopAttrib();
  glPopMatrix();
  PovolTexturovani(false);
}
