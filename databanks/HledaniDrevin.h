// Finding plants in the current list of the databank form by what the user types.
#pragma once

#include <QString>

// Word-by-word prefix comparison of a typed text with a name, ignoring case: 0 when
// every word of the text begins the corresponding word of the name, 1 when the name
// runs out of words first, otherwise the order of the first differing words (-1 or 1).
int PorovnejZacatkySlov(const QString& aText, const QString& aNazev);

// The typed text brought to the form of the names: words lower-cased after their first
// letter, the first letter upper-cased unless the list is in national order, every kind
// of quote an apostrophe set off by a space, no leading or doubled spaces.
QString UpravHledanyText(const QString& aText, bool aCes);
