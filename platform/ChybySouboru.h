// Why a file could not be opened, read or written, in Czech whatever the system
// language (Qt's own texts come from the C library in the system's language).
#pragma once

#include <QString>

class QFileDevice;

QString PopisChybySouboru(const QFileDevice& aSoubor);
