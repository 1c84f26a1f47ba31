// Garden steps along a walking line. The number and size of the steps are never
// stored: they follow from the line's length, the height difference of its ends and
// the stride (two risers and a tread), with landings after every so many steps.
#pragma once

#include "core/Soucast.h"
#include "elements/DilyStavby.h"
#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <functional>

class tMaterial;

struct tDilSchodu : tRohyDilu {
  tCastStavby Cast = csPrkna;
  Boolean PrvniDil = false, PosledniDil = false;
  Boolean Podesta = false;
  Boolean Sestupne = false;
  Double L = 0, H = 0;       // run length and height difference
  Integer n = 0, m = 0;      // steps and landings
  Double f = 0;              // steps per flight
  Double r = 0, AbsR = 0;    // signed and absolute riser
  Double t = 0, s = 0;       // tread and the stride used
  Double VyskaStupne = 0;    // of the current tread
  Double VyskaZakladny = 0;
  Double VyskaZacatku = 0, VyskaKonce = 0;
  Boolean Sloupek = false;
};
using tKresliDilSchodu = std::function<void(tPlatno* Kde, const tDilSchodu& Dil)>;

class tSchody : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tSchody)

public:
  explicit tSchody(iDokumentPrvku* pr);
  ~tSchody() override;

  tSoucast<tMaterial> Material;
  Double SirkaSchoduNaZacatku = 1;
  Double SirkaSchoduNaKonci = 1;
  Double DelkaKroku = 0.63;
  Double TloustkaStupne = 0;  // 0: solid blocks down to the base
  Byte PodestaPo = 0;         // 0: no landings
  Double VyskaZabradli = 0.7;
  Double RoztecZabradli = 1.2;
  Double PrumerSloupkuZabradli = 0.05;
  Byte ZabradliVlevo = 0, ZabradliVpravo = 0;
  tSoucast<tMaterial> MaterialZabradli;
  tSoucast<tMaterial> MaterialSloupkuZabradli;
  Double VyskaPostranic = 0.1;
  Double SirkaPostranic = 0.08;
  tSoucast<tMaterial> MaterialPostranic;
  Double NadZemiZacatek = 0, NadZemiKonec = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }

  // Every piece of the requested parts at (ax, ay) turned by au; Info (may be null)
  // gets the counts and sizes. False when the line gives no step.
  Boolean ProjdiDily(tPlatno* Kde, const tKresliDilSchodu& aKresli, Byte aCasti, Boolean v3D, Double ax, Double ay,
                     Double au, tDilSchodu* Info) const;

  template <class P>
  void Pole(P& p);
};
