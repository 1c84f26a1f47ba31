// The plant list handed to an outside plant-database program: a file of scientific
// names in the user's temporary folder, which that program loads.
#pragma once

#include <QString>

// The temporary folder followed by "ProjektTV.csv".
QString CestaSeznamuProDatabazi();

// Writes the text's UTF-16 code units little-endian, without a byte-order mark, over
// the file. A symbolic link or another user's file at the path is refused: the
// temporary folder is shared, and a link planted there must not redirect the write.
// Answers why it failed, empty when written; a file cut short by a failed write stays.
QString ZapisSeznamProDatabazi(const QString& aSoubor, const QString& aText);
