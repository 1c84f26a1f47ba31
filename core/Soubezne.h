// Work shared by the processors this process may run on.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>

// Calls aPrace(od, po, vlakno) for the pieces [od, po) of 0..aPocet, aKus long (the last
// maybe shorter), on as many threads as there are processors and pieces, at most
// aNejvicVlaken; vlakno numbers them from 0, the calling thread, which takes the first
// piece before the others start. The pieces are handed out in order as threads become
// free. When a piece throws, no further piece starts, and the first exception is thrown
// again here once all threads are done.
void PoKusechSoubezne(size_t aPocet, size_t aKus, const std::function<void(size_t, size_t, size_t)>& aPrace,
                      size_t aNejvicVlaken = std::numeric_limits<size_t>::max());
