// Feeds arbitrary bytes to the new-style drawing readers: as the layer picture (decoded,
// composed with every layer and warped to a crown) and as the parameter file (read and
// turned into the rows of the standing drawing).
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "databanks/Drevina.h"
#include "databanks/NoveKresbyCache.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/VopaBitmap.h"

#include <QByteArray>
#include <vector>

void FuzzNoveKresby(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const tTvar koruna{5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};
  tNovaKresbaParametry parametry;
  TMemoryStream s(std::vector<uint8_t>(aData.begin(), aData.end()));
  parametry.Get(s);
  (void)SpoctiRadkyNoveKresby(parametry, koruna, 6, 4);
  tNovaKresba kresba;
  try {
    kresba.NactiZDat(QByteArray(reinterpret_cast<const char*>(aData.data()), qsizetype(aData.size())));
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
    return;
  }
  const auto bmp = kresba.PripravBitmapuZeSlozek2({true, true, true, true, true},
                                                  {0x206B2A, 0x2A4A6E, 0x206B2A, 0xC070F0, 0x1010D8});
  tVopaBitmap nahled(64, 96, tVopaRGBA::BlackTransparent());
  tNovaKresba::PripravNahledProTvar2(*bmp, parametry, koruna, 4, 6, nahled);
}
