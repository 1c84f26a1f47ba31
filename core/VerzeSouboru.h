// The file version of a stream being read, and the readers of the old binary project
// format.
//
// The version travels with the stream (TStream::VerzeSouboru): a reader sets it from the
// file header with NastavVerziSouboru and every Get gates its newer fields on
// s.VerzeSouboru(). A stream that no reader has set holds the current format.
#pragma once

#include "platform/Proud.h"

#include <QString>
#include <cstdint>

// Below 330, or 330 with sub-version 0, the version itself; otherwise version * 10 + sub-version.
void NastavVerziSouboru(TStream& aProud, uint16_t aVerze, uint8_t aPodverze);

// Streams below 4900 hold 8-bit strings.
bool JeVerzeSAnsiRetezci(uint16_t aVerze);

int16_t NactiStarySmallInt(TStream& aProud);
uint16_t NactiStaryWord(TStream& aProud);
int32_t NactiStaryInteger(TStream& aProud);
uint8_t NactiStaryByte(TStream& aProud);
bool NactiStaryBoolean(TStream& aProud);
// A length byte, then that many bytes; aPrevod: the text is in the Kamenický code page.
QString NactiStaryShortString(TStream& aProud, bool aPrevod);
void PreskocStareBajty(TStream& aProud, int32_t aPocet);
