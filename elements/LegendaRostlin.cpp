#include "elements/LegendaRostlin.h"

#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "elements/CislaRostlin.h"
#include "elements/DokumentPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"

#include <algorithm>
#include <map>

void tLegenda::Sestav(iDokumentPrvku& pr, const tViditelnostVrstev* aViditelnost) {
  Radky.clear();
  struct tPocty {
    int64_t Nove = 0, Stavajici = 0;
  };
  std::map<SmallInt, tPocty> pocty;
  if (const iSeznamPrvku* pudorys = pr.DejPrvkyPudorysu()) {
    for (tObjektTV* p : pudorys->DejPrvky()) {
      tRostlinaObj* r = nullptr;
      Integer pocet = 0;
      const Integer rost = p->DejRostlinu(r, pocet);
      if (rost < 0 || (r && (r->Par & rpMimoSeznamy))) continue;
      if (Rostliny == rvlViditelne && !p->JeViditelny(&pr, aViditelnost)) continue;
      if (Rostliny == rvlPracovni && p->Vrstva != pr.DejPracovniVrstvu()) continue;
      if (!Vykacene && r && JeVykacena(&pr, *r)) continue;
      tPocty& n = pocty[static_cast<SmallInt>(rost)];
      (r && !(r->Par & rpNovaVysadba) ? n.Stavajici : n.Nove) += pocet;
    }
  }
  const tCislaRostlin& cisla = pr.DejCislaRostlin();
  const Boolean nejakyPocet = TisknoutNove || TisknoutStavajici || TisknoutCelkem;
  const auto pridej = [&](SmallInt aRost, Integer aCislo, const QString& aZkratka, const tPocty& n) {
    const Boolean zobrazeny = (TisknoutNove && n.Nove != 0) || (TisknoutStavajici && n.Stavajici != 0) ||
                              (TisknoutCelkem && n.Nove + n.Stavajici != 0);
    const Boolean nejaky = n.Nove != 0 || n.Stavajici != 0;
    if (!(PotlacitNulove && nejakyPocet ? zobrazeny : nejaky)) return;
    tRadekLegendyObj radek;
    radek.Cislo = aCislo;
    radek.Rost = aRost;
    radek.Zkratka = aZkratka;
    radek.Nove = n.Nove;
    radek.Stavajici = n.Stavajici;
    if (const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aRost, pr.DejDrevinyMale()) : nullptr) {
      radek.Lat = d->DejNazevVedecky();
      radek.Ces = d->DejNazevCesky();
    }
    Radky.push_back(radek);
  };
  for (Integer i = 0; i < cisla.Count(); ++i) {
    const tCisloRostlinyObj* c = cisla.GetItem(i);
    const auto it = pocty.find(c->Rost);
    if (c->Cislo <= 0 || it == pocty.end()) continue;
    pridej(c->Rost, c->Cislo, c->Zkratka, it->second);
    pocty.erase(it);
  }
  std::stable_sort(Radky.begin(), Radky.end(),
                   [](const tRadekLegendyObj& a, const tRadekLegendyObj& b) { return a.Cislo < b.Cislo; });
  // Plants placed since the plan was last numbered follow by name, with the "?" their
  // labels show too, so that the legend never leaves a plant of the plan out.
  const size_t cislovanych = Radky.size();
  for (const auto& [rost, n] : pocty) pridej(rost, -1, QStringLiteral("?"), n);
  std::stable_sort(Radky.begin() + static_cast<std::ptrdiff_t>(cislovanych), Radky.end(),
                   [](const tRadekLegendyObj& a, const tRadekLegendyObj& b) { return a.Lat < b.Lat; });
}
