// The plant list of a project as a legend shows it: one row per plant number, in number
// order, with the plant's names and its counts of new and existing plants, counted over
// all plants, those on visible layers or those on the working layer. The legend also
// keeps the user's settings of the printed list (names shown, columns, notes, photos,
// font), which travel in the project file; the rows are always rebuilt from the plan.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class iDokumentPrvku;
class tPrevodDrevin;
class tRostlinaSeznamCisel;
class tSeznamBlokovanychFotografii;
class tViditelnostVrstev;
class TStream;

enum tRostlinyVLegende : Byte { rvlVsechny, rvlViditelne, rvlPracovni };
enum tNazvosloviLegendy : Byte { nlVedecke, nlCeske, nlOboji };

constexpr int PocetTypuFotek = tfPuvod + 1;

// The legend's column kinds 1..6: number, scientific name, national name, new, existing,
// total.
constexpr int PocetSloupcuLegendy = 6;
// The heading of a column kind in the configured report language.
QString NadpisSloupceLegendy(int aDruh);

struct tRadekLegendyObj {
  // -1 for a plant placed since the plan was last numbered.
  Integer Cislo = 0;
  // The databank index of the plant.
  SmallInt Rost = -1;
  QString Lat, Ces;
  int64_t Stavajici = 0, Nove = 0;
  QString Zkratka;

  // The first column: the abbreviation, or the number ("?" for one not numbered yet).
  QString CisloNeboZkratka(Boolean aZkratky) const;
};

class tLegenda {
public:
  tLegenda();
  ~tLegenda();
  tLegenda(const tLegenda&) = delete;
  tLegenda& operator=(const tLegenda&) = delete;

  // The project of the last Sestav; its plant notes and numbering are read through it.
  iDokumentPrvku* Projekt = nullptr;
  tRostlinyVLegende Rostliny = rvlVsechny;
  Boolean Vykacene = true;
  // The user's own note on each plant as the last column.
  Boolean Popisy = true;
  // The report prints the project's name and the time of printing.
  Boolean Nazev = true;
  tNazvosloviLegendy Nazvoslovi = nlOboji;
  Boolean TisknoutNove = true, TisknoutStavajici = true, TisknoutCelkem = true;
  Boolean PotlacitNulove = true;
  Boolean NazevProjektuBezCesty = true;
  Boolean TisknoutFotky = false;
  Boolean FotoVlastni = true, FotoTvl = true, FotoJehlicnany = true;
  // By tTypyFotek.
  std::array<Boolean, PocetTypuFotek> FotoTyp{true, true, true, true, true, true, true, true, true};
  // 0 every photo, 1 at most FotoMaxPocetFotek photos, 2 at most FotoMaxPocetRadku rows.
  Byte FotoTypLimitu = 2;
  Integer FotoMaxPocetFotek = 5;
  Integer FotoMaxPocetRadku = 1;
  Double FotoVyskaMm = 20;
  // Plants whose photos are left out, and single photos left out.
  std::unique_ptr<tRostlinaSeznamCisel> FotoPotlacitTaxony;
  std::unique_ptr<tSeznamBlokovanychFotografii> FotoPotlacitFotky;
  // Empty keeps the report's standard font.
  QString Pismo;

  std::vector<tRadekLegendyObj> Radky;

  // Rebuilds the rows from the document's plant numbers, then the plants not numbered
  // yet by name. With PotlacitNulove a number
  // is listed when a count shown in the legend is not zero (any count when the legend
  // shows none), otherwise when any count is not zero. aViditelnost: the layers that
  // count as visible, nullptr for the document's own visibility.
  void Sestav(iDokumentPrvku& aProjekt, const tViditelnostVrstev* aViditelnost);

  // The settings, never the rows. Get reads the fields the stream's version holds; the
  // others keep their values.
  void Put(TStream& s) const;
  void Get(TStream& s);
  template <class P>
  void Pole(P& p);

  // The rows as text: a heading line, then a line per row, each ended by CR LF. aDruh 1
  // columns split by TAB, 2 columns of fixed width, 3 the scientific names alone (each
  // followed by an empty line), any other the TAB-split form with scientific names.
  QString GetAsString(const iDokumentPrvku& aProjekt, Integer aDruh) const;
  // The rows as a workbook with a total formula in each row; an empty file name opens it
  // in the spreadsheet program. Answers the file written.
  QString ExportXls(const iDokumentPrvku& aProjekt, const QString& aSoubor) const;

  // The categories whose FotoTyp switch is on.
  tTypyFotekSet DejPovoleneTypyFotek() const;
  // The user's note on the databank plant, its line breaks turned into spaces; empty
  // when the plant or its note does not exist.
  QString DejPoznamku(SmallInt aRost) const;

  // The plants the photo lists name, for the project's plant conversion table, and their
  // new indexes after a databank change.
  void DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) const;
  void PrevedRostliny(const tPrevodDrevin& aPrevod);
};
