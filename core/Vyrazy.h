// Arithmetic expressions typed into number boxes ("2*1,5"), read in the user's notation.
#pragma once

#include <QString>

// Spaces are ignored, and thousands separators where they part digits in groups of three;
// a single decimal mark of the other notation inside a number counts as the user's, any
// other separator inside a number is refused. Nothing left gives 0. Numbers use the locale's decimal separator; the four operations, powers,
// brackets, PI and the common functions are known. Anything that cannot be evaluated,
// a division by zero or an overflow included, raises an Exception naming the expression.
double VyhodnotVyraz(const QString& aText);

// A number the user typed: the strict conversion in the user's notation, where a single
// decimal mark of the other notation counts as the user's ("1,5" and "1.5" alike).
bool TryZadaneCislo(const QString& aText, double& aHodnota);

// VyhodnotVyraz of the trimmed text; 0 on any failure.
double TextNaCisloBezChyby(const QString& aText);

// Trimmed; empty gives 0; otherwise the strict conversion in the user's locale
// (EConvertError on bad text).
double TextNaDouble(const QString& aText);

// As TextNaDouble after dropping spaces and reading "." and "," both as the decimal
// separator, so numbers written in either notation are understood.
double TextNaDoubleTolerantni(const QString& aText);
