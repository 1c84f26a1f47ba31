// The totals of a project's irrigation: sprinklers by section, manufacturer, model and
// price; pipes by section, diameter and price per metre; and per section the flow, the
// number of sprinklers and the length of pipe. Section names compare without regard to
// letter case. The irrigation reports print them.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

struct tZavlahySouhrnPostrikovac {
  QString Sekce, Vyrobce, Model;
  Double Cena = -1;
  Integer Pocet = 0;
};

struct tZavlahySouhrnPotrubi {
  QString Sekce;
  Double PrumerPotrubi = 0;
  Double CenaZaMetr = -1;
  Double Delka = 0;
};

struct tZavlahySouhrnJednaSekce {
  QString Sekce;
  // Of the sprinklers that give a flow.
  Double PrutokCelkem = 0;
  Integer PocetPostrikovacuCelkem = 0;
  Integer PocetPostrikovacuBezPrutoku = 0;
  Double DelkaPotrubi = 0;
};

// Each list is kept sorted by its key; IgnorovatSekce puts everything in one section
// without a name.
class tZavlahySouhrnPostrikovacu {
public:
  Boolean IgnorovatSekce = false;
  std::vector<tZavlahySouhrnPostrikovac> Polozky;

  void Pridej(const QString& aSekce, const QString& aVyrobce, const QString& aModel, Double aCena);
};

class tZavlahySouhrnVsechPotrubi {
public:
  Boolean IgnorovatSekce = false;
  std::vector<tZavlahySouhrnPotrubi> Polozky;

  void Pridej(const QString& aSekce, Double aPrumerPotrubi, Double aCenaZaMetr, Double aDelka);
};

class tZavlahySouhrnVsechSekci {
public:
  Boolean IgnorovatSekce = false;
  std::vector<tZavlahySouhrnJednaSekce> Polozky;

  // A flow of 0 or less counts as none given.
  void PridejPostrikovac(const QString& aSekce, Double aPrutok);
  void PridejPotrubi(const QString& aSekce, Double aDelka);
  // 0 for no section.
  Double DejMaxPrutok() const;
};
