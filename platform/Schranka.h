// Clipboard formats of the program. A format registered by name gets a stable id for
// the run and travels on the clipboard under its own MIME type.
#pragma once

#include <QString>
#include <cstdint>

// The same name always answers the same id.
uint32_t ZaregistrujFormatSchranky(const QString& aNazev);
// "application/x-tvl-" followed by the name in plain lower-case letters and "-";
// empty for an id never registered.
QString MimeTypFormatuSchranky(uint32_t aFormat);
