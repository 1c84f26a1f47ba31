// The folders the system gives the program. Each answer is an absolute folder without
// a trailing delimiter, or empty when the system knows no such folder.
#pragma once

#include <QString>

// The folder above bin/ that holds the program file.
QString ZnamaSlozkaProgramu();
// The temporary folder, symbolic links resolved.
QString ZnamaSlozkaDocasna();
// Application data shared by all users: the first system data folder (XDG_DATA_DIRS).
QString ZnamaSlozkaSpolecnychDat();
// The user's own application data: ~/.local/share (XDG_DATA_HOME).
QString ZnamaSlozkaUzivatele();
// The user's data that stays on this machine: ~/.local/state (XDG_STATE_HOME).
QString ZnamaSlozkaUzivateleMistni();
QString ZnamaSlozkaDokumentu();
