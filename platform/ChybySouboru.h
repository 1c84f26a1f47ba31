// Why a file could not be opened, read or written, in Czech whatever the system
// language (Qt's own texts come from the C library in the system's language).
#pragma once

#include <QString>

class QFileDevice;

// The cause of the file's last error; a write error takes its cause from errno, which
// the failed call left, so it must come right after it.
QString PopisChybySouboru(const QFileDevice& aSoubor);

// The cause behind a system error number (errno) in Czech; numbers without a text of
// their own are named by their number.
QString PopisChybySystemu(int aErrno);
