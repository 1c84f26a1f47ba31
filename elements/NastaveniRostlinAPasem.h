// Two settings records of the drawing parameters: rounding of computed plant counts
// and the protection zones of utility lines.
#pragma once

#include "core/Typy.h"
#include "core/Zaokrouhlovani.h"

#include <array>

class TStream;

struct tPravidloZaokrouhleni {
  Double Hranice = 0;  // smallest count the rule applies to
  tZaokrouhlovani Zaokrouhleni;
};

class tZaokrouhlovaniRostlin : public TObject {
public:
  tZaokrouhlovaniRostlin();

  Boolean Zaokrouhlovat = false;
  std::array<tPravidloZaokrouhleni, 3> Nastaveni{};

  void Assign(const tZaokrouhlovaniRostlin* aSource);
  Boolean JeStejny(const tZaokrouhlovaniRostlin& aJiny) const;
  // By the rule with the greatest threshold above 0 and not above the count (the
  // earlier of equal ones); unchanged when rounding is off or no rule applies.
  Double Zaokrouhli(Double aPocet) const;
  void Put(TStream& s) const;
  void Get(TStream& s);
};

class tOchrannaPasma : public TObject {
public:
  static constexpr int PocetDruhu = 7;

  // Zone widths in metres of the utility kinds 1..7 (index 0 is kind 1).
  std::array<Double, PocetDruhu> SirkyPasem = {1.5, 1.5, 1.0, 1.0, 1.5, 2.5, 1.5};
  Boolean ZobrazitOchrannaPasma = false;

  void Assign(const tOchrannaPasma* aSource);
  Boolean JeStejny(const tOchrannaPasma* aJiny) const;
  // 1 for a kind outside 1..7.
  Double DejSirkuPasma(Integer aDruh) const;
  // Ignores a kind outside 1..7.
  void NastavSirkuPasma(Integer aDruh, Double aSirka);
  void Put(TStream& s) const;
  void Get(TStream& s);
};
