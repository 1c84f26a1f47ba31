// Type codes of the elements: the 16-bit number stored before every element in a
// project stream. It selects the element's class (TovarnaPrvku.h) and its property
// dialog. 895, 896, 901 and 903 are no element codes.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <span>

enum tKodPrvku : Word {
  kpRostlina = 1, kpKos, kpLampa, kpLavicka, kpStavba, kpPiskoviste, kpCesta, kpPopisovePole,
  kpJezirko, kpKasna, kpSeverka, kpKrizovatka, kpKolotoc, kpHoupacka, kpProlezacka, kpSkupina,
  kpIngSite, kpPotok, kpRadovaVysadba, kpPlot, kpZahon, kpVolnyText, kpPohledPerspektiva,
  kpMeritko, kpAltan, kpPergola, kpTrelaz, kpHranice, kpZpevnenaPlocha, kpJinaStavba,
  kpPalisada, kpPodezdenyPlot, kpZidka, kpBazen, kpKamen, kpPohledAxonometrie, kpMustek,
  kpSchody, kpMerickaPrimka, kpSusak, kpKotaVykresu, kpObrazekVProjektu, kpKvetina,
  kpSlunecnik, kpZavlahaPostrikovac, kpZavlahaPotrubi, kpZavlahaSpojka, kpPraporek,
  kpVlozenyObrazek3D, kpVlozenaLegenda, kpPrurezTerenem, kpPrurezTerenemVTisku, kpRuianParcela,
  kpVlozenyPrvekDxf_Saternus, kpVlozenyPodkladShp, kpKresleniUsecka, kpKresleniKruznice,
  kpKresleniKrivka, kpVlozenyPrvekDxf_Herold, kpKresleniKruhovyOblouk, kpObloukProRostliny,
  kpSrafovaniSvahu,
  kpRamecNepravidelny = 893, kpPohledVTisku = 894, kpTeren = 897, kpRozvrzeniTisku = 898,
  kpOblastTiskuVTisku = 899, kpRamec = 900, kpPripojenaMapa = 902, kpBodTerenu = 904,
  kpUseckaTerenu = 905, kpTrojuhelnikTerenu = 906
};

struct tKodPrvkuPopis {
  Word Kod;
  // Caption of the property dialog, the Czech source text (shown through
  // TitulekEditoruPrelozeny); nullptr for codes without one.
  const char16_t* TitulekEditoru;
};

// The caption of the property dialog in the interface's language; empty for a code
// without one.
QString TitulekEditoruPrelozeny(const tKodPrvkuPopis& aPopis);

// Every element code, ascending.
std::span<const tKodPrvkuPopis> TabulkaKoduPrvku();
// nullptr for a code that is no element code.
const tKodPrvkuPopis* NajdiKodPrvku(SmallInt aKod);
// Points, segments and triangles of a terrain.
inline Boolean JeKodPrvkuTerenu(Word aKod) {
  return aKod == kpBodTerenu || aKod == kpUseckaTerenu || aKod == kpTrojuhelnikTerenu;
}
