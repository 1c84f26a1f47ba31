/*
 * Decodes a sky picture, cuts it into square tiles and draws them as quads on a dome around the
 * viewer. Load fills the bitmap; Draw takes the tile grid from the shared object of Obloha(),
 * whichever pointer it is given, projects each quad's corners and skips quads wholly off one side.
 * For the rest mglPriprav overwrites the default texture just before the quad is drawn. Uploading
 * and drawing need a current OpenGL context, with the camera matrices and the viewport already
 * set.
 */
#include "terrain3d/Obloha.h"

#include "core/Slozky.h"
#include "gl3d/TexturyGl.h"
#include "resources/Obrazky.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Where the sun stands in each picture, in ten-thousandths of a full turn.
constexpr std::array<SmallInt, tObloha::PocetSnimkuOblohy> PoziceSlunce = {
    3795, 6767, 9600, 9661, 4619, 7698, 1790, 3121, 2340, 7776, 55,   8789, 8925, 9902, 280,
    524,  1198, 3299, 5053, 4583, 3330, 5284, 3564, 5226, 2216, 3299, 8032, 1151, 2398, 3565};

}  // namespace

QString tObloha::DejJmenoSouboru(SmallInt aSnimekNebe) {
  return QStringLiteral("Nebe%1.jpg").arg(aSnimekNebe + 1, 2, 10, QLatin1Char('0'));
}

Double tObloha::DejPoziciSlunceX(SmallInt aSnimekNebe) {
  if (aSnimekNebe < 0 || aSnimekNebe >= PocetSnimkuOblohy) return 0;
  return 2.0 * PoziceSlunce[static_cast<size_t>(aSnimekNebe)] * std::numbers::pi / 10000;
}

// The halving comes before the test, so 128 is the first edge tried, and 1 ends the loop when a
// side is odd: 1024 × 768 gives 128, 1000 × 600 gives 8.
Integer tObloha::HranaDlazdice(Integer aSirka, Integer aVyska) {
  Integer t = 256;
  do t /= 2;
  while (t > 1 && (aSirka % t != 0 || aVyska % t != 0));
  return t;
}

void tObloha::Load(const QString& aName, Integer aNeedX, Integer aNeedY) {
  const QString soubor = SlozkaTextur + aName;
  if (soubor.toUpper() == fAktFile && !fBitmap.isNull()) {
    // A full-size request (aNeedX 0) fails this test, so a copy decoded smaller is read again; a
    // picture already at the file's own size satisfies any request.
    const Boolean dostVelka = aNeedX != 0 && fBitmap.width() >= aNeedX && fBitmap.height() >= aNeedY;
    if (dostVelka || (fBitmap.width() == OrigX && fBitmap.height() == OrigY)) return;
  }
  // Emptied before decoding, so if NactiJpg throws, neither the old picture nor its name remains.
  Clear();
  QImage obraz;
  NactiJpg(soubor, obraz, aNeedX == 0 ? 32768 : aNeedX, aNeedY == 0 ? 32768 : aNeedY, OrigX, OrigY);
  // RGB888 keeps its rows in the byte order OpenGL reads them in.
  if (!obraz.isNull()) fBitmap = obraz.convertToFormat(QImage::Format_RGB888);
  fAktFile = soubor.toUpper();
}

void tObloha::mglPriprav(Integer aAktX, Integer aAktY, Integer aTotalX, Integer aTotalY) const {
  const Integer w = fBitmap.width(), h = fBitmap.height();
  if (!IsPrepared() || aTotalX <= 0 || aTotalY <= 0 || w % aTotalX != 0 || h % aTotalY != 0) return;
  const Integer tw = w / aTotalX, th = h / aTotalY;
  // The texture's first row is the tile's bottom one, towards the horizon.
  const QImage dlazdice = fBitmap.copy(aAktX * tw, aAktY * th, tw, th).mirrored(false, true);
  glBindTexture(GL_TEXTURE_2D, 0);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // QImage pads its rows to 4 bytes, as this alignment expects: a tile 2 pixels wide has 6 bytes
  // of colour in an 8-byte row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, tw, th, 0, GL_RGB, GL_UNSIGNED_BYTE, dlazdice.constBits());
}

void tObloha::Clear() {
  fBitmap = QImage();
  fAktFile.clear();
}

tObloha& Obloha() {
  static tObloha obloha;
  return obloha;
}

namespace {

// Which side of the viewport a projected corner lies on.
struct tRohDomu {
  int Vodorovne = 0, Svisle = 0;
  bool Skryty = false;
};

// Compares the window coordinates from gluProject with the viewport's edges: -1 before the edge, 1
// beyond it, 0 within or on it. A depth below 0 is nearer than the near plane.
tRohDomu Promitni(Double x, Double y, Double z, const GLdouble* aModel, const GLdouble* aProjekce,
                  const GLint* aViewport) {
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(x, y, z, aModel, aProjekce, aViewport, &wx, &wy, &wz);
  tRohDomu r;
  r.Vodorovne = wx < aViewport[0] ? -1 : wx > aViewport[0] + aViewport[2] ? 1 : 0;
  r.Svisle = wy < aViewport[1] ? -1 : wy > aViewport[1] + aViewport[3] ? 1 : 0;
  r.Skryty = wz < 0;
  return r;
}

// A quad is ruled out only when all its corners share one side. With two off to the left and two
// off to the right it may still cross the view, so it is drawn.
bool MimoPohled(const std::array<tRohDomu, 4>& r) {
  auto vsechny = [&](auto aPodminka) {
    return aPodminka(r[0]) && aPodminka(r[1]) && aPodminka(r[2]) && aPodminka(r[3]);
  };
  return vsechny([](const tRohDomu& c) { return c.Skryty; }) ||
         vsechny([](const tRohDomu& c) { return c.Vodorovne == -1; }) ||
         vsechny([](const tRohDomu& c) { return c.Vodorovne == 1; }) ||
         vsechny([](const tRohDomu& c) { return c.Svisle == -1; }) ||
         vsechny([](const tRohDomu& c) { return c.Svisle == 1; });
}

}  // namespace

void tSkyDome::Draw(Double aSirka, Double aVyska, const tObloha* aObloha) const {
  const tObloha& obloha = Obloha();
  if (obloha.Bitmapa().isNull() || obloha.Bitmapa().width() <= 0) return;
  const Integer t = tObloha::HranaDlazdice(obloha.Bitmapa().width(), obloha.Bitmapa().height());
  const Integer sloupcu = obloha.Bitmapa().width() / t, radku = obloha.Bitmapa().height() / t;
  GLdouble model[16], projekce[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projekce);
  glGetIntegerv(GL_VIEWPORT, viewport);

  glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_FOG);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // The dome leaves no depth behind, so scenery drawn afterwards covers it even when farther away
  // than aSirka.
  glDepthMask(GL_FALSE);
  glColor3ub(255, 255, 255);
  if (obloha.IsPrepared()) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Tiles are uploaded without mipmaps, which nearest filtering does not need; together with the
    // clamped edges it keeps colour from a tile's opposite edge out of the seams.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  } else {
    PovolTexturovani(false);
  }
  // Row k runs from the zenith (0) to the horizon (radku), column m once round from -z through +x.
  // With 8 columns and 4 rows, k = 2 and m = 2 give theta 45° and phi 90°: x ≈ 0.71 aSirka, y ≈
  // 0.71 aVyska, z = 0. In row 0 the two upper corners meet at the zenith.
  auto bod = [&](Integer k, Integer m, Double& x, Double& y, Double& z) {
    const Double theta = Double(k) / radku * std::numbers::pi / 2;
    const Double phi = std::numbers::pi - 2 * std::numbers::pi * m / sloupcu;
    const Double r = aSirka * std::sin(theta);
    y = aVyska * std::cos(theta);
    x = r * std::sin(phi);
    z = r * std::cos(phi);
  };
  for (Integer i = 0; i < radku; ++i)
    for (Integer j = 0; j < sloupcu; ++j) {
      // Corners in fan order with their texture coordinates: t = 1 towards the zenith.
      const std::array<std::array<Integer, 4>, 4> rohy = {{{i + 1, j, 0, 0}, {i, j, 0, 1}, {i, j + 1, 1, 1}, {i + 1, j + 1, 1, 0}}};
      std::array<std::array<Double, 3>, 4> xyz;
      std::array<tRohDomu, 4> promitnute;
      for (size_t c = 0; c < 4; ++c) {
        bod(rohy[c][0], rohy[c][1], xyz[c][0], xyz[c][1], xyz[c][2]);
        promitnute[c] = Promitni(xyz[c][0], xyz[c][1], xyz[c][2], model, projekce, viewport);
      }
      if (MimoPohled(promitnute)) continue;
      if (aObloha) aObloha->mglPriprav(j, i, sloupcu, radku);
      glBegin(GL_TRIANGLE_FAN);
      for (size_t c = 0; c < 4; ++c) {
        glTexCoord2i(rohy[c][2], rohy[c][3]);
        glVertex3d(xyz[c][0], xyz[c][1], xyz[c][2]);
      }
      glEnd();
    }
  glPopAttrib();
}
