// Feeds arbitrary bytes to the shapefile readers: the first byte chooses the main file
// (read, then asked for its lines, vertices, distances, drawn as a background draws
// it and handed to the terrain import) or the attribute table (read beside a file of one point, as a picked
// shape's row is shown).
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "canvas/Platno.h"
#include "canvas/TestCanvas.h"
#include "editors/ImportTerenuZShpForm.h"
#include "exchange/EsriShp.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

void FuzzShp(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t volba = aData[0];
  const QByteArray data(reinterpret_cast<const char*>(aData.data()) + 1, static_cast<qsizetype>(aData.size() - 1));
  try {
    tEsriShp m;
    if (volba % 2 == 0) {
      TMemoryStream s(data);
      m.Get(s);
      tPlatno platno;
      platno.NastavUniCanvas(std::make_unique<tTestCanvas>(-10, -10, 10, 10, &platno));
      tEsriZobrazeni z;
      z.SymbolBodu = volba % 6;
      z.Rotace = volba & 0x80 ? 30 : 0;
      Boolean prerusil = false;
      m.Zobraz(platno, &z, 0, 0, 0, nullptr, prerusil);
      (void)m.HowFar(1, 2, 0, z.Rotace, 3, 4);
      (void)m.DejObalku(&z);
      for (SmallInt c = 0; c < std::min<SmallInt>(m.DejPocetCar(), 64); ++c)
        for (Integer b = 0; b < std::min<Integer>(m.DejPocetBodu(c), 64); ++b) (void)m.DejBodCary(0, 0, 0, 0, c, b);
      // The terrain import's collector: counts, joins near points and their segments.
      tEsriBodyProTeren body;
      m.PoskytniBody(body, z);
    } else {
      const QString shp = SlozkaFuzz() + QStringLiteral("fuzz.shp");
      m.Pridej(std::make_unique<tEsriPoint>(0), true);
      m.ZapisDoSouboru(shp, {});
      if (UlozVstupFuzz(aData.subspan(1), QStringLiteral("fuzz.dbf")).isEmpty()) return;
      tEsriShp zpet;
      zpet.NactiZeSouboru(shp);
      zpet.SetDbfKodovani(volba & 0x80 ? 1 : 0);
      QStringList radek;
      zpet.DejDoplnujiciInformace(0, 0, radek);
    }
  } catch (const Exception&) {
  }
}
