// A GPS receiver played back from an NMEA log, for the tests of the location service
// and of what shows its positions: two fixes at 12.5° S, 70.25° W.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QNmeaPositionInfoSource>

inline QGeoPositionInfoSource* PrehravanyPrijimac(QObject* aVlastnik) {
  // An NMEA sentence with its checksum.
  const auto veta = [](const QByteArray& aTelo) {
    char soucet = 0;
    for (char c : aTelo) soucet ^= c;
    return "$" + aTelo + "*" + QByteArray::number(static_cast<uchar>(soucet), 16).toUpper().rightJustified(2, '0') +
           "\r\n";
  };
  auto* zaznam = new QBuffer(aVlastnik);
  zaznam->setData(veta("GPGGA,123519,1230.000,S,07015.000,W,1,08,0.9,545.4,M,46.9,M,,") +
                  veta("GPRMC,123519,A,1230.000,S,07015.000,W,022.4,084.4,230394,003.1,W") +
                  veta("GPGGA,123520,1230.000,S,07015.000,W,1,08,0.9,545.4,M,46.9,M,,") +
                  veta("GPRMC,123520,A,1230.000,S,07015.000,W,022.4,084.4,230394,003.1,W"));
  zaznam->open(QIODevice::ReadOnly);
  auto* zdroj = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, aVlastnik);
  // 0.9 dilution of precision times 5 m: an accuracy of 4.5 m.
  zdroj->setUserEquivalentRangeError(5);
  zdroj->setDevice(zaznam);
  return zdroj;
}
