// Feeds arbitrary bytes to the VD2 reader as a perennial's drawing: the header, the
// directory, the shapes and the check of their geometry.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/Vdf2Kresba.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <vector>

void FuzzKresbyVd2(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  TMemoryStream s(std::vector<uint8_t>(aData.begin(), aData.end()));
  tVdf2Kresba kresba;
  try {
    kresba.LoadFromStream(s);
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
  }
}
