// The flowering overview: the distinct plants of a project with the months in which they
// flower and their flower colours, built from the chosen plant elements, sorted by name,
// number or start of flowering, and exported to a spreadsheet as a month grid.
#pragma once

#include "core/Typy.h"
#include "databanks/Drevina.h"
#include "elements/PrehledKveteniPrvku.h"

#include <QString>
#include <array>
#include <vector>
#include <QCoreApplication>

class tProjekt;
class tPrehledKveteni_Nastaveni;

struct tPrehledKveteniZaznam {
  Integer Cislo = 0;
  QString Zkratka;
  // 1..12, 0 for none.
  SmallInt KveteOdMesice = 0;
  SmallInt Rost = -1;
  Byte TypPolozky = 0;
  QString Lat, Ces;
  SmallInt VyskaOdCm = 0, VyskaDoCm = 0;
  std::array<TAlphaColor, 5> TrvalkaBarvyKvetu{};
  std::array<Byte, 5> TrvalkaVahyKvetu{};
  tStanovisteTrvalky TrvalkaStanoviste{};
  std::array<Boolean, 12> TrvalkaKveteVMesicich{};
  std::array<TAlphaColor, 12> DrevinaBarvyKvetuProMesice{};

  void NastavRostlinu(const tProjekt& aProjekt, SmallInt aRost);
  // Only a colour other than 0 is kept, with weight 100.
  void TrvalkaNastavBarvuKvetu(TAlphaColor aBarva);
  void DoplnUdajePodleProjektu(const tProjekt& aProjekt);
  Boolean JeTrvalka() const { return TypPolozky == tpTrvalka; }
  Boolean JeDrevina() const { return TypPolozky == tpDrevina || TypPolozky == tpDrevina1; }
  // A perennial's heaviest colour (the first of equal weights), a woody plant's colour of
  // the month; 0 for none.
  TAlphaColor HlavniBarvaKvetuBgra(Integer aMesic) const;
  Boolean JeStejny(const tPrehledKveteniZaznam& aJiny) const;
  // "30-60 cm", "40 cm" or "" for a perennial, "2,50 m" for a woody plant.
  QString VyskaProExport() const;
};

// Whether the databank plant flowers in month 1..12: a perennial by its month flags, any
// other plant by its flower colour of the month.
Boolean KveteVMesici(const tDrevina& aDrevina, Integer aMesic);

class tPrehledKveteni : public iPrehledKveteni {
  Q_DECLARE_TR_FUNCTIONS(tPrehledKveteni)
public:
  explicit tPrehledKveteni(tProjekt* aProjekt) : fProjekt(aProjekt) {}

  std::vector<tPrehledKveteniZaznam> Polozky;

  // nullptr: the project's own settings.
  void SestavPrehled(const tPrehledKveteni_Nastaveni* aNastaveni);
  void ZapisDataDreviny(SmallInt aRostlina) override;
  void ZapisDataKvetiny(SmallInt aRostlina, TAlphaColor aBarvaKvetuBgra) override;
  Integer IndexStejnehoZaznam(const tPrehledKveteniZaznam& aZaznam) const;
  // Empty file name: the desktop opens the workbook.
  void ExportDoExcelu(const tPrehledKveteni_Nastaveni& aNastaveni, const QString& aSoubor = {}) const;

private:
  void Pridej(tPrehledKveteniZaznam aZaznam);

  tProjekt* fProjekt;
};
