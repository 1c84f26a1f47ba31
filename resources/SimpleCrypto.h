// The scrambled JPEG container: a 16-byte header ("cRp2005", 0x1A, the scrambling ID),
// then the JPEG file in chunks of 256 KiB whose 32-byte blocks are reversed and mixed
// with the 64-byte table of the settings (KodovaniDat.h). The scrambling is its own
// inverse.
#pragma once

#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

class TStream;

class eNeznameSifrovani : public Exception {
  Q_DECLARE_TR_FUNCTIONS(eNeznameSifrovani)

public:
  explicit eNeznameSifrovani(int aId);
};

inline constexpr int VelikostUsekuJpg = 262144;
inline constexpr int VelikostHlavickyJpg = 16;

// True when the stream starts with the container header; the stream is left at 0.
bool JeZakodovanyJpg(TStream& aProud);
// Writes the plain JPEG into aCil: descrambled from a container, else copied whole.
void DekodujJpg(TStream& aZdroj, TStream& aCil);
void DekodujJpg(TStream& aZdroj, TStream& aCil, const std::array<uint8_t, 64>& aTabulka);
// One chunk in place; a tail of fewer than 32 bytes stays as it is.
void DekodujUsekJpg(uint8_t* aBuffer, int64_t aDelka, const std::array<uint8_t, 64>& aTabulka);
// The container of a plain JPEG (the tools that prepare scrambled files).
void ZakodujJpg(TStream& aZdroj, TStream& aCil, const std::array<uint8_t, 64>& aTabulka);
