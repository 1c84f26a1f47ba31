// Plants of one taxon along a line (type code 19): an avenue of trees, a free-growing
// or clipped hedge, or climbers. The number of plants follows the line's length and
// the spacing.
#pragma once

#include "elements/Vysadba.h"

#include <QCoreApplication>

class tRadovaVysadba : public tVysadba {
  Q_DECLARE_TR_FUNCTIONS(tRadovaVysadba)

public:
  explicit tRadovaVysadba(iDokumentPrvku* pr);
  ~tRadovaVysadba() override;

  // Centimetres between plants.
  SmallInt Spon = 100;
  // 1 avenue, 2 free-growing hedge, 3 clipped hedge, 4 climbers.
  Byte Typ = 1;
  // Width of a clipped hedge in centimetres; 0 not limited.
  SmallInt OmezSirka = 0;
  Boolean JednoduchyObrys = false;
  tKresleniRostlin Kreslit = kr_DleNastaveni;
  // Mark of each plant of a hedge: 0 none, 1 to 6.
  int8_t JednotliveRostliny = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  // One open line 4 m long along the y axis.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // Counts the plants from the length: one more than the whole spacings in it.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) override;
  // Discs round the trees of an avenue spaced wide enough, else a strip along the line.
  void DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) override;
  void Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba) override;

  // The plant positions along the line placed at (ax, ay, aUhel): the first vertex, then
  // each point one straight spacing (metres) from the previous one.
  std::vector<tBod> DejPozice(Double ax, Double ay, Double aUhel, Double aSpon) const;
  // Discs round each tree rather than one strip: an avenue spaced at least two radii.
  Boolean MulcujeKruhy() const;

  template <class P>
  void Pole(P& p);

protected:
  tBod PosunKoty() const override;

private:
  // Jemne: the drawing's curve quality, as for the other outlines.
  void KresliObrysZiveho(tPlatno& Kde, Double ax, Double ay, Double au, Double Sirka, Boolean Jednoduse,
                         Integer TypListu, Boolean Jemne);
};
