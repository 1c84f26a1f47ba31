#include "elements/KodyPrvku.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<tKodPrvkuPopis, 72> Tabulka = {{
    {kpRostlina, u"Rostlina"},
    {kpKos, u"Odpadkový koš"},
    {kpLampa, u"Lampa, osvětlení"},
    {kpLavicka, u"Lavička"},
    {kpStavba, u"Stavba"},
    {kpPiskoviste, u"Pískoviště"},
    {kpCesta, u"Cesta"},
    {kpPopisovePole, u"Popisové pole"},
    {kpJezirko, u"Jezírko"},
    {kpKasna, u"Kašna, fontána"},
    {kpSeverka, u"Severka"},
    {kpKrizovatka, u"Křižovatka"},
    {kpKolotoc, u"Kolotoč"},
    {kpHoupacka, u"Houpačka"},
    {kpProlezacka, u"Prolézačka"},
    {kpSkupina, u"Skupinová výsadba"},
    {kpIngSite, u"Sítě technického vybavení"},
    {kpPotok, u"Potok"},
    {kpRadovaVysadba, u"Řadová výsadba"},
    {kpPlot, u"Oplocení"},
    {kpZahon, u"Květinový záhon"},
    {kpVolnyText, u"Text"},
    {kpPohledPerspektiva, u"Pohled v perspektivě"},
    {kpMeritko, u"Měřítko na výkrese"},
    {kpAltan, u"Altán"},
    {kpPergola, u"Pergola"},
    {kpTrelaz, u"Treláž"},
    {kpHranice, u"Hranice pozemku"},
    {kpZpevnenaPlocha, u"Zpevněná plocha"},
    {kpJinaStavba, u"Jiná stavba"},
    {kpPalisada, u"Palisáda"},
    {kpPodezdenyPlot, u"Plot s podezdívkou"},
    {kpZidka, u"Zídka"},
    {kpBazen, u"Bazén"},
    {kpKamen, u"Kámen"},
    {kpPohledAxonometrie, u"Pohled v axonometrii"},
    {kpMustek, u"Můstek, lávka"},
    {kpSchody, u"Schody"},
    {kpMerickaPrimka, u"Měřická přímka"},
    {kpSusak, u"Sušák na prádlo"},
    {kpKotaVykresu, u"Kóta na výkrese"},
    {kpObrazekVProjektu, u"Vložený obrázek"},
    {kpKvetina, u"Soliterní květina"},
    {kpSlunecnik, u"Slunečník"},
    {kpZavlahaPostrikovac, u"Postřikovač"},
    {kpZavlahaPotrubi, u"Závlahové potrubí"},
    {kpZavlahaSpojka, u"Spojka potrubí"},
    {kpPraporek, u"Praporek"},
    {kpVlozenyObrazek3D, u"Obrázek v prostorovém zobrazení"},
    {kpVlozenaLegenda, u"Seznam rostlin použitých v projektu"},
    {kpPrurezTerenem, u"Průřez terénem"},
    {kpPrurezTerenemVTisku, u"Průřez terénem"},
    {kpRuianParcela, nullptr},
    {kpVlozenyPrvekDxf_Saternus, u"Herní prvky - Saternus"},
    {kpVlozenyPodkladShp, u"Připojený podklad SHP (shape file)"},
    {kpKresleniUsecka, u"Úsečka"},
    {kpKresleniKruznice, u"Kružnice"},
    {kpKresleniKrivka, u"Křivka"},
    {kpVlozenyPrvekDxf_Herold, u"Herní prvky - Herold"},
    {kpKresleniKruhovyOblouk, u"Kruhový oblouk"},
    {kpObloukProRostliny, u"Oblouk pro rostliny"},
    {kpSrafovaniSvahu, u"Šrafování svahu"},
    {kpRamecNepravidelny, u"Oblast pro tisk (nepravidelná)"},
    {kpPohledVTisku, u"3D pohled v rozvržení tisku"},
    {kpTeren, nullptr},
    {kpRozvrzeniTisku, nullptr},
    {kpOblastTiskuVTisku, u"Umístění oblasti pro tisk"},
    {kpRamec, u"Oblast pro tisk"},
    {kpPripojenaMapa, nullptr},
    {kpBodTerenu, u"Bod terénu"},
    {kpUseckaTerenu, u"Úsečka terénu"},
    {kpTrojuhelnikTerenu, nullptr},
}};
static_assert(std::is_sorted(Tabulka.begin(), Tabulka.end(),
                             [](const tKodPrvkuPopis& a, const tKodPrvkuPopis& b) { return a.Kod < b.Kod; }));
}  // namespace

std::span<const tKodPrvkuPopis> TabulkaKoduPrvku() { return Tabulka; }

const tKodPrvkuPopis* NajdiKodPrvku(SmallInt aKod) {
  if (aKod <= 0) return nullptr;
  const auto it = std::lower_bound(Tabulka.begin(), Tabulka.end(), static_cast<Word>(aKod),
                                   [](const tKodPrvkuPopis& p, Word k) { return p.Kod < k; });
  return it != Tabulka.end() && it->Kod == static_cast<Word>(aKod) ? &*it : nullptr;
}
