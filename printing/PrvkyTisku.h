// The element classes of this library by their type codes, for the program's factory.
#pragma once

#include "core/Typy.h"

#include <memory>

class tObjektTV;
class iDokumentPrvku;

// Print layouts, print areas and the two frames; nullptr for any other code.
std::unique_ptr<tObjektTV> VytvorPrvekTisku(SmallInt aKod, iDokumentPrvku* pr);
