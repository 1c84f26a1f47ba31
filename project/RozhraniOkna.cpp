/*
 * Describes what a view window shows, compares such descriptions and streams them. The setters
 * start with VymazVse, then record the kind and its content, and end with VytvorIdent, so that the
 * identifier follows the kind and number. Nastav fills a description from a live window, and
 * JeStejneOkno uses it on a temporary to compare. Put and Get carry numbers instead of pointers,
 * so after Get the layout and terrain pointers are still those held before.
 */
#include "project/RozhraniOkna.h"

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "core/Format.h"
#include "core/VerzeSouboru.h"
#include "elements/ObjektTV.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"

namespace {

// The element id of a layout or terrain; 0 for none.
Integer CisloObsahu(const TObject* aObsah) {
  // The cast yields null both for no content and for content that is not an element, so either
  // gives 0.
  const auto* prvek = dynamic_cast<const tObjektTV*>(aObsah);
  return prvek ? prvek->IdPrvku() : 0;
}

QString SlovneSNazvem(const QString& aSlovo, const TObject* aObsah) {
  const auto* obsah = dynamic_cast<const iObsahOkna*>(aObsah);
  if (!obsah) return aSlovo;
  return Format(QStringLiteral("%s %s"), {aSlovo, obsah->DejNazevObsahu()});
}

}  // namespace

tInfoOknaObj::tInfoOknaObj() { NastavPudorys(); }

tInfoOknaObj::~tInfoOknaObj() = default;

void tInfoOknaObj::VymazVse() {
  fAxonometrie_ParAxonObj.reset();
  fPerspektiva_ParPerspObj.reset();
  fTypOkna = toPudorys;
}

void tInfoOknaObj::NastavPudorys() {
  VymazVse();
  fTypOkna = toPudorys;
  fZobrazitCasti.NastavProPudorys();
  VytvorIdent();
}

void tInfoOknaObj::NastavRozvrzeniTisku(TObject* aRT, Integer aCisloRozvrzeni) {
  VymazVse();
  fTypOkna = toRozvrzeniTisku;
  fZobrazitCasti.NastavProRozvrzeniTisku();
  fRozvrzeniTisku_RT = aRT;
  fRozvrzeniTisku_CisloRozvrzeni = aCisloRozvrzeni;
  VytvorIdent();
}

void tInfoOknaObj::NastavTeren(TObject* aTeren, Integer aCisloTerenu) {
  VymazVse();
  fTypOkna = toTeren;
  fZobrazitCasti.NastavProTeren();
  fTer = aTeren;
  fTeren_CisloTerenu = aCisloTerenu;
  VytvorIdent();
}

void tInfoOknaObj::NastavAxonometrii(const tParAxonometrie0Obj* Par, TObject* aTer) {
  // The old parameters are freed here before Par is read, so Par must not point to this object's
  // own; the same holds in NastavPerspektivu.
  VymazVse();
  fTypOkna = toAxonometrie;
  fTer = aTer;
  fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
  fAxonometrie_ParAxonObj->Assign(Par);
  VytvorIdent();
}

void tInfoOknaObj::NastavPerspektivu(const tParPerspektiva0Obj* Par, TObject* aTer) {
  VymazVse();
  fTypOkna = toPerspektiva;
  fTer = aTer;
  fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
  fPerspektiva_ParPerspObj->Assign(Par);
  VytvorIdent();
}

void tInfoOknaObj::PridejTerenKe3D(TObject* aTeren) {
  // VytvorIdent puts no terrain number into the identifier of a 3D kind, so it need not run again
  // here.
  if (fTypOkna == toAxonometrie || fTypOkna == toPerspektiva) fTer = aTeren;
}

// Replays the setter for the source's kind instead of copying fields: a plan, layout or terrain
// gets its parts list set anew for the kind, and changes made to the source's list are not taken
// over.
void tInfoOknaObj::Assign(const tInfoOknaObj* Source) {
  VymazVse();
  if (Source) {
    switch (Source->fTypOkna) {
      case toPudorys: NastavPudorys(); break;
      case toRozvrzeniTisku:
        NastavRozvrzeniTisku(Source->fRozvrzeniTisku_RT, Source->fRozvrzeniTisku_CisloRozvrzeni);
        break;
      case toTeren: NastavTeren(Source->fTer, Source->fTeren_CisloTerenu); break;
      case toAxonometrie: NastavAxonometrii(Source->fAxonometrie_ParAxonObj.get(), Source->fTer); break;
      case toPerspektiva: NastavPerspektivu(Source->fPerspektiva_ParPerspObj.get(), Source->fTer); break;
    }
  }
  // With a null Source no setter has run, and the identifier would still belong to the kind held
  // before.
  VytvorIdent();
}

void tInfoOknaObj::VytvorIdent() {
  // The number fills the low 12 bits and the kind lies above them: kind value 2 with number 5
  // gives 3 * 4096 | 5 = 12293. A number of 4096 or more would run into the kind's bits.
  fIdent = (static_cast<Integer>(fTypOkna) + 1) * 4096;
  if (fTypOkna == toRozvrzeniTisku)
    fIdent |= fRozvrzeniTisku_CisloRozvrzeni;
  else if (fTypOkna == toTeren)
    fIdent |= fTeren_CisloTerenu;
}

void tInfoOknaObj::Nastav(const tOkno& aOkno) {
  // A window form keeps its own description; a bare view state is described from what
  // it shows.
  if (const auto* okno = dynamic_cast<const iZobrazeniOkna*>(&aOkno); okno && okno->InfoOkna()) {
    Assign(okno->InfoOkna());
    return;
  }
  const tPrvky* prvky = aOkno.Prvky();
  switch (aOkno.TypOkna()) {
    case toRozvrzeniTisku: {
      TObject* rt = prvky ? prvky->RozvrzeniTisku() : nullptr;
      NastavRozvrzeniTisku(rt, CisloObsahu(rt));
      break;
    }
    case toTeren: {
      TObject* ter = prvky ? prvky->Teren() : nullptr;
      NastavTeren(ter, CisloObsahu(ter));
      break;
    }
    // Neither parameters nor a terrain are taken from the view state; JeStejneOkno compares 3D
    // windows by kind alone.
    case toAxonometrie: NastavAxonometrii(nullptr, nullptr); break;
    case toPerspektiva: NastavPerspektivu(nullptr, nullptr); break;
    default: NastavPudorys(); break;
  }
}

Boolean tInfoOknaObj::JeStejneOkno(const tOkno& aOkno) const {
  tInfoOknaObj jine;
  jine.Nastav(aOkno);
  if (jine.fTypOkna != fTypOkna) return false;
  // Compares the objects themselves, so two layouts with equal numbers still differ, while two
  // windows without a layout count as the same.
  if (fTypOkna == toRozvrzeniTisku) return jine.fRozvrzeniTisku_RT == fRozvrzeniTisku_RT;
  if (fTypOkna == toTeren) return jine.fTer == fTer;
  return true;
}

Boolean tInfoOknaObj::JeDruheOknoStejne(const tInfoOknaObj* DruheInfo) const {
  if (!DruheInfo || DruheInfo->fTypOkna != fTypOkna) return false;
  // Numbers also work for a description read by Get, which restores no pointers.
  if (fTypOkna == toRozvrzeniTisku) return DruheInfo->fRozvrzeniTisku_CisloRozvrzeni == fRozvrzeniTisku_CisloRozvrzeni;
  if (fTypOkna == toTeren) return DruheInfo->fTeren_CisloTerenu == fTeren_CisloTerenu;
  return true;
}

QString tInfoOknaObj::DejTypOknaSlovne() const {
  switch (fTypOkna) {
    case toPudorys: return tr("půdorys");
    case toRozvrzeniTisku: return SlovneSNazvem(tr("rozvržení"), fRozvrzeniTisku_RT);
    case toTeren: return SlovneSNazvem(tr("terén"), fTer);
    case toAxonometrie: return tr("axonometrie");
    case toPerspektiva: return tr("perspektiva");
  }
  return {};
}

void tInfoOknaObj::Put(TStream& s) const {
  // Get reads these in the same order and widths, so both must change together.
  s.WriteValue<Byte>(fTypOkna);
  s.WriteValue<Integer>(fIdent);
  switch (fTypOkna) {
    case toRozvrzeniTisku: s.WriteValue<Integer>(fRozvrzeniTisku_CisloRozvrzeni); break;
    case toTeren: s.WriteValue<Integer>(fTeren_CisloTerenu); break;
    case toAxonometrie: {
      // A view just switched to this kind has no parameters yet: it stores the defaults.
      const tParAxonometrieObj vychozi;
      (fAxonometrie_ParAxonObj ? *fAxonometrie_ParAxonObj : vychozi).Put(s);
      break;
    }
    case toPerspektiva: {
      const tParPerspektivaObj vychozi;
      (fPerspektiva_ParPerspObj ? *fPerspektiva_ParPerspObj : vychozi).Put(s);
      break;
    }
    case toPudorys: break;
  }
}

void tInfoOknaObj::Get(TStream& s) {
  VymazVse();
  const Byte typ = s.ReadValue<Byte>();
  // Checked before the cast and before more is read; when this throws, the object is already a
  // plan but keeps its earlier identifier.
  if (typ > toPerspektiva)
    throw EReadError(Format(tr("Neznámý druh okna (%d)."), {static_cast<Integer>(typ)}));
  fTypOkna = static_cast<tTypOkna>(typ);
  fIdent = s.ReadValue<Integer>();
  switch (fTypOkna) {
    case toRozvrzeniTisku: fRozvrzeniTisku_CisloRozvrzeni = s.ReadValue<Integer>(); break;
    case toTeren: fTeren_CisloTerenu = s.ReadValue<Integer>(); break;
    case toAxonometrie:
      fAxonometrie_ParAxonObj = std::make_unique<tParAxonometrieObj>();
      fAxonometrie_ParAxonObj->Get(s, true);
      break;
    case toPerspektiva:
      // Older files keep no parameters with a perspective window.
      if (s.VerzeSouboru() >= 322) {
        // For a file version below 322 the pointer stays null, and a later Put writes default
        // parameters in its place.
        fPerspektiva_ParPerspObj = std::make_unique<tParPerspektivaObj>();
        fPerspektiva_ParPerspObj->Get(s, true);
      }
      break;
    case toPudorys: break;
  }
}
