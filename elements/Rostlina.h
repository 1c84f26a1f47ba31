// One tree, shrub or climber placed on the plan (type code 1). It refers to a databank
// plant through its plant data and draws the plant's symbol at the size the plant has at
// the drawing's age, with its number label.
#pragma once

#include "canvas/PixelySrafy.h"
#include "elements/RostlinaVBode.h"

#include <QCoreApplication>
#include <memory>

class tRostlina : public tRostlinaVBode {
  Q_DECLARE_TR_FUNCTIONS(tRostlina)

public:
  explicit tRostlina(iDokumentPrvku* pr);
  ~tRostlina() override;

  // How the 3D views draw this plant; kr_DleNastaveni follows the project.
  tKresleniRostlin Kreslit = kr_DleNastaveni;
  // The pixels its symbol's lines lit at the last paint of a view.
  tDrzenePixelySrafy PixelySymbolu;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // In bands with the built-in symbols and without a number.
  Boolean KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) override;
  // The plant's crown or drawing standing where the plant is.
  void Zobraz_GL(tPlatno& Kde) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // Every change but a deletion re-checks the protection zones.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) override;
  void Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba) override;
  // Always the square of 100 m around the plant, whatever its size.
  void PripravBBox2D() override { PripravBBoxCtverec(50); }
  Integer DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                           Boolean aIgnorovatVelikostPismen) override;
  tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override;

  template <class P>
  void Pole(P& p);

private:
  // Whether the plant's number is drawn beside it.
  Boolean CisloSeKresli(const tPlatno& Kde, iDokumentPrvku* pr) const;
};
