// The title block of a drawing sheet: a table of captioned fields in one of four
// arrangements, with a logo, a background, an outer border band and a turn in quarter
// turns. Its sizes are paper millimetres on a layout and metres on a plan.
#pragma once

#include "elements/PopisovePoleBunky.h"
#include "elements/PrvekPudorysu.h"
#include "elements/VlozenyObrazek.h"

#include <QCoreApplication>
#include <array>

class tPopisovePole : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tPopisovePole)

public:
  explicit tPopisovePole(iDokumentPrvku* pr);

  // 0..3; a larger value is repaired when drawn.
  Byte Typ = 0;
  Double Sirka = 200;
  Double Vyska = 54;
  QString Pismo;
  Double StdVelikost = 3.5;
  // Stored and copied; nothing draws by it.
  Integer StdPar = 0;
  tBunkyPopPoleObj BunkyObj;
  TAlphaColor PozadiBarvaBgra = 0;
  TAlphaColor VnejsiOkrajBarvaBgra = 0;
  Double VnejsiOkrajSirka = 5;
  // 0..3 quarter turns about the origin (the top-left corner before turning).
  Byte Natoceni = 0;
  // Inner column boundaries 1..5 in percent of the width (index 0 unused).
  std::array<Double, 6> PoziceSloupcu{};
  // Inner row boundaries [type][1..10] in percent of the height (index 0 unused).
  std::array<std::array<Double, 11>, 4> PoziceRadku{};
  tVlozenyObrazek Logo;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 3; }
  Integer DejPocetBodu(SmallInt cara) const override;
  // Line 0 the bottom-right corner, line 1 the column boundaries on the bottom edge,
  // line 2 the row boundaries on the right edge.
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4809; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary | prmPevnyUhel | prmNelzePreklopit; }
  // A new block on the plan gets plan sizes.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;

  SmallInt DejUhelNatoceni() const { return static_cast<SmallInt>(Natoceni * 90); }
  Double DejUhelNatoceniRad() const;
  // Boundaries into their ranges, each at least 3 (columns) or 4 (rows) past the one before.
  void ZkontrolujPoziceSloupcu();
  void ZkontrolujPoziceRadku();
  void ObnovLogo() { Logo.Obnov(); }

  template <class P>
  void Pole(P& p);

private:
  // Moves boundary i of n (1..n − 1) to aHodnota percent; neighbours closer than aMezera
  // are pushed along proportionally. Nothing happens outside the allowed range.
  static void PosunHranici(Double* aHranice, Integer n, Integer i, Double aHodnota, Double aMezera);
  static void ZkontrolujHranice(Double* aHranice, Integer n, Double aMezera);
  void ZobrazLogo(tPlatno& Kde, Double ax, Double ay, Double x1, Double y1, Double x2, Double y2, Byte hx, Byte vy);
};
