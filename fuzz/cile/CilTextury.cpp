// Feeds arbitrary bytes to the picture and catalogue readers: JPEG (plain and in the
// scrambled container), WebP, PNG and the other formats Qt reads, EXIF data, user
// texture definitions and the manufacturers' product table. The first byte chooses
// the reader. Whatever the bytes, each must end with a result or an exception.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"
#include "resources/SimpleCrypto.h"
#include "resources/TexturyVyrobcu.h"
#include "resources/VlastniTextury.h"

#include <cstddef>
#include <cstdint>
#include <vector>

void FuzzTextury(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t volba = aData[0];
  std::vector<uint8_t> data(aData.begin() + 1, aData.end());
  TMemoryStream s(data);
  QImage b;
  int32_t w = 0, h = 0;
  try {
    switch (volba % 7) {
      case 0: NactiJpgZeStreamu(&s, b, volba & 0x80 ? 16 : 0, volba & 0x40 ? -1 : 16, w, h); break;
      case 1: {
        TMemoryStream prosty;
        DekodujJpg(s, prosty, std::array<uint8_t, 64>{});
        prosty.SetPosition(0);
        NactiJpgZeStreamu(&prosty, b, 8, 8, w, h);
        break;
      }
      case 2: NactiWebpZeStreamu(s, b, w, h); break;
      case 3: NactiBitmapuZeStreamu(s, b, w, h); break;
      case 4: {
        tTvlExifInfo i;
        NactiExifInfoZeStreamu(&s, i);
        break;
      }
      case 5: {
        tDefiniceVlastnichTextur seznam(true);
        seznam.GetUsed(s, volba & 0x80 ? 5010 : 6250, nullptr);
        break;
      }
      case 6: {
        tTexturyDiton d;
        d.NactiData(QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())));
        break;
      }
    }
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
  }
}
