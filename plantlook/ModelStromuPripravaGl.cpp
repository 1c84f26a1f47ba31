// The growth's helpers shown in the model editor: the crown outline and the attractors.
#include "plantlook/ModelStromuPriprava.h"

#include "core/Barvy.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace {

// Model X and Y are horizontal, Z up; OpenGL takes (X, Z, Y).
void VrcholMrizky(Single r, Double fi, Single z) {
  glVertex3f(r * static_cast<Single>(std::cos(fi)), z, r * static_cast<Single>(std::sin(fi)));
}

}  // namespace

void tModelStromuPripravaJedince::GlVykresliMrizku(Byte aBarva) const {
  if (aBarva == 255 || KorunaY.empty() || KorunaX.size() != KorunaY.size()) return;
  const TColor c = StandardniPaleta[aBarva];
  glColor3ub(static_cast<GLubyte>(c & 0xFF), static_cast<GLubyte>((c >> 8) & 0xFF), static_cast<GLubyte>((c >> 16) & 0xFF));
  const Integer D = PocetDilku;
  const auto uhel = [D](Integer j) { return j * 2 * std::numbers::pi / D; };
  for (size_t i = 0; i < KorunaY.size(); ++i) {
    glBegin(GL_LINE_LOOP);
    for (Integer j = 0; j < D && j < static_cast<Integer>(KorunaX[i].size()); ++j)
      VrcholMrizky(KorunaX[i][size_t(j)], uhel(j), KorunaY[i]);
    glEnd();
  }
  for (Integer j = 0; j < D; ++j) {
    glBegin(GL_LINE_STRIP);
    for (size_t i = 0; i < KorunaY.size(); ++i)
      if (j < static_cast<Integer>(KorunaX[i].size())) VrcholMrizky(KorunaX[i][size_t(j)], uhel(j), KorunaY[i]);
    glEnd();
  }
}

void tModelStromuPripravaJedince::GlVykresliAtraktory() const {
  glBegin(GL_POINTS);
  for (const tModelStromuAtraktor& a : Atraktory)
    if (!a.Odumrel) glVertex3f(a.PoziceX, a.PoziceZ, a.PoziceY);
  glEnd();
}
