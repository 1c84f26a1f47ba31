#include "printing/PrvkyTisku.h"

#include "elements/KodyPrvku.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"

std::unique_ptr<tObjektTV> VytvorPrvekTisku(SmallInt aKod, iDokumentPrvku* pr) {
  switch (aKod) {
    case kpRozvrzeniTisku: return std::make_unique<tRozvrzeniTisku>(pr);
    case kpOblastTiskuVTisku: return std::make_unique<tOblastTiskuVTisku>(pr);
    case kpRamec: return std::make_unique<tRamec>(pr);
    case kpRamecNepravidelny: return std::make_unique<tRamecNepravidelny>(pr);
    default: return nullptr;
  }
}
