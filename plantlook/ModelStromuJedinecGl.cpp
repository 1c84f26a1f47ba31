// The drawing of a grown tree: bark tubes cut at the size limit of a young plant, and
// leaves every spacing along the outer branches, each turned by the golden angle from
// the one before, across node boundaries.
#include "plantlook/ModelStromuJedinec.h"

#include "core/Geometrie3D.h"
#include "core/Nahoda.h"
#include "gl3d/ValceZobecnene.h"

#include <GL/gl.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

TVector3f BodGl(const tModelStromuUzel& u) { return {u.PoziceX, u.PoziceZ, u.PoziceY}; }

// A zero vector comes back unchanged instead of dividing by zero; a leaf point exactly on the
// vertical axis gives one.
TVector3f Normalizuj(const TVector3f& v) {
  const Single d = glm::length(v);
  return d > 0 ? v / d : v;
}

// Draws even when the spread is 0, so changing a spread does not shift the later draws.
Single Nahodne(Single aZaklad, Single aRozptyl) { return aZaklad + aRozptyl * static_cast<Single>(Random()); }

// The first child continues its parent's tube. Each further child opens a new one at the parent's
// position with the child's own diameter, so a thin side branch does not start as thick as the
// trunk.
void KresliVetve(const tModelStromuUzel& u, tModelStromuVykreslovani& v) {
  const Single L = v.MaxVelikost;
  if (u.Velikost <= L) {
    v.Cylindry->PridejBod(BodGl(u), u.Prumer);
    if (u.PocetPotomku() > 0) {
      for (size_t i = 0; i < u.Potomci.Uzly.size(); ++i) {
        const tModelStromuUzel& dite = *u.Potomci.Uzly[i];
        if (i > 0) {
          v.Cylindry->NoveKresleni(true);
          v.Cylindry->PridejBod(BodGl(u), dite.Prumer);
        }
        // Set again for each child, because the recursion into the previous one has overwritten
        // it.
        v.MinulyUzel = &u;
        KresliVetve(dite, v);
      }
      return;
    }
  } else if (const tModelStromuUzel* r = v.MinulyUzel) {
    // The parent is within the limit and this node beyond it, so the divisor is positive. Limit 50
    // between sizes 40 and 60 gives f = 0.5: the tube ends halfway, at half the parent's diameter.
    const Single f = (L - r->Velikost) / (u.Velikost - r->Velikost);
    v.Cylindry->PridejBod(BodGl(*r) + (BodGl(u) - BodGl(*r)) * f, r->Prumer * (1 - f));
  }
  v.Cylindry->PridejPokracovani();
}

// What passes from one segment to the next: the distance to the first leaf, and the last leaf's
// direction around the branch as a cosine and sine.
struct tListy {
  Single Posun = 0, Rx = 1, Ry = 0;
};

tListy KresliListyUseku(const TVector3f& S, const TVector3f& E, tListy l, const tModelStromuVykreslovani& v) {
  const TVector3f d = E - S;
  const Single delka = glm::length(d);
  if (!(delka > 0)) return l;
  const TVector3f nahoru(0, 1, 0);
  const Single c = std::min(1.0F, std::fabs(d.y / delka));
  const TVector3f dn = d / delka;
  const TVector3f p1 = Normalizuj(KolmyVektor3f(d));
  const TVector3f p2 = Normalizuj(glm::cross(d, p1));
  // A spacing of zero would keep the loop below from ending.
  if (v.RozestupOlisteni <= 1e-6F) return l;
  constexpr Single Gama = 2.3998277F;
  const Single cg = std::cos(Gama), sg = std::sin(Gama);
  Single t = l.Posun;
  while (t <= delka) {
    const TVector3f P = S + d * (t / delka);
    const TVector3f a = Normalizuj(TVector3f(P.x, 0, P.z));
    // Turns the previous direction by 137.5 degrees using the angle sum formulas, so no sine or
    // cosine is computed per leaf.
    const Single h = l.Rx * cg - l.Ry * sg, k = l.Ry * cg + l.Rx * sg;
    TVector3f w = p1 * h + p2 * k;
    // With flattening 0.8, a horizontal branch (c = 0) keeps 0.2 of the vertical part and an
    // upright one (c = 1) keeps it whole.
    w.y *= 1 - v.OsaListuZplosteniVodorovnych + v.OsaListuZplosteniVodorovnych * c;
    w.y += Nahodne(v.OsaListuSvisleZaklad, v.OsaListuSvisleRozptyl);
    w += dn * Nahodne(v.OsaListuSmerVetveZaklad, v.OsaListuSmerVetveRozptyl);
    w = Normalizuj(w) * v.VelikostOlisteni;
    const TVector3f s0 = Normalizuj(glm::cross(d, w));
    const TVector3f n0 = Normalizuj(glm::cross(d, s0));
    TVector3f n;
    for (int i = 0; i < 3; ++i)
      n[i] = n0[i] * Nahodne(v.NormalaListuSmerVetveZaklad, v.NormalaListuSmerVetveRozptyl) +
             nahoru[i] * Nahodne(v.NormalaListuSvisleZaklad, v.NormalaListuSvisleRozptyl) +
             a[i] * Nahodne(v.NormalaListuOdKmeneZaklad, v.NormalaListuOdKmeneRozptyl);
    n = Normalizuj(n);
    const TVector3f s = Normalizuj(glm::cross(w, n)) * (glm::length(w) / 2);
    const TVector3f T = P + w;
    glNormal3f(n.x, n.y, n.z);
    const auto roh = [](Single u, Single vv, const TVector3f& b) {
      glTexCoord2f(u, vv);
      glVertex3f(b.x, b.y, b.z);
    };
    roh(1, 1, T + s);
    roh(0, 1, T - s);
    roh(0, 0, P - s);
    roh(1, 0, P + s);
    l.Rx = h;
    l.Ry = k;
    t += v.RozestupOlisteni;
  }
  // Spacing 0.02 on a segment of 0.05 puts leaves at 0, 0.02 and 0.04; t ends at 0.06, so the next
  // segment starts its leaves at 0.01.
  l.Posun = t - delka;
  return l;
}

TVector3f BodVelikosti(const tModelStromuUzel& a, const tModelStromuUzel& b, Single aVelikost) {
  const Single f = (aVelikost - a.Velikost) / (b.Velikost - a.Velikost);
  return BodGl(a) + (BodGl(b) - BodGl(a)) * f;
}

// The leaf state is passed by value, so siblings each continue from their parent's last leaf and
// do not affect one another.
void KresliOlisteni(const tModelStromuUzel& u, const tModelStromuUzel* r, tListy l, const tModelStromuVykreslovani& v) {
  if (r && u.Velikost >= v.MinVelikostProOlisteni) {
    const TVector3f S = r->Velikost < v.MinVelikostProOlisteni ? BodVelikosti(*r, u, v.MinVelikostProOlisteni) : BodGl(*r);
    const TVector3f E = u.Velikost > v.MaxVelikost ? BodVelikosti(*r, u, v.MaxVelikost) : BodGl(u);
    l = KresliListyUseku(S, E, l, v);
  }
  if (u.Velikost > v.MaxVelikost) return;
  for (const auto& dite : u.Potomci.Uzly) KresliOlisteni(*dite, &u, l, v);
}

}  // namespace

void tModelStromuJedinec::GlVykresli(tModelStromuVykreslovani& v) const {
  for (const auto& koren : Koren.Uzly) {
    v.Cylindry->NoveKresleni(true);
    v.MinulyUzel = nullptr;
    // With several trunks each tube starts at the origin, which joins them at a common foot.
    if (Koren.Pocet() > 1) v.Cylindry->PridejBod(TVector3f(0), koren->Prumer);
    KresliVetve(*koren, v);
  }
}

void tModelStromuJedinec::GlVykresliOlisteni(tModelStromuVykreslovani& v) const {
  glBegin(GL_QUADS);
  for (const auto& koren : Koren.Uzly) {
    v.MinulyUzel = nullptr;
    KresliOlisteni(*koren, nullptr, tListy{}, v);
  }
  glEnd();
}

namespace {

void KresliUzlyFast(const tModelStromuUzly& aUzly) {
  for (const auto& u : aUzly.Uzly) {
    glVertex3f(u->PoziceX, u->PoziceZ, u->PoziceY);
    KresliUzlyFast(u->Potomci);
  }
}

}  // namespace

void tModelStromuJedinec::GlVykresliUzlyFast() const { KresliUzlyFast(Koren); }
