/*
 * Writes the header and file of a recently used list and remembers the bytes last read or written,
 * by which an unchanged list is known.
 */
#include "core/SeznamySoubory.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"

#include <QFile>
#include <QSaveFile>

void ZapisHlavickuSeznamu(TMemoryStream& aProud, const uint8_t (&aPodpis)[4]) {
  aProud.WriteBuffer(aPodpis, sizeof(aPodpis));
  aProud.WriteValue<uint16_t>(625);
  aProud.WriteValue<uint8_t>(0);
  const uint8_t nuly[3] = {0, 0, 0};
  aProud.WriteBuffer(nuly, sizeof(nuly));
}

bool UlozSeznamDoSouboru(const QString& aSoubor, const QByteArray& aObsah, const QString& aZprava) {
  QSaveFile soubor(aSoubor);
  // Stops at the first step that fails; a short write counts as a failure, and without the commit
  // the old file stays.
  if (soubor.open(QIODevice::WriteOnly) && soubor.write(aObsah) == aObsah.size() && soubor.commit()) return true;
  ZobrazZpravu(Format(aZprava, {aSoubor, PopisChybySouboru(soubor)}));
  return false;
}

void tStavSeznamu::PoCteni(const QString& aSoubor, const QByteArray& aObsah) {
  QFile f(aSoubor);
  // A file that exists but cannot be opened takes aObsah too.
  fObsah = f.open(QIODevice::ReadOnly) ? f.readAll() : aObsah;
}
