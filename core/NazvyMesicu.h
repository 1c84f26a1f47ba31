// Month names as the program shows them.
#pragma once

#include <QString>

// The name of month 1 to 12 in the nominative in the interface's language ("červen" in
// Czech), whatever the system's locale; empty for any other number.
QString NazevMesice(int aMesic);
