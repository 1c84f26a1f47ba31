// Small text helpers: Czech counts of years, parts of texts, similarity, natural order
// and diacritics, numbers for other programs, unit captions of labels.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QLabel;

// "1 rok", "3 roky", "5 let" (also "0 let"); the sign of n is kept ("-2 roky").
QString FormatujPocetLet(int16_t n);
QString PocetLetText(int32_t n);
QString AnoNeText(bool aHodnota);

QString OpakujZnak(int n, QChar aZnak);
// Returns the part before the first separator and removes it with the separator from
// aText; without a separator returns all of aText and empties it.
QString OddelPrvniCast(QString& aText, QChar aOddelovac);
// The part before the first " ("; all of the text when there is none.
QString TextPredZavorkou(const QString& aText);
// TextPredZavorkou, followed by " (inner)" unless inner is empty.
QString NastavTextVZavorce(const QString& aText, const QString& aVZavorce);
QString NeprazdnyNeboVychozi(const QString& aText, const QString& aVychozi);
QString SpojNeprazdne(const QStringList& aCasti, const QString& aOddelovac);
// Without its trailing digits, then trimmed.
QString OdstranKoncoveCislice(const QString& aText);

// Common prefix (case-insensitive) over the longer length: 0..1; two empty texts are 1.
double PodobnostTextu(const QString& a, const QString& b);
// Case-insensitive order in which runs of digits compare by value: "item2" < "item10".
int PorovnejPrirozene(const QString& a, const QString& b);
// "Žluťoučký" -> "Zlutoucky".
QString OdstranDiakritiku(const QString& aText);

// Formats x with the pattern in the user's settings, then drops their thousands
// separators and writes "." as the decimal separator.
QString FormatujCisloSTeckou(const QString& aFormat, double x);

// Rewrites the unit of a caption: "Šířka [m]:" becomes "Šířka [mm]:", "Výška" "Výška [m]".
void NastavJednotkuPopisku(QLabel* aPopisek, bool aMilimetry);
