// The standard scales 1:n: the steps of zooming in and out, and the lists of scales to
// choose from.
#pragma once

#include "core/Typy.h"

inline constexpr Integer KrokyMeritek[22] = {10,    20,    25,    50,     100,    150,    200,   250,
                                             500,   1000,  1500,  2000,   2500,   2880,   5000,  10000,
                                             20000, 50000, 100000, 200000, 500000, 1000000};
