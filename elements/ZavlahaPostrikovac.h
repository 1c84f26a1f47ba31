// A sprinkler of the irrigation network: a model of a sprinkler type placed on the plan
// with its spray pattern, a circle or sector of a radius and angle, or a rectangle. The
// radius and angle are kept within the limits of the type.
#pragma once

#include "databanks/ZavlahyTypy.h"
#include "elements/RostlinaObj.h"
#include "elements/ZavlahaNapojovanyPrvek.h"

#include <QCoreApplication>

class tOznaceniZavlah;

class tZavlahaPostrikovac : public tZavlahaNapojovanyPrvek0, public ISekceZavlah {
  Q_DECLARE_TR_FUNCTIONS(tZavlahaPostrikovac)

public:
  explicit tZavlahaPostrikovac(iDokumentPrvku* pr) : tZavlahaNapojovanyPrvek0(pr) {}

  // Optional values: negative means not given.
  tZavlahyTypPostrikovace Typ = tpPostrikovacKruh;
  QString Vyrobce, Model, Popis;
  // Inches.
  Double PrumerPotrubi = 0.75;
  tZavlahyTypZavitu Zavit = tzZavitNezadany;
  // Bar, m³/h and metres.
  Double Tlak = -1, Prutok = -1, Vysuv = -1;
  Double Polomer = 4, PolomerOd = 1, PolomerDo = 50;
  // Degrees; the sector starts at Uhel and runs counter-clockwise; 360 a full circle.
  Double UhelPostrikovace = 360, UhelOd = 20, UhelDo = 360;
  // The rectangle along the element's x and y axes.
  Double Sirka = 5, Delka = 3;
  Double Cena = -1;
  QString Sekce;
  // The symbol's size on the plan.
  Double VelikostVPudoryse = 0.6;
  // The label's leader points relative to the position, element-local.
  tKota Kota;
  Boolean VynesenaKota = false;
  Boolean PotlacitKotu = false;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // The squared distance from the position: the pipes' search relies on it.
  Double HowFar(Double ax, Double ay) override;
  // Line 0 the spray handles, 1 the position, 2 the label leader while placed by hand.
  SmallInt DejPocetCar() const override { return VynesenaKota && !PotlacitKotu ? 3 : 2; }
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return Cara == 1 ? 0x4801 : 0x4809; }
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override { return false; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return 17; }
  QString DejNazevSekce() const override { return Sekce; }
  Double DejDosahKresleni() const override;

  // Brings the radius, angle, width and length within the limits of the type.
  void ZkontrolujDataPodleLimitu();
  // The greater of the two given limits; a single given limit is both.
  Double DejHorniMezPolomeru() const;
  Double DejDolniMezPolomeru() const;
  Double DejHorniMezUhlu() const;
  Double DejDolniMezUhlu() const;
  // The label text by the project's label settings; empty when none is shown.
  QString DejTextPopisku(const tOznaceniZavlah& aOznaceni) const;

  template <class P>
  void Pole(P& p);

private:
  void ZobrazObdelnik(tPlatno& Kde, Double ax, Double ay, Double A, Boolean aSrafovat, Boolean aOblast);
  void ZobrazKruh(tPlatno& Kde, Double ax, Double ay, Double A, Boolean aSrafovat, Boolean aOblast);
  void Vysrafuj(tPlatno& Kde, Integer aPocet, const tBod* aBody);
};
