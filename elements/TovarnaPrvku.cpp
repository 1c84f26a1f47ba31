#include "elements/TovarnaPrvku.h"

#include "core/Format.h"
#include "core/VzorBezPaneluOkForm.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/SvahoveSrafy.h"
#include "elements/ObjektTV.h"
#include "elements/Rostlina.h"
#include "platform/Vyjimky.h"

namespace {
tTovarnaEditoruPrvku* TovarnaEditoru = nullptr;
}  // namespace

std::unique_ptr<tObjektTV> VytvorPrvekDleKodu(SmallInt aKod, tProjekt* pr) {
  // A code of the table whose class is not here yet is as unknown as any other.
  switch (aKod) {
    case kpRostlina: return std::make_unique<tRostlina>(pr);
    case kpKresleniUsecka: return std::make_unique<tKresleniUsecka>(pr);
    case kpKresleniKruznice: return std::make_unique<tKresleniKruznice>(pr);
    case kpKresleniKrivka: return std::make_unique<tKresleniKrivka>(pr);
    case kpKresleniKruhovyOblouk: return std::make_unique<tKresleniKruhovyOblouk>(pr);
    case kpSrafovaniSvahu: return std::make_unique<tSrafovaniSvahu>(pr);
    default:
      throw Exception(Format(QStringLiteral("Neznámý prvek (kód: %d)"), {static_cast<Integer>(aKod)}));
  }
}

void NastavTovarnuEditoruPrvku(tTovarnaEditoruPrvku* aTovarna) { TovarnaEditoru = aTovarna; }

std::unique_ptr<TVzorBezPaneluOkForm> VytvorEditorPrvku(SmallInt aKod) {
  const tKodPrvkuPopis* popis = NajdiKodPrvku(aKod);
  if (!popis || !popis->TitulekEditoru || !TovarnaEditoru) return nullptr;
  return TovarnaEditoru->VytvorEditor(popis->Kod);
}
