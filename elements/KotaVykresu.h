// A dimension: the distance between two points (aligned, horizontal, vertical or
// simple) or a label of one point (its coordinates, terrain height or slope), drawn with
// extension lines, a dimension line with end marks and the value in a chosen unit.
#pragma once

#include "elements/PrvekPudorysu.h"
#include "elements/SipkyKoty.h"

#include <array>

// Kinds 0..3 measure lengths; from 4 on they label the point B1 at B0.
enum tDruhKoty : SmallInt {
  dkSikma, dkVodorovna, dkSvisla, dkJednoducha, dkSouradniceX, dkSouradniceY, dkSouradniceXY,
  dkVyskaRelativni, dkSklonSvahu, dkSouradniceJtsk, dkVyskaNadmorska
};

class tKotaVykresu : public tPrvekPudorysu {
public:
  explicit tKotaVykresu(iDokumentPrvku* pr);

  SmallInt Druh = dkSikma;
  // In the element's frame: B0 places the dimension line or label, B1 and B2 are the
  // measured points, B3 is kept but not used.
  std::array<tBod, 4> BodyKoty{tBod{0, 1}, tBod{-2, 0}, tBod{2, 0}, tBod{0, 0}};
  Double VelikostPisma = 0.75;
  QString Pismo;
  tSipkaKoty Sipka1 = skSipkaUzkaPlna, Sipka2 = skSipkaUzkaPlna;
  Double VelikostSipky = 0.5;
  Boolean VynaseciCara1 = true, VynaseciCara2 = true;
  Boolean KotovaciCara = true;
  Boolean UvadetJednotku = false;
  Double PresahVynaseciCary = 0.25;
  Double OdsazeniVynaseciCary = 0.125;
  Double OdsazeniTextu = 0.1;
  QString PredponaTextu, PriponaTextu;
  SmallInt PocetDesetinnychMist = 2;
  Boolean PonechatKoncoveNuly = false;
  // 0 m, 1 km, 2 dm, 3 cm, 4 mm, 5 %.
  SmallInt Jednotka = 0;
  // 0 by hand (at B0), 1 left, 2 centred, 3 right in reading direction.
  Byte ZarovnaniHorizontalni = 2;
  // 0 above the line, 1 below.
  Byte ZarovnaniVertikalni = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4800; }
  // Moves the origin to the measured points so that nothing moves on the plan.
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary; }

  Boolean JeDelkova() const { return Druh >= dkSikma && Druh <= dkJednoducha; }
  // The dimension line in the element's frame; aPodleTextu for the point kinds, whose
  // line underlines the text.
  void DejKotovaciCaru(Boolean& aPodleTextu, tBod& k1, tBod& k2) const;
  Integer DejPocetHodnot() const { return Druh == dkSouradniceXY || Druh == dkSouradniceJtsk ? 2 : 1; }
  // Value aPoradi (0 or 1) in metres or, with aPrevestJednotky, in Jednotka.
  Double HodnotaKoty(Integer aPoradi, Boolean aPrevestJednotky) const;
  QString DejTextKoty() const;
  QString ZkratkaJednotky() const;
  // Lengths are resized about their middle, coordinates move the origin, so that the
  // first value in the display unit becomes aHodnota; other kinds stay.
  void NastavKotuNaHodnotu(Double aHodnota);

  template <class P>
  void Pole(P& p);

private:
  // The terrain triangle a slope was last found in: where to look first next time.
  mutable Integer fLastTroj = -1;
};

// The factor from metres to the unit, 1 for an unknown unit.
Double KoeficientJednotkyKoty(SmallInt aJednotka);
