/*
 * Grows a tree skeleton inside a crown and writes it into the individual it is given.
 * PripravCelyModel turns the crown outline into a ring grid, scatters attractors in it, repeats
 * GenerovaniKrok until growth ends, then sizes, smooths and thins the nodes. The individual's tree
 * owns the nodes; fNoveUzly, fUzlySAtraktory and the attractors hold raw pointers to them, which
 * is sound only while no node is deleted, so thinning comes after the last step. Random numbers
 * are drawn from fNahoda in a fixed order, and adding, dropping or moving a draw changes the trees
 * for a given seed.
 */
#include "plantlook/ModelStromuPriprava.h"

#include "plantlook/ModelStromuDefinice.h"
#include "platform/Vyjimky.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <QCoreApplication>

namespace {

using tUzel = tModelStromuUzelVystavba;

// The downcast holds because PridejZakladniUzly and GenerovaniKrok create their nodes as tUzel. A
// plain tModelStromuUzel in the tree would make it undefined behaviour.
tUzel& Vystavba(tModelStromuUzel& u) { return static_cast<tUzel&>(u); }

TVector3f Pozice(const tModelStromuUzel& u) { return {u.PoziceX, u.PoziceY, u.PoziceZ}; }

void NastavPozici(tModelStromuUzel& u, const TVector3f& p) {
  u.PoziceX = p.x;
  u.PoziceY = p.y;
  u.PoziceZ = p.z;
}

// Children are numbered before their parent: a leaf gets 1 and a parent one more than its highest
// child, so a fork with branches of 2 and 5 gets 6.
Word NastavPoradiOdKonce(tModelStromuUzel& u) {
  Word nejvic = 0;
  for (auto& d : u.Potomci.Uzly) nejvic = std::max(nejvic, NastavPoradiOdKonce(*d));
  return Vystavba(u).PoradiOdKonce = static_cast<Word>(nejvic + 1);
}

// Needs PoradiOdKonce to be set already. Each child covers 1 / (order + 1) of what its parent
// lacks to 100: under a parent of 40, a leaf gets 40 + 60 / 2 = 70, while a child of order 2 gets
// 60 and its own leaf 80.
void DopocitejVelikost(tModelStromuUzel& u) {
  for (auto& d : u.Potomci.Uzly) {
    d->Velikost = u.Velikost + (100 - u.Velikost) / (Vystavba(*d).PoradiOdKonce + 1);
    DopocitejVelikost(*d);
  }
}

// The flag decides which parent position the children are drawn to. With nodes at 1 and 2 on a
// line, the parent at 0 and c = 0.5, children first gives 0.5 and 1.5, since the child still aims
// at 1. Parent first gives 0.5 and 1.25, because the shift adds up down the branch.
void PosunKRodici(tModelStromuUzel& u, const TVector3f& aRodic, Single c, Boolean aNejdrivPotomci) {
  const TVector3f p = Pozice(u);
  if (aNejdrivPotomci)
    for (auto& d : u.Potomci.Uzly) PosunKRodici(*d, p, c, true);
  NastavPozici(u, p + (aRodic - p) * c);
  if (!aNejdrivPotomci)
    for (auto& d : u.Potomci.Uzly) PosunKRodici(*d, Pozice(u), c, false);
}

Single Vzdalenost2(const tModelStromuUzel& a, const tModelStromuUzel& b) {
  const TVector3f d = Pozice(a) - Pozice(b);
  return glm::dot(d, d);
}

// Merges siblings whose squared distance is at most aLimit. One pass may leave close pairs, as a
// node moves with each merge, so the caller repeats it until it returns false.
Boolean OptimalizujBlizkePotomky(tModelStromuUzel& u, Single aLimit) {
  Boolean zmena = false;
  auto& p = u.Potomci;
  if (p.Pocet() >= 2) {
    for (Integer i = 0; i < p.Pocet() - 1; ++i) {
      Integer j = i + 1;
      while (j < p.Pocet()) {
        tModelStromuUzel& a = *p.Uzly[size_t(i)];
        tModelStromuUzel& b = *p.Uzly[size_t(j)];
        if (Vzdalenost2(a, b) <= aLimit) {
          const Single a2 = a.Prumer * a.Prumer, b2 = b.Prumer * b.Prumer;
          // The merged node lands nearer to the thicker branch: diameters 3 and 1 give b a share
          // of 1 / 10, so a moves a tenth of the way. Two zero diameters would divide by zero,
          // hence the midpoint.
          const Single podil = a2 + b2 > 0 ? b2 / (a2 + b2) : 0.5F;
          NastavPozici(a, Pozice(a) + (Pozice(b) - Pozice(a)) * podil);
          // The children of b must change owner before b is removed, or its whole subtree would be
          // lost with it.
          for (auto& vnouce : b.Potomci.Uzly) a.Potomci.PridejUzel(std::move(vnouce));
          b.Potomci.Clear();
          p.OdeberUzel(j);
          zmena = true;
        } else {
          // The index advances only when nothing was removed; after a merge the next sibling has
          // already slid into place j.
          ++j;
        }
      }
    }
  }
  // The call stands left of the ||, so every child is visited even when a change was already
  // found.
  for (auto& d : p.Uzly) zmena = OptimalizujBlizkePotomky(*d, aLimit) || zmena;
  return zmena;
}

// Removes a child that has exactly one child of its own when the branch bends there by less than
// the angle whose cosine is aCosMax. The node u itself stays, so the start of each stem is kept.
Boolean OptimalizujRovneUseky(tModelStromuUzel& u, Single aCosMax) {
  Boolean zmena = false;
  const Integer pocet = u.PocetPotomku();
  for (Integer i = 0; i < pocet; ++i) {
    auto& c = u.Potomci.Uzly[size_t(i)];
    if (c->PocetPotomku() != 1) continue;
    const TVector3f a = Pozice(*c) - Pozice(u), b = Pozice(*c->Potomci.Uzly[0]) - Pozice(*c);
    const Single da = glm::length(a), db = glm::length(b);
    // A zero-length segment has no direction; it stays.
    if (!(da > 0 && db > 0) || glm::dot(a, b) / (da * db) <= aCosMax) continue;
    // Taking the grandchild out first leaves the old child with an empty slot, so its deletion by
    // the assignment below does not take the rest of the branch along.
    auto vnuk = std::move(c->Potomci.Uzly[0]);
    c = std::move(vnuk);
    zmena = true;
  }
  for (auto& d : u.Potomci.Uzly) zmena = OptimalizujRovneUseky(*d, aCosMax) || zmena;
  return zmena;
}

}  // namespace

// Inserts this attractor right behind aZa, which must not be null. The lists start with a head
// that is not a real attractor, so the first place needs no special case.
void tModelStromuAtraktor::ZaradDoSeznamu(tModelStromuAtraktor* aZa) {
  PredchoziAtraktor = aZa;
  NasledujiciAtraktor = aZa->NasledujiciAtraktor;
  if (NasledujiciAtraktor) NasledujiciAtraktor->PredchoziAtraktor = this;
  aZa->NasledujiciAtraktor = this;
}

// Clears both links, so a loop over the list has to fetch the next attractor before it calls this.
void tModelStromuAtraktor::VyjmiZeSeznamu() {
  if (PredchoziAtraktor) PredchoziAtraktor->NasledujiciAtraktor = NasledujiciAtraktor;
  if (NasledujiciAtraktor) NasledujiciAtraktor->PredchoziAtraktor = PredchoziAtraktor;
  PredchoziAtraktor = NasledujiciAtraktor = nullptr;
}

// Keeps both sides of the link in step: NejblizsiUzel here and BlizkeAtraktory in the node. A null
// node only detaches.
void tModelStromuAtraktor::NastavNejblizsiUzel(tModelStromuUzelVystavba* aUzel, Single aVzdalenost) {
  if (NejblizsiUzel) NejblizsiUzel->OdstranBlizkyAtraktor(this);
  NejblizsiUzel = aUzel;
  NejblizsiUzelVzdalenost = aVzdalenost;
  if (aUzel) aUzel->PridejBlizkyAtraktor(this);
}

// Erasing keeps the order of the rest, on which the random pick by index in DejVektorKAtraktorum
// depends.
void tModelStromuUzelVystavba::OdstranBlizkyAtraktor(tModelStromuAtraktor* a) {
  const auto it = std::find(BlizkeAtraktory.begin(), BlizkeAtraktory.end(), a);
  if (it != BlizkeAtraktory.end()) BlizkeAtraktory.erase(it);
}

tModelStromuPripravaJedince::tModelStromuPripravaJedince() = default;

Single tModelStromuPripravaJedince::DejPostupVProcentech() const {
  const Integer n = fDefinice ? fDefinice->fAtraktoryPocet : 0;
  if (n == 0) return 100;
  // Counts the attractors that are in neither list: of 200 with 30 active and 20 waiting, 75
  // percent are done. A finished tree can stay below 100, because attractors out of reach never
  // die.
  return static_cast<Single>(n - PocetAktivnich - PocetCekajicich) / n * 100;
}

// The definition is kept by pointer after the return and DejPostupVProcentech reads it, so it must
// live as long as progress is asked for.
void tModelStromuPripravaJedince::PripravCelyModel(const tModelStromuDefinice& aDefinice,
                                                   tModelStromuJedinec& aJedinec, const tTvar& aTvar,
                                                   Single aSirkaMetru, Single aVyskaMetru, Integer aSeminko,
                                                   const tOnProgress& aOnProgress,
                                                   const tTestPreruseni& aTestPreruseni) {
  const Single m = aSirkaMetru > aVyskaMetru ? aSirkaMetru : aVyskaMetru;
  aJedinec.AktualniDelitelVelikosti = m;
  aJedinec.AktualniSirkaMetru = aSirkaMetru;
  aJedinec.AktualniVyskaMetru = aVyskaMetru;
  aJedinec.AktualniTvarKoruny = aTvar;
  aJedinec.Seminko = static_cast<Cardinal>(aSeminko);
  // Model units make the larger dimension 1, and Sirka is half the width: 8 m wide and 10 m high
  // gives Vyska 1 and Sirka 0.4. Two zero dimensions fall back to a crown as wide as it is high.
  if (m != 0) {
    Vyska = aVyskaMetru / m;
    Sirka = aSirkaMetru / m / 2;
  } else {
    Vyska = 1;
    Sirka = 0.5F;
  }
  fNahoda = tGeneratorNahody(aSeminko);
  fDefinice = &aDefinice;
  fCil = &aJedinec;
  fTvar = aTvar;
  ByloPreruseno = false;
  PripravNaGenerovani();
  GenerovaniStart();
  // The step limit bounds the run even when attractors keep pulling. Leaving early, also on an
  // interruption, still runs the processing below on what has grown so far.
  for (Integer krok = 0; krok < NejvicKroku; ++krok) {
    if (aTestPreruseni && aTestPreruseni(ByloPreruseno)) break;
    if (Ukoncil) break;
    GenerovaniKrok();
    if (aOnProgress) aOnProgress(DejPostupVProcentech());
  }
  // Sizes come from the full grown chains, so they are set before thinning shortens them.
  for (auto& k : aJedinec.Koren.Uzly) {
    NastavPoradiOdKonce(*k);
    DopocitejVelikost(*k);
  }
  // Must precede OptimalizujUzly, which weights its merges by the diameters.
  SpocitejPrumery();
  PosunUzlyZpet();
  PuvodniPocetUzlu = static_cast<Cardinal>(aJedinec.DejCelkovyPocetUzlu());
  OptimalizujUzly();
  OptimalizovanyPocetUzlu = static_cast<Cardinal>(aJedinec.DejCelkovyPocetUzlu());
}

void tModelStromuPripravaJedince::SpocitejPrumery() {
  SpocitejCelkovyPrumer(fCil->Koren, 0.0005F, fDefinice->fSpojovaniVetviKoeficient, 1000);
}

// Each step reads what the one before it filled: the grid, its irregular radii, the cell weights,
// then the attractors. The pointer lists are emptied together with the tree, as they would
// otherwise point to deleted nodes.
void tModelStromuPripravaJedince::PripravNaGenerovani() {
  fCil->Clear();
  fNoveUzly.clear();
  fUzlySAtraktory.clear();
  PocetAktivnich = PocetCekajicich = 0;
  PripravPasyADilkyKoruny();
  PripravNepravidelnostiKoruny();
  PripravPravdepodobnosti();
  PripravAtraktory();
  PridejZakladniUzly();
}

void tModelStromuPripravaJedince::PripravPasyADilkyKoruny() {
  const Integer n = fTvar.Pocet;
  const Integer N = PocetPasu;
  if (n < 1 || n > 5) throw Exception(QCoreApplication::translate("ModelStromuPriprava", "Tvar koruny nemá body."));
  Integer wmax = 0;
  for (Integer i = 0; i < n; ++i) wmax = std::max<Integer>(wmax, static_cast<int8_t>(fTvar.x[i]));
  // The first point is taken as the crown's top and 100 as its foot; a top at 100 would make the
  // height scale below divide by zero.
  const Integer h1 = static_cast<int8_t>(fTvar.y[0]);
  if (wmax <= 0 || h1 == 100)
    throw Exception(QCoreApplication::translate("ModelStromuPriprava", "Tvar koruny nemá šířku ani výšku."));
  struct tBod {
    Single r, z;
  };
  // Scales the widest point to Sirka and the first point to Vyska. With the first y at 10, a point
  // at y = 55 lies at 45 / 90, half of the height.
  const auto bodTvaru = [&](Integer i) {
    return tBod{Sirka * static_cast<int8_t>(fTvar.x[i]) / wmax,
                Vyska * (100 - static_cast<int8_t>(fTvar.y[i])) / (100 - h1)};
  };
  // Control points of n quadratic Bezier arcs, from foot to top. The shape points sit at odd
  // indexes in reverse order and the midpoints between them at even ones, which makes the arcs
  // join smoothly; both ends lie on the axis. For n = 3 the shape points 0, 1, 2 go to P[5], P[3],
  // P[1].
  std::vector<tBod> P(size_t(2 * n + 1));
  P[0] = {0, bodTvaru(n - 1).z};
  for (Integer i = 1; i <= n; ++i) P[size_t(2 * n - 2 * i + 1)] = bodTvaru(i - 1);
  P[size_t(2 * n)] = {0, Vyska};
  for (Integer i = 2; i < 2 * n; i += 2)
    P[size_t(i)] = {(P[size_t(i - 1)].r + P[size_t(i + 1)].r) / 2, (P[size_t(i - 1)].z + P[size_t(i + 1)].z) / 2};
  KorunaY.assign(size_t(N + 1), 0);
  std::vector<Single> r(size_t(N + 1));
  r[0] = P[0].r;
  KorunaY[0] = P[0].z;
  // The top row is set directly, because t = n in the loop would read beyond the end of P.
  r[size_t(N)] = P[size_t(2 * n)].r;
  KorunaY[size_t(N)] = P[size_t(2 * n)].z;
  for (Integer k = 1; k < N; ++k) {
    // The whole part of t picks the arc and the rest is the position on it: n = 3, N = 25, k = 10
    // gives t = 1.2, so arc 1 with weights 0.64, 0.32 and 0.04.
    const Single t = static_cast<Single>(k) * (static_cast<Single>(n) / static_cast<Single>(N));
    const Integer A = static_cast<Integer>(t);
    const Single f = t - static_cast<Single>(A);
    const tBod &a = P[size_t(2 * A)], &b = P[size_t(2 * A + 1)], &c = P[size_t(2 * A + 2)];
    const Single ka = (1 - f) * (1 - f), kb = 2 * f * (1 - f), kc = f * f;
    r[size_t(k)] = ka * a.r + kb * b.r + kc * c.r;
    KorunaY[size_t(k)] = ka * a.z + kb * b.z + kc * c.z;
  }
  KorunaX.assign(size_t(N + 1), {});
  for (Integer i = 0; i <= N; ++i) KorunaX[size_t(i)].assign(size_t(PocetDilku), r[size_t(i)]);
}

// Midpoint displacement over a grid closed in the column direction: column D is column 0, so the
// crown has no seam. Edge midpoints are written first, since the centre averages them.
void tModelStromuPripravaJedince::Rozdel(std::vector<std::vector<Single>>& G, Integer r1, Integer r2, Integer c1,
                                         Integer c2, Single s, Single a) {
  const Integer D = PocetDilku;
  const auto bunka = [&](Integer r, Integer c) -> Single& { return G[size_t(r)][size_t(c % D)]; };
  const auto zapis = [&](Integer r, Integer c, Single aPrumer) {
    bunka(r, c) = std::clamp(aPrumer + (-s + 2 * s * U()), -a, a);
  };
  const Integer rm = (r1 + r2) / 2, cm = (c1 + c2) / 2;
  // A span of one has no row between its ends; writing there would overwrite a corner.
  const Boolean radky = rm != r1 && rm != r2;
  if (radky) {
    zapis(rm, c1, (bunka(r1, c1) + bunka(r2, c1)) / 2);
    zapis(rm, c2, (bunka(r1, c2) + bunka(r2, c2)) / 2);
  }
  const Boolean sloupce = cm % D != c1 % D && cm % D != c2 % D;
  if (sloupce) {
    zapis(r1, cm, (bunka(r1, c1) + bunka(r1, c2)) / 2);
    zapis(r2, cm, (bunka(r2, c1) + bunka(r2, c2)) / 2);
  }
  if (radky && sloupce)
    zapis(rm, cm, (bunka(r1, cm) + bunka(r2, cm) + bunka(rm, c1) + bunka(rm, c2)) / 4);
  // The random swing shrinks with each level: s = 0.8 and a smoothing of 0.25 give 0.6, then 0.45.
  s *= 1 - fDefinice->fKorunaNepravidelnostVyhlazeni;
  const Integer ctvrtiny[4][4] = {{r1, rm, c1, cm}, {rm, r2, c1, cm}, {r1, rm, cm, c2}, {rm, r2, cm, c2}};
  for (const auto& q : ctvrtiny)
    if (q[1] - q[0] > 1 || q[3] - q[2] > 1) Rozdel(G, q[0], q[1], q[2], q[3], s, a);
}

void tModelStromuPripravaJedince::PripravNepravidelnostiKoruny() {
  const Single a = fDefinice->fKorunaNepravidelnost;
  // A regular crown returns before any draw, so it does not advance the generator.
  if (!(a > 0)) return;
  const Integer N = PocetPasu, D = PocetDilku;
  std::vector<std::vector<Single>> G(size_t(N + 1), std::vector<Single>(size_t(D), -1));
  const auto nahodne = [&] { return -a + 2 * a * U(); };
  G[0][0] = nahodne();
  G[size_t(N)][0] = nahodne();
  if (D >= 2) {
    G[0][size_t(D / 2)] = nahodne();
    G[size_t(N)][size_t(D / 2)] = nahodne();
  }
  Rozdel(G, 0, N, 0, D, 1 - a, a);
  // The grid holds relative deviations within -a to a: a radius of 0.4 with 0.1 becomes 0.44. The
  // axis points at foot and top stay at zero.
  for (Integer i = 0; i <= N; ++i)
    for (Integer j = 0; j < D; ++j) KorunaX[size_t(i)][size_t(j)] *= 1 + G[size_t(i)][size_t(j)];
}

void tModelStromuPripravaJedince::PripravPravdepodobnosti() {
  const Integer N = PocetPasu, D = PocetDilku;
  PravdepodobnostDilku.assign(size_t(N), std::vector<Single>(size_t(D)));
  PravdepodobnostDilkuCelkem = 0;
  for (Integer i = 0; i < N; ++i)
    for (Integer j = 0; j < D; ++j) {
      const auto& a = KorunaX[size_t(i)];
      const auto& b = KorunaX[size_t(i + 1)];
      const Integer j2 = (j + 1) % D;
      const Single vyska = KorunaY[size_t(i + 1)] - KorunaY[size_t(i)];
      // The sum of the four corner radii stands in for the cell's mean width; a constant factor
      // does not matter, as only the ratios of the weights are used.
      const Single sirka = a[size_t(j)] + a[size_t(j2)] + b[size_t(j)] + b[size_t(j2)];
      const Single w = vyska * sirka;
      PravdepodobnostDilku[size_t(i)][size_t(j)] = w;
      PravdepodobnostDilkuCelkem += w;
    }
  PravdepodobnostiSkala = std::max<Cardinal>(Cardinal(1000) * Cardinal(N) * Cardinal(D), 1000000000U);
  PravdepodobnostiSkalovane.assign(size_t(N * D), 0);
  if (!(PravdepodobnostDilkuCelkem > 0))
    throw Exception(QCoreApplication::translate("ModelStromuPriprava", "Koruna nemá objem."));
  // Stores running sums for a binary search: weights 1 and 3 on a scale of 1000000000 become
  // 250000000 and 1000000000.
  const Double k = PravdepodobnostiSkala / PravdepodobnostDilkuCelkem;
  Double soucet = 0;
  for (Integer c = 0; c < N * D; ++c) {
    soucet += PravdepodobnostDilku[size_t(c / D)][size_t(c % D)];
    PravdepodobnostiSkalovane[size_t(c)] = static_cast<Cardinal>(std::nearbyint(k * soucet));
  }
  // Rounding could leave the last sum just under the scale, and the highest draws would then find
  // no cell.
  PravdepodobnostiSkalovane.back() = PravdepodobnostiSkala;
}

void tModelStromuPripravaJedince::PripravAtraktory() {
  const tModelStromuDefinice& d = *fDefinice;
  const Integer N = PocetPasu, D = PocetDilku;
  const Single dmin = d.fDosahMin, dmax = d.fDosahMax;
  // The kill distance is at least 1.2 growth steps, so a node heading straight for an attractor
  // kills it before it could step over it.
  const Single dolni = 1.2F * d.fPrirustek;
  const Single kmin = std::clamp(d.fOdumreniMin, dolni, 1.0F), kmax = std::clamp(d.fOdumreniMax, dolni, 1.0F);
  // The two limits may come in either order, and the + 1 makes the range inclusive: 10 and 14 give
  // five possible steps.
  const Integer pmin = std::min(d.fAtraktoryProbuzeniMin, d.fAtraktoryProbuzeniMax);
  const Integer pn = std::abs(d.fAtraktoryProbuzeniMin - d.fAtraktoryProbuzeniMax) + 1;
  const Single v = d.fVodorovneRozmisteni, sv = d.fSvisleRozmisteni;
  // Exponent for a random number from 0 to 1 that becomes the relative radius. The value 0.5
  // spreads points evenly over the cross-section; v = 1 gives 1 and crowds them to the axis, v =
  // -1 gives 0.25 and pushes them to the surface.
  const Double eh = v == 0 ? 0.5 : v > 0 ? (v + 1) * 0.5 : 0.5 / (1 - v);
  // Cells are numbered from the foot up, so an exponent below 1 favours the top: sv = 1 gives 0.5,
  // sv = -1 gives 2 and favours the foot.
  const Double ev = sv == 0 ? 1 : sv > 0 ? 1 / (sv + 1) : 1 - sv;
  const Cardinal S = PravdepodobnostiSkala;
  Atraktory.assign(size_t(std::max(d.fAtraktoryPocet, 0)), {});
  for (tModelStromuAtraktor& a : Atraktory) {
    const Single dosah = dmin + U() * (dmax - dmin);
    a.Vliv = dosah * dosah;
    const Single smrt = kmin + U() * (kmax - kmin);
    a.Odumreni = smrt * smrt;
    a.Probuzeni = U() < d.fAtraktoryProbuzeniPodil ? std::clamp(pmin + fNahoda.Random(pn), 0, 500) : 0;
    const Cardinal x = sv == 0 ? static_cast<Cardinal>(fNahoda.Random(static_cast<int32_t>(S)))
                               : static_cast<Cardinal>(std::pow(fNahoda.Random(), ev) * S);
    const Integer k = static_cast<Integer>(
        std::lower_bound(PravdepodobnostiSkalovane.begin(), PravdepodobnostiSkalovane.end(), x) -
        PravdepodobnostiSkalovane.begin());
    const Integer b = std::min(k, N * D - 1) / D, j = std::min(k, N * D - 1) % D, j2 = (j + 1) % D;
    Single t = U();
    const Single r1 = (KorunaX[size_t(b)][size_t(j)] + KorunaX[size_t(b)][size_t(j2)]) / 2;
    const Single r2 = (KorunaX[size_t(b + 1)][size_t(j)] + KorunaX[size_t(b + 1)][size_t(j2)]) / 2;
    const Single dr = r2 - r1;
    // Makes the height within the band follow its width, by solving dr * t^2 + 2 * r1 * t = t0 *
    // (r1 + r2) for the drawn t0. For r1 = 0, r2 = 1 and t0 = 0.25 it gives t = 0.5. Equal radii
    // keep the drawn value, as the formula would divide by zero.
    const Single q = (2 * r1) * (2 * r1) + 4 * dr * t * (r1 + r2);
    if (dr != 0 && q >= 0) t = (std::sqrt(q) - 2 * r1) / (2 * dr);
    a.PoziceZ = KorunaY[size_t(b)] + (KorunaY[size_t(b + 1)] - KorunaY[size_t(b)]) * t;
    const Single rA = KorunaX[size_t(b)][size_t(j)] + (KorunaX[size_t(b + 1)][size_t(j)] - KorunaX[size_t(b)][size_t(j)]) * t;
    const Single rB =
        KorunaX[size_t(b)][size_t(j2)] + (KorunaX[size_t(b + 1)][size_t(j2)] - KorunaX[size_t(b)][size_t(j2)]) * t;
    const Single u = U();
    const Single r = (rA + (rB - rA) * u) * static_cast<Single>(std::pow(fNahoda.Random(), eh));
    // The same u sets the angle and the outline radius, so the point belongs to the outline at its
    // own angle: j = 5, u = 0.5 and D = 20 give 99 degrees.
    const Double fi = (j + u) / static_cast<Double>(D) * 2 * std::numbers::pi;
    a.PoziceX = r * static_cast<Single>(std::cos(fi));
    a.PoziceY = r * static_cast<Single>(std::sin(fi));
  }
  // Hoare's quicksort with the middle pivot, so that equal wake steps keep the order
  // the trees were always grown with.
  const auto serad = [this](auto& self, Integer lo, Integer hi) -> void {
    Integer i = lo, j = hi;
    const Integer pivot = Atraktory[size_t((lo + hi) / 2)].Probuzeni;
    do {
      while (Atraktory[size_t(i)].Probuzeni < pivot) ++i;
      while (Atraktory[size_t(j)].Probuzeni > pivot) --j;
      if (i <= j) {
        std::swap(Atraktory[size_t(i)], Atraktory[size_t(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) self(self, lo, j);
    if (i < hi) self(self, i, hi);
  };
  // Sorting has to end before the lists are linked, because they hold addresses of elements in
  // Atraktory. For the same reason the vector must not be resized during growth.
  if (Atraktory.size() > 1) serad(serad, 0, static_cast<Integer>(Atraktory.size()) - 1);
  fAktivni = {};
  fCekajici = {};
  tModelStromuAtraktor *konecAktivnich = &fAktivni, *konecCekajicich = &fCekajici;
  for (tModelStromuAtraktor& a : Atraktory) {
    if (a.Probuzeni < 1) {
      a.ZaradDoSeznamu(konecAktivnich);
      konecAktivnich = &a;
      ++PocetAktivnich;
    } else {
      // Appending in sorted order keeps the waiting list ascending by wake step, which
      // ProbudCekajiciAtraktory relies on.
      a.ZaradDoSeznamu(konecCekajicich);
      konecCekajicich = &a;
      ++PocetCekajicich;
    }
  }
}

void tModelStromuPripravaJedince::PridejZakladniUzly() {
  const tModelStromuDefinice& d = *fDefinice;
  const Integer K = d.fKmenyPocet;
  const auto pridej = [this](const TVector3f& p) {
    auto u = std::make_unique<tUzel>();
    NastavPozici(*u, p);
    // The raw pointer is taken before the move empties u.
    fNoveUzly.push_back(u.get());
    fCil->PridejUzelKeKoreni(std::move(u));
  };
  if (K <= 1) {
    pridej(TVector3f(0));
    return;
  }
  for (Integer i = 1; i <= K; ++i) {
    // Spreads the stems around a ring, each shifted by up to half a sector: with 4 stems, i = 1
    // and a draw of 0.6 give 1.3 / 4 of the circle, 117 degrees.
    const Double fi = (i + U() / 2) / K * 2 * std::numbers::pi;
    const Single r = (U() + 0.1F) * d.fPrirustek * std::sqrt(static_cast<Single>(K));
    const Single z = -U() * d.fPrirustek * d.fKmenyVariabilita;
    pridej({r * static_cast<Single>(std::cos(fi)), r * static_cast<Single>(std::sin(fi)), z});
  }
}

// Compares only the new nodes with the remembered nearest one. That is enough because nodes do not
// move while the tree grows.
void tModelStromuPripravaJedince::AktualizujNejblizsiUzel(tModelStromuAtraktor& a, Boolean aAktivni) {
  const Single e = fDefinice->fNahodnaChybaRustu;
  tUzel* nejblizsi = a.NejblizsiUzel;
  Single vzdalenost = a.NejblizsiUzelVzdalenost;
  const TVector3f p(a.PoziceX, a.PoziceY, a.PoziceZ);
  for (tUzel* u : fNoveUzly) {
    const TVector3f d = p - Pozice(*u);
    Single q = glm::dot(d, d);
    // An error of 0.2 scales the squared distance by 0.9 to 1.1. The same blurred value decides
    // about death and about the nearest node.
    if (e > 0) q *= 1 - e / 2 + e * U();
    if (a.Odumreni >= q) {
      a.Odumrel = true;
      break;
    }
    if (q <= a.Vliv && q < vzdalenost) {
      nejblizsi = u;
      vzdalenost = q;
    }
  }
  if (aAktivni) {
    if (nejblizsi != a.NejblizsiUzel)
      a.NastavNejblizsiUzel(nejblizsi, vzdalenost);
    else
      a.NejblizsiUzelVzdalenost = vzdalenost;
  } else {
    // A waiting attractor only remembers the node and does not join its list, so it exerts no pull
    // before it wakes.
    a.NejblizsiUzel = nejblizsi;
    a.NejblizsiUzelVzdalenost = vzdalenost;
  }
}

void tModelStromuPripravaJedince::NajdiAtraktoryKNovymUzlum() {
  for (tModelStromuAtraktor* a = fAktivni.NasledujiciAtraktor; a;) {
    tModelStromuAtraktor* dalsi = a->NasledujiciAtraktor;
    AktualizujNejblizsiUzel(*a, true);
    if (a->Odumrel) {
      a->VyjmiZeSeznamu();
      --PocetAktivnich;
      // Detaching the dead attractor stops it from pulling its node. The waiting ones below need
      // no such call, as they joined no node.
      a->NastavNejblizsiUzel(nullptr, 1e20F);
    }
    a = dalsi;
  }
  for (tModelStromuAtraktor* a = fCekajici.NasledujiciAtraktor; a;) {
    tModelStromuAtraktor* dalsi = a->NasledujiciAtraktor;
    AktualizujNejblizsiUzel(*a, false);
    if (a->Odumrel) {
      a->VyjmiZeSeznamu();
      --PocetCekajicich;
    }
    a = dalsi;
  }
}

void tModelStromuPripravaJedince::ProbudCekajiciAtraktory() {
  while (tModelStromuAtraktor* a = fCekajici.NasledujiciAtraktor) {
    // The list is sorted by wake step, so the first one still too early ends the search.
    if (a->Probuzeni > GenerovaniPoradi) break;
    a->VyjmiZeSeznamu();
    --PocetCekajicich;
    a->ZaradDoSeznamu(&fAktivni);
    ++PocetAktivnich;
    // A node found during the wait may have stopped growing long ago; it starts again here.
    if (!a->Odumrel && a->NejblizsiUzel) {
      a->NejblizsiUzel->PridejBlizkyAtraktor(a);
      PridejRostouci(a->NejblizsiUzel);
    }
  }
}

// The Roste flag keeps a node from entering the list twice, which would make it grow two children
// in one step.
void tModelStromuPripravaJedince::PridejRostouci(tModelStromuUzelVystavba* u) {
  if (u->Roste) return;
  u->Roste = true;
  fUzlySAtraktory.push_back(u);
}

void tModelStromuPripravaJedince::NajdiAtraktoryKNovymUzlumAProbud() {
  NajdiAtraktoryKNovymUzlum();
  // Runs after all attractors have chosen, since a node that gained one may lose it to a later new
  // node.
  for (tUzel* u : fNoveUzly)
    if (u->JeVDosahuAtraktoru()) PridejRostouci(u);
  fNoveUzly.clear();
  ProbudCekajiciAtraktory();
}

void tModelStromuPripravaJedince::GenerovaniStart() {
  Ukoncil = false;
  GenerovaniPoradi = 0;
  NajdiAtraktoryKNovymUzlumAProbud();
}

TVector3f tModelStromuPripravaJedince::DejVektorKAtraktorum(const tModelStromuUzelVystavba& u) {
  const Integer m = static_cast<Integer>(u.BlizkeAtraktory.size());
  // One random attractor weighs 1.2, so a node between two opposite ones still gets a direction:
  // 1.2 - 1 leaves 0.2 instead of zero.
  const Integer oblibeny = m >= 2 ? fNahoda.Random(m) : -1;
  const Single tau = fDefinice->fTropismusZ;
  TVector3f soucet(0);
  for (Integer i = 0; i < m; ++i) {
    const tModelStromuAtraktor& a = *u.BlizkeAtraktory[size_t(i)];
    TVector3f v = TVector3f(a.PoziceX, a.PoziceY, a.PoziceZ) - Pozice(u);
    // The vertical pull grows with the squared distance up to a cap: 0.2 away gives 0.2, and from
    // 0.4 on it is 0.8. It needs v before it is normalised.
    const Single w = std::min(5 * glm::dot(v, v), 0.8F);
    const Single delka = glm::length(v);
    if (delka > 0) v /= delka;
    soucet += v * (i == oblibeny ? 1.2F : 1.0F);
    soucet.z += w * tau;
  }
  const Single delka = glm::length(soucet);
  if (m >= 1 && delka > 0) soucet /= delka;
  return soucet;
}

void tModelStromuPripravaJedince::GenerovaniKrok() {
  if (Ukoncil) return;
  ++GenerovaniPoradi;
  const tModelStromuDefinice& d = *fDefinice;
  for (size_t i = 0; i < fUzlySAtraktory.size(); ++i) {
    tUzel& u = *fUzlySAtraktory[i];
    if (!u.JeVDosahuAtraktoru()) continue;
    const TVector3f smer = DejVektorKAtraktorum(u);
    Single delka = d.fPrirustek;
    // Shortens the step away from the axis: a preference of 0.5 at distance 0.6 gives 0.7 of it,
    // and never less than 0.3.
    if (d.fPreferenceStredu != 0)
      delka *= std::clamp(1 - d.fPreferenceStredu * std::hypot(u.PoziceX, u.PoziceY), 0.3F, 1.0F);
    auto novy = std::make_unique<tUzel>();
    NastavPozici(*novy, Pozice(u) + smer * delka);
    fNoveUzly.push_back(novy.get());
    u.Potomci.PridejUzel(std::move(novy));
  }
  // Tested before the next call, which empties fNoveUzly. While attractors wait, steps without
  // growth go on so that the step counter can reach their wake step.
  Ukoncil = fNoveUzly.empty() && PocetCekajicich == 0;
  NajdiAtraktoryKNovymUzlumAProbud();
  for (size_t i = 0; i < fUzlySAtraktory.size();) {
    if (fUzlySAtraktory[i]->JeVDosahuAtraktoru()) {
      ++i;
      continue;
    }
    fUzlySAtraktory[i]->Roste = false;
    // The last node fills the gap and i stays, so that node is tested too.
    fUzlySAtraktory[i] = fUzlySAtraktory.back();
    fUzlySAtraktory.pop_back();
  }
}

// Each round runs variant A, children first, and then B, parents first, as long as their own
// counts allow: 3 and 1 give both in round one and A alone in the next two.
void tModelStromuPripravaJedince::PosunUzlyZpet() {
  const tModelStromuDefinice& d = *fDefinice;
  const Integer n = std::max(d.fPosunUzluZpetAPocet, d.fPosunUzluZpetBPocet);
  for (Integer i = 1; i <= n; ++i) {
    if (d.fPosunUzluZpetAKoef > 0 && i <= d.fPosunUzluZpetAPocet)
      for (auto& k : fCil->Koren.Uzly) PosunKRodici(*k, TVector3f(0), d.fPosunUzluZpetAKoef, true);
    if (d.fPosunUzluZpetBKoef > 0 && i <= d.fPosunUzluZpetBPocet)
      for (auto& k : fCil->Koren.Uzly) PosunKRodici(*k, TVector3f(0), d.fPosunUzluZpetBKoef, false);
  }
}

void tModelStromuPripravaJedince::OptimalizujUzly() {
  const tModelStromuDefinice& d = *fDefinice;
  const Single lim = (d.fPrirustek * d.fOptimalizaceBlizkych) * (d.fPrirustek * d.fOptimalizaceBlizkych);
  const Single cmax = static_cast<Single>(std::cos(d.fOptimalizaceRovnych * std::numbers::pi / 180));
  const auto kazdyKoren = [this](auto&& aPruchod) {
    Boolean zmena = false;
    for (auto& k : fCil->Koren.Uzly) zmena = aPruchod(*k) || zmena;
    return zmena;
  };
  Boolean zmena;
  // Each kind of thinning can open work for the other, so both repeat until neither changes
  // anything. This ends, because every reported change removes a node.
  do {
    zmena = false;
    if (d.fOptimalizaceBlizkych > 0) {
      Boolean tentoCyklus = false;
      while (kazdyKoren([lim](tModelStromuUzel& u) { return OptimalizujBlizkePotomky(u, lim); })) tentoCyklus = true;
      if (tentoCyklus) {
        // Merging changed the branches, and the next merges need diameters that match them.
        SpocitejPrumery();
        zmena = true;
      }
    }
    if (d.fOptimalizaceRovnych > 0)
      while (kazdyKoren([cmax](tModelStromuUzel& u) { return OptimalizujRovneUseky(u, cmax); })) zmena = true;
  } while (zmena);
}
