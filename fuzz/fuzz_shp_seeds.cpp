// Writes the starting corpus of fuzz_shp into the folder given: files of every shape
// type with their attribute table, each behind the byte that chooses its reader.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "exchange/EsriShp.h"

#include <QFile>

namespace {

QByteArray Precti(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tEsriShp m;
  auto bod = std::make_unique<tEsriPoint>(0);
  bod->CoordX = 1;
  bod->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("Žlutá"));
  bod->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), 2.5);
  bod->PridejPolozkuTabulkyProExport(QStringLiteral("Barva"), 7);
  m.Pridej(std::move(bod), true);
  auto polygon = std::make_unique<tEsriPolygon>(1);
  polygon->PridejBody({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
  polygon->PridejBody({{5, 5}, {6, 5}, {5, 6}});
  m.Pridej(std::move(polygon), true);
  auto cara = std::make_unique<tEsriPolyline>(2);
  cara->PridejBody({{0, 0}, {3, 4}});
  m.Pridej(std::move(cara), true);
  auto caraZ = std::make_unique<tEsriPolylineZ>(3);
  caraZ->PridejBody({{0, 0, 1, 2}, {3, 4, 5, 6}});
  m.Pridej(std::move(caraZ), true);
  auto body = std::make_unique<tEsriMultiPointZ>(4);
  body->PridejBody({{0, 0, 1, 2}, {3, 4, 5, 6}});
  m.Pridej(std::move(body), true);
  const QString shp = slozka + QStringLiteral("docasny.shp");
  m.ZapisDoSouboru(shp, {QStringLiteral("Nazev"), QStringLiteral("Plocha_m2"), QStringLiteral("Barva")});
  UlozZarodek(slozka, QStringLiteral("tvary"), QByteArray(1, '\0') + Precti(shp));
  UlozZarodek(slozka, QStringLiteral("tabulka"), QByteArray(1, '\1') + Precti(slozka + QStringLiteral("docasny.dbf")));
  // A survey of 3D lines only, as the terrain import takes it: parts of a line, a
  // vertex shared within a millimetre, a segment run twice and heights of 0.
  tEsriShp zamereni;
  auto castiZ = std::make_unique<tEsriPolylineZ>(0);
  castiZ->PridejBody({{0, 0, 301, 0}, {10, 0, 302, 0}, {10, 10, 0, 0}});
  castiZ->PridejBody({{10.0005, 0, 302, 0}, {0, 0, 301, 0}});
  zamereni.Pridej(std::move(castiZ), true);
  auto dalsiZ = std::make_unique<tEsriPolylineZ>(1);
  dalsiZ->PridejBody({{15, -2, 303, 1}, {25, 2, 304, 2}, {30, 5, 0, 3}});
  zamereni.Pridej(std::move(dalsiZ), true);
  zamereni.ZapisDoSouboru(shp, {});
  UlozZarodek(slozka, QStringLiteral("cary_z"), QByteArray(1, '\0') + Precti(shp));
  // Turned by the first byte's high bit.
  UlozZarodek(slozka, QStringLiteral("cary_z_otocene"), QByteArray(1, '\x80') + Precti(shp));
  for (const char* pripona : {"shp", "shx", "dbf", "prj"}) QFile::remove(slozka + QStringLiteral("docasny.") + pripona);
  return 0;
}
