// Inserting a new element into a view window: placed at the view centre, recorded for
// undo, added, selected and shown in its property dialog; cancelling the dialog takes
// it out again.
#pragma once

#include "core/Typy.h"

#include <memory>

class tObjektTV;
class tOkno;
struct tDalsiParametryPrvku;

// Inserts the element into the window's list and takes it over. The result is the
// element when it was kept, nullptr when the list refused it (it is then freed) or the
// dialog was cancelled (it is then deleted again, with no undo step left behind).
tObjektTV* VlozNovyPrvekDoOkna(tOkno& okno, std::unique_ptr<tObjektTV> Prvek, Boolean aEditovat, Boolean aVybrat,
                               Boolean aNovy, tDalsiParametryPrvku* aDalsiParametry);

// Command aCislo of the range 1999 to 2100 in the window: "Nejprve vyberte pracovní
// vrstvu." without a working layer, else the element of the table inserted with its
// dialog. A code whose class is not built yet raises the factory's message.
void ProvedVlozeniNovehoPrvku(tOkno& okno, Integer aCislo);
// The command inserts an element of a class this build has into a window of that kind.
Boolean LzeVlozitPrikazem(Integer aCislo, tTypOkna aTyp);
