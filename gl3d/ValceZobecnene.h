// Tubes: a 2D profile swept along a 3D path, emitted as GL quad strips with normals and
// texture coordinates (branches and trunks, plant arches). The measuring variant runs
// the same construction without drawing and keeps the extent of what would be drawn.
#pragma once

#include "canvas/BodoveBuffery.h"
#include "core/Typy.h"
#include "core/Vektory3D.h"

class tGeneralizedCylinders3D {
public:
  explicit tGeneralizedCylinders3D(Boolean aZjednodusenyPocatek);
  virtual ~tGeneralizedCylinders3D() = default;

  const tDynAxyFlt& Tvar() const { return fTvar; }
  Boolean ZjednodusenyPocatek() const { return fZjednodusenyPocatek; }
  Single TexturaSirka() const { return fTexturaSirka; }
  // Repeats round the profile; the lengthwise factor follows with the texture's aspect.
  void SetTexturaSirka(Single x);
  Single TexturaPodelneKoeficient() const { return fTexturaPodelneKoeficient; }
  Boolean TexturaMapovat = true;

  // A new tube; the lengthwise texture coordinate starts at 0 again.
  void NoveKresleni(Boolean aZjednodusenyPocatek);
  // A closed ring of profile points.
  void PouzijTvar(const tDynAxyFlt& aNovyTvar);
  // The tube gives its own texture coordinates.
  void PripravVykresleni();
  // The tube runs from the second point to the second-to-last; from the fourth point on
  // each point draws one segment.
  void PridejBod(const TVector3f& Pozice, Single VelikostTvaru);
  void PridejBodRelativne(const TVector3f& ZmenaPolohy, Single VelikostTvaru);
  // Continues the last step once, so that the tube reaches the last real point.
  void PridejPokracovani();
  // Gives the first three points again, closing a ring.
  void Uzavri();

protected:
  virtual void KresliSegmentTrubky();
  // The front (aPredni) or rear vertex of profile point aTvar: offset from its path point.
  TVector3f Posun(const tBodFlt& aTvar, bool aPredni) const;

  TVector3f Bod1{0}, Bod2{0}, Bod3{0};
  Single VelikostTvaru1 = 0, VelikostTvaru2 = 0, VelikostTvaru3 = 0;
  Single TexturaVyska1 = 0, TexturaVyska2 = 0;

private:
  void PridejBodNormalne(const TVector3f& P, Single s);

  tDynAxyFlt fTvar;
  TVector3f ZadniPruvodic1{0}, ZadniPruvodic2{0}, PredniPruvodic1{0}, PredniPruvodic2{0};
  TVector3f SmerovyVektorPredni{1, 0, 0}, SmerovyVektorZadni{1, 0, 0};
  TVector3f Smer12{0}, Smer23{0};
  Single DelkaUseku12 = 0, DelkaUseku23 = 0;
  TVector3f PametBod[3]{};
  Single PametVelikost[3]{};
  Integer ZadanoBodu = 0;
  Boolean fZjednodusenyPocatek = false;
  Single fTexturaSirka = 3;
  Single fTexturaPodelneKoeficient = 1;
};

class tGeneralizedCylinders3DMereni : public tGeneralizedCylinders3D {
public:
  explicit tGeneralizedCylinders3DMereni(Boolean aZjednodusenyPocatek);
  // Empties the extents and takes the current GL matrices and viewport for projecting.
  void VynulujMereni();
  const TVector3f& PuvodniMin() const { return fPuvodniMin; }
  const TVector3f& PuvodniMax() const { return fPuvodniMax; }
  const TVector3f& TransformovaneMin() const { return fTransformovaneMin; }
  const TVector3f& TransformovaneMax() const { return fTransformovaneMax; }

protected:
  void KresliSegmentTrubky() override;

private:
  TVector3f fPuvodniMin{1e20f}, fPuvodniMax{-1e20f}, fTransformovaneMin{1e20f}, fTransformovaneMax{-1e20f};
  double fModel[16]{}, fProjekce[16]{};
  int fViewport[4]{};
};
