// Closed outlines with a rim inside them: the pool (a water surface in a flat rim ring),
// the fountain (a walled basin) and the sandpit (a walled box, or with no rim height a
// flat sand surface with its rim ring following the ground). They join nothing.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"

class tMaterial;

class tBazen : public tLomenice {
public:
  explicit tBazen(iDokumentPrvku* pr);
  ~tBazen() override;

  Double SirkaOkraje = 0.3;
  tSoucast<tMaterial> MaterialOkraje;
  tSoucast<tMaterial> MaterialPlochy;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Loading() override;
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }

  template <class P>
  void Pole(P& p);
};

class tKasna : public tLomenice {
public:
  explicit tKasna(iDokumentPrvku* pr);
  ~tKasna() override;

  Double Vyska = 0.8;        // of the wall above its base
  Double SirkaOkraje = 0.3;  // wall thickness
  Double OdKraje = 0.2;      // from the wall top down to the water
  tSoucast<tMaterial> MaterialSten;
  tSoucast<tMaterial> MaterialHladiny;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }

  template <class P>
  void Pole(P& p);
};

class tPiskoviste : public tLomenice {
public:
  explicit tPiskoviste(iDokumentPrvku* pr);
  ~tPiskoviste() override;

  Double SirkaOkraje = 0.3;  // 0 no rim
  Double Vyska = 0.2;        // rim height; 0 follows the ground
  Double OdKraje = 0.1;      // from the rim top down to the sand
  tSoucast<tMaterial> MaterialOkraje;
  tSoucast<tMaterial> MaterialPlochy;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }

  template <class P>
  void Pole(P& p);
};
