// The page area of a dialog: as big as its controls where the screen allows, and scrolled
// where they are taller or wider than the work area of a small screen, so that the
// dialog's buttons always stay on the screen.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// The largest page area a dialog asks for: a 1366 × 768 work area less a panel of the
// desktop, the title bar, the button panel and the margins; less on a smaller screen.
QSize NejvetsiPlochaDialogu();
// A frameless scroll area holding aObsah, made for aRodic.
QScrollArea* PosuvnaPlocha(QWidget* aObsah, QWidget* aRodic);
// A frameless scroll area holding a tall page of a tab widget: it asks for the page's
// whole size where the screen allows, yet lets the tab widget be smaller than the page,
// which then scrolls on its own while the controls beside the tab widget stay in sight.
QScrollArea* PosuvnaStranka(QWidget* aStranka);
