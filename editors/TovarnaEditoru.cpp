/*
 * Turns an element's type code into the dialog that edits it. One switch makes the form, and the
 * caller receives it through the iEditorPrvku interface as sole owner, so nothing here remembers
 * which dialogs exist. The forms come out unfilled: the elements, the window and the new-element
 * flag arrive later through Nastav, and Zobraz then runs the dialog. Codes without a case are
 * passed on to the construction maker. The factory keeps no state of its own, and one shared
 * instance serves the whole program.
 */
#include "editors/TovarnaEditoru.h"

#include "editors/OblastTiskuForm.h"
#include "editors/PohledForm.h"
#include "editors/PohledVTiskuForm.h"
#include "editors/RamecForm.h"
#include "editors/oBodTerenu.h"
#include "editors/oCesty.h"
#include "editors/oIngSite.h"
#include "editors/oKonstrukce.h"
#include "editors/oKotaVykresu.h"
#include "editors/oKresleni.h"
#include "editors/oLavky.h"
#include "editors/oMerickaPrimka.h"
#include "editors/oMeritko.h"
#include "editors/oObrazekVProjektu.h"
#include "editors/oPopisovePole.h"
#include "editors/oPrurezTerenem.h"
#include "editors/oSeverka.h"
#include "editors/oText.h"
#include "editors/oVlozenaLegenda.h"
#include "editors/oVlozenyObrazek3D.h"
#include "editors/oVlozenyPodkladShp.h"
#include "editors/oVodaATeren.h"
#include "editors/oVysadby.h"
#include "editors/oRostlina.h"
#include "editors/oKvetina.h"
#include "editors/oVlozenyPrvekDxf.h"
#include "editors/oZahon.h"
#include "editors/oZavlahy.h"
#include "elements/KodyPrvku.h"

// Each call builds a fresh form, so two calls with the same code give two independent dialogs, and
// a form dies with its returned pointer. The order of the cases has no effect, and two labels of
// equal value would not compile, so a code cannot have two dialogs in this switch.
std::unique_ptr<iEditorPrvku> tTovarnaVsechEditoru::VytvorEditor(Word aKod) {
  switch (aKod) {
    // The form is not told aKod. It learns what it edits from the elements given to Nastav, so a
    // class that served several codes would need an argument to tell them apart.
    case kpRostlina: return std::make_unique<TRostlinaForm>();
    case kpRadovaVysadba: return std::make_unique<TRadovaVysadbaForm>();
    case kpSkupina: return std::make_unique<TSkupinaForm>();
    case kpZahon: return std::make_unique<TZahonForm>();
    case kpKvetina: return std::make_unique<TKvetinaForm>();
    case kpOblastTiskuVTisku: return std::make_unique<TOblastTiskuForm>();
    case kpRamec: return std::make_unique<TRamecForm>();
    case kpPohledPerspektiva: return std::make_unique<TPohledPerspektivaForm>();
    case kpPohledAxonometrie: return std::make_unique<TPohledAxonometrieForm>();
    case kpPohledVTisku: return std::make_unique<TPohledVTiskuForm>();
    case kpRamecNepravidelny: return std::make_unique<TRamecNepravidelnyForm>();
    case kpVolnyText: return std::make_unique<TTextForm>();
    case kpSeverka: return std::make_unique<TSeverkaForm>();
    case kpVlozenyObrazek3D: return std::make_unique<TVlozenyObrazek3DForm>();
    // This code and the next share one form class and differ only in the string given to the
    // constructor. The string is fixed program text, kept out of translation, so the form gets the
    // same word in every language.
    case kpVlozenyPrvekDxf_Saternus:
      return std::make_unique<TVlozenyPrvekDxfForm>(QStringLiteral("Saternus"));  // NOI18N
    case kpVlozenyPrvekDxf_Herold:
      return std::make_unique<TVlozenyPrvekDxfForm>(QStringLiteral("Herold"));  // NOI18N
    case kpVlozenyPodkladShp: return std::make_unique<TVlozenyPodkladShpForm>();
    case kpObrazekVProjektu: return std::make_unique<TObrazekVProjektuForm>();
    case kpVlozenaLegenda: return std::make_unique<TVlozenaLegendaForm>();
    case kpMeritko: return std::make_unique<TMeritkoForm>();
    case kpKotaVykresu: return std::make_unique<TKotaVykresuForm>();
    case kpMerickaPrimka: return std::make_unique<TMerickaPrimkaForm>();
    case kpPrurezTerenem: return std::make_unique<TPrurezTerenemForm>();
    case kpPrurezTerenemVTisku: return std::make_unique<TPrurezTerenemVTiskuForm>();
    case kpPopisovePole: return std::make_unique<TPopisovePoleForm>();
    case kpKresleniUsecka: return std::make_unique<TKresleniUseckaForm>();
    case kpKresleniKruznice: return std::make_unique<TKresleniKruzniceForm>();
    case kpKresleniKruhovyOblouk: return std::make_unique<TKresleniKruhovyObloukForm>();
    case kpKresleniKrivka: return std::make_unique<TKresleniKrivkaForm>();
    case kpSrafovaniSvahu: return std::make_unique<TSrafovaniSvahuForm>();
    case kpBodTerenu: return std::make_unique<TBodTerenuForm>();
    case kpUseckaTerenu: return std::make_unique<TUseckaTerenuForm>();
    case kpCesta: return std::make_unique<TCestaForm>();
    case kpKrizovatka: return std::make_unique<TKrizovatkaForm>();
    case kpZpevnenaPlocha: return std::make_unique<TZpevnenaPlochaForm>();
    case kpMustek: return std::make_unique<TMustekForm>();
    case kpSchody: return std::make_unique<TSchodyForm>();
    case kpPiskoviste: return std::make_unique<TPiskovisteForm>();
    case kpBazen: return std::make_unique<TBazenForm>();
    case kpKasna: return std::make_unique<TKasnaForm>();
    case kpPotok: return std::make_unique<TPotokForm>();
    case kpJezirko: return std::make_unique<TJezirkoForm>();
    case kpKamen: return std::make_unique<TKamenForm>();
    case kpIngSite: return std::make_unique<TIngSiteForm>();
    case kpZavlahaPostrikovac: return std::make_unique<TZavlahaPostrikovacForm>();
    case kpZavlahaPotrubi: return std::make_unique<TZavlahaPotrubiForm>();
    case kpZavlahaSpojka: return std::make_unique<TZavlahaSpojkaForm>();
    // The answer is returned as it is, null included, so the caller must test the pointer before
    // use. A case added above takes its code away from this call.
    default: return VytvorEditorKonstrukce(aKod);
  }
}

tTovarnaVsechEditoru& TovarnaVsechEditoru() {
  // Built on the first call and kept until the program ends, so the returned reference may be
  // stored but never deleted.
  static tTovarnaVsechEditoru tovarna;
  return tovarna;
}
