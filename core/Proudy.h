// Stream primitives shared by every Put and Get: strings in the current UTF-16 form
// and the 8-bit Windows-1250 form of older files, short-string fields, the Kamenický
// code page, integers, arrays, colours by palette index, blocks and skipping.
//
// Every count and length read from a stream is checked against what remains before
// anything is allocated; a negative or oversized one raises EReadError.
#pragma once

#include "core/Barvy.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class TStream;

using TBytes = std::vector<uint8_t>;

// Raised text when a string's length word is cut short by the end of the stream.
QString TextCteniZaKoncemProudu();

// Int32 length in UTF-16 code units, then the code units.
void ZapisString(TStream& aProud, const QString& aText);
// Int32 byte count, then the Windows-1250 bytes; missing characters become "?".
void ZapisAnsiString(TStream& aProud, const QString& aText);
// aAnsi: the stream is older than the UTF-16 strings.
QString NactiString(TStream& aProud, bool aAnsi);
// In the form the stream's file version holds: 8-bit before version 4900.
QString NactiString(TStream& aProud);
bool MaSouborAnsiRetezce(const TStream& aProud);
QString NactiAnsiString(TStream& aProud);
// A length byte and then always aKapacita bytes; the first min(length, aKapacita) are text.
QString NactiShortString(TStream& aProud, int32_t aKapacita);
QString NactiShortStringKamenicky(TStream& aProud, int32_t aKapacita);

// Windows-1250 text.
QByteArray PrevedNa1250(const QString& aText);
QString PrevedZ1250(const char* aBajty, qsizetype aDelka);
inline QString PrevedZ1250(const QByteArray& aBajty) { return PrevedZ1250(aBajty.constData(), aBajty.size()); }

// The Czech DOS (Kamenický) code page into Windows-1250.
uint8_t PrevedZnakKamenickyNa1250(uint8_t aZnak);
QByteArray PrevedKamenickyNaAnsi(const QByteArray& aText);
QString PrevedKamenickyNaString(const QByteArray& aText);

void ZapisInteger(TStream& aProud, int32_t aHodnota);
int32_t NactiInteger(TStream& aProud);
void ZapisPoleDouble(TStream& aProud, const std::vector<double>& aHodnoty);
std::vector<double> NactiPoleDouble(TStream& aProud);
void ZapisPoleBytu(TStream& aProud, const TBytes& aData);
TBytes NactiPoleBytu(TStream& aProud);

// One byte: 255 no colour (0), 254 and 253 the reserved codes 1 and 2, otherwise the
// BGRA palette entry.
TAlphaColor NactiBarvuIndexem(TStream& aProud);

// Reads a record stored with aUlozeno bytes into a buffer of aVelikost bytes: the
// surplus of a longer record is skipped, the rest of a shorter one is zero.
void NactiBlok(TStream& aProud, void* aBuffer, int32_t aVelikost, int32_t aUlozeno);

// Moves aPocet bytes forward; nothing for aPocet <= 0.
void PreskocBajty(TStream& aProud, int32_t aPocet);

// Unsigned lexicographic order, a proper prefix first: -1, 0 or 1.
int32_t PorovnejPoleBytu(const TBytes& aA, const TBytes& aB);
