// The scale bar: a graduated bar with distance labels in metres. On a print layout its
// length is paper millimetres and the labels follow the layout's scale.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>

class tMeritko : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tMeritko)

public:
  explicit tMeritko(iDokumentPrvku* pr);

  // The bar runs Sirka along the element's x axis from its origin.
  Double Sirka = 10;
  Double VelikostPisma = 0.8;
  QString Pismo;
  // 0 labels above the bar, 1 below.
  Byte Umisteni = 0;
  Double NejmensiDilek = 1;
  Boolean DvojitaCara = true;
  Boolean VybarvitPrvnich10 = true;
  // On a print layout: the scale denominator shown; 0.001 or less takes the scale of
  // the layout's largest print area.
  Double PouzitMeritko = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 1 : 0; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override { return {{Sirka, 0, 0}, 1}; }
  // The length in whole divisions, at least one.
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4001; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary | prmBodVlozeni | prmNelzePreklopit; }
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;
  // A bar on a layout from a file before its own scale was stored shows 1 : 1000.
  void Oprav(Boolean& Opravil, Boolean& Odstranil) override;

  // Real metres per unit of Sirka: the layout's scale / 1000 on a layout, else 1.
  Double KoeficientMeritka() const;
  // The real length of the smallest division, 1 when below 0.01, to 4 decimals.
  Double KrokDilku() const;
  // Divisions drawn: the whole steps in the real length, at most MaxDilkuMeritka.
  Integer PocetDilku() const;

  template <class P>
  void Pole(P& p);

private:
  // The version of the file Get read, for Oprav.
  Integer fNactenaVerze = 0;
};

// A bar a million divisions long would draw for ever; beyond this many nobody reads them.
constexpr Integer MaxDilkuMeritka = 10000;
