/*
 * Draws the plants of a test from the databank together with their photos, and builds the list of
 * names offered for one plant. Both draws pick from a shrinking list of candidates: a drawn one is
 * erased whether or not it is accepted, so the loops end even when too few plants qualify. The
 * number and order of the Random calls decide what a seed yields, so adding, dropping or moving
 * one changes the test.
 */
#include "editors/ZkouseniRostlin.h"

#include "core/Nahoda.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/PodobnostNazvu.h"

#include <algorithm>

namespace {

bool SkupinaPovolena(const tDrevina& d, const tPodminkyZkouseni& p) {
  // Trvalky has five entries, so a perennial type above 4 follows Ostatni instead of being used as
  // an index.
  if (d.JeTrvalka()) return d.TrvCha.Typ <= 4 ? p.Trvalky[d.TrvCha.Typ] : p.Ostatni;
  switch (d.Cha.Typ) {
    case 1: return p.Listnate;
    case 0: return p.Jehlicnate;
    case 2: return p.Ostatni;
    default: return true;
  }
}

tListOfFotka FotkyKeZkouseni(const tDrevina& d, const tPodminkyZkouseni& p) {
  tListOfFotka fotky;
  const auto skupina = static_cast<Byte>(DejZakladniTyp(d));
  // The top bit of both numbers is masked off before the lookup: 0x8005 is searched as 5.
  const Word cislo = d.Cislo & 0x7FFF, zadal = d.Zadal & 0x7FFF;
  if (p.FotoTvl && FotkyProgramu) FotkyProgramu->DejFotografie(skupina, cislo, zadal, fotky, false);
  if (p.FotoJehlicnany && FotkyJehlicnany) FotkyJehlicnany->DejFotografie(skupina, cislo, zadal, fotky, false);
  std::erase_if(fotky, [&](const tFotka* f) { return !p.Typy.Contains(f->fTyp); });
  // Surplus photos are dropped at random and the rest keep their order; with 5 photos and a limit
  // of 3, two draws are made.
  if (p.MaxFotografii > 0)
    while (static_cast<Integer>(fotky.size()) > std::max(1, p.MaxFotografii))
      fotky.erase(fotky.begin() + Random(static_cast<int32_t>(fotky.size())));
  return fotky;
}

}  // namespace

// A blank line matches nothing, and so does an empty list. Text after the star is ignored, while a
// blank before it counts: "Acer *" compares five characters, so the bare name "Acer" fails.
bool TaxonVyhovuje(const QString& aNazev, const QStringList& aTaxony) {
  const QString nazev = aNazev.toUpper().trimmed();
  for (const QString& radek : aTaxony) {
    const QString taxon = radek.toUpper().trimmed();
    if (taxon.isEmpty()) continue;
    const qsizetype hvezda = taxon.indexOf(u'*');
    if (hvezda >= 0 ? nazev.left(hvezda) == taxon.left(hvezda) : nazev == taxon) return true;
  }
  return false;
}

std::vector<tZkousenaRostlina> VyberRostlinyKeZkouseni(const tPodminkyZkouseni& aPodminky) {
  std::vector<tZkousenaRostlina> vybrane;
  if (!Dreviny) return vybrane;
  std::vector<Integer> kandidati(static_cast<size_t>(Dreviny->PocetPolozekCelkem()));
  for (size_t i = 0; i < kandidati.size(); ++i) kandidati[i] = static_cast<Integer>(i);
  while (!kandidati.empty() && static_cast<Integer>(vybrane.size()) < aPodminky.Pocet) {
    const auto i = static_cast<size_t>(Random(static_cast<int32_t>(kandidati.size())));
    const Integer r = kandidati[i];
    kandidati.erase(kandidati.begin() + static_cast<std::ptrdiff_t>(i));
    const tDrevina* d = Dreviny->RStrom_P(r);
    // The name and group are checked before the photos are gathered, so a rejected plant uses up
    // no draws for thinning them.
    if (!d || (aPodminky.JenZadaneTaxony && !TaxonVyhovuje(d->DejNazevVedecky(), aPodminky.Taxony)) ||
        !SkupinaPovolena(*d, aPodminky))
      continue;
    tListOfFotka fotky = FotkyKeZkouseni(*d, aPodminky);
    if (!fotky.empty()) vybrane.push_back({r, std::move(fotky)});
  }
  return vybrane;
}

std::vector<Integer> PripravVarianty(Integer aRostlina, Integer aPocetVariant, Integer aObtiznost) {
  struct tVarianta {
    Integer Rostlina;
    Integer Podobnost;
  };
  std::vector<tVarianta> kandidati;
  const tDrevina* p = Dreviny->RStrom_P(aRostlina);
  for (Integer j = 0; j < Dreviny->PocetPolozekCelkem(); ++j)
    kandidati.push_back({j, PodobnostRostlin(p, Dreviny->RStrom_P(j))});
  // A stable sort keeps equally similar plants in databank order, which keeps the result
  // repeatable for a seed.
  std::stable_sort(kandidati.begin(), kandidati.end(),
                   [](const tVarianta& a, const tVarianta& b) { return a.Podobnost > b.Podobnost; });
  std::vector<Integer> varianty = {aRostlina};
  // Draws come from the first 1/b of the sorted candidates. With 1000 of them, difficulty 10 gives
  // b = 50 and a choice among the top 20; difficulty 0 gives b = 1 and all 1000.
  const Integer b = 5 * aObtiznost < 2 ? 1 : 5 * aObtiznost;
  while (static_cast<Integer>(varianty.size()) < aPocetVariant && !kandidati.empty()) {
    const Integer rozsah = static_cast<Integer>(kandidati.size()) / b;
    // Once fewer than b candidates remain the range is 0, and the most similar one left is taken
    // without a draw.
    const Integer k = rozsah == 0 ? 0 : Random(rozsah);
    const Integer r = kandidati[static_cast<size_t>(k)].Rostlina;
    // The asked plant is among the candidates too, so it has to be skipped here or its name would
    // be offered twice.
    if (std::find(varianty.begin(), varianty.end(), r) == varianty.end()) varianty.push_back(r);
    kandidati.erase(kandidati.begin() + k);
  }
  for (size_t n = 0; n < varianty.size(); ++n)
    std::swap(varianty[static_cast<size_t>(Random(static_cast<int32_t>(varianty.size())))],
              varianty[static_cast<size_t>(Random(static_cast<int32_t>(varianty.size())))]);
  return varianty;
}
