#include "gl3d/ObrazekGl.h"

#include "canvas/Obrazek.h"
#include "core/Geometrie3D.h"

#include <GL/gl.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int Dlazdice = 512;

// The texture and the saved state are given back also when a step throws. The pixel
// store is saved too: a row length left behind would skew every later upload.
class tTexturaObrazku {
public:
  tTexturaObrazku() {
    glGenTextures(1, &fJmeno);
    glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glBindTexture(GL_TEXTURE_2D, fJmeno);
  }
  ~tTexturaObrazku() {
    glPopClientAttrib();
    glPopAttrib();
    glDeleteTextures(1, &fJmeno);
  }
  tTexturaObrazku(const tTexturaObrazku&) = delete;
  tTexturaObrazku& operator=(const tTexturaObrazku&) = delete;

private:
  GLuint fJmeno = 0;
};

TVector3d Mezi(const TVector3d& a, const TVector3d& b, Double f) { return a + (b - a) * f; }

}  // namespace

void glDraw(const tObrazek& aObrazek, const TVector3d& aLevyHorni, const TVector3d& aPravyHorni,
            const TVector3d& aLevyDolni, const TVector3d& aPravyDolni) {
  if (!aObrazek.JePlatny()) return;
  const QImage& b = *aObrazek.Bitmap32();
  const int W = b.width(), H = b.height();
  tTexturaObrazku textura;
  // Smaller pictures go into the corner of a whole tile.
  if (W < Dlazdice || H < Dlazdice) {
    const std::vector<GLuint> bila(size_t(Dlazdice) * Dlazdice, 0xFFFFFFFFu);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Dlazdice, Dlazdice, 0, GL_RGBA, GL_UNSIGNED_BYTE, bila.data());
  }
  TVector3f n;
  NormalaTrojuhelnikuD(n, aPravyDolni, aPravyHorni, aLevyHorni);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glColor3ub(255, 255, 255);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, b.bytesPerLine() / 4);
  glDisable(GL_CULL_FACE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  if (aObrazek.Pruhlednost()) {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
  }
  glNormal3f(n.x, n.y, n.z);
  for (int x0 = 0; x0 < W; x0 += Dlazdice) {
    const int tw = std::min(W - x0, Dlazdice);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x0);
    const Double f0 = Double(x0) / W, f1 = Double(x0 + tw) / W;
    const TVector3d horni0 = Mezi(aLevyHorni, aPravyHorni, f0), horni1 = Mezi(aLevyHorni, aPravyHorni, f1);
    const TVector3d dolni0 = Mezi(aLevyDolni, aPravyDolni, f0), dolni1 = Mezi(aLevyDolni, aPravyDolni, f1);
    for (int y0 = 0; y0 < H; y0 += Dlazdice) {
      const int th = std::min(H - y0, Dlazdice);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, y0);
      if (tw < Dlazdice || th < Dlazdice)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tw, th, GL_RGBA, GL_UNSIGNED_BYTE, b.constBits());
      else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, b.constBits());
      const Double g0 = Double(y0) / H, g1 = Double(y0 + th) / H;
      const TVector3d lh = Mezi(horni0, dolni0, g0), ld = Mezi(horni0, dolni0, g1);
      const TVector3d ph = Mezi(horni1, dolni1, g0), pd = Mezi(horni1, dolni1, g1);
      const Single s = Single(tw) / Dlazdice, t = Single(th) / Dlazdice;
      glBegin(GL_TRIANGLE_FAN);
      glTexCoord2f(0, 0), glVertex3d(lh.x, lh.y, lh.z);
      glTexCoord2f(0, t), glVertex3d(ld.x, ld.y, ld.z);
      glTexCoord2f(s, t), glVertex3d(pd.x, pd.y, pd.z);
      glTexCoord2f(s, 0), glVertex3d(ph.x, ph.y, ph.z);
      glEnd();
    }
  }
}

void glDrawSvisle(const tObrazek& aObrazek, Double aLevyHorniX, Double aLevyHorniY, Double aPravyHorniX,
                  Double aPravyHorniY, Double aLevyDolniX, Double aLevyDolniY, Double aPravyDolniX,
                  Double aPravyDolniY) {
  glDraw(aObrazek, {aLevyHorniX, aLevyHorniY, 0}, {aPravyHorniX, aPravyHorniY, 0}, {aLevyDolniX, aLevyDolniY, 0},
         {aPravyDolniX, aPravyDolniY, 0});
}

void glDrawSvisle(const tObrazek& aObrazek, Double aSirka, Double aVyska) {
  glDrawSvisle(aObrazek, -aSirka / 2, aVyska, aSirka / 2, aVyska, -aSirka / 2, 0, aSirka / 2, 0);
}
