#include "terrain3d/MezeryTerenu.h"

#include "core/OmezenaTriangulace.h"
#include "core/Uhly.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/SitPropojeni.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using tTrojuhelniky = std::vector<tOmezenaTriangulace::tTrojuhelnik>;

Double Orientace(const tSitPropojeni::tBod& a, const tSitPropojeni::tBod& b, const tSitPropojeni::tBod& c) {
  return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// Which triangles lie inside the network's own: those with a side that is a line of the
// network with one of its triangles on their side, and from them all reached without
// crossing a line.
std::vector<Boolean> Pokryte(const tSitPropojeni& aSit, const tTrojuhelniky& aTroj, const std::vector<Integer>& aBody) {
  std::vector<Boolean> pokryty(aTroj.size(), false);
  std::vector<size_t> fronta;
  for (size_t k = 0; k < aTroj.size(); ++k)
    for (size_t i = 0; i < 3 && !pokryty[k]; ++i) {
      if (!aTroj[k].Pevna[i]) continue;
      const Integer u = aBody[size_t(aTroj[k].Body[(i + 1) % 3])], v = aBody[size_t(aTroj[k].Body[(i + 2) % 3])];
      const tSitPropojeni::tBod &U = aSit.DejBod(u), &V = aSit.DejBod(v);
      const Double strana = Orientace(U, V, aSit.DejBod(aBody[size_t(aTroj[k].Body[i])]));
      aSit.ProTrojuhelnikySeStranou(U.Id, V.Id, [&](Integer t) {
        for (const Integer w : aSit.BodyVrcholu(t))
          if (w >= 0 && w != u && w != v && Orientace(U, V, aSit.DejBod(w)) * strana > 0) pokryty[k] = true;
        return !pokryty[k];
      });
      if (pokryty[k]) fronta.push_back(k);
    }
  while (!fronta.empty()) {
    const size_t k = fronta.back();
    fronta.pop_back();
    for (size_t i = 0; i < 3; ++i) {
      const Integer n = aTroj[k].Sousedi[i];
      if (n < 0 || aTroj[k].Pevna[i] || pokryty[size_t(n)]) continue;
      pokryty[size_t(n)] = true;
      fronta.push_back(size_t(n));
    }
  }
  return pokryty;
}

// The smallest inner angle of the triangle, radians.
Double NejmensiUhel(const std::array<const tSitPropojeni::tBod*, 3>& B) {
  Double nejmensi = 10;
  for (size_t i = 0; i < 3; ++i) {
    const auto &A = *B[i], &P = *B[(i + 1) % 3], &Q = *B[(i + 2) % 3];
    nejmensi = std::min(nejmensi, UhelMeziVektory(P.X - A.X, P.Y - A.Y, Q.X - A.X, Q.Y - A.Y));
  }
  return nejmensi;
}

}  // namespace

Integer UzavriMezery(tSitPropojeni& aSit, Boolean aVyhladit, Double aMinUhel) {
  std::vector<Integer> body, indexy(static_cast<size_t>(aSit.PocetBodu()), -1);
  std::vector<tOmezenaTriangulace::tBod> mista;
  for (Integer i = 0; i < aSit.PocetBodu(); ++i) {
    const tSitPropojeni::tBod& P = aSit.DejBod(i);
    if (P.Prvek->Pomocny) continue;
    indexy[size_t(i)] = static_cast<Integer>(body.size());
    body.push_back(i);
    mista.push_back({P.X, P.Y});
  }
  if (body.size() < 3) return 0;
  tOmezenaTriangulace triangulace(std::move(mista));
  for (Integer u = 0; u < aSit.PocetUsecek(); ++u) {
    const tSitPropojeni::tUsecka& l = aSit.DejUsecku(u);
    if (l.Zarazena && l.i1 >= 0 && l.i2 >= 0 && indexy[size_t(l.i1)] >= 0 && indexy[size_t(l.i2)] >= 0)
      triangulace.ZachovejHranu(indexy[size_t(l.i1)], indexy[size_t(l.i2)]);
  }
  const tTrojuhelniky trojuhelniky = triangulace.Trojuhelniky();
  const std::vector<Boolean> pokryte = Pokryte(aSit, trojuhelniky, body);
  Integer pridano = 0;
  std::array<Double, 4> krizena{};
  for (size_t k = 0; k < trojuhelniky.size(); ++k) {
    if (pokryte[k]) continue;
    const tOmezenaTriangulace::tTrojuhelnik& t = trojuhelniky[k];
    const std::array<Integer, 3> v{body[size_t(t.Body[0])], body[size_t(t.Body[1])], body[size_t(t.Body[2])]};
    if (NejmensiUhel({&aSit.DejBod(v[0]), &aSit.DejBod(v[1]), &aSit.DejBod(v[2])}) < aMinUhel) continue;
    for (size_t i = 0; i < 3; ++i) {
      const Integer a = v[(i + 1) % 3], b = v[(i + 2) % 3];
      const tSitPropojeni::tBod &A = aSit.DejBod(a), &B = aSit.DejBod(b);
      if (t.Pevna[i] || aSit.IdUsecky(A.Id, B.Id) >= 0 || aSit.CaraKrizi(A.X, A.Y, B.X, B.Y, krizena)) continue;
      aSit.NovaUsecka(a, b, aVyhladit);
      ++pridano;
    }
  }
  return pridano;
}
