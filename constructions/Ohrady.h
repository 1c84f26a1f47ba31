// Fences along a polyline: the palisade of stakes whose heights run from the first to
// the last, the plain fence of posts and panels with each run divided into fields, and
// the low wall with battered faces and a top that may rise from start to end.
#pragma once

#include "constructions/Konstrukce.h"
#include "core/Soucast.h"
#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <vector>

class tMaterial;

// The first line in plan coordinates: flattened, turned by Uhel + au and placed at (ax, ay).
std::vector<tBod> BodyPrvniCary(const tLomenice& p, tPlatno* Kde, Double ax, Double ay, Double au);

class tPalisada : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tPalisada)
public:
  explicit tPalisada(iDokumentPrvku* pr);
  ~tPalisada() override;

  Double Vyska1 = 1.2, Vyska2 = 1.2;
  // From the terrain surface, else from the zero level.
  Boolean VyskyNadTerenem = true;
  // Also the spacing of the stakes.
  Double Prumer = 0.1;
  tSoucast<tMaterial> Material;
  Integer Pocet = 0;
  tTrCache Tr;

  // The height of stake k.
  Double VyskaKulu(Integer k) const;
  // The stake centres in the plan.
  std::vector<tBod> Kuly(tPlatno* Kde, Double ax, Double ay, Double au) const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  // Its count of stakes follows its line.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Loading() override;

  template <class P>
  void Pole(P& p);
};

class tPlot : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tPlot)
public:
  explicit tPlot(iDokumentPrvku* pr);

  Double Vyska = 1.2, SirkaPole = 2.5;
  Byte Barva = 4;
  // 0 vertical slats, 1 mesh, 2 solid, 3 horizontal slats.
  Byte MaterialPole = 0;
  Double PrumerSloupku = 0.06, PoleOdSloupku = 0.01, PrevyseniSloupku = 0.05;
  Byte BarvaSloupku = 8;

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

class tZidka : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tZidka)
public:
  explicit tZidka(iDokumentPrvku* pr);
  ~tZidka() override;

  // Without a terrain; VyskaNaZacatku is also the height the face slopes are measured on.
  Double VyskaNaZacatku = 1.0, VyskaNaKonci = 1.0;
  // The top at the end with a terrain (Base holds it for the start).
  Double BaseNaKonci = 1.0;
  Double Sirka = 0.2;
  // Degrees, 90 vertical.
  Double SklonL = 90, SklonP = 90;
  tSoucast<tMaterial> MaterialZidky, MaterialVrsku;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  // The top heights at the start and end of every flattened segment of the first line.
  struct tKusZidky {
    tBod A, B;
    Double VyskaA, VyskaB;
  };
  std::vector<tKusZidky> Kusy(Boolean sTerenem) const;
  // The face insets, both scaled to 99 % of what fits when together wider than the wall.
  void Odsazeni(Double& dL, Double& dR) const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  void VykresliSrafy(tPlatno& Kde, Integer CaraMin, Integer CaraMax, const tSrafovaniVPudoryseObj& sr) override;

  template <class P>
  void Pole(P& p);
};
