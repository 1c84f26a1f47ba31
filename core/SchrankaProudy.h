// Binary data of the program's own clipboard formats (registered with
// ZaregistrujFormatSchranky), each carried under its MIME type.
#pragma once

#include <cstdint>

class TMemoryStream;
class QMimeData;

// Holds the clipboard open: formats copied meanwhile go onto it together, replacing
// what was there, when the outermost holder closes. Without a holder each copy
// replaces the clipboard with that one format.
class tOtevrenaSchranka {
public:
  tOtevrenaSchranka();
  ~tOtevrenaSchranka();
  tOtevrenaSchranka(const tOtevrenaSchranka&) = delete;
  tOtevrenaSchranka& operator=(const tOtevrenaSchranka&) = delete;
};

// An unregistered format raises an Exception.
void ZkopirujDoSchranky(uint32_t aFormat, const void* aData, int64_t aVelikost);
// The whole stream from its start.
void ZkopirujProudDoSchranky(uint32_t aFormat, TMemoryStream& aProud);
// The clipboard may hold data of the format, as it said when it last changed (for the
// enabling of a paste, which never waits for the program holding the clipboard).
bool SchrankaMaFormat(uint32_t aFormat);
// Appends the data of the format to the stream and rewinds it; false when the clipboard
// does not hold the format, or its holder does not answer in time.
bool NactiZeSchranky(uint32_t aFormat, TMemoryStream& aProud);
