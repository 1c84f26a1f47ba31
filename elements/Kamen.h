// A rock: a closed outline to which the 3D views give a random but repeatable body,
// two height fields (upper and lower surface) over a square grid covering the outline,
// grown by midpoint displacement from the stored seed, shaped by a cross-section curve
// each, masked by the outline, smoothed and closed along the rim. The grid follows the
// rock's size on the screen.
#pragma once

#include "core/Obalka.h"
#include "core/Soucast.h"
#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <vector>

class tMaterial;

using tKamenVysky = std::vector<SmallInt>;
using tKamenProfil = std::vector<Single>;

class tKamen : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tKamen)

public:
  explicit tKamen(iDokumentPrvku* pr);
  ~tKamen() override;

  Double Vyska = 1.0;
  SmallInt RndBase = 0;      // mean of the offsets, 1/10000 of Vyska
  SmallInt RndRozsah = 1000; // width of the offsets, 1/10000 of Vyska
  Integer RndSeed = 0;
  Byte Vyhlazeni = 20;       // weight of the centre cell of the smoothing
  Byte ProfilHorni = 0;
  Byte ProfilDolni = 2;
  SmallInt RelUmisteniStredu = 30;  // the widest place, percent of Vyska from the bottom
  tSoucast<tMaterial> Material;
  Boolean PovolitDratene3D = false;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  // Derived, rebuilt on demand.
  tKamenVysky pVysky, pHloubky;
  tKamenProfil pProfilHorni, pProfilDolni;
  SmallInt MaxHorni = 0, MaxDolni = 0;
  SmallInt VyskyPocetX = 0, VyskyPocetY = 0;
  SmallInt Granularity = 1;
  std::vector<Byte> BitmapaData;
  Integer BitmapaDataSirka = 0;
  Integer BitmapaDataBajtuNaRadku = 0;
  tObalka Obalka2;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // A change of the shape or the properties drops the derived body.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
  void PripravBBox2D() override { PripravBBoxZCar2D(true); }

  void PripravMeze();
  void PripravObalku2();
  // The outline mask of N × N pixels.
  void PripravBitmapu(Integer N);
  Boolean JeVMasce(Integer x, Integer y) const;
  void VytvorProfil(tKamenProfil& P, Byte aProfil, Integer N) const;
  // The grid for a rock DelkaStrany pixels across: N in PotrebnaDelka; NovePripraveno
  // when the fields were made anew (and still need growing).
  void PripravVysky(Integer DelkaStrany, Integer& PotrebnaDelka, Boolean& NovePripraveno);
  void VyplnVysky(tKamenVysky& V, const tKamenProfil& P, Integer Interval, Integer RnBase, Integer RnRozsah);
  void Vyhlad(tKamenVysky& V) const;
  void Korekce(Boolean UseknoutPodzemni);
  void VymazPredpocitaneHodnoty();
  // Grows both fields from the seed at the grid for that screen size, leaving the global
  // random sequence as it was.
  void VytvorTeleso(Integer DelkaStrany, Boolean UseknoutPodzemni);

  template <class P>
  void Pole(P& p);
};
