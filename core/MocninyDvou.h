// Whole-number helpers: powers of two for texture and buffer sizes, and the floor.
#pragma once

#include "core/Typy.h"

// The least power of two ≥ n; 1 for n ≤ 1.
Integer NejblizsiMocninaDvou(Integer n);
// The least power of two ≥ n; 0 for 0 and for n above 2³¹.
Cardinal ZaokrouhliNaMocninuDvou(Cardinal n);
// The bit pattern taken as unsigned: true for 1, 2, 4, …, 2³¹.
Boolean JeMocninouDvou(Integer n);
Double CeleDolu(Double x);
