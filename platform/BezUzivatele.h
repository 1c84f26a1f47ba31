// A run that nobody can answer: no application with windows, or a platform with no
// screen (offscreen, minimal), as the build's tools, the benchmarks and headless runs
// have. A box or dialog shown there would wait for ever, so its text goes to stderr and
// the program ends at once with a failure status.
#pragma once

#include <QString>

bool BezUzivatele();
[[noreturn]] void UkonciBezUzivatele(const QString& aText);
