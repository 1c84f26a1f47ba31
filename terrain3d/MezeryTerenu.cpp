#include "terrain3d/MezeryTerenu.h"

#include "core/OmezenaTriangulace.h"
#include "core/Uhly.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/SitPropojeni.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

using tBodSite = tSitPropojeni::tBod;
using tTrojuhelnik = tOmezenaTriangulace::tTrojuhelnik;

// How many rings of the run's triangles round the narrow ones are made again at most.
constexpr Integer NejvicePrstencu = 6;

Double Orientace(const tBodSite& a, const tBodSite& b, const tBodSite& c) {
  return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// The smallest inner angle of the triangle, radians.
Double NejmensiUhel(const tBodSite& A, const tBodSite& B, const tBodSite& C) {
  const std::array<const tBodSite*, 3> v{&A, &B, &C};
  Double nejmensi = 10;
  for (size_t i = 0; i < 3; ++i) {
    const tBodSite &X = *v[i], &P = *v[(i + 1) % 3], &Q = *v[(i + 2) % 3];
    nejmensi = std::min(nejmensi, UhelMeziVektory(P.X - X.X, P.Y - X.Y, Q.X - X.X, Q.Y - X.Y));
  }
  return nejmensi;
}

}  // namespace

// The regular points triangulated once: the questions below ask it of networks of the same
// points with their lines.
struct tMezeryTerenu::tBody {
  // The network's point of each point of the triangulation, and the other way round (-1
  // for an auxiliary point).
  std::vector<Integer> Body, Indexy;
  // None for fewer than three points.
  std::optional<tOmezenaTriangulace> Triangulace;

  explicit tBody(const tSitPropojeni& aSit) : Indexy(static_cast<size_t>(aSit.PocetBodu()), -1) {
    std::vector<tOmezenaTriangulace::tBod> mista;
    for (Integer i = 0; i < aSit.PocetBodu(); ++i) {
      const tBodSite& P = aSit.DejBod(i);
      if (P.Prvek->Pomocny) continue;
      Indexy[size_t(i)] = static_cast<Integer>(Body.size());
      Body.push_back(i);
      mista.push_back({P.X, P.Y});
    }
    if (Body.size() >= 3) Triangulace.emplace(std::move(mista));
  }
};

// The regular points triangulated keeping the lines of the network but those left out,
// and what of it the network's triangles (of no line left out) do not cover.
struct tMezeryTerenu::tRozbor {
  tSitPropojeni* Sit;
  std::vector<Boolean> Vynechane;
  Double MinUhel;
  // The network's point of each point of the triangulation.
  const std::vector<Integer>& Body;
  std::vector<tTrojuhelnik> Troj{};
  std::vector<Boolean> Pokryte{};
  // Which triangles of the network keep all their lines; empty when all do.
  std::vector<Boolean> Zustavaji{};

  tRozbor(tSitPropojeni& aSit, const tBody& aBody, std::vector<Boolean> aVynechane, Double aMinUhel)
      : Sit(&aSit), Vynechane(std::move(aVynechane)), MinUhel(aMinUhel), Body(aBody.Body) {
    if (!aBody.Triangulace) return;
    tOmezenaTriangulace triangulace = *aBody.Triangulace;
    for (Integer u = 0; u < Sit->PocetUsecek(); ++u) {
      const tSitPropojeni::tUsecka& l = Sit->DejUsecku(u);
      if (l.Zarazena && !Vynechana(u) && l.i1 >= 0 && l.i2 >= 0 && aBody.Indexy[size_t(l.i1)] >= 0 &&
          aBody.Indexy[size_t(l.i2)] >= 0)
        triangulace.ZachovejHranu(aBody.Indexy[size_t(l.i1)], aBody.Indexy[size_t(l.i2)]);
    }
    Troj = triangulace.Trojuhelniky();
    if (std::find(Vynechane.begin(), Vynechane.end(), true) != Vynechane.end()) {
      Zustavaji.resize(static_cast<size_t>(Sit->PocetTrojuhelniku()));
      for (Integer t = 0; t < Sit->PocetTrojuhelniku(); ++t) {
        const std::array<Integer, 3>& v = Sit->Vrcholy(t);
        Zustavaji[size_t(t)] = true;
        for (size_t i = 0; i < 3; ++i)
          if (Vynechana(Sit->IndexUsecky(v[i], v[(i + 1) % 3]))) Zustavaji[size_t(t)] = false;
      }
    }
    Pokryj();
  }

  Boolean Vynechana(Integer u) const {
    return u >= 0 && static_cast<size_t>(u) < Vynechane.size() && Vynechane[size_t(u)];
  }
  Integer Index(const tTrojuhelnik& t, size_t i) const { return Body[size_t(t.Body[i])]; }
  const tBodSite& Bod(const tTrojuhelnik& t, size_t i) const { return Sit->DejBod(Index(t, i)); }
  // The line of the network along the side of t opposite its corner i; -1 when none.
  Integer Usecka(const tTrojuhelnik& t, size_t i) const {
    return Sit->IndexUsecky(Bod(t, (i + 1) % 3).Id, Bod(t, (i + 2) % 3).Id);
  }
  Boolean Zustava(Integer t) const { return Zustavaji.empty() || Zustavaji[size_t(t)]; }
  // A gap's triangle that would be too narrow.
  Boolean Uzky(size_t k) const {
    return !Pokryte[k] && NejmensiUhel(Bod(Troj[k], 0), Bod(Troj[k], 1), Bod(Troj[k], 2)) < MinUhel;
  }
  Integer PocetUzkych() const {
    Integer n = 0;
    for (size_t k = 0; k < Troj.size(); ++k) n += Uzky(k) ? 1 : 0;
    return n;
  }

  // Those with a side that is a kept line of the network with one of its triangles on
  // their side are covered, and from them all reached without crossing a line.
  void Pokryj() {
    Pokryte.assign(Troj.size(), false);
    std::vector<size_t> fronta;
    for (size_t k = 0; k < Troj.size(); ++k)
      for (size_t i = 0; i < 3 && !Pokryte[k]; ++i) {
        if (!Troj[k].Pevna[i]) continue;
        const Integer u = Index(Troj[k], (i + 1) % 3), v = Index(Troj[k], (i + 2) % 3);
        const tBodSite &U = Sit->DejBod(u), &V = Sit->DejBod(v);
        const Double strana = Orientace(U, V, Bod(Troj[k], i));
        Sit->ProTrojuhelnikySeStranou(U.Id, V.Id, [&](Integer t) {
          if (!Zustava(t)) return true;
          for (const Integer w : Sit->BodyVrcholu(t))
            if (w >= 0 && w != u && w != v && Orientace(U, V, Sit->DejBod(w)) * strana > 0) Pokryte[k] = true;
          return !Pokryte[k];
        });
        if (Pokryte[k]) fronta.push_back(k);
      }
    while (!fronta.empty()) {
      const size_t k = fronta.back();
      fronta.pop_back();
      for (size_t i = 0; i < 3; ++i) {
        const Integer n = Troj[k].Sousedi[i];
        if (n < 0 || Troj[k].Pevna[i] || Pokryte[size_t(n)]) continue;
        Pokryte[size_t(n)] = true;
        fronta.push_back(size_t(n));
      }
    }
  }

  // Marks in aVynechat the run's lines around the gaps that hold a narrow triangle.
  void VynechatKolemUzkych(std::vector<Boolean>& aVynechat) const {
    std::vector<Boolean> videny(Troj.size(), false);
    std::vector<size_t> fronta;
    for (size_t k = 0; k < Troj.size(); ++k)
      if (Uzky(k)) {
        videny[k] = true;
        fronta.push_back(k);
      }
    while (!fronta.empty()) {
      const size_t k = fronta.back();
      fronta.pop_back();
      for (size_t i = 0; i < 3; ++i) {
        if (Troj[k].Pevna[i]) {
          const Integer u = Usecka(Troj[k], i);
          if (u >= 0 && Sit->JeNova(u)) aVynechat[size_t(u)] = true;
          continue;
        }
        const Integer n = Troj[k].Sousedi[i];
        if (n < 0 || Pokryte[size_t(n)] || videny[size_t(n)]) continue;
        videny[size_t(n)] = true;
        fronta.push_back(size_t(n));
      }
    }
  }

  // Whether the lines of the k-th triangle would give a narrow triangle of the gap beside
  // it its last side.
  Boolean UzavrelByUzky(size_t k) const {
    const tTrojuhelnik& t = Troj[k];
    for (size_t i = 0; i < 3; ++i) {
      const Integer n = t.Sousedi[i];
      if (t.Pevna[i] || n < 0 || !Uzky(size_t(n))) continue;
      const tTrojuhelnik& N = Troj[size_t(n)];
      Integer stran = 0;
      for (size_t j = 0; j < 3; ++j)
        if (N.Sousedi[j] != static_cast<Integer>(k) &&
            Sit->IdUsecky(Bod(N, (j + 1) % 3).Id, Bod(N, (j + 2) % 3).Id) >= 0)
          ++stran;
      if (stran >= 2) return true;
    }
    return false;
  }
};

tMezeryTerenu::tMezeryTerenu(tSitPropojeni& aSit, Double aMinUhel) : fBody(std::make_unique<tBody>(aSit)) {
  // Of a narrow triangle of the run, the longest of its lines the run made: across it
  // lies the triangle with which it turns into a better pair, if any does.
  std::vector<Boolean> vynechat(static_cast<size_t>(aSit.PocetUsecek()), false);
  for (Integer t = 0; t < aSit.PocetTrojuhelniku(); ++t) {
    const std::array<Integer, 3>& b = aSit.BodyVrcholu(t);
    if (b[0] < 0 || b[1] < 0 || b[2] < 0 ||
        NejmensiUhel(aSit.DejBod(b[0]), aSit.DejBod(b[1]), aSit.DejBod(b[2])) >= aMinUhel)
      continue;
    const std::array<Integer, 3>& v = aSit.Vrcholy(t);
    Integer nejdelsi = -1;
    for (size_t i = 0; i < 3; ++i)
      if (const Integer u = aSit.IndexUsecky(v[i], v[(i + 1) % 3]);
          u >= 0 && aSit.JeNova(u) && (nejdelsi < 0 || aSit.Delka2(u) > aSit.Delka2(nejdelsi)))
        nejdelsi = u;
    if (nejdelsi >= 0) vynechat[size_t(nejdelsi)] = true;
  }
  // Ring by ring of the run's triangles round the narrow ones, while the gaps keep more
  // narrow triangles than the points and the lines drawn before need, and their number
  // does not grow; a few rings at most, as a narrow triangle that no ring mends would
  // take more and more of the network with it.
  fRozbor = std::make_unique<tRozbor>(aSit, *fBody, std::move(vynechat), aMinUhel);
  Integer uzkych = fRozbor->PocetUzkych();
  if (uzkych == 0) return;
  std::vector<Boolean> beh(fRozbor->Vynechane.size());
  for (Integer u = 0; u < aSit.PocetUsecek(); ++u) beh[size_t(u)] = aSit.JeNova(u);
  const Integer nutnych = tRozbor(aSit, *fBody, std::move(beh), aMinUhel).PocetUzkych();
  for (Integer prstenec = 0; prstenec < NejvicePrstencu && uzkych > nutnych; ++prstenec) {
    std::vector<Boolean> dalsi = fRozbor->Vynechane;
    fRozbor->VynechatKolemUzkych(dalsi);
    if (dalsi == fRozbor->Vynechane) break;
    auto novy = std::make_unique<tRozbor>(aSit, *fBody, std::move(dalsi), aMinUhel);
    const Integer zbyva = novy->PocetUzkych();
    if (zbyva > uzkych) break;
    fRozbor = std::move(novy);
    uzkych = zbyva;
  }
}

tMezeryTerenu::~tMezeryTerenu() = default;

const std::vector<Boolean>& tMezeryTerenu::Vynechat() const { return fRozbor->Vynechane; }

Integer tMezeryTerenu::Uzavri(tSitPropojeni& aSit, Boolean aVyhladit) {
  // The network made again without the lines left out has the triangles the run's kept
  // after them: the last triangulation and what of it they cover stay as they are.
  tRozbor& r = *fRozbor;
  r.Sit = &aSit;
  Integer pridano = 0;
  std::array<Double, 4> krizena{};
  for (size_t k = 0; k < r.Troj.size(); ++k) {
    const tTrojuhelnik& t = r.Troj[k];
    if (r.Pokryte[k] || r.Uzky(k) || r.UzavrelByUzky(k)) continue;
    for (size_t i = 0; i < 3; ++i) {
      const Integer a = r.Index(t, (i + 1) % 3), b = r.Index(t, (i + 2) % 3);
      const tBodSite &A = aSit.DejBod(a), &B = aSit.DejBod(b);
      if (t.Pevna[i] || aSit.IdUsecky(A.Id, B.Id) >= 0 || aSit.CaraKrizi(A.X, A.Y, B.X, B.Y, krizena)) continue;
      aSit.NovaUsecka(a, b, aVyhladit);
      ++pridano;
    }
  }
  return pridano;
}
