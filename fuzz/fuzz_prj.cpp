// Feeds arbitrary bytes to the project reader as a .prj file. Whatever the bytes, the
// reader must end with a project or an exception, never crash, hang or leak.
#include "ProstrediFuzz.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  PripravProstrediFuzz();
  tProjekt projekt;
  projekt.NazevSouboru = QStringLiteral("/fuzz/plan.prj");
  TMemoryStream s(std::vector<uint8_t>(aData, aData + aSize));
  try {
    NactiProjekt(projekt, s, aSize > 0 && (aData[aSize - 1] & 1));
  } catch (const Exception&) {
    // Refused with a message: what the reader must do with a bad file.
  }
  return 0;
}
