// Feeds arbitrary bytes to the print-layout record reader, as the clipboard hands it
// over: the first two bytes choose the file version the record is read at, so that the
// older forms are tried too. The rest of the bytes, as text, go to the page-range reader.
// Both must end with a result or an exception, never crash, hang or leak.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "printing/InfoOStrance.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

void FuzzRozvrzeni(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.size() < 2) return;
  const int32_t verze = 200 + (aData[0] | aData[1] << 8) % 6100;
  tProjekt projekt;
  tRozvrzeniTisku rt(&projekt);
  TMemoryStream s(std::vector<uint8_t>(aData.begin() + 2, aData.end()));
  s.NastavVerziSouboru(verze);
  try {
    rt.Get(s);
  } catch (const Exception&) {
    // Refused with a message: what the reader must do with bad data.
  }
  tSeznamStranek stranky;
  try {
    stranky.NastavStranky(QString::fromUtf8(reinterpret_cast<const char*>(aData.data() + 2), static_cast<qsizetype>(aData.size() - 2)),
                          1000);
  } catch (const Exception&) {
  }
}
