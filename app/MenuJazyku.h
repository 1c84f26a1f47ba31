// The language of the user interface: the menu "&Jazyk" lists the translations that lie
// beside the program (Qt translation files named like the program with the language's
// abbreviation, "tvl_de.qm", "tvl_pt_BR.qm"), the choice is stored in the user's settings
// and the translation is loaded at the next start.
#pragma once

class QMenu;
class QString;

// Fills the menu with "[výchozí/default]" and a language a translation, the language in
// use checked; without any translation the menu stays empty and disabled. aProgram is the
// program file.
void NaplnMenuJazyku(QMenu& aMenu, const QString& aProgram);
// Stores the language for the next start (empty: the program's own) and says so.
void ZvolJazyk(const QString& aProgram, const QString& aZkratka);
