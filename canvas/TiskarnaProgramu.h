// The program's printer: the one "Nastavení tiskárny..." sets up. Every print dialog
// starts from its choice of printer, paper, orientation and colour.
#pragma once

class QPrinter;

// Without a printer of the system it prints into a PDF file.
QPrinter& TiskarnaProgramu();
// Gives aTiskarna the program printer's choice.
void PrevezmiTiskarnuProgramu(QPrinter& aTiskarna);
// Makes aTiskarna's choice the program printer's: a print dialog's confirmed printer setup.
void NastavTiskarnuProgramu(const QPrinter& aTiskarna);
