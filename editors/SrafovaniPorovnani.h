// How the hatching dialogs compare and show the fields of two hatchings.
#pragma once

#include "core/Typy.h"

#include <QString>

// Equal within the floating tolerance: at most 1e-12 apart, or 1e-12 of the smaller
// magnitude when that is more.
Boolean SkoroStejne(Double aA, Double aB);
// Opacities equal within 1e-5.
Boolean StejneKrytiSrafy(Single aA, Single aB);
// At most 10 decimals, without trailing zeros or a trailing separator.
QString TextUhluSrafy(Double aUhel);
