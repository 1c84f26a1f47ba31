// View commands that open the project's dialogs: the grid (1005), protection zones (1122), project
// information (1052), shadows (1053), find text (1072), and the project notes shown after opening.
#pragma once

#include "core/Typy.h"

class TZobrazeniForm;
class tOkno;
class tProjekt;

void ZmenOchrannaPasma(tProjekt& aProjekt);
// The project's drawing parameters, opened on the page that suits the command (1012,
// 1030, 1048) and the window.
void ZmenNastaveni(tProjekt& aProjekt, Integer aPrikaz, TZobrazeniForm& aOkno);
// The grid dialog; after OK every window redraws from the grid up.
void ZmenRastr(tProjekt& aProjekt, TZobrazeniForm& aOkno);
void InfoOProjektu(tProjekt& aProjekt);
// The shadows dialog; after OK the 3D windows redraw and the status bar shows the month,
// and the time in any case.
void NastavStiny(tProjekt& aProjekt);
// Asks for the text and selects the next element that has it, offering to start again
// from the first element when the end is reached.
void NajitText(tProjekt& aProjekt, TZobrazeniForm& aOkno);
// The notes, when the project wants them shown at every opening and has some.
void ZkusZobrazitPoznamky(tProjekt& aProjekt);
