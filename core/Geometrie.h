// Plane geometry. The routines keep no state and answer through out-parameters so call
// sites stay one line.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Kruznice.h"
#include "core/MocninyDvou.h"
#include "core/Obdelnik.h"
#include "core/Primka.h"
#include "core/Uhly.h"
#include "core/Vzdalenosti.h"
