/*
 * Derives from a plant's record, its flags and the project's settings the category code, the
 * overriding pen and the felled state, and finds an age from a height. Both category functions let
 * the plant's state decide first when asked to, and only then look at its kind.
 */
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"

Boolean JeVykacena(const iDokumentPrvku* pr, const tRostlinaObj& r) {
  // A negative Kacet means no felling. The plant counts as felled from that very age: with Kacet
  // 20 it is gone at Stari 20.
  return pr && pr->DejVykres().Realna && r.Kacet >= 0 && pr->DejVykres().Stari >= r.Kacet;
}

namespace {
// The state tests that come before the plant's kind: felled, then wrongly placed.
Boolean KategorieStavu(const iDokumentPrvku* pr, const tRostlinaObj& r, SmallInt& Kategorie) {
  if (JeVykacena(pr, r)) {
    Kategorie = katVykacena;
    return true;
  }
  if (pr && pr->DejVykres().OdlisitChybne && (r.Par & rpChybneUmistena)) {
    Kategorie = katChybneUmistena;
    return true;
  }
  return false;
}

SmallInt KategorieKvetin(const tRostlinaObj& r) {
  return (r.Par & rpNovaVysadba) ? katKvetinyNove : katKvetinyStavajici;
}
}  // namespace

tCaraBgra CaraSadHodnoty(const iDokumentPrvku* pr, const tRostlinaObj& r) {
  if (pr && (r.SadHodnota != 0 || pr->DejSadHodnoty().ZobrazitIProNezadanyStupen))
    return pr->DejSadHodnoty().SadHodnotyCara(r.SadHodnota);
  tCaraBgra c;
  c.Init_Nevim();
  return c;
}

// The code is a sum: 1 for a tree or 3 for a shrub, 4 more when deciduous, 1 more when newly
// planted. A new deciduous shrub gives 3 + 4 + 1 = 8. Climbers start at 9 and skip the leaf type;
// a missing record counts as a conifer tree.
SmallInt DejKategoriiRostliny(const iDokumentPrvku* pr, const tDrevina* Drevina, const tRostlinaObj& r,
                              Boolean SeStavem) {
  SmallInt k = 0;
  if (SeStavem && KategorieStavu(pr, r, k)) return k;
  if (Drevina && Drevina->TypPolozky == tpTrvalka) return KategorieKvetin(r);
  k = katJehlicnatyStromStavajici;
  const Byte vzrust = Drevina ? Drevina->Cha.Vzrust : 0;
  if (vzrust == 2) {
    k = katPnouciStavajici;
  } else {
    if (vzrust == 1) k = katJehlicnatyKerStavajici;
    if (Drevina && Drevina->Cha.Typ != 0) k += 4;
  }
  if (r.Par & rpNovaVysadba) ++k;
  return k;
}

SmallInt DejKategoriiKvetiny(const iDokumentPrvku* pr, const tRostlinaObj& r, Boolean SeStavem) {
  SmallInt k = 0;
  if (SeStavem && KategorieStavu(pr, r, k)) return k;
  return KategorieKvetin(r);
}

Integer VekRostlinyDleVelikosti(const tDrevina& Drevina, Integer Velikost) {
  const tVekyRustoveKrivky veky = DejVekyRustoveKrivky(Drevina);
  Int64 h0 = 0, t0 = 0;
  for (size_t i = 0; i < veky.size(); ++i) {
    const Int64 hi = static_cast<Int64>(Drevina.Cha.Vyska) * Drevina.Cha.Rust[i] / 100;
    const Int64 ti = veky[i];
    // The first step of the curve that spans the height wins, starting from height 0 at age 0.
    if (h0 <= Velikost && Velikost <= hi) {
      if (hi == h0) return static_cast<Integer>(t0);
      // Adding half the divisor rounds to the nearest year: if the first step reaches 200 cm at
      // age 5, 100 cm gives (500 + 100) / 200 = 3.
      return static_cast<Integer>(t0 + ((ti - t0) * (Velikost - h0) + (hi - h0) / 2) / (hi - h0));
    }
    h0 = hi;
    t0 = ti;
  }
  // A height above the whole curve gets its last age.
  return veky.back();
}
