// Feeds arbitrary bytes to the plant-shape reader as a ".VDF" file: read, expanded into
// bands and triangulated.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "gl3d/TvaryVdf.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <vector>

void FuzzTvary(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  TMemoryStream s(std::vector<uint8_t>(aData.begin(), aData.end()));
  tVDFtvar tvar;
  try {
    tvar.Nacti(s, QStringLiteral("fuzz.VDF"));
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
  }
}
