// View commands that ask the user for values and then move, turn, resize or reshape the
// selected elements: the move (1147), turn (1158) and scale (1151) dialogs, the size
// change of each element (1605), the regular shape (1607), the angle (1089), the move
// to the GPS position (1205) and the text beside each element (1200).
#pragma once

#include "core/Typy.h"

class tOkno;
class tProjekt;

void PosunPrvku(tProjekt& aProjekt, tOkno* aOkno);
void OtoceniPrvku(tProjekt& aProjekt, tOkno* aOkno);
void ZmenaVelikostiPrvku(tProjekt& aProjekt, tOkno* aOkno);
void TextKPrvkum(tProjekt& aProjekt, tOkno* aOkno);
void ZmenVelikostPrvku(tProjekt& aProjekt, tOkno* aOkno);
void MnohoUhelnik(tProjekt& aProjekt, tOkno* aOkno);
// The input box "Úhel natočení prvků", prefilled with the common angle; an expression
// such as 90/2 is understood.
void EditUhel(tProjekt& aProjekt, tOkno* aOkno);
// The one selected element goes to the computer's GPS position; refused with a message
// for more elements and when the plot's GPS position is not set, since the plan has no
// point that the position could be measured from.
void PresunPrvekDleGps(tProjekt& aProjekt, tOkno* aOkno, Double aSirka, Double aDelka);
