// What a project holds besides its elements that commands change along with them or on
// their own: the grid, the layers and the working layer, the plant numbering with the own
// numbers, the attached drawings (with the mark that the project uses what they need) and
// the last view chosen. An undo step that changed it
// gives it back as it was, like the elements.
#pragma once

#include <cstdint>
#include <vector>

class tProjekt;

std::vector<uint8_t> StavProjektu(tProjekt& aProjekt);
// Reads back what StavProjektu wrote, into the same objects.
void NastavStavProjektu(tProjekt& aProjekt, const std::vector<uint8_t>& aStav);
// How many layers the state holds. An element whose layer is missing is moved to the first
// one as soon as it is looked at: a step puts back more layers before the elements that
// lie in them, and fewer after the elements that lay in the others have gone.
int32_t PocetVrstevStavu(const std::vector<uint8_t>& aStav);
