// The lines of a text file as the program's readers take them: a byte order mark picks
// UTF-8 or UTF-16, text without one is Windows-1250; lines end with CR LF, LF or CR.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A final line break ends the last line; it does not start another one. Characters the
// marked encoding cannot hold raise EReadError naming aNazev.
QStringList RadkyTextu(const QByteArray& aData, const QString& aNazev);
