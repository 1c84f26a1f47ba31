// A floating-point fault (division by zero, invalid operation) that a computation
// refuses to turn into a silent NaN.
#pragma once

#include "platform/Vyjimky.h"

class EMathError : public Exception {
public:
  using Exception::Exception;
};
