// The files of the recently used lists (colours, materials): a 10-byte header with the
// list's signature, written through a temporary file so that a failed write leaves the
// previous file whole.
#pragma once

#include <QString>
#include <cstdint>

class TMemoryStream;

// The signature, version 625, sub-version 0 and three zero bytes.
void ZapisHlavickuSeznamu(TMemoryStream& aProud, const uint8_t (&aPodpis)[4]);
// A failure is shown with aZprava, whose two "%s" take the file and the reason, and
// answered false.
bool UlozSeznamDoSouboru(const QString& aSoubor, const TMemoryStream& aObsah, const QString& aZprava);
