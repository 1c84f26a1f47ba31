// The other building: a rectangle given by its sizes (a cold frame, a shed, a small
// house) with one of five roofs, overhangs on all four sides and windows and doors on
// its walls. Its walls and its roof outline show to the rest of the program as two
// lines of four vertices computed from its fields.
#pragma once

#include "constructions/ObjektyNaZdi.h"
#include "core/Soucast.h"
#include "core/Vektory3D.h"
#include "elements/PrvekPudorysu.h"

#include <array>
#include <vector>
#include <QCoreApplication>

class tMaterial;
class tSrafovaniVPudoryseObj;

class tJinaStavba : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tJinaStavba)
public:
  explicit tJinaStavba(iDokumentPrvku* pr);
  ~tJinaStavba() override;

  // Along the local x axis, between wall 1 and wall 2.
  Double Sirka = 1.5;
  // Along the local y axis, between the gables.
  Double Delka = 6;
  // Wall 1 and wall 2, or the eaves and the ridge of the gable and rounded roofs.
  Double Vyska1 = 0.5, Vyska2 = 0.65;
  // The spacing of the roof division on the plan; 0 none.
  Double SirkaOkna = 1.0;
  tSoucast<tMaterial> MaterialSten, MaterialStrechy, MaterialPodbiti, MaterialPodlahy;
  Double TloustkaStrechy = 0.05;
  // 0 mono-pitch, 1 gable, 2 none, 3 half an ellipse, 4 part of a circle.
  Byte Typ = 0;
  tObjektyNaZdi ObjektyNaZdi;
  // Beyond the front gable (y = −Delka/2), the back gable, wall 1 (x = −Sirka/2), wall 2.
  Double PresahPodelny1 = 0, PresahPodelny2 = 0, Presah1 = 0, Presah2 = 0;
  Boolean ZobrazitPresahVPudorysu = true;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  // (−W/2, −L/2), (−W/2, +L/2), (+W/2, +L/2), (+W/2, −L/2): about (0, 0) or (X, Y),
  // turned by Uhel when asked.
  std::array<tBod, 4> DejRohy(Boolean OdNuly, Boolean VcetneOtoceni) const;
  // Such corners moved outwards by the overhangs along the rectangle's own sides.
  void PosunRohyDlePresahu(std::array<tBod, 4>& Rohy) const;
  // The outline of a wall face in GL points: with its base at Spodek, the tops raised by
  // PosunNahoru, the gable shape of the roof on sides 0 and 2.
  std::vector<TVector3d> DejPopisStrany(Integer Bod, Double PosunNahoru, Double Spodek, Boolean VcetneZakladny) const;
  // The height of the wall at corner i of line 0.
  Double VyskaRohu(Integer i) const;
  // The top planes of the mono-pitch (one) and gable (two) roofs in local GL points,
  // their eaves run out over the overhangs; none for the other kinds.
  std::vector<std::array<TVector3d, 4>> RovinyStrechy(Double AktualniBase) const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return Typ == 2 ? 1 : 2; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 || cara == 1 ? 4 : -1; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return 17; }
  void Zobraz_GL(tPlatno& Kde) override;
  // The rounded roof between the curves of its two gables.
  void Zobraz_GL_Strecha(const tPlatno& Kde, Double AktualniBase, Double AktualniSpodek) const;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override;
  Double SpocitejPlochu() override { return Sirka * Delka; }
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};
