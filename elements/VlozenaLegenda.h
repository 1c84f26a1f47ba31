// The plant legend on a print layout: a table of the project's plants (number, names,
// counts of new, existing and all plants) under an optional main heading, with column
// and category headings, cell frames, a background and an outer border. The table flows
// through 1 to 50 parts, each with its own place and height on the sheet: rows that do
// not fit continue in the next part, the last one takes all that remain.
#pragma once

#include "elements/LegendaRostlin.h"
#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>
#include <array>
#include <memory>
#include <vector>

class tViditelnostVrstev;

struct tVlozenaLegendaCast {
  Double Vyska = 200;
  // The part's top-left corner relative to the element's position.
  Double PoziceX = 0, PoziceY = 0;
  // The height its rows took in the last layout; -1 none yet. Never stored.
  Double SpocitanaVyska = -1;

  void VymazSpocitaneHodnoty() { SpocitanaVyska = -1; }
};

// What the last layout put where: headings and rows with their part and top.
struct tPolozkaRozvrhuLegendy {
  enum tDruh : Byte { dHlavniNadpis, dNadpisySloupcu, dKategorie, dRadek } Druh;
  Integer Cast;
  // The row of the prepared legend; for a category heading its first row.
  Integer Radek;
  Double Y;
};

constexpr Integer MaxCastiLegendy = 50;
constexpr Integer PocetKategoriiLegendy = 7;

class tVlozenaLegenda : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tVlozenaLegenda)

public:
  explicit tVlozenaLegenda(iDokumentPrvku* pr);
  tVlozenaLegenda(const tVlozenaLegenda& a);
  ~tVlozenaLegenda() override;

  std::vector<tVlozenaLegendaCast> Casti;
  Integer SpocitaneHodnotyPro = -1;
  QString PolozkyPismo;
  Double PolozkyVelikostPisma = 4;
  Double PolozkyRadkovaniProcent = 120;
  QString HlavniNadpisText;
  QString HlavniNadpisPismo;
  Double HlavniNadpisVelikostPisma = 6.4;
  Double HlavniNadpisMezeraPod = 2.5;
  TAlphaColor PozadiBarvaBgra = 0;
  TAlphaColor VnejsiOkrajBarvaBgra = 0;
  Double VnejsiOkrajSirka = 5;
  // Stored; the legend is always drawn unrotated.
  Byte Natoceni = 0;
  // By column kind 1..6 (index 0 unused): number, scientific name, national name, new,
  // existing, total.
  std::array<Double, 7> SirkySloupcu{0, 20, 70, 70, 20, 20, 20};
  std::array<QString, 7> NadpisySloupcu;
  // 0 left, 1 centre, 2 right.
  std::array<Byte, 7> ZarovnaniSloupcu{0, 2, 0, 0, 2, 2, 2};
  std::array<Boolean, 7> PovoleneSloupce{false, true, true, true, true, false, false};
  // The column kinds in display order, positions 1..6.
  std::array<Integer, 7> PoradiSloupcu{0, 1, 2, 3, 4, 5, 6};
  tRostlinyVLegende RostlinyVLegende = rvlVsechny;
  Boolean ZahrnoutIVykacene = false;
  std::array<Boolean, PocetKategoriiLegendy> ZahrnoutKategorie{true, true, true, true, true, true, true};
  Boolean TisknoutNazvyKategorii = true;
  Boolean TisknoutRamecky = false;
  Boolean TisknoutNadpisySloupcu = true;
  Boolean TisknoutZkratkyKusu = true;
  QString ZkratkaKusu;
  Boolean PotlacitNulove = true;
  // The shown column kinds in display order (computed).
  Integer PocetSloupcu = 0;
  std::array<Integer, 7> ObsahSloupcu{};
  // The last layout.
  std::vector<tPolozkaRozvrhuLegendy> Rozvrh;

  Integer PocetCasti() const { return static_cast<Integer>(Casti.size()); }
  // Clamped to 1..50; new parts stand in a row right of the last one.
  void SetPocetCasti(Integer aPocet);
  // The total width of the shown columns.
  Double Sirka() const;
  void PripravObsahSloupcu();
  // The prepared plant rows; built at the next layout when missing.
  const tLegenda* Leg() const { return fLeg.get(); }
  void PripravLegendu(iDokumentPrvku& aProjekt, const tViditelnostVrstev* aViditelnost, Boolean aVynutit);
  void ZrusPripravenouLegendu() { fLeg.reset(); }
  void VymazSpocitaneHodnoty();
  SmallInt DejUhelNatoceni() const { return 0; }
  // Lays the rows out through the parts; with aKreslit also draws them. Nothing without
  // an owning list that knows its document.
  void RozvrhniAVykresli(tPlatno* Kde, Boolean aKreslit, Double ax, Double ay);
  // The text of a row in a column of that kind.
  // With aZkratky the number column shows the plant's abbreviation.
  QString TextBunky(const tRadekLegendyObj& aRadek, Integer aDruh, Boolean aZkratky) const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == toRozvrzeniTisku; }
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return static_cast<SmallInt>(Casti.size()); }
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return 0x4809; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary | prmPevnyUhel | prmNelzePreklopit; }
  // Moving part 0's corner puts the position on it and keeps every part on the sheet.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;
  void AktualizovatSeznamRostlin() override { ZrusPripravenouLegendu(); }

  template <class P>
  void Pole(P& p);

private:
  // The top of a column-edge handle of that part.
  Double VrchUchopuSloupcu(Integer aCast) const;
  std::unique_ptr<tLegenda> fLeg;
};
