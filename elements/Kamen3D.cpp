// The rock's body in the 3D views: the two height fields as triangles over the masked
// grid, the upper surface facing up and the lower one down, in the body and shadow
// passes. The grid follows the rock's size on the screen.
#include "canvas/Platno.h"
#include "core/Geometrie3D.h"
#include "elements/Kamen.h"
#include "elements/Plochy3D.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The largest distance in pixels between neighbouring corners of the envelope, seen at
// the rock's top and bottom.
Integer VelikostNaObrazovce(const tObalka& o, Double aHorni, Double aDolni) {
  GLdouble model[16], projekce[16];
  GLint okno[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projekce);
  glGetIntegerv(GL_VIEWPORT, okno);
  // The corners go round the box, so each one and the next, with the last joined to the first,
  // form a side. Plan y becomes -z in the 3D space.
  const std::array<tBod, 4> rohy{tBod{o.x1, o.y1}, {o.x2, o.y1}, {o.x2, o.y2}, {o.x1, o.y2}};
  Double nejvic = 0;
  for (const Double h : {aHorni, aDolni}) {
    std::array<std::array<GLdouble, 3>, 4> p{};
    for (size_t i = 0; i < 4; ++i)
      gluProject(rohy[i].xx, h, -rohy[i].yy, model, projekce, okno, &p[i][0], &p[i][1], &p[i][2]);
    for (size_t i = 0; i < 4; ++i) {
      const auto& a = p[i];
      const auto& b = p[(i + 1) % 4];
      nejvic = std::max(nejvic, (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]));
    }
  }
  // Squares are compared up to here, so one root is enough. The limit of 1e8 keeps the conversion
  // to Integer in range, and a result of 0 leads to the coarsest grid.
  if (!(nejvic > 0)) return 0;
  return static_cast<Integer>(std::min(1e8, std::nearbyint(std::sqrt(nejvic))));
}

void Trojuhelnik(const TVector3f& p, const TVector3f& q, const TVector3f& s) {
  TVector3f n;
  // One normal serves all three corners, so the faces are flat, and the order of the corners
  // decides which way they face.
  NormalaTrojuhelnikuF(n, p, q, s);
  glNormal3f(n.x, n.y, n.z);
  glVertex3f(p.x, p.y, p.z);
  glVertex3f(q.x, q.y, q.z);
  glVertex3f(s.x, s.y, s.z);
}

}  // namespace

void tKamen::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true) || (Kde.Dratene3D_obrysy && !PovolitDratene3D)) return;
  const iVyskaTerenu* teren = VyskaTerenu(&Kde);
  Double zeme = 0;
  if (teren) {
    // Where the terrain gives no height the rock is not drawn at all.
    if (!teren->ZjistiVysku(X, Y, zeme)) return;
    zeme += 0.01;
  }
  tKresleni3D kresleni(Kde);
  PripravObalku2();
  PripravMeze();
  const Double soucet = MaxHorni + MaxDolni;
  // The share of the height below the widest place. At RelUmisteniStredu 30 it is 3000 / 10000 =
  // 0.3, so a rock 1 high has its zero plane lifted by 0.3 and its bottom near the ground.
  const Double dolni = soucet > 0 ? MaxDolni / soucet : 0;
  glTranslated(X, zeme + dolni * Vyska + NadTerenem, -Y);
  glRotated(Uhel * 180 / M_PI, 0, 1, 0);
  glTranslated((Obalka2.x1 + Obalka2.x2) / 2, 0, -(Obalka2.y1 + Obalka2.y2) / 2);
  // The same envelope about its own centre. The shift to that centre is already in the model
  // matrix, which VelikostNaObrazovce reads, so the measuring has to follow the three
  // transformations above.
  const tObalka mistni{Obalka2.x1 - (Obalka2.x1 + Obalka2.x2) / 2, Obalka2.y1 - (Obalka2.y1 + Obalka2.y2) / 2,
                       Obalka2.x2 - (Obalka2.x1 + Obalka2.x2) / 2, Obalka2.y2 - (Obalka2.y1 + Obalka2.y2) / 2};
  VytvorTeleso(VelikostNaObrazovce(mistni, (1 - dolni) * Vyska, -dolni * Vyska), !teren);
  // The real grid size is read back, because finer fields from an earlier call may have been kept.
  const Integer N = VyskyPocetX;
  if (N < 2 || pVysky.empty()) return;
  const Single a = static_cast<Single>(std::max(Obalka2.x2 - Obalka2.x1, Obalka2.y2 - Obalka2.y1));
  // The longer side of the envelope spans the whole grid and cells are square: 2 m over 129 points
  // gives a step of 2 / 128. Heights are in 1/10000 of Vyska.
  const Single c = a / static_cast<Single>(N - 1), k = static_cast<Single>(Vyska / 10000);
  PripravMaterial3D(Kde, *Material, 1, 1);
  const auto horni = [&](Integer x, Integer r) {
    return TVector3f((x - N / 2) * c, pVysky[static_cast<size_t>(r * N + x)] * k, (r - N / 2) * c);
  };
  const auto spodni = [&](Integer x, Integer r) {
    // Depths are stored as positive numbers, hence the minus sign.
    return TVector3f((x - N / 2) * c, -pHloubky[static_cast<size_t>(r * N + x)] * k, (r - N / 2) * c);
  };
  glBegin(GL_TRIANGLES);
  const auto dvakrat = [&](std::array<Integer, 2> p, std::array<Integer, 2> q, std::array<Integer, 2> s) {
    // The upper triangle takes the corners in reverse order, which turns its normal up while the
    // lower one points down.
    Trojuhelnik(horni(s[0], s[1]), horni(q[0], q[1]), horni(p[0], p[1]));
    Trojuhelnik(spodni(p[0], p[1]), spodni(q[0], q[1]), spodni(s[0], s[1]));
  };
  for (Integer r = 0; r + 1 < N; ++r)
    for (Integer x = 0; x + 1 < N; ++x) {
      const std::array<Integer, 2> A{x, r}, B{x + 1, r}, C{x, r + 1}, D{x + 1, r + 1};
      const Boolean a1 = JeVMasce(x, r), b1 = JeVMasce(x + 1, r), c1 = JeVMasce(x, r + 1), d1 = JeVMasce(x + 1, r + 1);
      // A cell with all four corners in the mask gives two triangles, one with three gives the
      // half between them, and fewer give nothing.
      if (a1 && b1 && c1 && d1) {
        dvakrat(A, B, C);
        dvakrat(B, D, C);
      } else if (a1 && b1 && c1) {
        dvakrat(A, B, C);
      } else if (a1 && b1 && d1) {
        dvakrat(A, B, D);
      } else if (c1 && d1 && a1) {
        dvakrat(A, D, C);
      } else if (c1 && d1 && b1) {
        dvakrat(B, D, C);
      }
    }
  glEnd();
}
