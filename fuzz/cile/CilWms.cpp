// Feeds arbitrary bytes to what a web map server or the disk cache hands the program:
// the capabilities document (read into the layer tree, whose names and systems the
// redraw then asks for), a map picture told by its signature, a file of the HTTP cache
// and the backgrounds' record of a project. The first byte chooses the reader.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "platform/XmlDom.h"
#include "web/HttpCache.h"
#include "web/ImgSupp.h"
#include "web/KresleniWms.h"
#include "web/WmsUtil.h"

#include <QFile>

void FuzzWms(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t volba = aData[0];
  const QByteArray data(reinterpret_cast<const char*>(aData.data()) + 1, static_cast<qsizetype>(aData.size() - 1));
  try {
    switch (volba % 4) {
      case 0: {
        // What the capabilities reader is given first: the cleaned text and its code page.
        QByteArray cista = data;
        NahradRidiciZnaky(cista);
        TMemoryStream proud(cista);
        bool zTabulky = false;
        (void)ZjistiKodovaniXml(proud, zTabulky);
        tWmsPodklad p;
        p.NactiSchopnosti(data);
        p.SetZapnuteVrstvy(volba & 0x80 ? QStringLiteral("*") : QStringLiteral("a,B"));
        (void)DejVrstvyDoPozadavku(p.Vrstvy().DejNazvyZapnutychVrstev());
        (void)DejSouradnySystemWms(p.Vrstvy());
        (void)DejFormatWms(p);
        break;
      }
      case 1: {
        QImage obraz;
        int32_t w = 0, h = 0;
        QString format;
        NactiObrazekDleSignatury(data, obraz, volba & 0x80 ? 64 : 0, volba & 0x80 ? 64 : 0, w, h, format);
        break;
      }
      case 2: {
        const QString soubor = SlozkaFuzz() + QStringLiteral("polozka.dat");
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(data);
        f.close();
        QString url;
        QStringList druhy;
        QByteArray vystup;
        tHttpCache::NactiSouborCache(soubor, &url, &druhy, &vystup);
        break;
      }
      default: {
        TMemoryStream s(data);
        s.NastavVerziSouboru(volba & 0x80 ? 4600 : 6250);
        tWmsPodklady seznam;
        seznam.Get(s);
        TMemoryStream zpet;
        seznam.Put(zpet);
      }
    }
  } catch (const Exception&) {
  }
}
