/*
 * Stores, reloads and maintains the list of way ends joined to one partner. Both readers size the
 * list from the stored count and pass every end through one check, which throws on damage. Records
 * are taken in file order and are not sorted, so only insertion keeps the list ascending by Razeni
 * and free of duplicates.
 */
#include "elements/PripojenaCesta.h"

#include "core/Format.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Must match the three writes in ZapisPripojeneCesty, because the reader measures the stored count
// against it.
constexpr Integer VelikostZaznamu = 4 + 1 + 8;

// A way has a start and an end; any other end in a record is damage, which would make
// the partner write past the way's two links.
Byte OverenyKonec(Integer aKonec) {
  if (aKonec < 0 || aKonec > 1)
    throw EReadError(Format(
        QCoreApplication::translate("PripojenaCesta", "Poškozené napojení cesty: neplatný konec (%d)."), {aKonec}));
  return static_cast<Byte>(aKonec);
}

}  // namespace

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
    // A throw here leaves aCesty resized but only partly filled.
    c.Konec = OverenyKonec(s.ReadValue<Byte>());
    c.Razeni = s.ReadFinite<Double>();
  }
}

void NactiStarePripojeneCesty(TStream& s, Integer aPocet, Integer aVelikost, tPripojeneCesty& aCesty) {
  s.OverZbyvajici(aPocet, aVelikost);
  aCesty.assign(static_cast<size_t>(std::max(aPocet, 0)), {});
  for (tPripojenaCesta& c : aCesty) {
    c.Cislo = NactiStaryWord(s);
    const Integer konec = NactiStaryByte(s);
    // Stored 0 and 1 both give 0 and 2 gives 1; a stored 3 becomes 2 and throws.
    c.Konec = OverenyKonec(konec == 0 ? 0 : konec - 1);
    // Three bytes are already consumed, two for the id and one for the end, so aVelikost must be
    // at least 3.
    PreskocStareBajty(s, aVelikost - 3);
  }
}

Boolean VlozPripojenouCestu(tPripojeneCesty& aCesty, const tPripojenaCesta& aZaznam) {
  // Way and end together form the key, so both ends of one way may join the same partner.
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
