// A print area: an item of a print layout that shows the part of the plan inside a
// print-area frame (Ramec.h) at a scale. The area refers to its frame by element id
// and asks for it each time, so a deleted frame leaves the area unbound: it then shows
// its outline only.
#pragma once

#include "elements/PrvekPudorysu.h"
#include "resources/VrstvyViditelnost.h"

class IRamecProTisk;

class tOblastTiskuVTisku : public tPrvekPudorysu {
public:
  explicit tOblastTiskuVTisku(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  // Element id of the frame in the plan, -1 none.
  Integer CisloRamce = -1;
  // Entered scale, the size follows; or entered size, the scale follows (rounded or not).
  tTypMeritka TypMeritka = tmZadane;
  Double Meritko = 100;
  Double SirkaMm = 150, VyskaMm = 150;
  // The line round the area; 0 none.
  TAlphaColor BarvaRameckuBgra = 0xFF000000;
  Boolean TisknoutRastr = true;
  Boolean TisknoutWms = true;
  Boolean TisknoutDxf = true;
  Boolean TisknoutCislovaniRostlin = true;
  // Not stored: a read project has the defaults.
  Boolean TisknoutSrafovaniVlastni = false;
  Integer TisknoutSrafovani = 0;
  // 0 the plan, 1 the terrain model.
  Byte Obsah = 0;
  Boolean ViditelneVrstvyPouzit = false;
  tViditelnostVrstev ViditelneVrstvy;
  // Filled inside the area unless its alpha is 0.
  TAlphaColor PozadiBarvaBgra = 0;

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == toRozvrzeniTisku; }
  // Layers never hide a print area.
  Boolean JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) override { return true; }
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  // Only an area with an entered size is resized by its corners.
  SmallInt DejPocetCar() const override { return TypMeritka != tmZadane ? 1 : 0; }
  Integer DejPocetBodu(SmallInt cara) const override { return 4; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 16385; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return TypMeritka != tmZadane ? 17 : 16; }
  void PripravObalku() override;
  void NahradVrstvu(Integer PuvodniVrstva, Integer NovaVrstva) override;

  // The size in the layout in mm and the scale denominator in use.
  void DejRozmeryVRozvrzeniMm(Double& aSirkaMm, Double& aVyskaMm) const;
  void DejMeritkoVRozvrzeni(Double& aMeritko) const;
  // The bound frame, nullptr when the id names no frame.
  IRamecProTisk* DejRamec() const;
  // The outline in layout mm with the anchor at (ax, ay), turned by Uhel.
  tArrayOfDoublePoint DejObrysOblasti(Double ax, Double ay) const;

  // The scale at which aSirkaM × aVyskaM metres fit aSirkaMm × aVyskaMm; with
  // aZaokrouhlit rounded up to 1, 2.5 or 5 steps of its order (20, 25, 85, 240, 350,
  // 1300). 0 when any length is not positive.
  static Double DejMaximalniMeritko(Double aSirkaM, Double aVyskaM, Double aSirkaMm, Double aVyskaMm,
                                    Boolean aZaokrouhlit);

  template <class P>
  void Pole(P& p);

private:
  struct tRozmery {
    IRamecProTisk* Ramec = nullptr;
    Double W = 10, H = 10;  // frame, plan metres
    Double w = 10, h = 10;  // area, layout mm
    Double m = 0;           // scale denominator
  };
  tRozmery SpocitejRozmeryAMeritko() const;
  void KresliObsah(tPlatno& Kde, Double ax, Double ay, const tRozmery& r);
};

// The frame outline mapped into the area's rectangle with its upper-left corner at
// (ax, ay): frame W × H metres onto w × h mm.
tArrayOfDoublePoint PrevedBodyRamceDoRozvrzeni(const tArrayOfDoublePoint& aBody, Double ax, Double ay, Double W,
                                               Double H, Double w, Double h);
