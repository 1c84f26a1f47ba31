// Dialogs on a small screen: each dialog, as it shows, keeps within the work area of its
// screen (a 1366 × 768 laptop with a desktop panel included), frame and title bar too,
// and is wide enough for its title where the screen allows.
#pragma once

#include <QMargins>

class QWidget;

// The frame that the window manager adds around a window not yet shown, when it has none
// of its own yet: a title bar and thin edges.
inline constexpr QMargins OdhadRamuOkna{4, 30, 4, 4};

// The width a window needs for its whole title beside the window manager's icon and
// buttons; the title bar shows the application's name after a dialog's own title.
int SirkaTitulku(const QWidget& aOkno);

// Fits a top-level window into its screen's work area: smaller where it is larger than the
// area (never below its minimum size), moved back where it reaches past the area.
void UmistiNaObrazovku(QWidget& aOkno);

// Every dialog of the application is fitted as it shows.
void HlidejDialogyNaObrazovce();
