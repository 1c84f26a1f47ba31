// A bed planted with one perennial taxon at a number of plants per square metre (type
// code 21). Its flowers and leaves show in up to five flower colours and two leaf
// colours mixed by weights; in 3D the plants are scattered with a jitter that repeats
// as long as the bed stays where it is.
#pragma once

#include "elements/Vysadba.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <vector>

// One perennial of the 3D scatter: its place, ground height, colours and size, and for
// a drawn perennial its tilt (degrees), mirroring and width factor.
struct tTrvalkaZahonu {
  Double x = 0, y = 0, z = 0;
  TAlphaColor BarvaListuBgra = 0, BarvaKvetuBgra = 0;
  Double Velikost = 0;
  Double Naklon = 0;
  Boolean Zrcadlit = false;
  Double SkalaX = 1;
};

// The ground height at a plan point; false where there is none to stand on.
using tVyskaTerenu = std::function<Boolean(Double x, Double y, Double& z)>;

class tZahon : public tVysadba {
  Q_DECLARE_TR_FUNCTIONS(tZahon)

public:
  explicit tZahon(iDokumentPrvku* pr);
  ~tZahon() override;

  std::array<TAlphaColor, 5> BarvyKvetuBgra{};
  std::array<Byte, 5> KvetyV = {50, 5, 0, 0, 0};
  std::array<TAlphaColor, 2> BarvyListuBgra{};
  std::array<Byte, 2> ListyV = {50, 50};
  Boolean Stalezeleny = false;
  Double KsNaM2 = 8;
  Boolean Trojspon = true;
  int8_t JednotliveRostliny = 0;
  // Square metres, kept by Changed.
  Double PlochaZahonu = 0;
  // One closed slab in 3D instead of single plants.
  Boolean Pokryv = false;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  // A closed square 3 m across.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // Area from the outline and the plants of it at the density.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) override;
  void PrevedRostliny(tPrevodDrevin& PrevodDrevin) override;
  TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) override;
  // A perennial with the bed's main flower colour.
  void ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean aSmiTrvalky) override;
  void DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) override;
  // A bed shows no photos.
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString&, Boolean) override { return 0; }
  tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override { return nullptr; }

  // The spacing in metres that gives KsNaM2 plants a square metre.
  Double SpocitejSpon() const;
  // The row distance of the scatter: the spacing, shortened for triangular spacing.
  Double RozestupRad() const;
  Integer SoucetVahKvety() const;
  Integer SoucetVahListy() const;
  // The colour whose weight range holds aIndex (0 ≤ aIndex < the weight sum); colour 0
  // for any other index.
  TAlphaColor VylosujBarvuKvetuBgra(Integer aIndex) const;
  TAlphaColor VylosujBarvuListuBgra(Integer aIndex) const;
  // The flowering overview's colour: the heaviest of colours 1 to 4 beating colour 0's
  // start at weight 0.
  TAlphaColor HlavniBarvaKvetu() const;
  // The width of one perennial against its height.
  Double DejMeritkoTrvalky(const tDrevina* d) const;
  // The plan positions of the plants with the outline placed at (ax, ay, aUhel).
  void Rozmisti(tPlatno* Kde, Double ax, Double ay, Double aUhel, const std::function<void(const tBod&)>& aRostlina) const;

  // The perennials of the 3D view, jittered and coloured from the program's random
  // sequence seeded by the bed's place, so that an unmoved bed looks the same in every
  // drawing; the sequence is put back afterwards. Without aTeren the ground is at 0.
  void RozptylTrvalky(Double aVyska, Boolean aKresba, const tVyskaTerenu& aTeren,
                      const std::function<void(const tTrvalkaZahonu&)>& aTrvalka) const;

  // The 64 × 64 texels of the bed's slab: its leaf colours, and its flower colours when
  // they show, drawn by their weights from the same seeded sequence, so that the slab
  // keeps its speckle; in winter dark red and white.
  std::vector<TAlphaColor> TexturaPokryvu(Boolean aZima, Boolean aKvety) const;

  template <class P>
  void Pole(P& p);
};
