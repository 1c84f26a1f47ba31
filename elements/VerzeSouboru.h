// The file version number of the stream being read, and the readers of the old
// binary project format.
//
// Readers set the number from the file header (NastavVerziSouboru), gate each newer
// field on DejVerziSouboru() and reset it with NastavAktualniVerziSouboru when done.
#pragma once

#include <QString>
#include <cstdint>

class TStream;

// Number of the program's own format (version 625, sub-version 0).
constexpr int32_t AktualniVerzeSouboru = 6250;

int32_t DejVerziSouboru();
// Below 330, or 330 with sub-version 0, the version itself; otherwise version * 10 + sub-version.
void NastavVerziSouboru(uint16_t aVerze, uint8_t aPodverze);
void NastavAktualniVerziSouboru();

// Streams below 4900 hold 8-bit strings.
bool JeVerzeSAnsiRetezci(uint16_t aVerze);
bool MaSouborAnsiRetezce();

int16_t NactiStarySmallInt(TStream& aProud);
uint16_t NactiStaryWord(TStream& aProud);
int32_t NactiStaryInteger(TStream& aProud);
uint8_t NactiStaryByte(TStream& aProud);
bool NactiStaryBoolean(TStream& aProud);
// A length byte, then that many bytes; aPrevod: the text is in the Kamenický code page.
QString NactiStaryShortString(TStream& aProud, bool aPrevod);
void PreskocStareBajty(TStream& aProud, int32_t aPocet);
