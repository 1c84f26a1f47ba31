// WGS84 latitude and longitude to Universal Transverse Mercator coordinates on the
// WGS84 ellipsoid (transverse Mercator series, scale 0.9996, false easting 500 km).
#pragma once

#include <QChar>

struct tUtmPoloha {
  double X = 0;  // easting, metres
  double Y = 0;  // northing, metres
  int Zona = 0;
  bool Jih = false;
  QChar Pasmo;  // latitude band letter
};

struct tWgs84Poloha {
  double Sirka = 0, Delka = 0;  // degrees

  // False, with aUtm untouched, outside latitudes −80..84 and longitudes −180..180.
  bool PrevedNaUtm(tUtmPoloha& aUtm) const;
  // The angle in radians of the local meridian's north measured from grid north,
  // positive towards grid east; 0 where the point or one 0.1° north of it cannot be
  // converted.
  double DejKonvergenciUtm() const;
};
