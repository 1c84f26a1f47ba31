/*
 * Converts between a plain JPEG stream and the scrambled container. Both directions pass through
 * Prenes, which moves the payload chunk by chunk through DekodujUsekJpg, while the header decides
 * whether a source is descrambled or copied unchanged. Reading and writing must cut the chunks at
 * the same places, because the choice of table row starts anew in each one.
 */
#include "resources/SimpleCrypto.h"

#include "platform/Proud.h"
#include "resources/KodovaniDat.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char Znacka[8] = {'c', 'R', 'p', '2', '0', '0', '5', 0x1A};

void Prenes(TStream& aZdroj, TStream& aCil, int64_t aZbyva, std::vector<uint8_t>& aBuffer,
            const std::array<uint8_t, 64>& aTabulka) {
  while (aZbyva > 0) {
    const int64_t n = std::min<int64_t>(aZbyva, VelikostUsekuJpg);
    aZdroj.ReadBuffer(aBuffer.data(), n);
    DekodujUsekJpg(aBuffer.data(), n, aTabulka);
    aCil.WriteBuffer(aBuffer.data(), n);
    aZbyva -= n;
  }
}

}  // namespace

eNeznameSifrovani::eNeznameSifrovani(int aId) : Exception(tr("Neznámé šifrování (ID %1)").arg(aId)) {}

// Compares the 8 mark bytes but not the ID, so DekodujJpg can still refuse a stream answered with
// true.
bool JeZakodovanyJpg(TStream& aProud) {
  aProud.SetPosition(0);
  if (aProud.Size() < VelikostHlavickyJpg) return false;
  uint8_t hlavicka[VelikostHlavickyJpg];
  aProud.ReadBuffer(hlavicka, VelikostHlavickyJpg);
  aProud.SetPosition(0);
  return std::memcmp(hlavicka, Znacka, sizeof Znacka) == 0;
}

void DekodujJpg(TStream& aZdroj, TStream& aCil) { DekodujJpg(aZdroj, aCil, NastaveniKodovani().TabulkaJpg); }

void DekodujJpg(TStream& aZdroj, TStream& aCil, const std::array<uint8_t, 64>& aTabulka) {
  aZdroj.SetPosition(0);
  const int64_t velikost = aZdroj.Size();
  if (velikost < VelikostHlavickyJpg) {
    aCil.CopyFrom(aZdroj, velikost);
    return;
  }
  uint8_t hlavicka[VelikostHlavickyJpg];
  aZdroj.ReadBuffer(hlavicka, VelikostHlavickyJpg);
  if (std::memcmp(hlavicka, Znacka, sizeof Znacka) != 0) {
    aZdroj.SetPosition(0);
    aCil.CopyFrom(aZdroj, velikost);
    return;
  }
  // The ID is a signed little-endian 16-bit number; one other than 0 is refused before anything
  // reaches aCil.
  const int16_t id = static_cast<int16_t>(hlavicka[8] | (hlavicka[9] << 8));
  if (id != 0) throw eNeznameSifrovani(id);
  std::vector<uint8_t> buffer(VelikostUsekuJpg);
  Prenes(aZdroj, aCil, velikost - VelikostHlavickyJpg, buffer, aTabulka);
}

void DekodujUsekJpg(uint8_t* aBuffer, int64_t aDelka, const std::array<uint8_t, 64>& aTabulka) {
  const int64_t n = std::min<int64_t>(aDelka, VelikostUsekuJpg);
  for (int64_t i = 0; i <= n - 32; i += 32) {
    // The row follows the offset in the chunk: blocks at 0 and 32 use row 0, 64 row 1, 96 and 128
    // row 2, 160 row 3, and 192 row 0 again.
    const int radek = static_cast<int>((i / 48) % 4);
    for (int j = 0; j < 16; ++j) {
      const uint8_t t = aTabulka[radek * 16 + j];
      // Both mirrored bytes are read before either is written, and they share one table byte, so a
      // second pass restores them.
      const uint8_t a = aBuffer[i + 31 - j];
      const uint8_t b = aBuffer[i + j];
      aBuffer[i + 31 - j] = b ^ t;
      aBuffer[i + j] = a ^ t;
    }
  }
}

void ZakodujJpg(TStream& aZdroj, TStream& aCil, const std::array<uint8_t, 64>& aTabulka) {
  // The zeroed rest of the header gives ID 0, the one DekodujJpg accepts.
  uint8_t hlavicka[VelikostHlavickyJpg] = {};
  std::memcpy(hlavicka, Znacka, sizeof Znacka);
  aCil.WriteBuffer(hlavicka, VelikostHlavickyJpg);
  aZdroj.SetPosition(0);
  std::vector<uint8_t> buffer(VelikostUsekuJpg);
  Prenes(aZdroj, aCil, aZdroj.Size(), buffer, aTabulka);
}
