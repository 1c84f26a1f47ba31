// Captions of line widths and months that the pickers and element texts show.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Heavy line widths of the width codes 1 to 12, in hundredths of a millimetre
// (index 0 is code 1).
extern const std::array<float, 12> TloustkyCar;

// "vlasová" for 0, "dle vrstvy" 254, "dle prvku" 253, empty for 252; any other code the
// width in millimetres at the drawing scale 1:aMeritko (unscaled when aMeritko ≤ 0).
QString PopisTloustkyCary(uint8_t aTloustka, double aMeritko);

// Chosen months (January first) as Roman numerals; runs of consecutive months become
// ranges: months 5, 6, 7 and 9 with "-" and ", " give "V.-VII., IX.".
QString TextMesicu(const std::array<bool, 12>& aMesice, const QString& aOddelovacRozsahu,
                   const QString& aOddelovacSeznamu);
