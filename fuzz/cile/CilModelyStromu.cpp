// Feeds arbitrary bytes to the readers of grown tree models: as a model definition
// ("MO1", the user's or a shipped one) and as a grown tree of the individual cache
// ("MC0" in Modely-c), where a bad file is grown again, not used.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "core/Slozky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelyStromuCache.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void FuzzModelyStromu(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const QString soubor = SlozkaFuzz() + QStringLiteral("model.dat");
  const auto zapis = [&](const QString& aSoubor) {
    QDir().mkpath(QFileInfo(aSoubor).path());
    QFile f(aSoubor);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
    return true;
  };
  if (!zapis(soubor)) return;
  try {
    tModelStromuDefinice d;
    d.NactiZeSouboru(soubor);
    d.Hash();
  } catch (const Exception&) {
    // A refused file ends with its message, as it should.
  }
  // The same bytes as the file of a grown tree: without a definition to grow it again,
  // a bad file gives no tree.
  const QString dat = std::exchange(SlozkaDat, SlozkaFuzz());
  tPozadavekJedince p;
  p.DefiniceHash = {1, 2, 3};
  if (zapis(tModelyStromuJedinecCachePolozka::CestaKSouboru(p))) tModelyStromuJedinecCache().DejPolozku(p, true);
  SlozkaDat = dat;
}
