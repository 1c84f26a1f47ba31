// WGS84 positions as offsets in metres east and north of a reference position (the
// plot's GPS position) and back, on the mean sphere of the reference latitude: exact
// enough over a garden and its surroundings.
#pragma once

bool PrevedGpsNaLokalniSouradnice(double aRefSirka, double aRefDelka, double aSirka, double aDelka, double& aVychod,
                                  double& aSever);
bool PrevedLokalniSouradniceNaGps(double aRefSirka, double aRefDelka, double aVychod, double aSever, double& aSirka,
                                  double& aDelka);
