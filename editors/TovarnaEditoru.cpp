#include "editors/TovarnaEditoru.h"

#include "editors/OblastTiskuForm.h"
#include "editors/RamecForm.h"
#include "editors/oRostlina.h"
#include "elements/KodyPrvku.h"

std::unique_ptr<iEditorPrvku> tTovarnaVsechEditoru::VytvorEditor(Word aKod) {
  switch (aKod) {
    case kpRostlina: return std::make_unique<TRostlinaForm>();
    case kpOblastTiskuVTisku: return std::make_unique<TOblastTiskuForm>();
    case kpRamec: return std::make_unique<TRamecForm>();
    case kpRamecNepravidelny: return std::make_unique<TRamecNepravidelnyForm>();
    default: return nullptr;
  }
}

tTovarnaVsechEditoru& TovarnaVsechEditoru() {
  static tTovarnaVsechEditoru tovarna;
  return tovarna;
}
