// What the annotation elements share: their fonts, the layout they may stand on and
// their plain one-line texts.
#pragma once

#include "canvas/UniCanvasObjekty.h"
#include "core/Typy.h"

#include <QString>
#include <memory>

class iRozvrzeniPrvku;
class tObjektTV;
class tUniCanvas;

// aPismo when the system has that font, else "Arial".
QString PismoNeboArial(const QString& aPismo);
// The print layout that holds the element's list; nullptr on the plan.
iRozvrzeniPrvku* RozvrzeniPrvku(const tObjektTV& aPrvek);
// Squared distance of (px, py) from the segment, its ends included.
Double CtverecVzdalenostiOdUsecky(Double x1, Double y1, Double x2, Double y2, Double px, Double py);
// A text without styles, box, clipping or wrapping; nullptr where the canvas makes none.
std::unique_ptr<tUniCanvasTextLayout> VytvorProstyText(tUniCanvas& c, Double x, Double y, Double aVelikost,
                                                       Double aUhel, Byte aAlignX, Byte aAlignY,
                                                       const QString& aPismo, const QString& aText,
                                                       Boolean aPodtrzene = false);
