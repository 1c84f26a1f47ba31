// Prepared lists of plant names for the project's plant filter: every "*.txt" of the
// folder "Filtry" in the program folder, one scientific name (or abbreviation) a line.
// A UTF-8 or UTF-16 byte order mark decides the encoding; text without one is read as
// UTF-8 and, where that fails, as Windows-1250.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

QString SlozkaSeznamuNazvu();
// The lists' names (the file names without ".txt"), sorted.
QStringList PripraveneSeznamyNazvu();
// A list's name as the filter shows it: the shipped lists' in the interface's language,
// any other as its file is named.
QString NazevSeznamuNazvu(const QString& aSeznam);
// The file of a list.
QString SouborSeznamuNazvu(const QString& aSeznam);
// The lines of a list's bytes; aNazev names the file in messages.
QStringList RadkySeznamuNazvu(const QByteArray& aData, const QString& aNazev);
