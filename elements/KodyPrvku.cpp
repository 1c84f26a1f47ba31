/*
 * Keeps the one table that ties element codes to their editor titles and offers it for listing,
 * for translating a title and for finding an entry by code. The table is a compile-time constant
 * sorted by code, which the search relies on. Titles are held as untranslated source texts and go
 * through the translator each time they are asked for, and entries whose title is nullptr are
 * valid codes without one.
 */
#include "elements/KodyPrvku.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {
// u"" joined to the marked literal makes it a UTF-16 literal that lupdate still finds.
constexpr std::array<tKodPrvkuPopis, 72> Tabulka = {{
    {kpRostlina, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Rostlina")},
    {kpKos, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Odpadkový koš")},
    {kpLampa, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Lampa, osvětlení")},
    {kpLavicka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Lavička")},
    {kpStavba, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Stavba")},
    {kpPiskoviste, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Pískoviště")},
    {kpCesta, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Cesta")},
    {kpPopisovePole, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Popisové pole")},
    {kpJezirko, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Jezírko")},
    {kpKasna, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Kašna, fontána")},
    {kpSeverka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Severka")},
    {kpKrizovatka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Křižovatka")},
    {kpKolotoc, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Kolotoč")},
    {kpHoupacka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Houpačka")},
    {kpProlezacka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Prolézačka")},
    {kpSkupina, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Skupinová výsadba")},
    {kpIngSite, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Sítě technického vybavení")},
    {kpPotok, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Potok")},
    {kpRadovaVysadba, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Řadová výsadba")},
    {kpPlot, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Oplocení")},
    {kpZahon, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Květinový záhon")},
    {kpVolnyText, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Text")},
    {kpPohledPerspektiva, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Pohled v perspektivě")},
    {kpMeritko, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Měřítko na výkrese")},
    {kpAltan, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Altán")},
    {kpPergola, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Pergola")},
    {kpTrelaz, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Treláž")},
    {kpHranice, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Hranice pozemku")},
    {kpZpevnenaPlocha, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Zpevněná plocha")},
    {kpJinaStavba, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Jiná stavba")},
    {kpPalisada, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Palisáda")},
    {kpPodezdenyPlot, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Plot s podezdívkou")},
    {kpZidka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Zídka")},
    {kpBazen, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Bazén")},
    {kpKamen, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Kámen")},
    {kpPohledAxonometrie, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Pohled v axonometrii")},
    {kpMustek, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Můstek, lávka")},
    {kpSchody, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Schody")},
    {kpMerickaPrimka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Měřická přímka")},
    {kpSusak, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Sušák na prádlo")},
    {kpKotaVykresu, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Kóta na výkrese")},
    {kpObrazekVProjektu, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Vložený obrázek")},
    {kpKvetina, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Soliterní květina")},
    {kpSlunecnik, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Slunečník")},
    {kpZavlahaPostrikovac, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Postřikovač")},
    {kpZavlahaPotrubi, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Závlahové potrubí")},
    {kpZavlahaSpojka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Spojka potrubí")},
    {kpPraporek, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Praporek")},
    {kpVlozenyObrazek3D, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Obrázek v prostorovém zobrazení")},
    {kpVlozenaLegenda, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Seznam rostlin použitých v projektu")},
    {kpPrurezTerenem, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Průřez terénem")},
    {kpPrurezTerenemVTisku, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Průřez terénem")},
    {kpRuianParcela, nullptr},
    {kpVlozenyPrvekDxf_Saternus, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Herní prvky - Saternus")},
    {kpVlozenyPodkladShp, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Připojený podklad SHP (shape file)")},
    {kpKresleniUsecka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Úsečka")},
    {kpKresleniKruznice, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Kružnice")},
    {kpKresleniKrivka, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Křivka")},
    {kpVlozenyPrvekDxf_Herold, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Herní prvky - Herold")},
    {kpKresleniKruhovyOblouk, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Kruhový oblouk")},
    {kpObloukProRostliny, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Oblouk pro rostliny")},
    {kpSrafovaniSvahu, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Šrafování svahu")},
    {kpRamecNepravidelny, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Oblast pro tisk (nepravidelná)")},
    {kpPohledVTisku, u"" QT_TRANSLATE_NOOP("KodyPrvku", "3D pohled v rozvržení tisku")},
    {kpTeren, nullptr},
    {kpRozvrzeniTisku, nullptr},
    {kpOblastTiskuVTisku, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Umístění oblasti pro tisk")},
    {kpRamec, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Oblast pro tisk")},
    {kpPripojenaMapa, nullptr},
    {kpBodTerenu, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Bod terénu")},
    {kpUseckaTerenu, u"" QT_TRANSLATE_NOOP("KodyPrvku", "Úsečka terénu")},
    {kpTrojuhelnikTerenu, nullptr},
}};
// The binary search in NajdiKodPrvku works only on ascending codes, so an entry put in the wrong
// place stops the build instead of making some codes impossible to find. Equal neighbouring codes
// would pass this test, and the search would then return the first of them. The element count in
// the array type has to grow together with the table.
static_assert(std::is_sorted(Tabulka.begin(), Tabulka.end(),
                             [](const tKodPrvkuPopis& a, const tKodPrvkuPopis& b) { return a.Kod < b.Kod; }));
}  // namespace

// The span is only a view of the constant table, so it stays valid for the whole run and nothing
// has to be freed. It also holds the entries without a title, which a caller building a list has
// to expect.
std::span<const tKodPrvkuPopis> TabulkaKoduPrvku() { return Tabulka; }

QString TitulekEditoruPrelozeny(const tKodPrvkuPopis& aPopis) {
  // A code without a title gives a null string, which lets the caller tell it from a translated
  // one.
  if (!aPopis.TitulekEditoru) return {};
  // The translator takes its source text as UTF-8 bytes, while the table holds UTF-16. The bytes
  // need a named variable, because the pointer passed on the next line is valid only while they
  // live.
  const QByteArray zdroj = QString::fromUtf16(aPopis.TitulekEditoru).toUtf8();
  // The context has to equal the one in the table's QT_TRANSLATE_NOOP marks, otherwise no
  // translation is found and the source text comes back.
  return QCoreApplication::translate("KodyPrvku", zdroj.constData());
}

const tKodPrvkuPopis* NajdiKodPrvku(SmallInt aKod) {
  // Zero and negative codes are turned away before the conversion to the unsigned Word, where -1
  // would become the largest value and be searched for as a real code.
  if (aKod <= 0) return nullptr;
  const auto it = std::lower_bound(Tabulka.begin(), Tabulka.end(), static_cast<Word>(aKod),
                                   [](const tKodPrvkuPopis& p, Word k) { return p.Kod < k; });
  // The search stops at the first entry not below the code, which for an unknown code is the next
  // higher one or the end. The end is therefore tested before the entry is read, and the code is
  // compared once more. The pointer returned leads into the constant table and is not owned by the
  // caller.
  return it != Tabulka.end() && it->Kod == static_cast<Word>(aKod) ? &*it : nullptr;
}
