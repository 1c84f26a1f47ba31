// The file of the user's plant symbols, "Znacky.dat" in the data folder, and the folder
// "Znacky" beside it that holds the pictures of picture symbols.
//
// Layout (little-endian): "ZNW", 0x1A, the version (Word, 625), the sub-version (Byte),
// three zero bytes, then the list: the count (Integer) and for each symbol its kind
// byte (0 for none, nothing follows) and its data.
#pragma once

#include "core/Typy.h"

#include <QString>

class TStream;
class tZnacky;

constexpr Word VerzeSouboruZnacek = 625;

QString SouborZnacek();  // "Znacky.dat" in the user's data (DataKUlozeni)
QString SlozkaZnacek();  // "Znacky/" in the user's data

// The list without the header; aVerze is the file version × 10 + the sub-version.
void PutZnacky(const tZnacky& aZnacky, TStream& s);
// Replaces the list and clears Zmenen; on an error (a cut or damaged body) the list is
// left as it was.
void GetZnacky(tZnacky& aZnacky, TStream& s, Integer aVerze);

// Loads the list. A missing file gives an empty list silently; a file that cannot be
// opened, one of the old DOS program or a foreign one an empty list and a message. A
// damaged body raises after the file is closed. The list is unchanged afterwards.
void NactiZnacky(tZnacky& aZnacky, const QString& aSoubor);
// Writes the whole list, keeping the old file as ".bak"; raises when it cannot be
// written (the old file stays as it was).
void ZapisZnacky(tZnacky& aZnacky, const QString& aSoubor);

// Copies a picture into the symbol folder under a name made of its SHA-1 digest (the
// same picture gives the same file); the new name without the folder, empty when the
// source does not exist.
QString PrevezmiObrazekDoSlozky(const QString& aZdroj);
