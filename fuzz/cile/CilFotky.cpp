// Feeds arbitrary bytes to the readers of the plant photos. The first byte picks one: the
// conifer atlas's folder list (FO1) and photo list (FO2), the own-photo list (FO3), the
// folder file of an HTML atlas, and a photo decoded into a thumbnail (JPEG or another
// picture). Each index is loaded as at start-up, used, and saved back as at exit.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "core/Slozky.h"
#include "databanks/PripojeneFotky.h"
#include "platform/Proud.h"
#include "resources/FotoCache.h"

#include <utility>

namespace {

void PouzijFotky(const tPripojeneFotky& aFotky) {
  for (Integer i = 0; i < aFotky.Count(); ++i) (void)aFotky.Fotka(i)->Soubor();
}

}  // namespace

void FuzzFotky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t co = aData[0] % 6;
  const std::span<const uint8_t> obsah = aData.subspan(1);
  const QString dat = std::exchange(SlozkaDat, SlozkaFuzz());
  switch (co) {
    case 0:
    case 1: {
      // The photo list is read only after a sound folder list.
      tFotkyJehlicnany jehlicnany(QStringLiteral("Atlas"), QStringLiteral("FuzzFotky1"), QString());
      if (co == 1) {
        tAdresareFotek adresare;
        adresare.Polozky.push_back(std::make_unique<tAdresarFotekObj>(tAdresarFotekObj{0, 1, SlozkaFuzz()}));
        TMemoryStream a;
        adresare.Put(a);
        a.SaveToFile(SlozkaDat + QStringLiteral("FuzzFotky1A.DAT"));
      }
      if (UlozVstupFuzz(obsah, co == 0 ? QStringLiteral("FuzzFotky1A.DAT") : QStringLiteral("FuzzFotky1B.DAT"))
              .isEmpty())
        break;
      jehlicnany.Load();
      PouzijFotky(jehlicnany);
      jehlicnany.Save();
      break;
    }
    case 2: {
      if (UlozVstupFuzz(obsah, QStringLiteral("FuzzFotky2.dat")).isEmpty()) break;
      tFotkyVlastni vlastni(QStringLiteral("Vlastní"), QStringLiteral("FuzzFotky2"), QString());
      vlastni.Load();
      PouzijFotky(vlastni);
      (void)vlastni.DejPocetFotografii(0, 1, 0);
      vlastni.Save();
      break;
    }
    case 3: {
      if (UlozVstupFuzz(obsah, QStringLiteral("FuzzFotky4A.DAT")).isEmpty()) break;
      tFotkyIE atlas(QStringLiteral("Atlas"), QStringLiteral("FuzzFotky4"), QString(), QString());
      atlas.Load();
      (void)atlas.DejHtmlSouborProDrevinu(QStringLiteral("Abies x insignis"), true);
      atlas.Save();
      break;
    }
    default: {
      const QString soubor = UlozVstupFuzz(obsah, co == 4 ? QStringLiteral("fotka.jpg") : QStringLiteral("fotka.bmp"));
      if (soubor.isEmpty()) break;
      int32_t w = 0, h = 0;
      (void)NactiZmensenouFotku(soubor, 256, 128, true, w, h);
      break;
    }
  }
  SlozkaDat = dat;
}
