#include "platform/Vyjimky.h"

void Abort() { throw EAbort(); }
