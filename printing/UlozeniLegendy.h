// The project's plant legend saved for other programs: as a text file in the system's
// 8-bit code page with CR LF lines, or as a workbook opened in the spreadsheet program.
#pragma once

#include "core/Typy.h"

#include <QString>

class tProjekt;

// Numbers the project's plants as their labels will show them (the windows redraw when
// numbers change) and rebuilds the legend's rows from all the plan.
void SestavLegenduProjektu(tProjekt& aProjekt);

// Rebuilds the legend and asks for the file (tab-separated or fixed-width columns),
// proposing the project's name in the project's folder; then ZapisLegenduDoSouboru.
void UlozLegendu_Txt(tProjekt& aProjekt);
// With the hourglass: rebuilds the legend and opens it as a workbook.
void UlozLegendu_Xls(tProjekt& aProjekt);

// Writes the legend's rows as text of kind aDruh (1 tab-separated, 2 fixed-width). An
// existing file of the chosen name first becomes its ".bak" backup; a name without an
// extension gets ".txt", and a file of that name is overwritten only when the user
// says so. Answers the file written, empty when the user declined.
QString ZapisLegenduDoSouboru(tProjekt& aProjekt, QString aSoubor, Integer aDruh);
