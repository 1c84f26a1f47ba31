// Merging the plant data of a multiple selection: the dialogs make two copies A and B of
// the first element's data and call B.Kombinuj(A, E) for every further element E; the
// fields where A and B still agree are common to the whole selection.
#include "databanks/CislovaniRostlin.h"
#include "elements/RostlinaObj.h"
#include "resources/Material.h"

#include <cstring>

namespace {

// Cil changes only when Dalsi differs from Prvni, so a difference once found is not lost. Starting
// from 5 in both copies, an element with 7 sets Cil to 7; a later element with 5 equals Prvni and
// leaves the 7 in place. Comparing with Cil instead would bring back the 5 and hide the
// difference.
template <typename T>
void Vezmi(T& Cil, const T& Prvni, const T& Dalsi) {
  if (!(Dalsi == Prvni)) Cil = Dalsi;
}

// Every bit in which the two differ takes Dalsi's value.
template <typename T>
void VezmiBity(T& Cil, T Prvni, T Dalsi) {
  // With Cil and Prvni 0101 and Dalsi 0011, jine is 0110. Cil keeps 0001, takes 0010 from Dalsi
  // and ends as 0011.
  const T jine = static_cast<T>(Prvni ^ Dalsi);
  Cil = static_cast<T>((Cil & ~jine) | (Dalsi & jine));
}

// Data past the stated count is not compared, so leftovers there make no difference. The limit of
// 5 bounds the memcmp length even for a larger Pocet.
Boolean TvaryJsouRuzne(const tTvar& a, const tTvar& b) {
  if (a.Pocet != b.Pocet) return true;
  const size_t n = std::min<size_t>(a.Pocet, 5);
  return std::memcmp(a.x, b.x, n) != 0 || std::memcmp(a.y, b.y, n) != 0;
}

// Merged property by property, so materials that differ only in scale still count as sharing their
// texture and colours.
void KombinujMaterial(tMaterial& Cil, const tMaterial& Prvni, const tMaterial& Dalsi) {
  Vezmi(Cil.Typ, Prvni.Typ, Dalsi.Typ);
  Vezmi(Cil.Srafy, Prvni.Srafy, Dalsi.Srafy);
  Vezmi(Cil.Barva1Bgra, Prvni.Barva1Bgra, Dalsi.Barva1Bgra);
  Vezmi(Cil.Barva2Bgra, Prvni.Barva2Bgra, Dalsi.Barva2Bgra);
  Vezmi(Cil.TextInt, Prvni.TextInt, Dalsi.TextInt);
  // Equal pointers, both null included, count as the same texture, and so do two separate textures
  // with equal contents. The null tests must come before the dereference.
  const Boolean stejnaExt = Prvni.TextExt == Dalsi.TextExt ||
                            (Prvni.TextExt && Dalsi.TextExt && *Prvni.TextExt == *Dalsi.TextExt);
  if (!stejnaExt) Cil.TextExt = Dalsi.TextExt;
  Vezmi(Cil.Odstin, Prvni.Odstin, Dalsi.Odstin);
  Vezmi(Cil.Sytost, Prvni.Sytost, Dalsi.Sytost);
  Vezmi(Cil.Jas, Prvni.Jas, Dalsi.Jas);
  Vezmi(Cil.Meritko, Prvni.Meritko, Dalsi.Meritko);
  Vezmi(Cil.Natoceni, Prvni.Natoceni, Dalsi.Natoceni);
}

}  // namespace

// This object must start as a copy of Prvni, and Prvni must stay unchanged through the whole run
// of calls, because every comparison is made against it. The label's leader points, Zasahy and the
// photo list are not merged and keep this object's values. A new field needs its own line here, or
// its differences go unnoticed.
void tRostlinaObj::Kombinuj(const tRostlinaObj& Prvni, const tRostlinaObj& Dalsi) {
  Vezmi(Rost, Prvni.Rost, Dalsi.Rost);
  Vezmi(Vek, Prvni.Vek, Dalsi.Vek);
  Vezmi(Vyska, Prvni.Vyska, Dalsi.Vyska);
  Vezmi(Sirka, Prvni.Sirka, Dalsi.Sirka);
  // Merged by bits, so one differing flag does not make the other flags look different.
  VezmiBity(Par, Prvni.Par, Dalsi.Par);
  Vezmi(Znacka, Prvni.Znacka, Dalsi.Znacka);
  Vezmi(Kacet, Prvni.Kacet, Dalsi.Kacet);
  Vezmi(OmezenaVyska, Prvni.OmezenaVyska, Dalsi.OmezenaVyska);
  Vezmi(KoeficientRustu, Prvni.KoeficientRustu, Dalsi.KoeficientRustu);
  // The outline is not taken over from Dalsi; a count of 0 marks the difference. Nothing here
  // raises it again, so later elements cannot undo the mark.
  if (TvaryJsouRuzne(Prvni.Tvar, Dalsi.Tvar)) Tvar.Pocet = 0;
  Vezmi(NeuvadetMnozstvi, Prvni.NeuvadetMnozstvi, Dalsi.NeuvadetMnozstvi);
  VezmiBity(Kota.par, Prvni.Kota.par, Dalsi.Kota.par);
  Vezmi(Kota.Zarovnani, Prvni.Kota.Zarovnani, Dalsi.Kota.Zarovnani);
  // Compared exactly, so even a tiny difference in the angle counts.
  Vezmi(KotaUhel, Prvni.KotaUhel, Dalsi.KotaUhel);
  KotaUpresneni->Kombinuj(*Prvni.KotaUpresneni, *Dalsi.KotaUpresneni);
  Vezmi(KotaPresKmen, Prvni.KotaPresKmen, Dalsi.KotaPresKmen);
  Vezmi(KotaVzdyDovnitr, Prvni.KotaVzdyDovnitr, Dalsi.KotaVzdyDovnitr);
  // Text comparison is case-sensitive: "a1" and "A1" count as different.
  Vezmi(InvKod, Prvni.InvKod, Dalsi.InvKod);
  Vezmi(ObvodKmene, Prvni.ObvodKmene, Dalsi.ObvodKmene);
  Vezmi(NasazeniKoruny, Prvni.NasazeniKoruny, Dalsi.NasazeniKoruny);
  Vezmi(PrumerKorunyM, Prvni.PrumerKorunyM, Dalsi.PrumerKorunyM);
  Vezmi(FyziologickeStariKod, Prvni.FyziologickeStariKod, Dalsi.FyziologickeStariKod);
  Vezmi(SadHodnota, Prvni.SadHodnota, Dalsi.SadHodnota);
  Vezmi(DidaktickaHodnota, Prvni.DidaktickaHodnota, Dalsi.DidaktickaHodnota);
  Vezmi(FunkcniVyznamKod, Prvni.FunkcniVyznamKod, Dalsi.FunkcniVyznamKod);
  Vezmi(EstetickyVyznamKod, Prvni.EstetickyVyznamKod, Dalsi.EstetickyVyznamKod);
  Vezmi(PoskozeniKorenu, Prvni.PoskozeniKorenu, Dalsi.PoskozeniKorenu);
  Vezmi(PoskozeniKmene, Prvni.PoskozeniKmene, Dalsi.PoskozeniKmene);
  Vezmi(PoskozeniKoruny, Prvni.PoskozeniKoruny, Dalsi.PoskozeniKoruny);
  Vezmi(ProvozniBezpecnost, Prvni.ProvozniBezpecnost, Dalsi.ProvozniBezpecnost);
  Vezmi(ZdravotniStavKod, Prvni.ZdravotniStavKod, Dalsi.ZdravotniStavKod);
  Vezmi(ZdravotniStavPoznamka, Prvni.ZdravotniStavPoznamka, Dalsi.ZdravotniStavPoznamka);
  Vezmi(PoznamkaKInventarizaci, Prvni.PoznamkaKInventarizaci, Dalsi.PoznamkaKInventarizaci);
  Vezmi(DoporucenyZasah, Prvni.DoporucenyZasah, Dalsi.DoporucenyZasah);
  Vezmi(GpsPoziceAutomaticky, Prvni.GpsPoziceAutomaticky, Dalsi.GpsPoziceAutomaticky);
  // NaN never equals itself, so it always counts as differing.
  Vezmi(GpsPoziceSirkaRucne, Prvni.GpsPoziceSirkaRucne, Dalsi.GpsPoziceSirkaRucne);
  Vezmi(GpsPoziceDelkaRucne, Prvni.GpsPoziceDelkaRucne, Dalsi.GpsPoziceDelkaRucne);
  Vezmi(Cenik, Prvni.Cenik, Dalsi.Cenik);
  Vezmi(Spec, Prvni.Spec, Dalsi.Spec);
  Vezmi(MulcovaniTloustka, Prvni.MulcovaniTloustka, Dalsi.MulcovaniTloustka);
  Vezmi(MulcovaniPolomer, Prvni.MulcovaniPolomer, Dalsi.MulcovaniPolomer);
  Vezmi(MulcovaniNazevMaterialu, Prvni.MulcovaniNazevMaterialu, Dalsi.MulcovaniNazevMaterialu);
  KombinujMaterial(*MulcovaniMaterial, *Prvni.MulcovaniMaterial, *Dalsi.MulcovaniMaterial);
}
