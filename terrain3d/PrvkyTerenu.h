// The element classes of this library by their type codes, for the program's factory.
#pragma once

#include "core/Typy.h"

#include <memory>

class tObjektTV;
class iDokumentPrvku;

// Terrain models, points, lines and triangles, the saved 3D views and the terrain sections
// of the plan and of print layouts; nullptr for any other code.
std::unique_ptr<tObjektTV> VytvorPrvekTerenu(SmallInt aKod, iDokumentPrvku* pr);
