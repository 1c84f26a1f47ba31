#pragma once
// The fonts the desktop offers, named as a user knows them.

#include <QString>
#include <QStringList>

// Family names of the installed fonts, sorted, each once: a family that several foundries
// ship is listed by its plain name, without the "[foundry]" Qt adds to tell them apart.
QStringList SeznamPisem();

// aNazev where a font of that family is installed, else the installed family fontconfig
// draws in its place (Liberation Sans for Arial), else an empty string.
QString NainstalovanePismo(const QString& aNazev);
