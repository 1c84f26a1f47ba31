// Elements as the old project format stored them, built byte by byte for the tests of
// the old-format readers.
#pragma once

#include "platform/Proud.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using tStaraCara = std::vector<std::pair<int16_t, int16_t>>;
using tDoplnek = std::function<void(TMemoryStream&)>;

// One old element: the common head, the outline head (with the two sizes aSx, aSy), the
// family's first part, the lines and the family's second part. Coordinates in hundredths,
// y pointing down.
inline std::vector<uint8_t> StaryPrvek(uint16_t aId, const std::vector<tStaraCara>& aCary, int16_t aSirka,
                                       const tDoplnek& aPrvniCast, const tDoplnek& aDruhaCast, int16_t aSx = 0,
                                       int16_t aSy = 0) {
  TMemoryStream s;
  const auto i16 = [&](int16_t v) { s.WriteValue<int16_t>(v); };
  s.WriteValue<uint16_t>(aId);
  s.WriteValue<uint8_t>(0);
  i16(0);
  i16(0);
  i16(0);
  i16(0);  // angle
  i16(aSx);
  i16(aSy);
  i16(static_cast<int16_t>(aCary.size()));
  s.WriteValue<uint8_t>(0);
  s.WriteValue<int32_t>(0);
  aPrvniCast(s);
  s.WriteValue<uint16_t>(0);
  for (const tStaraCara& c : aCary) {
    s.WriteValue<uint8_t>(0);
    i16(static_cast<int16_t>(c.size()));
    i16(static_cast<int16_t>(aSirka / 2));
    i16(static_cast<int16_t>(-aSirka / 2));
    s.WriteValue<int64_t>(0);
  }
  for (const tStaraCara& c : aCary) {
    s.WriteValue<uint16_t>(0);
    for (const auto& [x, y] : c) {
      i16(x);
      i16(y);
      s.WriteValue<uint8_t>(0);
    }
  }
  aDruhaCast(s);
  return s.Data();
}

