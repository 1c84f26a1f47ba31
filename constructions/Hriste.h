// Playground equipment placed by one point: the carousel, the seesaw and the climbing
// frame (an arch of rails and rungs). Their colours are palette colours.
#pragma once

#include "constructions/Konstrukce.h"
#include "elements/PrvekPudorysu.h"

#include <vector>
#include <QCoreApplication>

class tKolotoc : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tKolotoc)
public:
  explicit tKolotoc(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  Double Prumer = 3.0;
  Double vyska = 0.5;
  Byte barva = 7;
  // Below 3 a round ring.
  SmallInt PocetStran = 6;
  tTrCache Tr;

  // The sides drawn, and the spokes: a round carousel has six.
  Integer PocetPaprsku() const { return PocetStran >= 3 ? PocetStran : 6; }

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  template <class P>
  void Pole(P& p);
};

class tHoupacka : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tHoupacka)
public:
  explicit tHoupacka(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  Double Delka = 3.0;
  // Set by the dialog and copied, but not stored: a seesaw read from a file has colour 4.
  Byte Barva = 4;
  tTrCache Tr;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  template <class P>
  void Pole(P& p);
};

class tProlezacka : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tProlezacka)
public:
  explicit tProlezacka(iDokumentPrvku* pr);

  Double Sirka = 3.0, Delka = 1.5, Vyska = 1.6;
  TAlphaColor BarvaBgra;
  tTrCache Tr;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  // The frame stands at its lowest footprint corner: false when a corner lies off the
  // terrain, which hides it.
  Boolean UrciVysku(const tPlatno& Kde);
  // The arch line in the vertical plane: (local x, height), half an ellipse.
  std::vector<tBod> CaraOblouku() const;

  template <class P>
  void Pole(P& p);
};
