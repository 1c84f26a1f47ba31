// The resolution box and the memory figure that the print and PDF dialogs share.
#pragma once

#include "core/Typy.h"

class QComboBox;
class QLineEdit;

// The usual resolutions, the hint, and aVychozi (600 when not above 0) in the box.
void PripravBoxRozliseni(QComboBox* aBox, Integer aVychozi);
// The box as dpi: 600 when it is no whole number, else limited to 10 … 10000.
Integer RozliseniZBoxu(const QComboBox* aBox);
// Megabytes with one decimal; red over a gigabyte.
void ZobrazPotrebnouPamet(QLineEdit* aEdit, Double aBajty);
