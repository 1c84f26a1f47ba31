// Feeds arbitrary bytes to the loader of the user's plant symbols as Znacky.dat, then
// draws every symbol read as the symbol list draws its previews, and writes the list
// back.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "elements/SymbolyRostlinZnacky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "plantlook/ZnackySoubor.h"

#include <QImage>

void FuzzZnacky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = UlozVstupFuzz(aData, QStringLiteral("Znacky.dat"));
  if (soubor.isEmpty()) return;
  tZnacky znacky;
  try {
    NactiZnacky(znacky, soubor);
  } catch (const Exception&) {
    // Refused as damaged: what the loader must do with a bad file.
    return;
  }
  QImage nahled(48, 48, QImage::Format_ARGB32_Premultiplied);
  for (Integer i = 0; i < znacky.Pocet(); ++i) {
    nahled.fill(Qt::white);
    znacky.Znacka(i)->ZobrazProNahled(&nahled, nahled.rect(), nullptr);
  }
  TMemoryStream s;
  PutZnacky(znacky, s);
}
