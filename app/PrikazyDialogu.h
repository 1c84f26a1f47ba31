// View commands that open the layer and line-style dialogs: the layers of the project
// (1001), the line styles of its element categories (1017) and of the garden value grades
// (1019), the layer of the selected elements (1039) and their line style (1018).
#pragma once

class tOkno;
class tProjekt;

// The layer manager for editing the layers; after OK every window redraws and the
// project counts as changed.
void ZmenVrstvy(tProjekt& aProjekt, tOkno* aOkno);
// The layer manager for choosing the layer of the selected plan elements, preset with
// their common layer.
void EditVrstva(tProjekt& aProjekt, tOkno* aOkno);
// The line dialog with the merged style of the selected plan elements; OK applies the
// fields that are set to each of them, as one undo step.
void EditBarvaCara(tProjekt& aProjekt, tOkno* aOkno);
// The line styles of the element categories, the last selected element's category
// shown first; after OK every window redraws and the project counts as changed.
void ZmenBarvyCary(tProjekt& aProjekt, tOkno* aOkno);
// The garden value grades, the last selected plant's grade shown first; after OK every
// window redraws and the project counts as changed.
void ZmenSadHodnoty(tProjekt& aProjekt);
