#include "gl3d/DrapovaniCar.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "core/Primka.h"
#include "core/Vzdalenosti.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/VyskaTerenu.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Double Presah = 1e-8;

struct tUsecka {
  tBod A, B;
  Double a = 0, b = 0, c = 0;
  tUsecka(const tBod& aA, const tBod& aB) : A(aA), B(aB) { PrimkaDvemaBody(A.xx, A.yy, B.xx, B.yy, a, b, c); }
  // Within the segment's extent widened a little on each side.
  bool VRozsahu(const tBod& p) const {
    return p.xx >= std::min(A.xx, B.xx) - Presah && p.xx <= std::max(A.xx, B.xx) + Presah &&
           p.yy >= std::min(A.yy, B.yy) - Presah && p.yy <= std::max(A.yy, B.yy) + Presah;
  }
};

}  // namespace

void RozdelCaruTrojuhelnikem(const std::vector<tBod>& Body, const std::array<tBod, 3>& Trojuhelnik,
                             const tUsekCary& Usek) {
  if (Body.size() < 2 || !Usek) return;
  const tBod* T = Trojuhelnik.data();
  const tUsecka hrany[3] = {{T[0], T[1]}, {T[1], T[2]}, {T[2], T[0]}};
  auto uvnitr = [&](const tBod& p) {
    return BodVTrojuhelniku(p.xx, p.yy, T[0].xx, T[0].yy, T[1].xx, T[1].yy, T[2].xx, T[2].yy);
  };
  std::vector<tBod> body;
  for (size_t i = 1; i < Body.size(); ++i) {
    const tUsecka u(Body[i - 1], Body[i]);
    body.clear();
    for (const tUsecka& h : hrany) {
      const Double det = u.a * h.b - h.a * u.b;
      if (std::abs(det) < 1e-10) continue;
      const tBod p{(u.b * h.c - h.b * u.c) / det, (h.a * u.c - u.a * h.c) / det};
      if (u.VRozsahu(p) && h.VRozsahu(p)) body.push_back(p);
    }
    if (uvnitr(u.A)) body.push_back(u.A);
    if (uvnitr(u.B)) body.push_back(u.B);
    if (body.size() < 2) continue;
    // Distance from the segment's start along its longer extent.
    const bool podleX = std::abs(u.B.xx - u.A.xx) >= std::abs(u.B.yy - u.A.yy);
    auto odStartu = [&](const tBod& p) { return podleX ? std::abs(p.xx - u.A.xx) : std::abs(p.yy - u.A.yy); };
    const auto [zacatek, konec] =
        std::minmax_element(body.begin(), body.end(), [&](const tBod& p, const tBod& q) { return odStartu(p) < odStartu(q); });
    auto jeVrchol = [&](const tBod& p) { return Byte(p == u.A || p == u.B); };
    Usek({zacatek->xx, zacatek->yy, konec->xx, konec->yy, Integer(i), jeVrchol(*zacatek), jeVrchol(*konec)});
  }
}

void PolozCaruNaTeren(const tPlatno& Kde, const std::vector<tBod>& Body, const tUsekCary& Usek) {
  if (const auto* teren = dynamic_cast<const iTerenTrojuhelniky*>(Kde.AktTeren)) {
    for (Integer i = 0; i < teren->PocetTrojuhelniku(); ++i)
      if (const auto* t = teren->RohyTrojuhelniku(i)) RozdelCaruTrojuhelnikem(Body, *t, Usek);
    return;
  }
  if (!Usek) return;
  for (size_t i = 1; i < Body.size(); ++i)
    Usek({Body[i - 1].xx, Body[i - 1].yy, Body[i].xx, Body[i].yy, Integer(i), 1, 1});
}

Boolean PolozPlochuNaTeren(const tPlatno& Kde, const tmglDynAxyz_D& Obrys, Double PosunY,
                           const std::vector<const tmglDynAxyz_D*>& Diry) {
  const auto* teren = dynamic_cast<const iTerenTrojuhelniky*>(Kde.AktTeren);
  const iVyskaTerenu* vysky = VyskaTerenu(Kde);
  if (!teren || !vysky) return false;
  if (Obrys.PocetBodu() < 3) return true;
  Double minX, minZ, maxX, maxZ;
  Obrys.DejObalkuXZ(minX, minZ, maxX, maxZ);
  const Double minY = -maxZ, maxY = -minZ;
  Integer napoveda = -1;
  for (Integer i = 0; i < teren->PocetTrojuhelniku(); ++i) {
    const auto* t = teren->RohyTrojuhelniku(i);
    if (!t) continue;
    const auto [x1, x2] = std::minmax({(*t)[0].xx, (*t)[1].xx, (*t)[2].xx});
    const auto [y1, y2] = std::minmax({(*t)[0].yy, (*t)[1].yy, (*t)[2].yy});
    if (x1 > maxX || x2 < minX || y1 > maxY || y2 < minY) continue;
    // The heights a little inside the corners belong to this triangle alone; the plane
    // through them is the triangle's and gives the corners' own heights.
    const Double sx = ((*t)[0].xx + (*t)[1].xx + (*t)[2].xx) / 3, sy = ((*t)[0].yy + (*t)[1].yy + (*t)[2].yy) / 3;
    constexpr Double Dovnitr = 0.9;
    std::array<tBod3D, 3> rohy;
    Boolean chyba = false;
    for (size_t k = 0; k < 3 && !chyba; ++k) {
      rohy[k].x = (*t)[k].xx;
      rohy[k].y = (*t)[k].yy;
      rohy[k].z = vysky->ZjistiVysku(sx + (rohy[k].x - sx) * Dovnitr, sy + (rohy[k].y - sy) * Dovnitr, napoveda, chyba);
    }
    if (chyba) continue;
    const Double stred = (rohy[0].z + rohy[1].z + rohy[2].z) / 3;
    for (tBod3D& r : rohy) r.z = stred + (r.z - stred) / Dovnitr;
    KresliTrojuhelnikPlochy_GL(Kde, Obrys, TVector3f(0, 1, 0), rohy, PosunY, Diry);
  }
  return true;
}
