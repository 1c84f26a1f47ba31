// Feeds arbitrary bytes to the project reader as a .prj file, read a block at a time. Whatever the bytes, the
// reader must end with a project or an exception, never crash, hang or leak.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"

#include <cstddef>
#include <cstdint>
#include <vector>

void FuzzPrj(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  tProjekt projekt;
  projekt.NazevSouboru = QStringLiteral("/fuzz/plan.prj");
  TMemoryStream s(std::vector<uint8_t>(aData.begin(), aData.end()));
  // Read a block at a time as the program reads a file, the blocks small so that fields
  // and seeks cross their edges.
  TCteniPoBlocich cteni(s, 257);
  try {
    NactiProjekt(projekt, cteni, !aData.empty() && (aData.back() & 1));
  } catch (const Exception&) {
    // Refused with a message: what the reader must do with a bad file.
  }
}
