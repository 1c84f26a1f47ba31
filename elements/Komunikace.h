// Ways drawn with a width: paths and streams. Line 0 is either the centre line,
// widened by half the width to each side, or (DveStrany) the right edge with line 1 the
// left edge, both in the direction of travel from the first vertex to the last. Each
// end may join a partner by id: a path a junction or a paved area, a stream a pond.
// The partner keeps its own list of joined ends and writes kr when it takes or frees
// an end; an id that names no element counts as free.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"

#include <array>

class tMaterial;
class tKrizovatka;
class tPlocha0;

// Per side of a joined end, the side's end point and the point on the area's boundary
// it is extended to: 0 the start's right side, 1 the end's left side, 2 the start's
// left side, 3 the end's right side. Absolute plan coordinates.
struct tProdlouzeniStrany {
  Boolean Prodlouzeno = false;
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
using tProdlouzeniKomunikace = std::array<tProdlouzeniStrany, 4>;

class tKomunikace0 : public tLomenice {
public:
  explicit tKomunikace0(iDokumentPrvku* pr);
  ~tKomunikace0() override;

  Boolean DveStrany = false;
  Double Sirka = 1.0;
  std::array<Integer, 2> kr{0, 0};
  std::array<Boolean, 2> Neprichytavat{false, false};
  tSoucast<tMaterial> Material;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void VratitVychoziTvar() override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  // A pasted way forgets its partners; the kinds re-link after every other change.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  // Its ends join the areas and crossings they reach.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Precisluj(const tPrecislovani& aMapa) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
  Double SpocitejPlochu() override;
  Double SpocitejDelku(Boolean ProstaDelka) override;
  void Oprav(Boolean& Opravil, Boolean& Odstranil) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  void VykresliSrafy(tPlatno& Kde, Integer CaraMin, Integer CaraMax, const tSrafovaniVPudoryseObj& sr) override;

  // May end kon join the junction or the area.
  virtual Boolean PRIPOJITKEKRIZOVATCE(Byte kon, const tKrizovatka& kri) const;
  virtual Boolean PRIPOJITKPLOSE(Byte kon, tPlocha0& plo) const;
  // The code of the areas up to which the hatching is extended; -1 none.
  virtual Integer Srafy_ProdluzujiciPrvek() const { return -1; }

  // The last stretch of one side at end kon, seen looking out through that end:
  // (x1, y1) the side's end point, (x2, y2) the next point inwards. Absolute.
  void DejKonecKomunikace(Byte kon, Boolean levy, Double& x1, Double& y1, Double& x2, Double& y2) const;
  // The direction from the middle of end konec to the point.
  Double DEJUHEL(Byte konec, Double ToX, Double ToY) const;
  void DEJPRODLOUZENI(tProdlouzeniKomunikace& kam, Word JakyPrvek) const;
  // The closed outline with the extensions up to areas of code JakyPrvek, appended.
  void DejCelyObrys(tPlatno* Kde, tArrayOfBod& Kam, Word JakyPrvek) const;
  // One centre line with a width, or two edge lines.
  void ZMENASTRAN(Boolean aDveStrany);
  // Re-links the ends ko1..ko2; without SmiPripojit every link of them is dropped.
  void OpravNapojeni(Byte ko1, Byte ko2, Boolean SmiPripojit);
  // Every line of the way has at least two vertices, so its ends have a direction.
  Boolean MaKonce() const;

  template <class P>
  void Pole(P& p);

protected:
  tKomunikace0(const tKomunikace0& aZdroj);
  // The outline runs on into the areas joined at the ends.
  Boolean PlochaJenZeSebe() const override { return false; }
  // The partner an end may join now, nullptr for none.
  virtual tLomenice* NajdiPartnera(Byte kon) const = 0;
  // The two sides as open lines in element coordinates: left and right of travel.
  std::vector<tVrchol> DejStranu(Boolean levou) const;
  // Sides drawn at (ax, ay) turned by Uhel + au, then the extension lines of JakyPrvek.
  void KresliStrany(tPlatno& Kde, Double ax, Double ay, Double au, Word JakyPrvek);
  void KresliSrafyPodlePravidla(tPlatno& Kde);
  // The partner of an end when it is a junction or an area, nullptr otherwise.
  tLomenice* DejPartnera(Byte kon) const;
};

// The side end points of end kon and their middle.
void StredKonceKomunikace(const tKomunikace0& k, Byte kon, tBod& L, tBod& P, tBod& M);
