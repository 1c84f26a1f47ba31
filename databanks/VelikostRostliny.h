// A measure of a plant's size from its width and height, which sets the trunk's
// thickness of grown trees and how often bark textures repeat round it.
#pragma once

#include "core/Typy.h"

// Width and height in centimetres; a value with bit 15 set counts as 0.
Single DejVelikostniFaktorRostliny(Word aSirka, Word aVyska);
