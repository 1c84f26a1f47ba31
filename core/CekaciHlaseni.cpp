#include "core/CekaciHlaseni.h"

namespace {

tCekaciHlaseni& SluzbaCekacihoHlaseni() {
  static tCekaciHlaseni sluzba;
  return sluzba;
}

}  // namespace

void NastavCekaciHlaseni(tCekaciHlaseni aSluzba) { SluzbaCekacihoHlaseni() = std::move(aSluzba); }

std::shared_ptr<void> ZobrazCekaciHlaseni(const QString& aText) {
  const tCekaciHlaseni& sluzba = SluzbaCekacihoHlaseni();
  return sluzba ? sluzba(aText) : nullptr;
}
