// "Import inventarizačních seznamů..." (1107): a tree survey workbook into the plan.
#pragma once

class tOkno;
class tProjekt;

// After an import every window recomputes and redraws, and the project records that it
// uses the extended functions.
void ImportInventarizace(tProjekt& aProjekt, tOkno* aOkno);
