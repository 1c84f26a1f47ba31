// SHA-1 digests and bytes as hexadecimal text (cache keys, file names).
#pragma once

#include "core/Proudy.h"

#include <QByteArray>
#include <QString>

// 20 bytes; an empty input gives an empty result, not the digest of nothing.
TBytes Sha1ZPoleBytu(const TBytes& aData);
// The same for a memory block; a length <= 0 gives an empty result.
TBytes Sha1ZBufferu(const void* aBuffer, int aDelka);

// Two upper-case hex digits for each of the first min(n, length) bytes.
QString BajtyNaHex(const TBytes& aData, int n);
QByteArray BajtyNaHexAnsi(const TBytes& aData, int n);
// The first 30 bytes at most in hex, "-" after every fifth byte but the last:
// a SHA-1 digest becomes four groups of ten digits.
QString HashNaText(const TBytes& aData);
// a[i] - b[i] (unsigned) at the first difference among the first n bytes, else 0.
int PorovnejBajty(const void* a, const void* b, int n);
