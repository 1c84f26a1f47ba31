// The snapshots of tree models in memory and on disk. A snapshot is made on its key's
// first request: from its disk file, else rendered and written. A damaged or foreign
// file is rendered again and overwritten, so it is paid for once; a rendering that fails
// is not kept, so the next request tries again. The interface thread and the workers
// that prepare views share one cache under one lock.
#pragma once

#include "plantlook/SnimekModeluStromu.h"

#include <QMutex>

#include <functional>
#include <memory>
#include <vector>

class tModelStromuSnimkyCache {
public:
  // Renders the snapshot of rounded parameters into aSnimek; false when it cannot.
  using tVykresleni = std::function<Boolean(const tParametrySnimku& p, tModelStromuSnimek& aSnimek)>;

  // An empty folder stands for the program's folder of caches at each request.
  tModelStromuSnimkyCache(QString aSlozkaDat, tVykresleni aVykresleni);

  // The snapshot of the parameters rounded, or nullptr; the cache owns it.
  const tModelStromuSnimek* DejSnimek(const tParametrySnimku& p);
  Integer Count() const;
  void Clear();

private:
  mutable QMutex fZamek;
  QString fSlozkaDat;
  tVykresleni fVykresleni;
  // Sorted by key.
  std::vector<std::unique_ptr<tModelStromuSnimek>> fPolozky;
};

// The program's snapshots, in the data folder, rendered off screen.
tModelStromuSnimkyCache& SnimkyModeluStromu();
