// Garden furniture placed by one point: the bench, the waste bin and the lamp. Sizes in
// metres along the element's own axes (x along the bench), heights above the ground.
#pragma once

#include "constructions/Konstrukce.h"
#include "core/Soucast.h"
#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>
#include <vector>

class tMaterial;
class tSrafovaniVPudoryseObj;

class tLavicka : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tLavicka)
public:
  explicit tLavicka(iDokumentPrvku* pr);
  ~tLavicka() override;

  Double Sirka = 0.4, Delka = 2.0, Vyska = 0.48;
  tSoucast<tMaterial> MaterialSedatko, MaterialNozicky;
  Boolean Operatko = true;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;
  tTrCache Tr;
  Double OdsazeniNozicekSirka = 0.05, OdsazeniNozicekDelka = 0.15;
  Double NozickySirka = 0.03, NozickyDelka = 0.03;
  Double OperatkoTloustka = 0.03, SedatkoTloustka = 0.05;
  // Edges of the backrest above the top of the seat.
  Double OperatkoSpodek = 0.17, OperatkoVrsek = 0.52;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};

class tKos : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tKos)
public:
  explicit tKos(iDokumentPrvku* pr);
  ~tKos() override;

  Double Vyska = 0.6;
  // The diameter of a round bin.
  Double Sirka = 0.4, Delka = 0.4;
  Boolean Kulaty = true;
  tSoucast<tMaterial> Material;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;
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
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};

class tLampa : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tLampa)
public:
  explicit tLampa(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  // 0 a street lamp with a cylindrical head, 1 a park lamp with a globe.
  Byte Typ = 1;
  // Where the head begins.
  Double Vyska = 4.0;
  Double Prumer = 0.7;
  // A foot cover at the bottom of the pole.
  Boolean Spodek = true;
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
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};

// The squared distance from a point to the element's insertion point.
Double CtverecVzdalenostiOdPolohy(const tPrvekPudorysu& p, Double ax, Double ay);
// The cones of the lamp, from its foot up.
struct tKuzel3D;
std::vector<tKuzel3D> KuzeleLampy(const tLampa& l);
