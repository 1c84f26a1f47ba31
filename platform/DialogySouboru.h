// Qt's file dialogs list the dates of the files in the system's locale; the program shows
// them in the locale of its language, as every other date ("16.12.26 19:47" in Czech).
#pragma once

// Every file dialog of the application shows its dates so from its first showing; the
// application installs it once.
void ZobrazujDatumySouboruVJazyce();
