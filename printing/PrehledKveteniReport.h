// The printed flowering overview: number, name, height and habitat codes of each plant
// with its twelve month cells in the flower colour, marked with the chosen symbol.
#pragma once

class tPrehledKveteni;
class tPrehledKveteni_Nastaveni;
class tProjekt;
class tReport;

// The overview, settings and project must outlive the report.
void PripravReportKveteni(tReport& aReport, const tPrehledKveteni& aPrehled, const tPrehledKveteni_Nastaveni& aNastaveni,
                          const tProjekt& aProjekt);
