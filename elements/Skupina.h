// An area planted with one taxon (type code 16) at a square or triangular spacing, or
// covered by it as ground cover. Its area and number of plants follow its outline.
#pragma once

#include "elements/Vysadba.h"

#include <QCoreApplication>
#include <functional>

class tSkupina : public tVysadba {
  Q_DECLARE_TR_FUNCTIONS(tSkupina)

public:
  explicit tSkupina(iDokumentPrvku* pr);
  ~tSkupina() override;

  // Centimetres between plants.
  SmallInt Spon = 100;
  // Ground cover: one slab of the plant's height in 3D instead of single plants.
  Boolean Pokryv = false;
  // Every other row shifted by half a spacing.
  Boolean TrojSpon = true;
  // Square metres, kept by Changed.
  Double PlochaSkupiny = 0;
  Boolean JednoduchyObrys = false;
  int8_t JednotliveRostliny = 0;
  tKresleniRostlin Kreslit = kr_DleNastaveni;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  // A closed square 3 m across.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // Area from the outline and the plants that fit it at the spacing.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) override;
  void DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) override;
  void Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba) override;

  // The row distance in metres (0.001 for no spacing), shortened for triangular spacing.
  Double RozestupRad() const;
  // The plan positions of the plants with the outline placed at (ax, ay, aUhel).
  void Rozmisti(tPlatno* Kde, Double ax, Double ay, Double aUhel, const std::function<void(const tBod&)>& aRostlina) const;

  template <class P>
  void Pole(P& p);
};
