// "Seznam rostlin použitých v projektu" printed: the rows of a project's legend with
// their numbers, names and counts, grouped by plant category when the project numbers
// its plants by groups, with group sums and a grand total, in Czech or Slovak.
#pragma once

#include "core/Typy.h"
#include "printing/Report.h"

#include <QString>
#include <QVariant>
#include <memory>

class tLegenda;
class tProjekt;
class tPasyFotekVDokumentu;
struct tPasFotek;

class TSeznamRostlinRep {
public:
  TSeznamRostlinRep();
  ~TSeznamRostlinRep();
  TSeznamRostlinRep(const TSeznamRostlinRep&) = delete;
  TSeznamRostlinRep& operator=(const TSeznamRostlinRep&) = delete;

  // Stores the legend and its project and sets the report's variables from their
  // settings; the rows are read when the report is prepared. Both must outlive the report.
  void Priprav(const tLegenda& aLegenda, const tProjekt& aProjekt);
  // Priprav, then the preview, from which the list prints or goes to PDF.
  void Tisk(const tLegenda& aLegenda, const tProjekt& aProjekt);

  // The report's data set, one record per legend row.
  Boolean frxDbSeznamRostlinCheckEOF(Integer aZaznam) const;
  // "Skupina", "Cislo", "Nazev1", "Nazev2", "PocetNovych", "PocetStavajicich",
  // "PocetCelkem", "Poznamky" (null without a note) or "Fotky" of record aZaznam; aHodnota
  // stays as it is for another name or a record outside the rows.
  void frxDbSeznamRostlinGetValue(Integer aZaznam, const QString& aPole, QVariant& aHodnota) const;
  // The photo band printed under the plant's line, aSirkaMm wide; empty when the legend
  // prints no photos or leaves out this plant's.
  tPasFotek PridejFotkyRostliny(SmallInt aRost, double aSirkaMm) const;

  const tLegenda* Leg = nullptr;
  const tProjekt* Pr = nullptr;
  // The project numbers its plants by groups: the list has group headings and sums.
  Boolean Skupiny = false;
  tReport frxSeznamRostlin;
  // The photo bands of the document last built.
  std::unique_ptr<tPasyFotekVDokumentu> Pasy;
};
