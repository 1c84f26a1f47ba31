// The program's help pages in a window of its own, for a desktop that has no browser to
// open them: the links between the pages work in it.
#pragma once

class QString;
class QWidget;

// Shows the page (an HTML file of the program folder) in a new window that closes by
// itself; the window is returned.
QWidget* UkazStrankuNapovedy(QWidget* aRodic, const QString& aSoubor);
