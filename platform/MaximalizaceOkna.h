// Maximising a top-level window. On X11 the maximised state is a request to the window
// manager; a bare X server (a kiosk, a virtual display) has none, and the window would
// keep its first size.
#pragma once

class QWidget;

// Whether a window manager looks after the windows of the display (always on other
// platforms than X11).
bool BeziSpravceOken();

// The window becomes maximised; without a window manager it also takes its screen's work
// area itself.
void Maximalizuj(QWidget& aOkno);
