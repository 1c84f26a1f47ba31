/*
 * Stores a colour mode as three bytes, Rezim, Min and Max, and reads them in that order.
 */
#include "elements/RezimBarev.h"

#include "platform/Proud.h"

void tRezimBarev::Put(TStream& s) const {
  s.WriteValue<Byte>(Rezim);
  s.WriteValue<Byte>(Min);
  s.WriteValue<Byte>(Max);
}

void tRezimBarev::Get(TStream& s) {
  Rezim = static_cast<tRezimBarev0>(s.ReadValue<Byte>());
  Min = s.ReadValue<Byte>();
  Max = s.ReadValue<Byte>();
}
