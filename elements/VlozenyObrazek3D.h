// A picture of the built-in library standing upright in the 3D views on the terrain,
// turned either by its own angle or always towards the observer; a small mark on the
// plan. Only the library picture's id is stored; the picture is loaded when first drawn.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>
#include <memory>

class tObrazek;

class tVlozenyObrazek3D : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tVlozenyObrazek3D)

public:
  explicit tVlozenyObrazek3D(iDokumentPrvku* pr);
  tVlozenyObrazek3D(const tVlozenyObrazek3D& aZdroj);
  ~tVlozenyObrazek3D() override;

  // Metres; a new element is 0 × 0 until its dialog sizes it.
  Double Vyska = 0, Sirka = 0;
  // For the dialog's size boxes only.
  Boolean ZachovatProporce = true;
  Boolean PotlacitPudorysPriTisku = true;
  Boolean OtacetKPozorovateli = true;
  // The largest deviation in degrees at which the picture still shows.
  Double NezobrazovatPresOdklon = 50;
  Double NadZemi = 0;
  Integer ObrazekInterniId = 1;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  // The width follows the factor, the height stays.
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void PripravObalku() override;

  // Frees the loaded picture and forgets a failed load.
  void UvolniObrazek();
  void NactiObrazekZKnihovny();
  // aUhel: the direction of view relative to the picture, aSklon: the view's tilt,
  // both in degrees.
  Boolean JeViditelnyZUhlu(Double aUhel, Double aSklon) const;

  template <class P>
  void Pole(P& p);

private:
  std::unique_ptr<tObrazek> fNactenyObrazek;
  Boolean fChybaPriNacitaniObrazku = false;
  // The terrain height found last (plus 0.01).
  Double fVyskaTerenu = 0;
};
