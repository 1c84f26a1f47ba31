// WGS84 positions as offsets in metres east and north of a reference position (the
// plot's GPS position) and back, on the mean sphere of the reference latitude: exact
// enough over a garden and its surroundings.
#pragma once

#include <QString>

bool PrevedGpsNaLokalniSouradnice(double aRefSirka, double aRefDelka, double aSirka, double aDelka, double& aVychod,
                                  double& aSever);
bool PrevedLokalniSouradniceNaGps(double aRefSirka, double aRefDelka, double aVychod, double aSever, double& aSirka,
                                  double& aDelka);

struct tBod;

// WGS84 to the Czech national grid S-JTSK (Křovák's conformal conic projection on the
// Bessel ellipsoid, through a seven-parameter Helmert transformation). The point's x is
// the grid's Y and its y the grid's X, both positive as the projection gives them.
// Outside latitudes 40..60 and longitudes 5..25 the answer is false and the point
// (0, 0); a failed step of the arithmetic leaves the point as it was.
bool PrevedWgs84NaJtsk(double aSirka, double aDelka, tBod& aBod);
// An offset in metres east and north of a reference position straight to S-JTSK.
bool PrevedLokalniSouradniceNaJtsk(double aRefSirka, double aRefDelka, double aVychod, double aSever, tBod& aBod);

// "N" for a latitude ≥ 0, else "S"; "E" for a longitude ≥ 0, else "W".
QString DejZnakSirky(double aSirka);
QString DejZnakDelky(double aDelka);
// An angle as text: form 1 degrees ("49.208472°"), form 2 degrees and minutes
// ("49° 12.5083'"), any other degrees, minutes and seconds. Callers pass the absolute
// value and put the letter in front.
QString PrevedStupneNaText(double aUhel, int aForma);
// Signed decimal degrees from a typed or pasted angle: an optional leading N, S, E or W
// (S and W negative), then degrees, minutes (') and seconds (") with either decimal
// separator; blanks are dropped. Minutes and seconds go the way of negative degrees.
// Never fails: what cannot be read counts as 0.
double PrevedTextNaStupne(const QString& aText);
// Splits a pasted "latitude, longitude" (a comma, semicolon or single blank between
// them, "GPS:" and "LOC:" ignored, the first line only). False with a message when
// the text holds a character that is no part of such a pair, false with an empty
// message when no single separator is found.
bool RozdelGpsSouradnice(const QString& aText, QString& aSirka, QString& aDelka, QString& aZprava);
