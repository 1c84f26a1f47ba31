// The readable values of the plant list in data/Dreviny: colour names for palette
// indexes, crown shapes and growth speeds by name.
#pragma once

#include "databanks/Drevina.h"

#include <QString>
#include <array>
#include <optional>

// A colour name of the list ("žlutá", "tmavě zelená"...) or a palette index 1..254
// written as a number; nothing for anything else.
std::optional<Byte> BarvaPodleNazvu(const QString& aNazev);
std::optional<tTvar> TvarKorunyPodleNazvu(const QString& aNazev);
// "pomalý", "střední" (the default curve) or "rychlý".
std::optional<std::array<Byte, 10>> RustovaKrivkaPodleNazvu(const QString& aNazev);
