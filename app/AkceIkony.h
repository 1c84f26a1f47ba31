// Pictures of the main window's actions. The standard actions (files, clipboard, zoom,
// print, help) take theirs by freedesktop name from the desktop's icon theme, so they match
// the user's other programs; every other action has a drawing of its own, Ikony/<name>.svg
// in the data folder. The drawings are read once and kept.
#pragma once

class QAction;
class QString;

// Sets the picture of the action named by its object name; one without a picture keeps
// none.
void NastavIkonuAkce(QAction& aAkce);

// The theme name of a standard action; empty for the others.
QString MotivIkonyAkce(const QString& aAkce);
// The drawing that the action shows: its own, or that of the action whose work it does
// elsewhere; empty for a standard action.
QString SouborIkonyAkce(const QString& aAkce);
// The folder of the drawings: Ikony/ in the data folder, else in the program's own Data.
QString SlozkaIkon();
