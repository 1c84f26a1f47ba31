/*
 * Folds a version and sub-version into the one number a stream carries, and reads the old format's
 * values and strings from it.
 */
#include "core/VerzeSouboru.h"

#include "core/Proudy.h"
#include "platform/Proud.h"

void NastavVerziSouboru(TStream& aProud, uint16_t aVerze, uint8_t aPodverze) {
  // 330 with sub-version 1 gives 3301; 330 with 0 stays 330, and 329 with 5 stays 329. The 32-bit
  // product leaves room for ten times a 16-bit version.
  if (aVerze < 330 || (aVerze == 330 && aPodverze == 0))
    aProud.NastavVerziSouboru(aVerze);
  else
    aProud.NastavVerziSouboru(int32_t(aVerze) * 10 + aPodverze);
}

bool JeVerzeSAnsiRetezci(uint16_t aVerze) { return aVerze < 4900; }

int16_t NactiStarySmallInt(TStream& aProud) { return aProud.ReadValue<int16_t>(); }
uint16_t NactiStaryWord(TStream& aProud) { return aProud.ReadValue<uint16_t>(); }
int32_t NactiStaryInteger(TStream& aProud) { return aProud.ReadValue<int32_t>(); }
uint8_t NactiStaryByte(TStream& aProud) { return aProud.ReadValue<uint8_t>(); }
bool NactiStaryBoolean(TStream& aProud) { return aProud.ReadValue<uint8_t>() != 0; }

QString NactiStaryShortString(TStream& aProud, bool aPrevod) {
  // The length counts bytes before conversion, so a string takes at most 255.
  const uint8_t n = aProud.ReadValue<uint8_t>();
  aProud.OverZbyvajici(n);
  QByteArray b(n, Qt::Uninitialized);
  aProud.ReadBuffer(b.data(), n);
  return aPrevod ? PrevedKamenickyNaString(b) : PrevedZ1250(b);
}

void PreskocStareBajty(TStream& aProud, int32_t aPocet) { PreskocBajty(aProud, aPocet); }
