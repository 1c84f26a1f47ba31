// Month names as the program shows them.
#pragma once

#include <QString>

// The Czech name of month 1 to 12 in the nominative ("červen"), whatever the system's
// locale.
QString NazevMesice(int aMesic);
