#include "elements/PripojenaCesta.h"

#include "platform/Proud.h"

#include <algorithm>

namespace {
constexpr Integer VelikostZaznamu = 4 + 1 + 8;
}

void ZapisPripojeneCesty(TStream& s, const tPripojeneCesty& aCesty) {
  s.WriteValue<Integer>(static_cast<Integer>(aCesty.size()));
  for (const tPripojenaCesta& c : aCesty) {
    s.WriteValue<Integer>(c.Cislo);
    s.WriteValue<Byte>(c.Konec);
    s.WriteValue<Double>(c.Razeni);
  }
}

void NactiPripojeneCesty(TStream& s, tPripojeneCesty& aCesty) {
  const Integer n = s.ReadValue<Integer>();
  s.OverZbyvajici(n, VelikostZaznamu);
  aCesty.assign(static_cast<size_t>(n), {});
  for (tPripojenaCesta& c : aCesty) {
    c.Cislo = s.ReadValue<Integer>();
    c.Konec = s.ReadValue<Byte>();
    c.Razeni = s.ReadFinite<Double>();
  }
}

Boolean VlozPripojenouCestu(tPripojeneCesty& aCesty, const tPripojenaCesta& aZaznam) {
  if (NajdiPripojenouCestu(aCesty, aZaznam.Cislo, aZaznam.Konec) >= 0) return false;
  const auto kam = std::find_if(aCesty.begin(), aCesty.end(),
                                [&](const tPripojenaCesta& c) { return c.Razeni >= aZaznam.Razeni; });
  aCesty.insert(kam, aZaznam);
  return true;
}

Integer NajdiPripojenouCestu(const tPripojeneCesty& aCesty, Integer aCislo, Byte aKonec) {
  for (size_t i = 0; i < aCesty.size(); ++i)
    if (aCesty[i].Cislo == aCislo && aCesty[i].Konec == aKonec) return static_cast<Integer>(i);
  return -1;
}
