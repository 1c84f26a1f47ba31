// A garden arch of tubes for climbing plants: two posts joined by a rounded top (a
// straight bar, or a sag), a front and a back frame with optional frames between them,
// and rungs from the front to the back frame up one post, over the top and down the other.
#pragma once

#include "constructions/Konstrukce.h"
#include "core/Soucast.h"
#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>
#include <array>

class tMaterial;

// The top of an arch over its width.
struct tObloukArchy {
  Boolean Rovny = true;   // a straight top bar
  Double r = 0;           // height of the top over the posts, kept within ± half the width
  Double R = 0, Phi = 0;  // radius and central angle of the arc
  Double Theta0 = 0;      // the angle of the start of the arc
  Double A = 0;           // length of the top
  Double Sigma = 1, c = 0;  // +1 an arc, −1 a sag; height of the arc's centre
  Integer Segmentu = 0;
};

// The rungs along the posts and over the top.
struct tPrickyArchy {
  Integer Pocet = 0;
  Double Rozestup = 0;
};

class tObloukProRostliny : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tObloukProRostliny)
public:
  explicit tObloukProRostliny(iDokumentPrvku* pr);
  ~tObloukProRostliny() override;

  Double Sirka = 1.2, Hloubka = 0.4;
  Double VyskaStran = 1.8;
  // Negative: a sag.
  Double VyskaOblouku = 0.6;
  Double PrumerKrajnichTrubek = 0.015, PrumerVnitrnichTrubek = 0.008, PrumerVodorovnychPricek = 0.005;
  Integer PocetVnitrnichTrubek = 0;
  Double VyskaSpodniPricky = 0.2;
  // Wanted; the drawn spacing spreads the rungs evenly.
  Double VzdalenostPricek = 0.4;
  tSoucast<tMaterial> MaterialKrajnichTrubek, MaterialVnitrnichTrubek, MaterialPricek;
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

  tObloukArchy Oblouk() const;
  tPrickyArchy Pricky() const;
  // The footprint corners turned by aUhel about (cx, cy): 0 and 3 bound the front side.
  std::array<tBod, 4> Rohy(Double cx, Double cy, Double aUhel) const;

  template <class P>
  void Pole(P& p);
};
