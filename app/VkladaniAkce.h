// The element-insertion actions: the side-panel buttons that send a new-element command
// to the active view, and the pop-up menus of related element kinds that some of them
// open at their button.
#pragma once

#include "app/AkceTabulka.h"
#include "app/MenuHlavni.h"

#include <QPoint>

class QWidget;

// The pop-up menus of the insertion buttons, item by item ("-" separates).
const std::vector<tPopisNabidky>& NabidkyVkladani();

// Whether the element factory makes an element of the code; insertion buttons of kinds
// it does not make yet stay disabled.
Boolean LzeVytvoritPrvek(SmallInt aKod);

// The screen point where a button's pop-up menu opens: its top right or top left corner.
QPoint BodNabidkyTlacitka(const QWidget& aTlacitko, tRohTlacitka aRoh);
