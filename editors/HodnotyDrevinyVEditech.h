// How the fields of a plant record and of the databank filter are shown in the controls
// of their dialogs and taken back: lists by item index, three-state and bit boxes, and
// numbers in centimetres, hundredths or whole units. A number that does not fit its
// 16-bit field is refused with the range in the edit's own unit instead of wrapping.
#pragma once

#include "core/Typy.h"

#include <QStringList>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

// A drop-down list of the items; the index is the byte's value.
QComboBox* SeznamHodnot(const char* aJmeno, const QStringList& aPolozky);
void ZobrazSeznam(QComboBox* aSeznam, Byte aHodnota);
// An empty selection gives 255.
Byte DejSeznam(const QComboBox* aSeznam);

// One bit of a byte field per box.
void ZobrazBity(Byte aHodnota, std::initializer_list<QCheckBox*> aBoxy);
// Sets or clears only the boxes' bits (box k: bit 1 shl k).
void PrevezmiBity(Byte& aHodnota, std::initializer_list<QCheckBox*> aBoxy);
void ZobrazBity(Byte aHodnota, const std::vector<QCheckBox*>& aBoxy);
void PrevezmiBity(Byte& aHodnota, const std::vector<QCheckBox*>& aBoxy);

// Centimetres shown in metres; aNulaPrazdna shows 0 as an empty edit.
void ZobrazMetry(QLineEdit* aEdit, SmallInt aCm, bool aNulaPrazdna);
// An expression in metres (canonical rewrites the edit), stored in centimetres; below
// aMinCm (a size cannot be negative) it is refused like a value beyond the field.
SmallInt PrevezmiMetry(QLineEdit* aEdit, bool aKanonicky, SmallInt aMinCm = -32768);
// Hundredths shown as the value / 100, empty for 0; empty text is 0.
void ZobrazSetiny(QLineEdit* aEdit, SmallInt aSetiny);
SmallInt PrevezmiSetiny(QLineEdit* aEdit);
// The same read through the rewriting reader (the filter's edits).
SmallInt PrevezmiSetinyKanonicky(QLineEdit* aEdit);
// Whole numbers: strict (empty is an error) or with empty as 0.
SmallInt PrevezmiCeleCislo(QLineEdit* aEdit, bool aKanonicky);
SmallInt PrevezmiCeleCisloNeboNulu(QLineEdit* aEdit);
// A decimal text rounded to a whole number (the filter's ages).
SmallInt PrevezmiZaokrouhleneCislo(QLineEdit* aEdit);
