// Captions of the element types and of the element categories, the kinds by which the
// program names elements in lists, the line schemes, numbering and the information bar.
#pragma once

#include "core/Typy.h"

#include <QString>

// The caption of category 1..83 ("Listnáč, strom, nový"); empty for -1, "?" for a code
// without a category.
QString NazevKategoriePrvku(SmallInt aKategorie);
// The caption of an element type code ("Rostlina", "Cesta"); "?" for a code that is no
// element type.
QString NazevTypuPrvku(SmallInt aKod);
