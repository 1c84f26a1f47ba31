// Plain CAD elements for what no garden element covers: a straight segment, a circle, a
// circular arc and a free curve, drawn in the element's line style. All coordinates are local: relative
// to the position (X, Y) and turned by Uhel.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"
#include "elements/PrvekPudorysu.h"
#include "elements/SipkyKoty.h"

#include <QCoreApplication>
#include <array>
#include <memory>

class tSrafovaniVPudoryseObj;

class tKresleniUsecka : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tKresleniUsecka)

public:
  explicit tKresleniUsecka(iDokumentPrvku* pr);

  Double ZacatekX = -2, ZacatekY = 0;
  Double ZacatekVyska = 0;
  Double KonecX = 2, KonecY = 0;
  Double KonecVyska = 0;
  tSipkaKoty ZnackaNaKonciCary1 = skNic;
  tSipkaKoty ZnackaNaKonciCary2 = skNic;
  Double ZnackaNaKonciVelikost = 0.5;
  Boolean ZobrazitVe3D = false;
  TAlphaColor Barva3DBgra = 0xFF000000u;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // Marks at the ends reach past the segment's box.
  Boolean KresliSeVPasech(tPlatno&, tBoundingBox& aBox) override {
    return ZnackaNaKonciCary1 == skNic && ZnackaNaKonciCary2 == skNic && BoxProPasy(aBox);
  }
  Boolean PlochaZeSvychDat() const override { return true; }
  void Zobraz_GL(tPlatno& Kde) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 2 : 0; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return tcGeometrie | 0x0001; }
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Boolean ZustaneCelyPoSmazani() const override { return true; }
  Integer Param() const override { return prmEditovatelneCary; }
  // A finished vertex drag re-centres the segment on its midpoint.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  Double SpocitejDelku(Boolean ProstaDelka) override;
  void PripravObalku() override;
  void PripravBBox2D() override;

  // Both ends move symmetrically about the midpoint; a zero-length segment becomes horizontal.
  void ZmenDelkuUsecky(Double aNovaDelka);

  template <class P>
  void Pole(P& p);
};

class tKresleniKruznice : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tKresleniKruznice)

public:
  explicit tKresleniKruznice(iDokumentPrvku* pr);
  ~tKresleniKruznice() override;

  Double Polomer = 1.5;
  Boolean ZobrazitVe3D = false;
  TAlphaColor Barva3DBgra = 0xFF000000u;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Boolean KresliSeVPasech(tPlatno&, tBoundingBox& aBox) override { return BoxProPasy(aBox); }
  Boolean PlochaZeSvychDat() const override { return true; }
  void Zobraz_GL(tPlatno& Kde) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 2 : 0; }
  // 0 the centre, 1 the point (Polomer, 0).
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return tcGeometrie | tcBezDelekHran | 0x0001; }
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Boolean ZustaneCelyPoSmazani() const override { return true; }
  Integer Param() const override { return prmEditovatelneCary; }
  Double SpocitejPlochu() override;
  Double SpocitejDelku(Boolean ProstaDelka) override;
  void PripravObalku() override;
  void PripravBBox2D() override;

  template <class P>
  void Pole(P& p);
};

// What an arc keeps while one of its handles is dragged.
class tKresleniKruhovyObloukTmpData : public tObjektTvTmpData {
public:
  Double StredX = 0, StredY = 0;
  // Plan points at the start of the drag: the middle handle, the start and the end.
  std::array<tBod, 3> OrigBody{};
  Double Polomer = 0, Uhel = 0;
  Double PocatecniUhelDeg = 0, KoncovyUhelDeg = 0;
  Integer TazenyBod = -1;
  // The dragged arc now runs the other way round; start and end swap when the drag ends.
  Boolean ProhoditKonce = false;
};

class tKresleniKruhovyOblouk : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tKresleniKruhovyOblouk)

public:
  explicit tKresleniKruhovyOblouk(iDokumentPrvku* pr);

  Double Polomer = 1.5;
  // From the local x axis, 0..360 after editing; the arc runs counter-clockwise.
  Double PocatecniUhelDeg = 45;
  Double KoncovyUhelDeg = 135;
  Boolean ZobrazitVe3D = false;
  TAlphaColor Barva3DBgra = 0xFF000000u;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  Double HowFar(Double ax, Double ay) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 4 : 0; }
  // 0 the centre, 1 the middle handle, 2 the start point, 3 the end point.
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return tcGeometrie | tcBezDelekHran | 0x0001; }
  void PreklopPrvekVodorovne(Double aStredX, Double aStredY) override;
  void PreklopPrvekSvisle(Double aStredX, Double aStredY) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Boolean ZustaneCelyPoSmazani() const override { return true; }
  Integer Param() const override { return prmEditovatelneCary; }
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;
  void PripravBBox2D() override;

  template <class P>
  void Pole(P& p);

private:
  tKresleniKruhovyObloukTmpData* DataTazeni() const;
};

// A polyline whose control vertices make it smooth, with end marks and hatching.
class tKresleniKrivka : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tKresleniKrivka)

public:
  explicit tKresleniKrivka(iDokumentPrvku* pr);
  ~tKresleniKrivka() override;

  Boolean Uzavrit = false;
  tSipkaKoty ZnackaNaKonciCary1 = skNic;
  tSipkaKoty ZnackaNaKonciCary2 = skNic;
  Double ZnackaNaKonciVelikost = 0.5;
  Boolean ZobrazitVe3D = false;
  TAlphaColor Barva3DBgra = 0xFF000000u;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // End marks reach past the box.
  Boolean KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) override;
  Boolean PlochaZeSvychDat() const override { return true; }
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Boolean ZustaneCelyPoSmazani() const override { return true; }
  // A property change closes or opens every line as Uzavrit says.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }

  template <class P>
  void Pole(P& p);
};

// Brings an angle in degrees into 0..360.
Double UhelDo360(Double aUhelDeg);
