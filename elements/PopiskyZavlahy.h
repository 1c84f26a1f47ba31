// Labels of irrigation elements: which labels the plan shows at sprinklers and pipes,
// in which font, how the watered area is hatched, and the colour of each section.
#pragma once

#include "core/Typy.h"
#include "resources/CaraBgra.h"

#include <QString>

#include <memory>
#include <vector>

class TStream;
class tSrafovaniVPudoryseObj;

class tOznaceniZavlahBarvaSekce : public TObject {
public:
  QString Sekce;
  TAlphaColor BarvaBgra = 0xFF000000;

  // The user's locale, letter case ignored.
  int CompareWith(const tOznaceniZavlahBarvaSekce& aJina) const { return CompareWithSekce(aJina.Sekce); }
  int CompareWithSekce(const QString& aSekce) const;
};

class tOznaceniZavlah : public TObject {
public:
  tOznaceniZavlah();
  ~tOznaceniZavlah() override;
  tOznaceniZavlah(const tOznaceniZavlah&) = delete;
  tOznaceniZavlah& operator=(const tOznaceniZavlah&) = delete;

  Boolean PostrikovacSekce = false;
  Boolean PostrikovacModel = false;
  Boolean PostrikovacUhel = false;
  Boolean PostrikovacPrutok = false;
  Boolean PostrikovacDosah = false;
  Boolean PostrikovacVysrafovat = false;
  std::unique_ptr<tSrafovaniVPudoryseObj> PostrikovacSrafovani;
  Boolean PotrubiSekce = false;
  Boolean PotrubiPrumer = false;
  Boolean PotrubiDelka = false;
  QString Pismo;
  Double VelikostPisma = 0;
  Boolean ZobrazitBarvySekci = false;
  // At most one entry per section name, sorted by CompareWith.
  std::vector<std::unique_ptr<tOznaceniZavlahBarvaSekce>> BarvySekci;

  // The reach does not count as a label.
  Boolean PostrikovacPopisky() const {
    return PostrikovacSekce || PostrikovacModel || PostrikovacUhel || PostrikovacPrutok;
  }
  Boolean PotrubiPopisky() const { return PotrubiSekce || PotrubiPrumer || PotrubiDelka; }

  // The other flags keep their values.
  void NastavVychoziParametry();
  void Assign(const tOznaceniZavlah* aSource);
  void Put(TStream& s) const;
  // Appends the stored section colours in stream order.
  void Get(TStream& s);

  // Replaces an entry of the same name (the newer letter case wins) and sorts again.
  void PridejBarvuSekce(const QString& aSekce, TAlphaColor aBarvaBgra);
  Integer DejIndexSekce(const QString& aSekce) const;
  // 0 for a section without an entry.
  TAlphaColor DejBarvuSekceBgra(const QString& aSekce) const;
  void SeradBarvySekci();
  // The style a member of the section is drawn with: nothing set but, while section
  // colours are shown, the section's colour (0 for a section without one).
  tCaraBgra SekceZavlahCara(const QString& aSekce) const;
};
