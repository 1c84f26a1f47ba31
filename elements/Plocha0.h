// Closed areas that way ends run into: paved areas take paths, ponds take streams.
// Line 0 is the user's outline, kept clockwise; with joined ends the area cuts each
// way's mouth out of it and keeps the rest as derived lines 1..n, one from each mouth's
// left edge round to the next mouth's right edge.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"
#include "elements/PripojenaCesta.h"

class tMaterial;
class tKomunikace0;

class tPlocha0 : public tLomenice {
public:
  explicit tPlocha0(iDokumentPrvku* pr);
  ~tPlocha0() override;

  tPripojeneCesty Cesty;
  Double Dosah = 5.0;
  tSoucast<tMaterial> Material;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void VratitVychoziTvar() override;
  // Frees every end and collects the free ends of its kind of way in reach again.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  // Its outline opens where the ways it reaches join it.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Precisluj(const tPrecislovani& aMapa) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
  Double SpocitejPlochu() override;
  Double SpocitejDelku(Boolean ProstaDelka) override;
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  // The old outline's lines, then one joined end for each line after the first.
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  // Once every way exists: the cut outline.
  void ImportZeStareVerze_Loading() override { PROPOCTI(); }

  // The line category of the pen.
  virtual SmallInt DejKategorii() const = 0;
  // May the ends of this element join.
  virtual Boolean SmiPripojit(const tObjektTV& Prvek) const = 0;

  // Where the straight line from v2 through v1 (absolute) first meets line 0 beyond v1:
  // the crossing in the element's frame, the edge and the parameter along it.
  Boolean PRUSECIKSPLOCHOU(const tBod& v1, const tBod& v2, tBod& prusecik, Integer& poradi,
                           Double& PoziceNaUsecce) const;
  // The cut points at the left and right side of a joined end, absolute.
  Boolean JEKOMUNIKACEPRODLOUZENA(Integer cislo, Byte kon, Double& lx, Double& ly, Double& px, Double& py) const;
  // Nothing unless both sides of the end cross the outline, or when it is joined.
  void PRIPOJCESTU(Integer cislo, Byte kon, tKomunikace0* co, Boolean propocist);
  // Clears the way's kr in every case.
  void ODPOJCESTU(Integer cislo, Byte kon, tKomunikace0* co, Boolean propocist);
  void PROPOCTI();

  template <class P>
  void Pole(P& p);

protected:
  tPlocha0(const tPlocha0& aZdroj);
  // The lines the surface is made of: the derived ones, or line 0 alone.
  void DejObrysPlochy(tArrayOfBod& Kam) const;

private:
  tKomunikace0* DejKomunikaci(Integer aId) const;
};

class tZpevnenaPlocha : public tPlocha0 {
public:
  explicit tZpevnenaPlocha(iDokumentPrvku* pr);

  // Positive raises the area with a vertical edge, negative sinks it.
  Double Vyska = 0;
  Boolean Mulcovani = false;
  QString MulcovaniNazevMaterialu;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void DejVlastnostiMulce(QString& aMaterial, Double& Plocha, Double& Objem) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  SmallInt DejKategorii() const override { return 41; }
  Boolean SmiPripojit(const tObjektTV& Prvek) const override;

  template <class P>
  void Pole(P& p);
};

class tJezirko : public tPlocha0 {
public:
  explicit tJezirko(iDokumentPrvku* pr);

  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  SmallInt DejKategorii() const override { return 19; }
  Boolean SmiPripojit(const tObjektTV& Prvek) const override;
};
