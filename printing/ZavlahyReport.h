// The printed list of irrigation elements: the sprinklers by model and price, the pipes
// by diameter and the sections, each part with its sums, in Czech or, with the report
// variable "Jazyk" set to "SK", with the sprinkler and pipe parts in Slovak.
#pragma once

class tOznaceniZavlah;
class tReport;
class tZavlahySouhrnPostrikovacu;
class tZavlahySouhrnVsechPotrubi;
class tZavlahySouhrnVsechSekci;

// The report reads the summaries and the section colours when it is prepared; they must
// outlive it. Sets "Jazyk" when the configured report language is Slovak.
void PripravReportZavlah(tReport& aReport, const tZavlahySouhrnPostrikovacu& aPostrikovace,
                         const tZavlahySouhrnVsechPotrubi& aPotrubi, const tZavlahySouhrnVsechSekci& aSekce,
                         const tOznaceniZavlah& aOznaceni);
