/*
 * Turns a numeric type code into an object through two replaceable factories, one for elements and
 * one for their dialogs. The module keeps a bare pointer to each, so an install call has to come
 * before the matching create call. The two create functions fail differently: `VytvorPrvekDleKodu`
 * throws when it gets no element, while `VytvorEditorPrvku` hands back nullptr, since a code
 * without a dialog is an ordinary case. `tTovarnaZakladnichPrvku` is a ready element factory, a
 * plain switch from code to class.
 */
#include "elements/TovarnaPrvku.h"

#include "core/Format.h"
#include "elements/Cesta.h"
#include "elements/EditorPrvku.h"
#include "elements/IngSite.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Kamen.h"
#include "elements/KodyPrvku.h"
#include "elements/KotaVykresu.h"
#include "elements/Krizovatka.h"
#include "elements/Kvetina.h"
#include "elements/MerickaPrimka.h"
#include "elements/MeritkoVykresu.h"
#include "elements/Mustek.h"
#include "elements/Plocha0.h"
#include "elements/ObjektTV.h"
#include "elements/ObrazekVProjektu.h"
#include "elements/VlozenaLegenda.h"
#include "elements/PopisovePole.h"
#include "elements/PripojeneMapy.h"
#include "elements/PrvkySOkrajem.h"
#include "elements/RadovaVysadba.h"
#include "elements/RuianParcela.h"
#include "elements/Rostlina.h"
#include "elements/Schody.h"
#include "elements/Severka.h"
#include "elements/Skupina.h"
#include "elements/SvahoveSrafy.h"
#include "elements/VlozenyObrazek3D.h"
#include "elements/VlozenyPrvekDxf.h"
#include "elements/VolnyText.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "elements/ZavlahaSpojka.h"
#include "elements/Zahon.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>

namespace {
// Both pointers start as nullptr and are never deleted here, so whoever installs a factory must
// keep it alive until it is replaced or uninstalled.
iTovarnaPrvku* TovarnaPrvku = nullptr;
tTovarnaEditoruPrvku* TovarnaEditoru = nullptr;
}  // namespace

// Every case passes the document on to the constructor, and the caller owns the result. An
// unlisted code reaches `default` and gives nullptr without throwing, which leaves the reaction to
// the caller. A new element class needs its own case here, or `VytvorPrvekDleKodu` rejects its
// code while this factory is installed.
std::unique_ptr<tObjektTV> tTovarnaZakladnichPrvku::Vytvor(SmallInt aKod, iDokumentPrvku* pr) {
  switch (aKod) {
    case kpRostlina: return std::make_unique<tRostlina>(pr);
    case kpKvetina: return std::make_unique<tKvetina>(pr);
    case kpRadovaVysadba: return std::make_unique<tRadovaVysadba>(pr);
    case kpSkupina: return std::make_unique<tSkupina>(pr);
    case kpZahon: return std::make_unique<tZahon>(pr);
    case kpKresleniUsecka: return std::make_unique<tKresleniUsecka>(pr);
    case kpKresleniKruznice: return std::make_unique<tKresleniKruznice>(pr);
    case kpKresleniKrivka: return std::make_unique<tKresleniKrivka>(pr);
    case kpKresleniKruhovyOblouk: return std::make_unique<tKresleniKruhovyOblouk>(pr);
    case kpSrafovaniSvahu: return std::make_unique<tSrafovaniSvahu>(pr);
    case kpVolnyText: return std::make_unique<tVolnyText>(pr);
    case kpSeverka: return std::make_unique<tSeverka>(pr);
    case kpMeritko: return std::make_unique<tMeritko>(pr);
    case kpKotaVykresu: return std::make_unique<tKotaVykresu>(pr);
    case kpMerickaPrimka: return std::make_unique<tMerickaPrimka>(pr);
    case kpPopisovePole: return std::make_unique<tPopisovePole>(pr);
    case kpCesta: return std::make_unique<tCesta>(pr);
    case kpPotok: return std::make_unique<tPotok>(pr);
    case kpKrizovatka: return std::make_unique<tKrizovatka>(pr);
    case kpZpevnenaPlocha: return std::make_unique<tZpevnenaPlocha>(pr);
    case kpJezirko: return std::make_unique<tJezirko>(pr);
    case kpBazen: return std::make_unique<tBazen>(pr);
    case kpKasna: return std::make_unique<tKasna>(pr);
    case kpPiskoviste: return std::make_unique<tPiskoviste>(pr);
    case kpMustek: return std::make_unique<tMustek>(pr);
    case kpSchody: return std::make_unique<tSchody>(pr);
    case kpKamen: return std::make_unique<tKamen>(pr);
    case kpIngSite: return std::make_unique<tIngSite>(pr);
    case kpZavlahaPostrikovac: return std::make_unique<tZavlahaPostrikovac>(pr);
    case kpZavlahaPotrubi: return std::make_unique<tZavlahaPotrubi>(pr);
    case kpZavlahaSpojka: return std::make_unique<tZavlahaSpojka>(pr);
    case kpObrazekVProjektu: return std::make_unique<tObrazekVProjektu>(pr);
    case kpVlozenaLegenda: return std::make_unique<tVlozenaLegenda>(pr);
    case kpVlozenyObrazek3D: return std::make_unique<tVlozenyObrazek3D>(pr);
    case kpRuianParcela: return std::make_unique<tRuianParcela>(pr);
    case kpVlozenyPrvekDxf_Saternus: return std::make_unique<tVlozenyPrvekDxf_Saternus>(pr);
    case kpVlozenyPrvekDxf_Herold: return std::make_unique<tVlozenyPrvekDxf_Herold>(pr);
    case kpPripojenaMapa: return std::make_unique<tPripojenaMapa>(pr);
    default: return nullptr;
  }
}

void NastavTovarnuPrvku(iTovarnaPrvku* aTovarna) { TovarnaPrvku = aTovarna; }

std::unique_ptr<tObjektTV> VytvorPrvekDleKodu(SmallInt aKod, iDokumentPrvku* pr) {
  // A code of the table whose class is not here yet is as unknown as any other.
  std::unique_ptr<tObjektTV> prvek = TovarnaPrvku ? TovarnaPrvku->Vytvor(aKod, pr) : nullptr;
  // A missing factory and a code the factory does not know both end here, so code that runs before
  // the installation gets the same message as code with a bad number.
  if (!prvek)
    throw Exception(
        Format(QCoreApplication::translate("TovarnaPrvku", "Neznámý prvek (kód: %d)"), {static_cast<Integer>(aKod)}));
  // Callers may use the result without a null check, because the failing cases have already
  // thrown.
  return prvek;
}

void NastavTovarnuEditoruPrvku(tTovarnaEditoruPrvku* aTovarna) { TovarnaEditoru = aTovarna; }

// The code is looked up in the table first, so the factory is asked only for known codes whose
// entry has an editor title. The order of the tests matters: `popis` must be known to exist before
// its title is read.
std::unique_ptr<iEditorPrvku> VytvorEditorPrvku(SmallInt aKod) {
  const tKodPrvkuPopis* popis = NajdiKodPrvku(aKod);
  if (!popis || !popis->TitulekEditoru || !TovarnaEditoru) return nullptr;
  // The code passed on comes from the table entry, which spares a conversion of the signed
  // argument to the factory's `Word`.
  return TovarnaEditoru->VytvorEditor(popis->Kod);
}
