// What the catalogues read from text files share: the comparison of their names and
// the reading of a catalogue file into lines.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Case-insensitive order in the user's locale: negative, 0 or positive.
int PorovnejNazvyKatalogu(const QString& a, const QString& b);

// The lines of a text file whose encoding comes from its byte-order mark, else
// Windows-1250. Raises EFOpenError or EReadError when the file cannot be read.
QStringList NactiRadkyKatalogu(const QString& aCesta);

// Reads one catalogue file: a missing file is skipped silently; an error while reading
// or in aNacti is shown once with aZprava (%0:s the file, %1:s the error), ends the
// file and keeps what was read. The silent abort passes through.
void NactiSouborKatalogu(const QString& aCesta, const QString& aZprava,
                         const std::function<void(const QStringList&)>& aNacti);
