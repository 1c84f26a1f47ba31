// The project command that edits the web map backgrounds.
#pragma once

class tOkno;
class tProjekt;

// The list of the project's backgrounds; every window of the project redraws after it,
// whatever the answer.
void EditPodkladyWms(tProjekt& aProjekt, tOkno* aOkno);
