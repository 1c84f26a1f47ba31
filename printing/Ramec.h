// Print-area frames: plan elements that mark what a print area of a layout shows. A
// print area finds its frame by element id and asks it through IRamecProTisk; frames
// are drawn in plan views only, never when printing or for a layout.
#pragma once

#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <QString>

class IRamecProTisk {
public:
  virtual ~IRamecProTisk() = default;
  virtual QString DejNazevRamce() const = 0;
  virtual QString DejDruhRamce() const = 0;
  // The bounding rectangle of the outline in plan units, y up.
  virtual Double DejSirkuRamce() const = 0;
  virtual Double DejVyskuRamce() const = 0;
  virtual Double DejLevyHorniRohRamceX() const = 0;
  virtual Double DejLevyHorniRohRamceY() const = 0;
  // The outline in plan coordinates.
  virtual tArrayOfDoublePoint DejBodyHranice() const = 0;
};

// An axis-parallel rectangle hanging down and to the right from (X, Y).
class tRamec : public tPrvekPudorysu, public IRamecProTisk {
public:
  explicit tRamec(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  QString Nazev = QCoreApplication::translate("Ramec", "Oblast pro tisk");
  Double Sirka = 10;
  // Called "délka" in the dialogs.
  Double Vyska = 10;

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == toPudorys; }
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // The border only; the inside is no hit.
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 8 : -1; }
  // Corners and side middles clockwise from the upper-left corner.
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4809; }
  // A drag past the opposite side leaves a positive size.
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return 21; }
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  Double SpocitejPlochu() override { return Sirka * Vyska; }
  Double SpocitejDelku(Boolean ProstaDelka) override { return 2 * (Sirka + Vyska); }
  void PripravObalku() override;

  QString DejNazevRamce() const override { return Nazev; }
  QString DejDruhRamce() const override { return QCoreApplication::translate("Ramec", "obdélník"); }
  Double DejSirkuRamce() const override { return Sirka; }
  Double DejVyskuRamce() const override { return Vyska; }
  Double DejLevyHorniRohRamceX() const override { return X; }
  Double DejLevyHorniRohRamceY() const override { return Y; }
  tArrayOfDoublePoint DejBodyHranice() const override;

  template <class P>
  void Pole(P& p);
};

// A closed outline of free shape: the first vertex line.
class tRamecNepravidelny : public tLomenice, public IRamecProTisk {
public:
  explicit tRamecNepravidelny(iDokumentPrvku* pr);

  QString Nazev = QCoreApplication::translate("Ramec", "Oblast pro tisk");

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // A 10 × 10 square round the position.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;

  QString DejNazevRamce() const override { return Nazev; }
  QString DejDruhRamce() const override { return QCoreApplication::translate("Ramec", "nepravidelná oblast"); }
  Double DejSirkuRamce() const override;
  Double DejVyskuRamce() const override;
  Double DejLevyHorniRohRamceX() const override;
  Double DejLevyHorniRohRamceY() const override;
  tArrayOfDoublePoint DejBodyHranice() const override;
};

// The frame's interface when the element offers it.
IRamecProTisk* DejRamecProTisk(tObjektTV* aPrvek);
