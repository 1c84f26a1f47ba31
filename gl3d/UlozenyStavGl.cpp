#include "gl3d/UlozenyStavGl.h"

#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyGl.h"

#include <GL/gl.h>

void ObnovAtributyGl() {
  glPopAttrib();
  if (glIsEnabled(GL_COLOR_MATERIAL)) {
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_COLOR_MATERIAL);
  }
}

tUlozenyStavGl::tUlozenyStavGl(unsigned aAtributy, tPlatno* aKde) {
  if (aKde) NastavRezimBarevGl(*aKde, 2, false);
  glPushMatrix();
  glPushAttrib(aAtributy);
}

tUlozenyStavGl::~tUlozenyStavGl() {
  ObnovAtributyGl();
  glPopMatrix();
  PovolTexturovani(false);
}
