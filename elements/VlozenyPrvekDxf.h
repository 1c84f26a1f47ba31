// A maker's ready-made playground object placed in the plan: only the maker and the
// product code are stored; the drawing comes from the makers' catalogue whenever it is
// drawn, at the element's position and angle, in the plan and standing on the terrain
// in 3D.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>

class tVlozenyPrvekDxf : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tVlozenyPrvekDxf)

public:
  tVlozenyPrvekDxf(iDokumentPrvku* pr, QString aIdVyrobce);

  QString IdVyrobce, IdVyrobku;
  Boolean TisknoutVPudorysu = true;
  Boolean Zobrazit3D = true;
  // The impact area around the object: 0 as the drawing settings say, 1 hidden, 2 and
  // above shown.
  Byte DopadovaPlocha = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void Zobraz_GL(tPlatno& Kde) override;
  // Maker, TAB and product: the key the catalogue keeps the drawings under.
  void DejPouziteVlozeneDxf(QStringList& aKam) override;
  void PripravBBox2D() override;
  // The colour category of the maker's objects.
  virtual SmallInt DejKategoriiVlozenehoPrvku() const = 0;

  template <class P>
  void Pole(P& p);

protected:
  // The type code with the category 9 record of the maker's text.
  Word KdoJsem(tWhoAmi* info, Word aKod, const QString& aText) const;

private:
  Boolean ZobrazitDopadovouPlochu(const tPlatno& Kde) const;
};

class tVlozenyPrvekDxf_Saternus : public tVlozenyPrvekDxf {
  Q_DECLARE_TR_FUNCTIONS(tVlozenyPrvekDxf_Saternus)

public:
  explicit tVlozenyPrvekDxf_Saternus(iDokumentPrvku* pr) : tVlozenyPrvekDxf(pr, QStringLiteral("Saternus")) {}
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tVlozenyPrvekDxf_Saternus>(*this); }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  SmallInt DejKategoriiVlozenehoPrvku() const override { return 74; }
};

class tVlozenyPrvekDxf_Herold : public tVlozenyPrvekDxf {
  Q_DECLARE_TR_FUNCTIONS(tVlozenyPrvekDxf_Herold)

public:
  explicit tVlozenyPrvekDxf_Herold(iDokumentPrvku* pr) : tVlozenyPrvekDxf(pr, QStringLiteral("Herold")) {}
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tVlozenyPrvekDxf_Herold>(*this); }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  SmallInt DejKategoriiVlozenehoPrvku() const override { return 79; }
};
