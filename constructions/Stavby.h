// Buildings drawn as an outline: the building with its walls and roof, the pergola of
// posts and beams under a cover, and the gazebo of posts, low walls and a roof. The
// building and the gazebo carry windows and doors on their walls.
#pragma once

#include "constructions/ObjektyNaZdi.h"
#include "core/Soucast.h"
#include "elements/Lomenice.h"
#include <QCoreApplication>

class tMaterial;
class tSrafovaniVPudoryseObj;

class tStavba : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tStavba)
public:
  explicit tStavba(iDokumentPrvku* pr);
  ~tStavba() override;

  Double Vyska = 2.5;
  // Degrees.
  Double SklonStrechy = 35;
  // 0 flat, 1 pitched, 2 pitched with an overhang.
  Byte TypStrechy = 2;
  tSoucast<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
  Double PresahStrechy = 0.5;
  Double TloustkaStrechy = 0.05;
  tObjektyNaZdi ObjektyNaZdi;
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
  void PripravBBox2D() override;

  template <class P>
  void Pole(P& p);
};

class tPergola : public tLomenice {
public:
  explicit tPergola(iDokumentPrvku* pr);

  // The underside of the beams.
  Double Vyska = 2.5;
  Byte BarvaStrechy = 8, BarvaKonstrukce = 8;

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

class tAltan : public tLomenice {
public:
  explicit tAltan(iDokumentPrvku* pr);
  ~tAltan() override;

  // The eaves and the tops of the posts.
  Double Vyska = 2.5;
  // 0: no walls between the posts.
  Double VyskaSten = 1.0;
  tSoucast<tMaterial> MaterialSten, MaterialStrechy, MaterialPodlahy;
  Double PresahStrechy = 0.3;
  tObjektyNaZdi ObjektyNaZdi;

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
