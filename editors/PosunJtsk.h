// What the background dialogs (DXF and shapefile) share about a shift that looks like
// S-JTSK coordinates: recognising it and the rotation that puts north up, the shift
// taken from the plot's GPS position, and the questions OK asks about such a shift.
#pragma once

#include "core/Typy.h"

#include <QString>

class QLineEdit;
class tVykres;

struct tRozpoznaniJtsk {
  Boolean Odhadnut = false;
  // The shift as evaluated; 0 when either box holds no number.
  Double PosunX = 0, PosunY = 0;
  // The recommended rotation in degrees with ten decimals; empty when not recognised.
  QString DoporuceneOtoceni;
};

// The two shift boxes' texts; half-typed numbers count as no shift.
tRozpoznaniJtsk RozpoznejPosunJtsk(const QString& aPosunX, const QString& aPosunY);

// The shift that puts the drawing's GPS position at the plan origin, "%.2f"; a message
// when the conversion fails.
void NastavPosunDleGps(const tVykres& aVykres, QLineEdit* ePosunX, QLineEdit* ePosunY);

// Before OK writes an S-JTSK shift: offers the recommended rotation (Yes copies it into
// eRotace) and, for a drawing without a GPS position (aVykres, nullptr for none),
// setting it from the shift. False when the user cancelled either question.
Boolean PotvrdPosunJtsk(const tRozpoznaniJtsk& aRozpoznani, QLineEdit* eRotace, tVykres* aVykres);
