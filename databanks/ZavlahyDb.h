// The sprinkler databank "Zavlahy1.dat": the user's catalogue of sprinkler models from
// which a placed sprinkler takes its values. The program loads it at start and keeps it
// in memory; its window saves it after every change.
#pragma once

#include "databanks/ZavlahyTypy.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TStream;

inline const QString SouborZavlahyDb = QStringLiteral("Zavlahy1.dat");

// One sprinkler model; a negative number is a value not given.
class tZavlahyDbPostrikovac {
public:
  tZavlahyTypPostrikovace Typ = tpPostrikovacKruh;
  QString Vyrobce, Model;
  // Several lines.
  QString Popis;
  // Inches.
  Double PrumerPotrubi = -1;
  tZavlahyTypZavitu Zavit = tzZavitNezadany;
  // Bar, m³/h and metres.
  Double TlakOd = -1, TlakDo = -1;
  Double PrutokOd = -1, PrutokDo = -1;
  Double VysuvOd = -1, VysuvDo = -1;
  Double PolomerOd = -1, PolomerDo = -1;
  // The rectangle sprayed, metres.
  Double Sirka = -1, Delka = -1;
  Double Cena = -1;

  // Degrees from 0; above 360 stored as 360.
  Double UhelOd() const { return fUhelOd; }
  Double UhelDo() const { return fUhelDo; }
  void SetUhelOd(Double aUhel) { fUhelOd = aUhel > 360 ? 360 : aUhel; }
  void SetUhelDo(Double aUhel) { fUhelDo = aUhel > 360 ? 360 : aUhel; }

  // One value of a range: the mean when both or neither are given, else the one given.
  Double Polomer() const { return Reprezentant(PolomerOd, PolomerDo); }
  Double Tlak() const { return Reprezentant(TlakOd, TlakDo); }
  Double Prutok() const { return Reprezentant(PrutokOd, PrutokDo); }
  Double Vysuv() const { return Reprezentant(VysuvOd, VysuvDo); }
  static Double Reprezentant(Double aOd, Double aDo);

  void Put(TStream& s) const;
  // aAnsi: the stream holds 8-bit strings.
  void Get(TStream& s, Boolean aAnsi);
  // The manufacturer contains aVyrobce and the model or description aHledat, letter
  // case ignored; an empty text asks nothing.
  Boolean SplnujePodminku(const QString& aVyrobce, const QString& aHledat) const;

private:
  Double fUhelOd = 0, fUhelDo = 0;
};

class tZavlahyDbPostrikovace {
public:
  std::vector<std::unique_ptr<tZavlahyDbPostrikovac>> Polozky;

  Integer Count() const { return static_cast<Integer>(Polozky.size()); }
  // -1 for a model not in the databank.
  Integer IndexOf(const tZavlahyDbPostrikovac* aPostrikovac) const;

  // A name without a folder is the program's data: read from the user's copy, else the
  // shipped file, and saved into the user's copy. A missing file gives an empty databank;
  // a foreign or damaged one raises its message and leaves it empty.
  void Nacti(const QString& aSoubor);
  // The former file is copied to ".bak" first; the new one is written whole or not at
  // all, and a failure raises its message.
  void Uloz(const QString& aSoubor) const;
  // The header and the models, as the file holds them.
  void ZapisSoubor(TStream& s) const;
  void Put(TStream& s) const;
  // Replaces the models; the whole list or, on an error, nothing.
  void Get(TStream& s, Boolean aAnsi);

  // The manufacturers, each once, sorted.
  QStringList DejVyrobce() const;
  // The models that pass the filter, in databank order.
  std::vector<tZavlahyDbPostrikovac*> Vyber(const QString& aVyrobce, const QString& aHledat) const;
  // By manufacturer, then model, letter case ignored, empty ones first.
  static void SeradVyber(std::vector<tZavlahyDbPostrikovac*>& aVyber);
};

// The one databank of the program.
tZavlahyDbPostrikovace& ZavlahyDb();
