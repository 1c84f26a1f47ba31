// The element classes of this library by their type codes, for the program's factory.
#pragma once

#include "core/Typy.h"

#include <memory>

class tObjektTV;
class iDokumentPrvku;

// Terrain models, points, lines and triangles, and the saved 3D views; nullptr for any other code.
std::unique_ptr<tObjektTV> VytvorPrvekTerenu(SmallInt aKod, iDokumentPrvku* pr);
