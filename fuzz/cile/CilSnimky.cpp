// Feeds arbitrary bytes to the reader of tree-model snapshot files ("MCC") as a file in
// the snapshot folder.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "plantlook/SnimekModeluStromu.h"

#include <QFile>
#include <QTemporaryDir>

void FuzzSnimky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  static QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("snimek.dat"));
  QFile f(soubor);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
  f.close();
  // A bad file is simply not used.
  tModelStromuSnimek s;
  s.Nacti(soubor);
}
