// The trellis, a lattice screen along an open polyline, and the plot boundary, a closed
// named outline with a plan hatching and an optional 3D fill or outline on the terrain.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

class tTrelaz : public tLomenice {
public:
  explicit tTrelaz(iDokumentPrvku* pr);
  ~tTrelaz() override;

  Double Vyska = 2.0;
  tSoucast<tMaterial> Material;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  template <class P>
  void Pole(P& p);
};

class tHranice : public tLomenice {
public:
  explicit tHranice(iDokumentPrvku* pr);
  ~tHranice() override;

  QString Jmeno;
  // 0: no 3D surface on that output.
  TAlphaColor BarvaMonitorBgra = 0, BarvaTiskarnaBgra = 0;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;

  template <class P>
  void Pole(P& p);
};
