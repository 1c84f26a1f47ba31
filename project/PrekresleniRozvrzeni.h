// What the redraw needs of a print layout: its sheet. The print layouts of the
// project's layout list implement it (with iRozvrzeniVrstvy for their layers).
#pragma once

#include "core/Typy.h"

class tPlatno;
class tViditelnostVrstev;

class iRozvrzeniTiskuList {
public:
  virtual ~iRozvrzeniTiskuList() = default;
  // Millimetres; the sheet is centred on the origin.
  virtual Double SirkaListuMm() const = 0;
  virtual Double VyskaListuMm() const = 0;
  // Dashed lines where the sheet would be cut into A4 pages.
  virtual Boolean ZobrazitHraniceA4NaObrazovce() const = 0;
};

// The layer visibility a layout is drawn with: its own set when it uses one that lists
// any layer, else nullptr (the project's layers decide). nullptr without a layout.
const tViditelnostVrstev* DejViditelneVrstvyRozvrzeni(TObject* aRozvrzeni);

// The sheet of the layout Kde.AktRT, the strips of the visible area around it and the
// A4 divisions, which run from the right and bottom edges of the sheet.
void KresliListRozvrzeni(tPlatno& Kde);
