/*
 * Makes the element object that belongs to a type code, one class for each of eight codes, and
 * hands its ownership to the caller.
 */
#include "terrain3d/PrvkyTerenu.h"

#include "elements/KodyPrvku.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/PrurezTerenemVTisku.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

std::unique_ptr<tObjektTV> VytvorPrvekTerenu(SmallInt aKod, iDokumentPrvku* pr) {
  // A new element class needs its own case here; without one its code ends in the default and the
  // caller gets nullptr instead of an object.
  switch (aKod) {
    case kpTeren: return std::make_unique<tTeren>(pr);
    case kpBodTerenu: return std::make_unique<tBodTerenu>(pr);
    case kpUseckaTerenu: return std::make_unique<tUseckaTerenu>(pr);
    case kpTrojuhelnikTerenu: return std::make_unique<tTrojuhelnikTerenu>(pr);
    case kpPohledPerspektiva: return std::make_unique<tPohledPerspektiva>(pr);
    case kpPohledAxonometrie: return std::make_unique<tPohledAxonometrie>(pr);
    case kpPrurezTerenem: return std::make_unique<tPrurezTerenem>(pr);
    case kpPrurezTerenemVTisku: return std::make_unique<tPrurezTerenemVTisku>(pr);
    default: return nullptr;
  }
}
