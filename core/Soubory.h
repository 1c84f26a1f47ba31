// Backups of data files before they are rewritten, file-name cleaning, free disk
// space and the program's built-in data.
#pragma once

#include <QString>
#include <cstdint>

class TStream;
class TMemoryStream;

// Copies an existing, non-empty file to its backup before the caller overwrites it:
// "a.prj" to "a.bak", or with aVlnovkovaPripona to "a.~prj" ("a" to "a.~"). A failure
// is reported through the application's error handler; with aPrerusitPriChybe the
// command then ends with the silent abort, otherwise the caller goes on writing.
void ZalohujSoubor(const QString& aSoubor, bool aPrerusitPriChybe, bool aVlnovkovaPripona);

// The name of the backup ZalohujSoubor writes.
QString NazevZalohy(const QString& aSoubor, bool aVlnovkovaPripona);

// Before a file is written anew: a non-empty file becomes "<name>.bak" (replacing an
// older one), an empty one is deleted.
void PrejmenujNaZalohu(const QString& aSoubor);

// Replaces \ / : * ? " < > | by _ _ - . _ ' _ _ _.
QString UpravNazevSouboru(const QString& aText);
// Replaces control characters and " * / : < > ? \ | by "_".
QString NahradNepovoleneZnaky(const QString& aText);

// Bytes free to the user on the file system of an absolute path; 0 when unknown.
int64_t VolneMistoNaDisku(const QString& aCesta);

// Appends the built-in data file of that name (a Qt resource under ":/") to the stream.
void NactiZdroj(const QString& aNazev, TStream& aProud);

// Writes the whole stream as the file through a temporary one renamed over it when
// complete; a failure raises EWriteError and leaves the old file as it was.
void ZapisProudDoSouboru(const QString& aSoubor, const TMemoryStream& aObsah);
