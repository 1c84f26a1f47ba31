// The language the user chose for the interface: stored in the user's settings for the
// program file, its translation a Qt translation file beside the program named like it
// with the language's abbreviation ("tvl_de.qm", "tvl_pt_BR.qm").
#pragma once

#include <QByteArrayView>
#include <QString>

// The settings key under which the choice is stored, with the program file as the value's name.
QString KlicZvolenehoJazyka();
// The program file's folder and name without its extension, followed by "_": the
// translations are this plus the language's abbreviation and PriponaPrekladu.
QString ZakladPrekladu(const QString& aProgram);
inline constexpr char16_t PriponaPrekladu[] = u".qm";
// At start-up: installs the translation chosen last for aProgram with Qt's own
// translations and the locale of the same language; false for the program's own language or a
// translation that is gone, cannot be read or is damaged, which leave the process in
// Czech. A damaged one also leaves the message for the user in aPoskozeny.
bool NactiZvolenyPreklad(const QString& aProgram, QString* aPoskozeny = nullptr);
// The abbreviation of the translation loaded last ("en"), empty for the program's own language.
QString JazykRozhrani();

// True when Qt can look texts up in the translation file's bytes without reading past
// them: Qt checks little of a file when it loads it and trusts its offsets at every
// lookup, so a damaged file would end the program at its first translated text.
bool JePrekladCely(QByteArrayView aData);
