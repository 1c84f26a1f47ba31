/*
 * Keeps, compares and streams two independent settings records: threshold rules for rounding a
 * count, and a fixed list of zone widths. Both write the number of entries before the entries
 * themselves. Get reads as many as were stored even when the array is shorter, so the stream
 * stands at the right place for what follows. A change to Put needs the same change in Get.
 */
#include "elements/NastaveniRostlinAPasem.h"

#include "core/Proudy.h"
#include "platform/Proud.h"

namespace {
constexpr int64_t CurrencyJednotka = 10000;  // Currency holds ten-thousandths

// Takes 8 + 1 + 8 = 17 bytes, the entry size that Get checks against; a new field here changes
// that number too.
void ZapisPravidlo(TStream& s, const tPravidloZaokrouhleni& p) {
  s.WriteValue<Double>(p.Hranice);
  s.WriteValue<Byte>(p.Zaokrouhleni.Smer);
  s.WriteValue<int64_t>(p.Zaokrouhleni.NaNasobky);
}

tPravidloZaokrouhleni NactiPravidlo(TStream& s) {
  tPravidloZaokrouhleni p;
  p.Hranice = s.ReadValue<Double>();
  p.Zaokrouhleni.Smer = static_cast<tSmerZaokrouhlovani>(s.ReadValue<Byte>());
  p.Zaokrouhleni.NaNasobky = s.ReadValue<int64_t>();
  return p;
}
}  // namespace

// The third rule keeps threshold 0 and so never applies. Once rounding is on, a count of 120 falls
// under the rule from 50 and a count of 250 under the rule from 200.
tZaokrouhlovaniRostlin::tZaokrouhlovaniRostlin() {
  Nastaveni[0] = {50, {szNahoru, 5 * CurrencyJednotka}};
  Nastaveni[1] = {200, {szNahoru, 10 * CurrencyJednotka}};
}

void tZaokrouhlovaniRostlin::Assign(const tZaokrouhlovaniRostlin* aSource) {
  if (!aSource) return;
  Zaokrouhlovat = aSource->Zaokrouhlovat;
  Nastaveni = aSource->Nastaveni;
}

Boolean tZaokrouhlovaniRostlin::JeStejny(const tZaokrouhlovaniRostlin& aJiny) const {
  if (Zaokrouhlovat != aJiny.Zaokrouhlovat) return false;
  for (size_t i = 0; i < Nastaveni.size(); ++i) {
    const auto& a = Nastaveni[i];
    const auto& b = aJiny.Nastaveni[i];
    if (a.Hranice != b.Hranice || a.Zaokrouhleni.Smer != b.Zaokrouhleni.Smer ||
        a.Zaokrouhleni.NaNasobky != b.Zaokrouhleni.NaNasobky)
      return false;
  }
  return true;
}

Double tZaokrouhlovaniRostlin::Zaokrouhli(Double aPocet) const {
  if (!Zaokrouhlovat) return aPocet;
  const tPravidloZaokrouhleni* pravidlo = nullptr;
  for (const auto& p : Nastaveni)
    if (p.Hranice > 0 && p.Hranice <= aPocet && (!pravidlo || p.Hranice > pravidlo->Hranice)) pravidlo = &p;
  return pravidlo ? ZaokrouhliPodleNastaveni(aPocet, pravidlo->Zaokrouhleni) : aPocet;
}

void tZaokrouhlovaniRostlin::Put(TStream& s) const {
  s.WriteValue<Boolean>(Zaokrouhlovat);
  ZapisInteger(s, static_cast<int32_t>(Nastaveni.size()));
  for (const auto& p : Nastaveni) ZapisPravidlo(s, p);
}

void tZaokrouhlovaniRostlin::Get(TStream& s) {
  Zaokrouhlovat = s.ReadValue<Byte>() != 0;
  const int32_t n = NactiInteger(s);
  s.OverZbyvajici(n, 17);
  // Cleared first, so rules absent from the stream end with threshold 0, which Zaokrouhli skips.
  Nastaveni = {};
  for (int32_t i = 0; i < n; ++i) {
    const auto p = NactiPravidlo(s);
    if (i < static_cast<int32_t>(Nastaveni.size())) Nastaveni[i] = p;
  }
}

void tOchrannaPasma::Assign(const tOchrannaPasma* aSource) {
  if (!aSource) return;
  SirkyPasem = aSource->SirkyPasem;
  ZobrazitOchrannaPasma = aSource->ZobrazitOchrannaPasma;
}

Boolean tOchrannaPasma::JeStejny(const tOchrannaPasma* aJiny) const {
  return aJiny && SirkyPasem == aJiny->SirkyPasem && ZobrazitOchrannaPasma == aJiny->ZobrazitOchrannaPasma;
}

Double tOchrannaPasma::DejSirkuPasma(Integer aDruh) const {
  return aDruh >= 1 && aDruh <= PocetDruhu ? SirkyPasem[static_cast<size_t>(aDruh - 1)] : 1.0;
}

void tOchrannaPasma::NastavSirkuPasma(Integer aDruh, Double aSirka) {
  if (aDruh >= 1 && aDruh <= PocetDruhu) SirkyPasem[static_cast<size_t>(aDruh - 1)] = aSirka;
}

void tOchrannaPasma::Put(TStream& s) const {
  ZapisInteger(s, PocetDruhu);
  for (Double d : SirkyPasem) s.WriteValue<Double>(d);
  s.WriteValue<Boolean>(ZobrazitOchrannaPasma);
}

// Unlike the rounding rules, widths are not reset: when the stream holds 5, kinds 6 and 7 keep the
// values they had.
void tOchrannaPasma::Get(TStream& s) {
  const int32_t n = NactiInteger(s);
  s.OverZbyvajici(n, 8);
  for (int32_t i = 0; i < n; ++i) {
    const Double d = s.ReadValue<Double>();
    if (i < PocetDruhu) SirkyPasem[i] = d;
  }
  ZobrazitOchrannaPasma = s.ReadValue<Byte>() != 0;
}
