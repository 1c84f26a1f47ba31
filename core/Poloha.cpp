#include "core/Poloha.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>

#include <algorithm>
#include <cmath>

namespace {

tMyLocationObject::tZdroj& Zdroj() {
  static tMyLocationObject::tZdroj zdroj;
  return zdroj;
}

Double Atribut(const QGeoPositionInfo& aPoloha, QGeoPositionInfo::Attribute aAtribut) {
  return aPoloha.hasAttribute(aAtribut) ? aPoloha.attribute(aAtribut) : std::numeric_limits<Double>::quiet_NaN();
}

}  // namespace

Boolean tMyLocationData::IsSet() const { return !std::isnan(Latitude) && !std::isnan(Longitude); }

QString tMyLocationData::FormatLocation(Double aLatitude, Double aLongitude, Integer aDecimalDigits) {
  const Integer cislic = std::clamp(aDecimalDigits, 0, 16);
  const QString cislo = QStringLiteral("%.") + QString::number(cislic) + QStringLiteral("f");
  return Format(cislo + QStringLiteral(" %s, ") + cislo + QStringLiteral(" %s"),
                {std::fabs(aLatitude), aLatitude >= 0 ? QStringLiteral("N") : QStringLiteral("S"),
                 std::fabs(aLongitude), aLongitude >= 0 ? QStringLiteral("E") : QStringLiteral("W")});
}

QString tMyLocationData::FormatLocation(Integer aDecimalDigits) const {
  return FormatLocation(Latitude, Longitude, aDecimalDigits);
}

void tMyLocationObject::NastavZdroj(tZdroj aZdroj) { Zdroj() = std::move(aZdroj); }

tMyLocationObject::tMyLocationObject(QObject* aVlastnik) : QObject(aVlastnik) {}

tMyLocationObject::~tMyLocationObject() { Stop(); }

void tMyLocationObject::SetActive(Boolean aActive) {
  if (aActive == Active()) return;
  if (aActive)
    Start();
  else
    Stop();
}

void tMyLocationObject::Start() {
  Stop();
  QGeoPositionInfoSource* zdroj =
      Zdroj() ? Zdroj()(this) : QGeoPositionInfoSource::createDefaultSource(this);
  if (!zdroj) throw Exception(tr("Služba pro zjištění polohy (GPS) není v tomto počítači dostupná."));
  fZdroj = zdroj;
  fZdroj->setPreferredPositioningMethods(QGeoPositionInfoSource::SatellitePositioningMethods);
  fZdroj->setUpdateInterval(500);
  fReportInterval = static_cast<Cardinal>(std::max(0, fZdroj->updateInterval()));
  connect(fZdroj, &QGeoPositionInfoSource::positionUpdated, this, &tMyLocationObject::PolohaPrisla);
  connect(fZdroj, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error aChyba) {
    fLastStatus = static_cast<Integer>(aChyba);
    if (OnLocationStatusChanged) OnLocationStatusChanged(this, fLastStatus);
  });
  fZdroj->startUpdates();
}

void tMyLocationObject::Stop() {
  if (!fZdroj) return;
  fZdroj->stopUpdates();
  delete fZdroj;
  fZdroj = nullptr;
}

void tMyLocationObject::PolohaPrisla(const QGeoPositionInfo& aPoloha) {
  const tMyLocationData stara = fLastCoords;
  tMyLocationData nova;
  nova.TimeStamp = aPoloha.timestamp();
  const QGeoCoordinate souradnice = aPoloha.coordinate();
  nova.Latitude = souradnice.latitude();
  nova.Longitude = souradnice.longitude();
  nova.Altitude = souradnice.altitude();
  nova.ErrorRadius = Atribut(aPoloha, QGeoPositionInfo::HorizontalAccuracy);
  nova.AltitudeError = Atribut(aPoloha, QGeoPositionInfo::VerticalAccuracy);
  fLastCoords = nova;
  if (OnLocationChanged) OnLocationChanged(this, stara, nova);
}
