// Waypoints of a GPS exchange file (GPX) as a handheld receiver records them.
#pragma once

#include "core/Typy.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct tGpxBod {
  // Degrees of WGS84.
  Double Sirka = 0, Delka = 0;
  Double Vyska = 0;
  Boolean VyskaZadana = false;
  QString Jmeno, Popis, Komentar;
};

// Recognised by its content: "<?xml" at the start, after a UTF-8 byte order mark if any.
Boolean JeGpx(const QByteArray& aData);
// The "wpt" children of the document element in order; a waypoint without "lat" or
// "lon" ends the reading. A file that is no XML, or a number that does not convert,
// raises EReadError.
std::vector<tGpxBod> NactiGpx(const QByteArray& aData);
