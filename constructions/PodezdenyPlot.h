// A fence on a base wall along an open polyline: posts at every vertex and, on long
// straight runs, between them; between two posts a field of a low plinth with a panel
// on top. The layout hands every post and field to callbacks, which draw them in the
// plan or in 3D.
#pragma once

#include "constructions/Konstrukce.h"
#include "core/Soucast.h"
#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <array>
#include <functional>

class tMaterial;
class tSrafovaniVPudoryseObj;

// A face of a post: the line through P1 and P2, crossing the fence axis at X.
struct tCelo {
  tBod P1, P2, X;
};

struct tPodezdeny_Sloupek {
  // The footprint, in order around it.
  std::array<tBod, 4> K{};
  tBod St;
  Double vys = 0;
  Boolean ex = false;
  // 0 straight or end post, 1 obtuse corner, 2 sharp left, 3 sharp right, 4 no post.
  Byte typ = 0;
  // Where the field from the previous vertex ends and where the next one begins.
  tCelo predni, zadni;
  tBod o;
  // No post: the plinth ends of the field that ends here, so that the next one starts
  // at the same points.
  struct {
    tBod P1, P2;
    Boolean ex = false, u1 = false, u2 = false;
  } podez;
};

struct tPodezdeny_zidka {
  tBod l1, l2, p1, p2;  // the left and the right plinth edge
  tBod r1, r2, r3, r4;  // start and end on the left edge, end and start on the right
  tBod o1, o2;          // start and end on the axis
};

using tPodezdenyPlot_Sloupek = std::function<void(tPlatno* Kde, Boolean Srafovat, tPodezdeny_Sloupek& s)>;
using tPodezdenyPlot_Pole = std::function<void(tPlatno* Kde, Boolean Srafovat, tPodezdeny_Sloupek& s1,
                                               tPodezdeny_Sloupek& s2, tPodezdeny_zidka& p)>;

class tPodezdenyPlot : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tPodezdenyPlot)
public:
  explicit tPodezdenyPlot(iDokumentPrvku* pr);
  ~tPodezdenyPlot() override;

  // 0 vertical slats, 1 mesh, 2 solid, 3 horizontal slats.
  Byte TypPole = 0;
  Byte BarvaPole = 4;
  tSoucast<tMaterial> MaterialZdi, VrsekZdi, MaterialSloupku, VrsekSloupku;
  Double VyskaPole = 1.0, SirkaPole = 2.5;
  Double VyskaPodezdivky = 0.3, SirkaPodezdivky = 0.2;
  // Zero or less: no posts.
  Double VyskaSloupku = 1.4, SirkaSloupku = 0.2;
  // How far a post reaches from the axis to the right and to the left.
  Double SlVnitrni = 0.1, SlVnejsi = 0.1;
  Boolean Rovnomerne = true, Sikmo = false;
  // Negative: a sagging top.
  Double VyskaOblouku = 0;
  Boolean SloupkyAzKZemi = false;
  tSoucast<tSrafovaniVPudoryseObj> SrafovaniPodezdivka, SrafovaniSloupek;
  tTrCache Tr;

  // Lays out the posts and fields of the first line; either callback may be empty.
  // Presne drops the 0.01 lift of the post heights.
  void ZobrazUseky(tPlatno* Kde, Boolean Srafovat, const tPodezdenyPlot_Sloupek& Sloupek,
                   const tPodezdenyPlot_Pole& Pole, Boolean Presne);

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Zobraz_GL(tPlatno& Kde) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  template <class P>
  void Pole(P& p);

private:
  void PoleUseku(tPlatno* Kde, Boolean Srafovat, const tPodezdenyPlot_Sloupek& Sloupek, const tPodezdenyPlot_Pole& Pole,
                 Boolean Presne, tPodezdeny_Sloupek& s1, tPodezdeny_Sloupek& s2, const tBod& A, const tBod& B,
                 Boolean Posledni);
  void UrciStred(tPlatno* Kde, tPodezdeny_Sloupek& s, Boolean Presne);
};
