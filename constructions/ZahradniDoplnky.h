// Further garden furniture placed by one point: the rotary clothes dryer, the parasol
// and the flag on a pole, whose tip is a handle that sets the flag's width and turn.
#pragma once

#include "constructions/Konstrukce.h"
#include "core/Soucast.h"
#include "elements/PrvekPudorysu.h"

#include <vector>
#include <QCoreApplication>

class tMaterial;

class tSusak : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tSusak)
public:
  explicit tSusak(iDokumentPrvku* pr);
  ~tSusak() override;

  // The ends of the arms, the top of the pole, the joint of the struts above that.
  Double Vyska = 1.9, VyskaSloupku = 1.3, VyskaVzper = 0.4;
  Double Sirka = 1.8, Delka = 1.8;
  Double PrumerSloupku = 0.05;
  SmallInt PocetDratu = 9;
  tSoucast<tMaterial> Material;
  TAlphaColor BarvaDratuBgra;
  tTrCache Tr;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};

class tSlunecnik : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tSlunecnik)
public:
  explicit tSlunecnik(iDokumentPrvku* pr);
  ~tSlunecnik() override;

  // The rim of the canopy; the diameter across its corners; the pitch in degrees.
  Double Vyska = 2.0, Prumer = 3.0, SklonStrechy = 20;
  SmallInt PocetStran = 8;
  Double VyskaVolanu = 0.15;
  tSoucast<tMaterial> MaterialSlunecniku;
  Double PrumerSloupku = 0.05;
  tSoucast<tMaterial> MaterialSloupku;
  Double VyskaPodstavce = 0.06, PrumerPodstavce = 0.6;
  Boolean KulatyPodstavec = false;
  tSoucast<tMaterial> MaterialPodstavce;
  tTrCache Tr;

  // The sides drawn: 3 to 100, none below 3.
  Integer StranKresleni() const;
  // The rim corners in the element's own frame.
  std::vector<tBod> VrcholyOkraje() const;
  // The rise of the canopy over the rim, with the pitch kept within 0..85°.
  Double Prevyseni() const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};

class tPraporek : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tPraporek)
public:
  explicit tPraporek(iDokumentPrvku* pr);
  ~tPraporek() override;

  Double VyskaTyce = 2.0, PrumerTyce = 0.013;
  // The width runs from the pole's surface to the tip.
  Double VyskaPraporku = 0.3, SirkaPraporku = 0.4;
  tSoucast<tMaterial> MaterialTyce, MaterialPraporku;
  Double NadZemi = 0;
  tTrCache Tr;
  // The turn of the flag while its handle is dragged; neither stored nor copied.
  Double u1 = 0;

  // The tip in element-local coordinates.
  tBod Spicka() const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 1 : -1; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4800; }
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmBodVlozeni | prmEditovatelneCary; }
  void Zobraz_GL(tPlatno& Kde) override;
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};
