// The off-screen rendering of a tree snapshot and its drawing as an upright textured
// rectangle in the 3D views.
#include "plantlook/SnimekModeluStromu.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Nahoda.h"
#include "databanks/VelikostRostliny.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/ValceZobecnene.h"
#include "plantlook/KresleniModeluStromu.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelyStromuCache.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupenRad = std::numbers::pi / 180;

// The clear colour has zero alpha, so pixels covered by no part of the tree stay transparent in
// the snapshot.
void NastavStavGl() {
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glClearStencil(0);
  glStencilMask(~0U);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0x0FFFFFFF, ~0U);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_REPLACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_COLOR_MATERIAL);
  glDisable(GL_BLEND);
  glDisable(GL_FOG);
  glLineWidth(1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat smer[] = {0.7F, 0.7F, 0.7F, 0}, difuzni[] = {0.6F, 0.6F, 0.6F, 1}, okolni[] = {0.4F, 0.4F, 0.4F, 1};
  // The fourth component 0 makes the light directional. The position is transformed by the
  // modelview matrix current at this call, so the tilt applied later turns the tree and not the
  // light.
  glLightfv(GL_LIGHT0, GL_POSITION, smer);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
  glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glShadeModel(GL_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
}


}  // namespace

// Draws the tree twice in one off-screen window: first through mereni to learn its extent in
// pixels, then with the projection moved and scaled to fit the picture. The placement is computed
// last, through t, so the matrices must still be those of the second drawing.
Boolean VykresliSnimekModeluStromu(const tParametrySnimku& p, tModelStromuSnimek& aSnimek) {
  if (!p.Definice) return false;
  const tModelStromuDefinice& def = *p.Definice;
  tModelStromuJedinec* jedinec = JedinciModeluStromu().DejPolozku(
      {p.Definice, p.DefiniceHash, static_cast<Cardinal>(p.Seminko), p.PomerStran, p.TvarKoruny}, true);
  // Without a tree the picture would be empty and its placement 0, which nobody can
  // draw; such a snapshot is not made.
  if (!jedinec) return false;

  const Single H = p.MaximalniVyskaCm / 100.0F;
  const Single V = std::clamp<Single>(p.VelikostProcent, 0, 100);
  const Single G = def.fOpravdovyRust;
  // M is the size the model is built at and k the scale back to the wanted size, so M * k = V
  // here. V = 40 and G = 60 give M = 50 and k = 0.8.
  Single M = V, k = 1, a = 1;
  if (G > V) {
    M = (V + G) / 2;
    k = V / M;
  }
  const Single A = static_cast<Single>(p.PomerStran);
  // A tree wider than tall keeps its half-width and gets lower instead. With A = 150 and M = 100,
  // a = 1.5 puts vrchol at 1 / 1.5 and bok at 0.75 / 1.5 = 0.5.
  if (A > 100) {
    k *= A / 100;
    a = A / 100;
  }
  // Centimetres at the current size: H = 8, A = 75 and V = 50 give h = 400 and w = 300. The
  // clamping below keeps the casts to Word from wrapping.
  const Integer h = static_cast<Integer>(std::nearbyint(H * 100 * V / 100));
  const Integer w = static_cast<Integer>(std::nearbyint(H * A * V / 100));
  const Single F = DejVelikostniFaktorRostliny(static_cast<Word>(std::clamp(w, 0, 0x7FFF)),
                                               static_cast<Word>(std::clamp(h, 0, 0x7FFF)));
  jedinec->AktualniDelitelVelikosti = H * k;
  if (jedinec->MinulaVelikost != M) jedinec->NastavVelikost(F * def.fKmenyTloustka, def.fSpojovaniVetviKoeficient, M);

  tPlatno platno;
  platno.fKX = platno.fKY = 1000;
  platno.dpiX = platno.dpiY = 300;
  platno.Pozadi = clWhite;
  platno.LimX1 = platno.LimY1 = -1000000;
  platno.LimX2 = platno.LimY2 = 1000000;
  tObjektOpengl gl(tModelStromuSnimek::Strana, tModelStromuSnimek::Strana);
  if (!gl.Pripraveno()) return false;
  // Declared after gl, so it is destroyed before it.
  const tTexturyKresleniModelu textury;
  NastavStavGl();
  const Double nadhled = p.Nadhled;

  // Measuring: where the branches fall in the window, to fit the tree into the picture.
  tGeneralizedCylinders3DMereni mereni(true);
  tDynAxyFlt bod;
  bod.LineTo(0, 0);
  mereni.PouzijTvar(bod);
  tModelStromuVykreslovani v;
  v.Cylindry = &mereni;
  v.MaxVelikost = M;
  glViewport(0, 0, tModelStromuSnimek::Strana, tModelStromuSnimek::Strana);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const Double z = A == 0 ? 2 : 2 / (A / 100);
  glOrtho(-10, 10, -10, 10, -10 * z, 10 * z);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotated(nadhled, 1, 0, 0);
  mereni.PripravVykresleni();
  mereni.VynulujMereni();
  glEnable(GL_NORMALIZE);
  Single okraj = 5;
  if (p.BarvaOlisteni != 0 || p.BarvaKvetu != 0 || p.BarvaPlodu != 0) {
    // The margin leaves room for one leaf on both sides of the larger dimension. B = 4 and leaves
    // of 0.5 m give (1 - 4 / 5) * 100 = 20 percent.
    const Single B = std::max<Single>(static_cast<Single>(h * std::cos(nadhled * StupenRad)), static_cast<Single>(w)) / 100;
    okraj = (1 - B / (2 * def.fVelikostListuMetry + B)) * 100;
  }
  jedinec->GlVykresli(v);
  const TVector3f C = (mereni.TransformovaneMin() + mereni.TransformovaneMax()) / 2.0F;
  TVector3f S = mereni.TransformovaneMax() - mereni.TransformovaneMin();
  // A direction without extent counts as 1 pixel, which keeps the divisions below finite.
  for (int i = 0; i < 2; ++i)
    if (!(S[i] > 0)) S[i] = 1;
  const Double s = std::min(256.0 / S.x, 256.0 / S.y) * (1 - okraj / 100.0);
  glMatrixMode(GL_PROJECTION);
  // 20 / 256 turns pixels into glOrtho units. The shift is multiplied by s because it acts after
  // the scaling: C.x = 100 and s = 1.6 give 28 * 1.6 * 20 / 256 = 3.5.
  glTranslated((128 - C.x) * s * 20 / 256, (128 - C.y) * s * 20 / 256, 0);
  glScaled(s, s, s);
  glMatrixMode(GL_MODELVIEW);

  KresliKmenModeluStromu(platno, def, *jedinec, v, 8, p.BarvaKury, F);
  if (p.BarvaOlisteni != 0) KresliOlisteniModeluStromu(platno, def, *jedinec, v, H * k, p.BarvaOlisteni);

  // Where the trunk's base and the tree's extent fall in the picture.
  const tOpenglTransformace t;
  const auto promitni = [&t](Double x, Double y, Double zz) {
    const double b[3] = {x, y, zz};
    double r[3];
    t.Transformuj(b, r);
    return TVector3d(r[0], r[1], r[2]);
  };
  const TVector3d pata = promitni(0, 0, 0);
  const TVector3d vrchol = promitni(0, M / 100 / a, 0);
  const TVector3d bok = promitni(A / 200 * M / 100 / a, 0, 0);
  aSnimek.BazeKmeneX = static_cast<Single>(pata.x / 256);
  aSnimek.BazeKmeneY = static_cast<Single>(pata.y / 256);
  aSnimek.VyskaVObrazku = static_cast<Single>((vrchol.y - pata.y) / 256);
  aSnimek.SirkaVObrazku = static_cast<Single>((bok.x - pata.x) * 2 / 256);
  gl.StahniVysledekRgba(aSnimek.Obrazek, true);
  return aSnimek.JePlatny();
}

// Stands the square picture up so that the tree inside it gets the height aVyska and the width
// aVyska * aPomer / 100. The early return also protects the divisions by the two shares.
void tModelStromuSnimek::GlZobraz(const tPlatno& Kde, Single aVyska, Single aNadhled, Integer aPomer) const {
  if (!JePlatny() || !(VyskaVObrazku > 0) || !(SirkaVObrazku > 0)) return;
  Double b = aVyska / 2.0, g;
  // For a flat tree or a steep view the height's share is too small a divisor, so the picture's
  // side g comes from the width. Otherwise g comes from the height; b works out the same in both
  // branches. Height 8, ratio 75 and shares 0.8 and 0.6 give g = 10 and b = 5 without tilt.
  if (SirkaVObrazku >= 4 * VyskaVObrazku || aNadhled > 76) {
    g = aVyska * aPomer / 100.0 / SirkaVObrazku;
    b = g / 2;
  } else {
    g = aVyska * std::cos(aNadhled * StupenRad);
    g /= VyskaVObrazku;
    b /= VyskaVObrazku;
    const Double q = SirkaVObrazku / VyskaVObrazku;
    b *= (aPomer / 100.0) / q;
  }
  // c is the height of the tree's middle within the picture. Base 0.1 and share 0.8 give c = 0.5,
  // so half of g lies below the point that glTranslated raises to aVyska / 2.
  const Double c = BazeKmeneY + VyskaVObrazku / 2;
  const Double dole = g * c, nahore = g * (1 - c);
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
  // The destructor undoes the texture and then the attributes on leaving the function, even by an
  // exception.
  struct tKonec {
    ~tKonec() {
      UkonciVyrezovouTexturu();
      glPopAttrib();
    }
  } konec;
  MglTexturyCache().PouzijTexturu_ModelStromuSnimky(Kde, Hash, Obrazek);
  ZacniVyrezovouTexturu(GL_CLAMP_TO_EDGE);
  glPushMatrix();
  glTranslated(0, aVyska / 2.0, 0);
  glRotated(-aNadhled, 1, 0, 0);
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(0, 0);
  glVertex3d(b, -dole, 0);
  glTexCoord2f(0, 1);
  glVertex3d(b, nahore, 0);
  glTexCoord2f(1, 1);
  glVertex3d(-b, nahore, 0);
  glTexCoord2f(1, 0);
  glVertex3d(-b, -dole, 0);
  glEnd();
  glPopMatrix();
}
