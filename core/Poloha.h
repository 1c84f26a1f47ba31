// The computer's current position from the system's location service (Qt Positioning):
// the position record the callers pass around and format, and the object that switches
// the service on and off and reports each new position.
#pragma once

#include "core/Typy.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <limits>
#include <QCoreApplication>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

struct tMyLocationData {
  Double Latitude = std::numeric_limits<Double>::quiet_NaN();   // degrees, north positive
  Double Longitude = std::numeric_limits<Double>::quiet_NaN();  // degrees, east positive
  Double Altitude = 0;                                          // metres
  Double ErrorRadius = 1000;                                    // horizontal accuracy, metres
  Double AltitudeError = 1000;                                  // vertical accuracy, metres
  QDateTime TimeStamp;

  void Clear() { *this = tMyLocationData(); }
  // Latitude and longitude both known.
  Boolean IsSet() const;
  // "49.50 S, 14.25 E" in the user's number notation; digits clamped to 0..16.
  static QString FormatLocation(Double aLatitude, Double aLongitude, Integer aDecimalDigits);
  QString FormatLocation(Integer aDecimalDigits) const;
};

class tMyLocationObject : public QObject {
  Q_DECLARE_TR_FUNCTIONS(tMyLocationObject)
public:
  // Makes the service's source when the object starts; tests hand in a source of their
  // own (an NMEA log). nullptr: the system's default source.
  using tZdroj = std::function<QGeoPositionInfoSource*(QObject* aVlastnik)>;
  static void NastavZdroj(tZdroj aZdroj);

  explicit tMyLocationObject(QObject* aVlastnik = nullptr);
  ~tMyLocationObject() override;

  // Starting raises an Exception when the system has no location service; the object
  // then stays inactive. Setting the state it already has does nothing.
  Boolean Active() const { return fZdroj != nullptr; }
  void SetActive(Boolean aActive);
  void Start();
  void Stop();

  tMyLocationData LastLocation() const { return fLastCoords; }
  Cardinal ReportInterval() const { return fReportInterval; }
  Integer LastStatus() const { return fLastStatus; }

  // Every new position, with the previous one; every error of the service.
  std::function<void(QObject* aSender, const tMyLocationData& aLastCoords, const tMyLocationData& aNewLocation)>
      OnLocationChanged;
  std::function<void(QObject* aSender, Integer aNewStatus)> OnLocationStatusChanged;

  // What a report of the source does: stores it and fires OnLocationChanged.
  void PolohaPrisla(const QGeoPositionInfo& aPoloha);

private:
  QGeoPositionInfoSource* fZdroj = nullptr;
  tMyLocationData fLastCoords;
  Integer fLastStatus = 0xFFFF;
  Cardinal fReportInterval = 0;
};
