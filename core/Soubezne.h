// Work shared by the processors this process may run on.
#pragma once

#include "core/Typy.h"

#include <cstddef>
#include <functional>

// The processors the calling thread may run on (at least 1).
Integer PocetProcesoru();

// Calls aPrace(od, po) for the pieces [od, po) of 0..aPocet, aKus long (the last maybe
// shorter), on as many threads as there are processors, the calling one among them; the
// pieces are handed out in order as threads become free. When a piece throws, no further
// piece starts, and the first exception is thrown again here once all threads are done.
void PoKusechSoubezne(size_t aPocet, size_t aKus, const std::function<void(size_t, size_t)>& aPrace);
