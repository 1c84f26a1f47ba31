// Writes the starting corpus of fuzz_wms into the folder given: a capabilities document
// of each version, pictures of each signature, a cache file and a backgrounds' record,
// each behind the byte that chooses its reader.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "platform/Proud.h"
#include "web/HttpCache.h"
#include "web/WmsUtil.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  const auto uloz = [&](const char* aNazev, char aVolba, const QByteArray& aData) {
    UlozZarodek(slozka, QLatin1String(aNazev), QByteArray(1, aVolba) + aData);
  };
  uloz("schopnosti130.xml", 0, R"(<?xml version="1.0" encoding="UTF-8"?><WMS_Capabilities version="1.3.0">
<Service><Title>T</Title><MaxWidth>256</MaxWidth></Service><Capability><Request><GetMap><Format>image/png</Format>
<DCPType><HTTP><Get><OnlineResource href="http://x/?"/></Get></HTTP></DCPType></GetMap></Request>
<Exception><Format>INIMAGE</Format></Exception><Layer><Title>K</Title><CRS>EPSG:5514</CRS>
<Layer><Name>a</Name><Title>A</Title><CRS>EPSG:4326,EPSG:32633</CRS><LatLonBoundingBox minx="1" miny="2" maxx="3" maxy="4"/>
<ScaleHint min="1" max="2"/><Layer><Name>B</Name></Layer></Layer></Layer></Capability></WMS_Capabilities>)");
  uloz("schopnosti111.xml", '\x80', R"(<WMT_MS_Capabilities version="1.1.1"><Capability><Request><GetMap>
<Format>image/jpeg</Format></GetMap></Request><Layer><Name>o</Name><SRS>EPSG:4326 EPSG:102067</SRS></Layer></Capability></WMT_MS_Capabilities>)");
  QImage obraz(8, 8, QImage::Format_ARGB32);
  obraz.fill(qRgba(1, 2, 3, 200));
  for (const char* format : {"PNG", "JPG", "BMP"}) {
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, format);
    uloz((QByteArray("obraz.") + format).constData(), 1, data);
  }
  const QString soubor = slozka + QStringLiteral("docasny.dat");
  const QByteArray odpoved("odpoved");
  tHttpCache::ZapisSouborCache(soubor, QStringLiteral("http://x/?a=b"), nullptr, &odpoved);
  QFile f(soubor);
  if (f.open(QIODevice::ReadOnly)) uloz("cache.dat", 2, f.readAll());
  f.remove();
  tWmsPodklady seznam;
  seznam.NastavZobrazitPodklady(true);
  seznam.Podklady.push_back(std::make_unique<tWmsPodklad>());
  seznam.Podklady[0]->SetServer(QStringLiteral("http://x/wms"));
  TMemoryStream s;
  seznam.Put(s);
  uloz("podklady.bin", 3, s.DejByteArray());
  return 0;
}
