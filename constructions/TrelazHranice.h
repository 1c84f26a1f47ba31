// The trellis, a lattice screen along an open polyline, and the plot boundary, a closed
// named outline with a plan hatching and an optional 3D fill or outline on the terrain.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"

#include <array>
#include <vector>
#include <QCoreApplication>

class tMaterial;
class tSrafovaniVPudoryseObj;

class tTrelaz : public tLomenice {
public:
  explicit tTrelaz(iDokumentPrvku* pr);
  ~tTrelaz() override;

  Double Vyska = 2.0;
  tSoucast<tMaterial> Material;

  // What the 3D view shows: panels between the runs' parts, each end 0.031 in, and a
  // post at the start of every part and at the last vertex.
  struct tCastiGl {
    std::vector<std::array<tBod, 2>> Panely;
    std::vector<tBod> Sloupky;
  };
  tCastiGl CastiGl(const tPlatno& Kde) const;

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
  Q_DECLARE_TR_FUNCTIONS(tHranice)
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
