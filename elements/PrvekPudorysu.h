// The base of everything placed on the plan: position, angle, line style and heights.
#pragma once

#include "elements/ObjektTV.h"

class tPrvekPudorysu : public tObjektTV {
public:
  explicit tPrvekPudorysu(iDokumentPrvku* pr) : tObjektTV(pr) {}

  Double X = 0, Y = 0;
  // Radians counter-clockwise: the local point (x, y) lies at
  // (X + x·cos − y·sin, Y + x·sin + y·cos).
  Double Uhel = 0;
  tCaraBgra CaraBgra;
  Double Base = 0;
  Double NadTerenem = 0;
  Single Kryti = 1.0f;

  Double GetX() const override { return X; }
  Double GetY() const override { return Y; }
  Double GetU() const override { return Uhel; }
  void SetX(Double aHodnota) override { X = aHodnota; }
  void SetY(Double aHodnota) override { Y = aHodnota; }
  void SetU(Double aUhel) override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override;
  // The vertex handles; families draw themselves and call this when selected.
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  tCaraBgra DejCaru() const override { return CaraBgra; }
  void Move(Double KamX, Double KamY) override;
  void XXRotate(Double RotSx, Double RotSy, Double RotUhel, Boolean Absolutne) override;
  void ZarovnejPrvekVRozvrzeni(Boolean aZarovnatVlevo, Boolean aZarovnatVodorovneNaStred,
                               Boolean aZarovnatVpravo, Boolean aZarovnatNahoru,
                               Boolean aZarovnatSvisleNaStred, Boolean aZarovnatDolu,
                               Double aOkrajVodorovne, Double aOkrajSvisle, Double CilX1,
                               Double CilY1, Double CilX2, Double CilY2) override;
  // The common head of an old-format record: id, layer, two skipped bytes, x and y.
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  // One line drawn closed: the last vertex, then all from the first, turned by
  // Uhel + au and shifted by (ax, ay).
  void NakresliStdCaru(tPlatno& Kde, SmallInt cara, Double ax, Double ay, Double au);

  template <class P>
  void Pole(P& p);
};

// Brings an angle into [0, 2π): values below −2π or from 4π on are first reduced to
// their fractional part of 2π.
Double NormalizujUhel(Double aUhel);
