// The median of a stretch of values, by introselect.
#pragma once

#include "core/Typy.h"

#include <span>

// The value that would stand at lo + (hi − lo) / 2 if values[lo..hi] were sorted (the
// lower median for an even count). Reorders the stretch; −1 for an empty stretch.
Double MedianUseku(std::span<Double> aHodnoty, Integer lo, Integer hi);
