// The screen cursor: one cursor for the whole application, the arrow when none is set.
#pragma once

#include <QtCore/qnamespace.h>

using TKurzor = Qt::CursorShape;

TKurzor KurzorObrazovky();
// The arrow removes the application's cursor, any other shape replaces it.
void ZmenKurzorObrazovky(TKurzor aKurzor);
