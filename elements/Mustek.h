// A footbridge: a row of planks laid across its centre line between two side boards,
// with optional rails and posts on either side, arched between its ends and raised
// above the ground at each end. One builder divides the line and hands every piece to
// the plan or the 3D drawing.
#pragma once

#include "core/Soucast.h"
#include "elements/DilyStavby.h"
#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <functional>

class tMaterial;

struct tDilLavky : tRohyDilu {
  tCastStavby Cast = csPrkna;
  // The plank and the gap as the builder fitted them to the line.
  Double Prkno = 0, Mezera = 0;
  Boolean PrvniDil = false, PosledniDil = false, PrilisKratky = false;
  // The arch: chord, radius, clamped rise, the axis a·x + b·y + c = 0 (negative on the
  // start's side) and the half chord.
  Double C = 0, R = 0, h = 0, a = 0, b = 0, c = 0, J = 0;
  Double VyskaZacatku = 0, VyskaKonce = 0;
  // Without a terrain the deck never goes below 0.
  Boolean BezZapornychVysek = false;
  Boolean Sloupek = false;
};
using tKresliDilLavky = std::function<void(tPlatno* Kde, const tDilLavky& Dil)>;

class tMustek : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tMustek)

public:
  explicit tMustek(iDokumentPrvku* pr);
  ~tMustek() override;

  tSoucast<tMaterial> Material;
  Double SirkaMustku = 1;
  Double TloustkaPrkna = 0.05;
  Double VyskaOblouku = 0.15;  // negative sags
  Double SirkaPrkna = 0.2;
  Double SirkaMezery = 0;
  Double VyskaZabradli = 0.7;
  Double RoztecZabradli = 1.2;  // 0 or less: no posts
  Double PrumerSloupkuZabradli = 0.06;
  Byte ZabradliVlevo = 0, ZabradliVpravo = 0;
  tSoucast<tMaterial> MaterialZabradli;
  tSoucast<tMaterial> MaterialSloupkuZabradli;
  Double VyskaPostranic = 0.1;
  Double SirkaPostranic = 0.08;  // 0 or less: no boards, rails or posts
  tSoucast<tMaterial> MaterialPostranic;
  Double NadZemiZacatek = 0, NadZemiKonec = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void PripravBBox2D() override;

  // Every piece of the requested parts (tCastStavby bits), in plan coordinates. In 3D
  // the heights come from the context's terrain; an end outside it builds nothing.
  void ProjdiDily(tPlatno* Kde, const tKresliDilLavky& aKresli, Byte aCasti, Boolean v3D) const;

  template <class P>
  void Pole(P& p);
};

// The height of the deck at a plan point.
Double DejVyskuLavky(const tDilLavky& Dil, Double x, Double y);
