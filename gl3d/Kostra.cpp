#include "gl3d/Kostra.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double Eps = 1e-10;

double Vektorove(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The intersection of the lines of two rays: the parameter along r1 and the point.
bool PrusecikPaprsku(const tKostraRay& r1, const tKostraRay& r2, double& t, tKostraPoint& p) {
  const double d = r1.qx * r2.qy - r2.qx * r1.qy;
  if (d == 0) return false;
  t = (r2.qx * (r1.ay - r2.ay) - r2.qy * (r1.ax - r2.ax)) / d;
  p = {r1.ax + r1.qx * t, r1.ay + r1.qy * t};
  return true;
}

double VzdalenostOdPaprsku(const tKostraRay& r, const tKostraPoint& b) {
  double t = 0;
  tKostraPoint p;
  if (!PrusecikPaprsku(r, {b.x, b.y, r.qy, -r.qx}, t, p)) return 1e20;
  return std::hypot(p.x - b.x, p.y - b.y);
}

tKostraPoint BodPaprsku(const tKostraRay& r, double t) { return {r.ax + r.qx * t, r.ay + r.qy * t}; }

// The bisector direction of two directions; opposite ones give the perpendicular of a.
tKostraPoint SmerOsy(tKostraPoint a, tKostraPoint b) {
  const double g = std::hypot(a.x, a.y), h = std::hypot(b.x, b.y);
  tKostraPoint o{(h / g + 1) * a.x + (g / h + 1) * b.x, (h / g + 1) * a.y + (g / h + 1) * b.y};
  if (std::abs(o.x) <= Eps && std::abs(o.y) <= Eps) o = {a.y, -a.x};
  return o;
}

// Cross product of the ray's direction with the vector to the point.
double Strana(const tKostraRay& r, const tKostraPoint& p) { return Vektorove(r.qx, r.qy, p.x - r.ax, p.y - r.ay); }
bool Vlevo(const tKostraEdge* e, const tKostraPoint& p) { return Strana(e->Ray, p) >= Eps; }

void NastavOsu(tKostraVertex& v) {
  const tKostraPoint o =
      SmerOsy({-v.LeftEdge->Ray.qx, -v.LeftEdge->Ray.qy}, {v.RightEdge->Ray.qx, v.RightEdge->Ray.qy});
  v.Axis = {v.Point.x, v.Point.y, o.x, o.y};
}

struct tRozdeleni {
  tKostraVertex* E = nullptr;
  double t = 0, d = 1e20;
};

std::optional<tRozdeleni> NajdiUdalostRozdeleni(const tKostraVertex& V, bool aSiroce) {
  if (V.NextVertex == &V) return std::nullopt;
  if (!aSiroce && (V.NextVertex->NextVertex == &V || V.NextVertex->NextVertex->NextVertex == &V)) return std::nullopt;
  tKostraVertex* E = aSiroce ? V.NextVertex : V.NextVertex->NextVertex;
  auto pokracovat = [&](const tKostraVertex* e) {
    return aSiroce ? e->NextVertex != &V : e->NextVertex->NextVertex != &V;
  };
  std::optional<tRozdeleni> nej;
  tKostraPoint nejBod;
  int prozkoumano = 0;
  const tKostraVertex* znacka = nullptr;
  for (; pokracovat(E); E = E->NextVertex) {
    if (E == znacka) return std::nullopt;
    if (++prozkoumano > 100 && !znacka) znacka = E;
    const tKostraEdge* O = E->RightEdge;
    const tKostraVertex* En = E->NextVertex;
    double t = 0;
    tKostraPoint p;
    if (!PrusecikPaprsku(V.Axis, O->Ray, t, p)) continue;
    // The bisector of V's left edge and the opposite edge.
    tKostraRay B;
    double tl = 0;
    tKostraPoint x;
    if (PrusecikPaprsku(V.LeftEdge->Ray, O->Ray, tl, x) && std::abs(tl) < 1e8)
      B.ax = x.x, B.ay = x.y;
    else
      B.ax = (V.LeftEdge->Ray.ax + O->Ray.ax) / 2, B.ay = (V.LeftEdge->Ray.ay + O->Ray.ay) / 2;
    const tKostraPoint s = SmerOsy({-V.LeftEdge->Ray.qx, -V.LeftEdge->Ray.qy}, {O->Ray.qx, O->Ray.qy});
    B.qx = s.x, B.qy = s.y;
    if (!PrusecikPaprsku(V.Axis, B, t, p)) continue;
    if (nej && !(std::abs(t) < std::abs(nej->t))) continue;
    if (Strana(V.LeftEdge->Ray, p) <= -Eps || Strana(V.RightEdge->Ray, p) <= -Eps) continue;
    if ((Strana(E->Axis, p) < Eps) != (Strana(E->Axis, En->Point) < Eps)) continue;
    if ((Strana(En->Axis, p) < Eps) != (Strana(En->Axis, E->Point) < Eps)) continue;
    nej = tRozdeleni{E, t, 0};
    nejBod = p;
  }
  if (nej) nej->d = VzdalenostOdPaprsku(nej->E->RightEdge->Ray, nejBod);
  return nej;
}

// The next event of a vertex: its bisector meets a neighbour's, or it splits the ring.
std::unique_ptr<tKostraVertex> SpoctiUdalostVrcholu(tKostraVertex& V, bool aJenReflexni, bool aSiroce) {
  auto soused = [&](tKostraVertex* S, double& t, tKostraPoint& p) {
    return PrusecikPaprsku(V.Axis, S->Axis, t, p) && Vlevo(V.LeftEdge, p) && Vlevo(V.RightEdge, p) &&
           Vlevo(S->LeftEdge, p) && Vlevo(S->RightEdge, p);
  };
  double t1 = 0, t2 = 0;
  tKostraPoint p1, p2;
  const bool predchozi = soused(V.PrevVertex, t1, p1);
  const bool dalsi = soused(V.NextVertex, t2, p2);
  std::optional<tRozdeleni> rozdeleni;
  const bool reflexni = Vektorove(V.LeftEdge->Ray.qx, V.LeftEdge->Ray.qy, V.RightEdge->Ray.qx, V.RightEdge->Ray.qy) < Eps;
  if (!aJenReflexni || reflexni) rozdeleni = NajdiUdalostRozdeleni(V, aSiroce);
  if (!predchozi && !dalsi && !rozdeleni) return nullptr;
  // 1 the previous neighbour, 2 the next one, 3 the split.
  int volba = 0;
  double t = 0;
  if (predchozi && (!dalsi || std::abs(t1) <= std::abs(t2)))
    volba = 1, t = t1;
  else if (dalsi)
    volba = 2, t = t2;
  if (rozdeleni && (volba == 0 || !(std::abs(rozdeleni->t) - std::abs(t) > Eps))) volba = 3;
  auto u = std::make_unique<tKostraVertex>();
  u->Node = true;
  u->NodeDistance = -1;
  if (volba == 1) {
    u->Point = p1, u->LeftVertex = V.PrevVertex, u->RightVertex = &V;
  } else if (volba == 2) {
    u->Point = p2, u->LeftVertex = &V, u->RightVertex = V.NextVertex;
  } else {
    u->Point = BodPaprsku(V.Axis, rozdeleni->t), u->OrigVertex = &V, u->Typ = 1, u->NodeDistance = rozdeleni->d;
  }
  if (u->LeftVertex) u->LeftEdge = u->LeftVertex->LeftEdge;
  if (u->RightVertex) u->RightEdge = u->RightVertex->RightEdge;
  return u;
}

// Events ordered by height, highest first; the lowest is taken from the end.
class tKostraFronta {
public:
  void InsertVertexInOrder(std::unique_ptr<tKostraVertex> v) {
    v->ID = fCislo++;
    if (v->NodeDistance < 0) {
      const tKostraVertex* w = v->LeftVertex;
      while (w->Node) w = w->Typ == 1 ? w->OrigVertex : w->RightVertex;
      v->NodeDistance = VzdalenostOdPaprsku(w->RightEdge->Ray, v->Point);
    }
    int lo = 0, hi = int(fUdalosti.size()) - 1;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const double h = fUdalosti[size_t(mid)]->NodeDistance;
      if (h > v->NodeDistance)
        lo = mid + 1;
      else if (h < v->NodeDistance)
        hi = mid - 1;
      else {
        lo = mid;
        break;
      }
    }
    fUdalosti.insert(fUdalosti.begin() + lo, std::move(v));
  }
  void Zarad(std::unique_ptr<tKostraVertex> v) {
    if (v) InsertVertexInOrder(std::move(v));
  }
  bool Prazdna() const { return fUdalosti.empty(); }
  std::unique_ptr<tKostraVertex> VezmiNejnizsi() {
    auto v = std::move(fUdalosti.back());
    fUdalosti.pop_back();
    return v;
  }

private:
  std::vector<std::unique_ptr<tKostraVertex>> fUdalosti;
  int32_t fCislo = 100;
};

}  // namespace

tKostraSkeletonLine* tKostraSkeleton::AddLine(const tKostraSkeletonLine& l) {
  fLinie.push_back(std::make_unique<tKostraSkeletonLine>(l));
  return fLinie.back().get();
}

tKostraSkeletonLine* tKostraSkeleton::AddLinePar(tKostraVertex* LowVertex, tKostraVertex* HighVertex) {
  tKostraSkeletonLine l;
  l.Lower.Vertex = LowVertex;
  l.Higher.Vertex = HighVertex;
  l.ID = Count();
  return AddLine(l);
}

namespace {

// The first line other than l with an empty link at P: the higher end's aVyssi link,
// else the lower end's aNizsi link; it takes l there.
tKostraSkeletonLine* Pripoj(const std::vector<std::unique_ptr<tKostraSkeletonLine>>& aLinie,
                            tKostraSkeletonLine* l, const tKostraVertex* P,
                            tKostraSkeletonLine* tKostraSkeletonPoint::*aVyssi,
                            tKostraSkeletonLine* tKostraSkeletonPoint::*aNizsi) {
  for (const auto& m : aLinie) {
    if (m.get() == l) continue;
    if (m->Higher.Vertex == P && !(m->Higher.*aVyssi)) {
      m->Higher.*aVyssi = l;
      return m.get();
    }
    if (m->Lower.Vertex == P && !(m->Lower.*aNizsi)) {
      m->Lower.*aNizsi = l;
      return m.get();
    }
  }
  return nullptr;
}

}  // namespace

void tKostraSkeleton::DoplnDolni(tKostraSkeletonLine* l) {
  const tKostraVertex* P = l->Lower.Vertex;
  if (!l->Lower.Left) l->Lower.Left = Pripoj(fLinie, l, P, &tKostraSkeletonPoint::Left, &tKostraSkeletonPoint::Right);
  if (!l->Lower.Right) l->Lower.Right = Pripoj(fLinie, l, P, &tKostraSkeletonPoint::Right, &tKostraSkeletonPoint::Left);
}

void tKostraSkeleton::DoplnHorni(tKostraSkeletonLine* l) {
  const tKostraVertex* P = l->Higher.Vertex;
  if (!l->Higher.Left) l->Higher.Left = Pripoj(fLinie, l, P, &tKostraSkeletonPoint::Right, &tKostraSkeletonPoint::Left);
  if (!l->Higher.Right) l->Higher.Right = Pripoj(fLinie, l, P, &tKostraSkeletonPoint::Left, &tKostraSkeletonPoint::Right);
}

void tKostraLAV::AddPoint(double xx, double yy) {
  tKostraVertex v;
  v.Point = {xx, yy};
  v.NodeDistance = 0;
  v.ID = Count();
  AddVertex(-1, v);
}

tKostraVertex* tKostraLAV::AddVertex(int Index, const tKostraVertex& Vertex) {
  auto v = std::make_unique<tKostraVertex>(Vertex);
  tKostraVertex* o = v.get();
  if (Index < 0)
    fVrcholy.push_back(std::move(v));
  else
    fVrcholy.insert(fVrcholy.begin() + Index, std::move(v));
  return o;
}

tKostraLAV* tKostraSLAV::AddLAV(std::unique_ptr<tKostraLAV> aLav) {
  fKruhy.push_back(std::move(aLav));
  return fKruhy.back().get();
}

void tKostraSLAV::SestavSkeleton(tKostraSkeleton& aSkeleton) {
  const int kruhu = Count();
  tKostraLAV* uzly = AddLAV(std::make_unique<tKostraLAV>());
  std::vector<std::unique_ptr<tKostraEdge>> hrany;
  tKostraFronta fronta;
  for (int k = 0; k < kruhu; ++k) {
    tKostraLAV& r = *GetLAV(k);
    const int n = r.Count();
    for (int j = 0; j < n; ++j) {
      tKostraVertex* v = r.GetVertex(j);
      v->Done = false;
      v->NextVertex = v->RightVertex = r.GetVertex((j + 1) % n);
      v->PrevVertex = v->LeftVertex = r.GetVertex((j + n - 1) % n);
      hrany.push_back(std::make_unique<tKostraEdge>());
      tKostraEdge* e = hrany.back().get();
      e->Vertex = v, e->NextVertex = v->NextVertex;
      v->RightEdge = e;
      v->NextVertex->LeftEdge = e;
    }
  }
  for (const auto& e : hrany)
    e->Ray = {e->Vertex->Point.x, e->Vertex->Point.y, e->NextVertex->Point.x - e->Vertex->Point.x,
              e->NextVertex->Point.y - e->Vertex->Point.y};
  for (int k = 0; k < kruhu; ++k)
    for (int j = 0; j < GetLAV(k)->Count(); ++j) NastavOsu(*GetLAV(k)->GetVertex(j));
  for (int k = 0; k < kruhu; ++k)
    for (int j = 0; j < GetLAV(k)->Count(); ++j) fronta.Zarad(SpoctiUdalostVrcholu(*GetLAV(k)->GetVertex(j), true, false));

  while (!fronta.Prazdna()) {
    const std::unique_ptr<tKostraVertex> u = fronta.VezmiNejnizsi();
    if (u->Typ == 0) {
      tKostraVertex* L = u->LeftVertex;
      tKostraVertex* R = u->RightVertex;
      if (L->Done || R->Done) continue;
      if (L->PrevVertex->PrevVertex == R) {
        tKostraVertex* X = L->PrevVertex;
        if (X->Done) continue;
        tKostraVertex* N = uzly->AddVertex(-1, *u);
        L->Done = R->Done = X->Done = true;
        tKostraSkeletonLine* lL = aSkeleton.AddLinePar(L, N);
        tKostraSkeletonLine* lR = aSkeleton.AddLinePar(R, N);
        tKostraSkeletonLine* lX = aSkeleton.AddLinePar(X, N);
        lL->Higher.Right = lR, lR->Higher.Right = lX, lX->Higher.Right = lL;
        lL->Higher.Left = lX, lX->Higher.Left = lR, lR->Higher.Left = lL;
        for (tKostraSkeletonLine* l : {lL, lR, lX}) aSkeleton.DoplnDolni(l);
        continue;
      }
      L->Done = R->Done = true;
      tKostraVertex* N = uzly->AddVertex(-1, *u);
      L->PrevVertex->NextVertex = N;
      R->NextVertex->PrevVertex = N;
      N->PrevVertex = L->PrevVertex;
      N->NextVertex = R->NextVertex;
      tKostraSkeletonLine* lL = aSkeleton.AddLinePar(L, N);
      tKostraSkeletonLine* lR = aSkeleton.AddLinePar(R, N);
      lL->Higher.Right = lR;
      lR->Higher.Left = lL;
      aSkeleton.DoplnDolni(lL);
      aSkeleton.DoplnDolni(lR);
      NastavOsu(*N);
      fronta.Zarad(SpoctiUdalostVrcholu(*N, false, false));
      continue;
    }
    tKostraVertex* V = u->OrigVertex;
    if (V->Done) continue;
    const std::optional<tRozdeleni> r = NajdiUdalostRozdeleni(*V, true);
    if (!r || std::abs(r->d - u->NodeDistance) > Eps) {
      // The opposite edge has moved on meanwhile.
      fronta.Zarad(SpoctiUdalostVrcholu(*V, false, true));
      continue;
    }
    tKostraVertex* O = r->E;
    tKostraVertex* On = O->NextVertex;
    V->Done = true;
    tKostraVertex* N1 = uzly->AddVertex(-1, *u);
    tKostraVertex* N2 = uzly->AddVertex(-1, *u);
    tKostraVertex* pred = V->PrevVertex;
    tKostraVertex* po = V->NextVertex;
    pred->NextVertex = N1, N1->PrevVertex = pred, N1->NextVertex = On, On->PrevVertex = N1;
    O->NextVertex = N2, N2->PrevVertex = O, N2->NextVertex = po, po->PrevVertex = N2;
    N1->LeftVertex = pred, N1->RightVertex = On;
    N2->LeftVertex = O, N2->RightVertex = po;
    N1->LeftEdge = V->LeftEdge, N1->RightEdge = O->RightEdge;
    N2->LeftEdge = O->RightEdge, N2->RightEdge = V->RightEdge;
    N2->ID = -u->ID;
    tKostraSkeletonLine* l1 = aSkeleton.AddLinePar(V, N1);
    l1->pom = true;
    tKostraSkeletonLine* l2 = aSkeleton.AddLinePar(V, N2);
    tKostraSkeletonLine* l12 = aSkeleton.AddLinePar(N1, N2);
    l1->Higher.Right = l12, l1->Lower.Right = l2;
    l2->Higher.Left = l12, l2->Lower.Left = l1;
    l12->Lower.Right = l1, l12->Higher.Right = l2;
    aSkeleton.DoplnDolni(l1);
    aSkeleton.DoplnDolni(l2);
    for (tKostraVertex* N : {N1, N2})
      if (N->NextVertex->NextVertex == N) {
        tKostraSkeletonLine* l = aSkeleton.AddLinePar(N, N->NextVertex);
        aSkeleton.DoplnDolni(l);
        aSkeleton.DoplnHorni(l);
        N->Done = N->NextVertex->Done = true;
      }
    for (tKostraVertex* N : {N1, N2}) {
      NastavOsu(*N);
      fronta.Zarad(SpoctiUdalostVrcholu(*N, false, false));
    }
  }
}

std::vector<tKostraPoint> StenaKostry(const tKostraSkeleton& aSkeleton, const tKostraVertex* aVrchol) {
  const tKostraSkeletonLine* l = nullptr;
  for (int i = 0; i < aSkeleton.Count() && !l; ++i) {
    const tKostraSkeletonLine* m = aSkeleton.GetLine(i);
    if (!m->pom && (m->Lower.Vertex == aVrchol || m->Higher.Vertex == aVrchol)) l = m;
  }
  if (!l) return {};
  std::vector<tKostraPoint> o{aVrchol->Point};
  const tKostraVertex* v = aVrchol;
  for (int krok = 0; l; ++krok) {
    if (krok > 100) return {};
    if (v == l->Lower.Vertex) {
      v = l->Higher.Vertex;
      l = l->Higher.Right;
    } else {
      v = l->Lower.Vertex;
      l = l->Lower.Left;
    }
    o.push_back(v->Point);
    if (!v->Node) break;
  }
  if (o.size() < 3) return {};
  return o;
}
