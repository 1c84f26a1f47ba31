// Feeds arbitrary bytes to the DXF readers: the text and binary group-code readers with
// everything built on them (sections, tables, blocks, inserts, polylines, texts,
// splines, hatches, meshes, the draw order), then the drawing and the extents of what
// was read, and the compact cache reader. The first
// byte chooses: even the DXF readers (the data decides text or binary), odd the cache.
// The same bytes are then read as a makers' catalogue of ready-made objects and
// searched. Whatever the bytes, each must end with a result or an exception.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "canvas/Platno.h"
#include "canvas/TestCanvas.h"
#include "exchange/Dxf.h"
#include "exchange/DxfHotoveObjekty.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <cstddef>
#include <cstdint>
#include <span>

void FuzzDxf(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const std::span<const char> data(reinterpret_cast<const char*>(aData.data() + 1), aData.size() - 1);
  tDxf d;
  try {
    if (aData[0] % 2 == 0) {
      d.LoadFromMemory(data, nullptr, false);
    } else {
      // Through the file, as the program reads a cache: a drawing that failed to load
      // is then known as failed and never looked for again while drawn.
      const QString soubor = SlozkaFuzz() + QStringLiteral("vykres.dxc");
      TMemoryStream(QByteArray(data.data(), static_cast<qsizetype>(data.size()))).SaveToFile(soubor);
      d.InternalLoadFromFile(soubor);
    }
  } catch (const Exception&) {
  }
  tDxfLimitsWithSum l;
  d.GetLimitsWithSum(l);
  tPlatno platno;
  platno.NastavUniCanvas(std::make_unique<tTestCanvas>(-1e9, -1e9, 1e9, 1e9, &platno));
  Boolean prerusil = false;
  d.Zobraz(platno, 0, 0, 0, nullptr, prerusil);

  const QString katalog = SlozkaFuzz() + QStringLiteral("katalog.dat");
  TMemoryStream(QByteArray(data.data(), static_cast<qsizetype>(data.size()))).SaveToFile(katalog);
  tDxfHotoveObjekty k;
  k.NactiKatalog(QStringLiteral("Saternus"), katalog);
  QStringList kody;
  k.DejKodyVyrobku(QStringLiteral("Saternus"), QStringLiteral("a b;c"), kody);
}
