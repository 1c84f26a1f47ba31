// Edits a project in the main window's plan as a user does, every choice read from
// bytes: selecting with the right button, dragging the selection, a vertex, a handle or
// an insertion point with the left one, turning with the middle button and by a right
// press during a drag, a click on a vertex, Delete, copy and paste, the rotate dialog,
// undo and redo. After every step the saved project must be what it was: after an undo
// as before the step taken back, after a redo as after it, after anything that recorded
// no step as before. At the end everything is undone (the saved start) and redone (the
// saved end).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class TMainForm;

// The first difference found, described for whoever mends it; empty when every state
// matched. The project opens from aProjekt and is closed again.
QString UpravujJakoUzivatel(TMainForm& aHlavni, const QByteArray& aProjekt, std::span<const uint8_t> aVolby);

// The example gardens that the program's build makes: the archive TVL_UKAZKY names, else
// Ukazky/Ukazky.zip beside the data folder TVL_SLOZKA_DAT names. Empty when unreadable.
const std::vector<QByteArray>& UkazkoveZahrady();
