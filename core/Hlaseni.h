// The message log Hlaseni.log in the user's local data folder, UTF-8: one line for every failure the
// program reports, so that support can see what happened on the user's machine.
#pragma once

#include <QString>

// Appends one line; does nothing while the user's folders are not known yet. A log that
// cannot be opened or written raises EFOpenError or EWriteError.
void ZapisDoHlaseni(const QString& aText);

// The line as written, without the line end.
QString RadekHlaseni(const QString& aText);
