// Adding and removing the photos of an element: the names of new photo files (the
// element's prefix, "_", a number, ".jpg") in the project's photo folder, saving a photo
// as a JPEG of quality 85, and deleting a photo's file with its entry.
#pragma once

#include "core/Typy.h"

#include <QString>

class QImage;
class tFotografieKPrvkuSeznam;

// The prefix trimmed, with every character a file name may not hold replaced by "x".
QString ProcistiPrefix(const QString& aPrefix);
// "Buk", 12 → "Buk_12.jpg".
QString SestavNazevSouboru(const QString& aPrefix, Integer aCisloSouboru);
// The first file number to try: the smallest missing from 1 on, or one above the largest.
Integer DejVolneCisloSouboru(const tFotografieKPrvkuSeznam& aSeznam);
// Colour JPEG of quality 85; an empty picture raises.
void UlozJakoJpg(const QString& aNazevSouboruVcetneCesty, const QImage& aFoto);
// Saves the picture under the first free name of the list's prefix in the folder (made
// when missing) and appends its entry; on a failure the list is unchanged and no file of
// that name is left.
void PridejAUlozFotku(tFotografieKPrvkuSeznam& aSeznam, const QString& aSlozka, const QImage& aFoto, Double aDatum,
                      const QString& aPopis);
// The same for a JPEG file, decoded and saved anew in the folder.
void PridejAUlozFotkuZeSouboru(tFotografieKPrvkuSeznam& aSeznam, const QString& aSlozka,
                               const QString& aSouborSFotkou, Double aDatum, const QString& aPopis);
// Removes the entry at aPoradi (none when out of range) and, when asked, deletes the
// file; a failed deletion raises.
void OdstranAVymazFotku(tFotografieKPrvkuSeznam& aSeznam, Integer aPoradi, const QString& aSouborSFotkou,
                        Boolean aOdstranitSoubor);

// Days since 1899-12-30, local time, as the photo entries keep dates.
Double TedJakoDatum();
QString DatumNaText(Double aDatum);
