// Reading numbers from the dialogs' edit boxes and showing numbers in them. A bad value
// raises an Exception with the program's message after putting the focus on the box,
// so the dialog stays open on the offending entry.
#pragma once

#include <cstdint>

class QComboBox;
class QLineEdit;
class QWidget;

// Text of an edit, combo box or spin box; empty gives 0, otherwise a strict integer.
int32_t CeleCisloZPrvku(QWidget* aPrvek);
// Strict integer; an empty box is an error here. aKanonicky rewrites the box in the
// value's own form ("007" becomes "7").
int32_t CeleCisloZEditu(QLineEdit* aEdit, bool aKanonicky);
// An expression; empty gives 0. On failure the text is also selected.
double DesetinneCisloZEditu(QLineEdit* aEdit);
double DesetinneCisloZComboBoxu(QComboBox* aCombo);
// As DesetinneCisloZEditu; aKanonicky shows the value's shortest text in the box.
double DesetinneCisloZEdituSUpravou(QLineEdit* aEdit, bool aKanonicky);
// DesetinneCisloZEditu limited to aMin..aMax; with aPovolitPrazdne an empty box gives 0
// without the range test.
double DesetinneCisloVRozsahu(QLineEdit* aEdit, double aMin, double aMax, bool aPovolitPrazdne);
// The same for a whole number.
int32_t CeleCisloVRozsahu(QLineEdit* aEdit, int32_t aMin, int32_t aMax, bool aPovolitPrazdne);

// Empty for 0, else the shortest text in the user's notation.
void ZobrazDesetinneCislo(QLineEdit* aEdit, double aHodnota);
void ZobrazCeleCislo(QLineEdit* aEdit, int32_t aHodnota);

// Focus on a control; a hidden or disabled one simply stays without it.
void NastavFokusBezChyby(QWidget* aPrvek);
