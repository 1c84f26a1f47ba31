/*
 * Finds a snapshot by the hash of its rounded parameters, first in a sorted vector, then in its
 * file, and last through the rendering callback. Only a valid snapshot enters the vector. One lock
 * covers the whole request, rendering included, so two threads do not make the same snapshot
 * twice.
 */
#include "plantlook/SnimkyModeluStromuCache.h"

#include "core/VlastniData.h"
#include "core/Proudy.h"
#include "core/Slozky.h"

#include <QMutexLocker>

#include <algorithm>

namespace {
bool Mensi(const std::unique_ptr<tModelStromuSnimek>& a, const TBytes& b) { return PorovnejPoleBytu(a->Hash, b) < 0; }
}  // namespace

tModelStromuSnimkyCache::tModelStromuSnimkyCache(QString aSlozkaDat, tVykresleni aVykresleni)
    : fSlozkaDat(std::move(aSlozkaDat)), fVykresleni(std::move(aVykresleni)) {}

const tModelStromuSnimek* tModelStromuSnimkyCache::DejSnimek(const tParametrySnimku& p) {
  const tParametrySnimku s = tModelStromuSnimek::Sjednot(p);
  const TBytes hash = tModelStromuSnimek::SpocitejHash(s);
  // QMutex is not recursive, so fVykresleni must not call back into this cache. Holding the lock
  // also keeps misto valid for the insertion at the end.
  const QMutexLocker zamek(&fZamek);
  const auto misto = std::lower_bound(fPolozky.begin(), fPolozky.end(), hash, Mensi);
  if (misto != fPolozky.end() && (*misto)->Hash == hash) return misto->get();
  auto snimek = std::make_unique<tModelStromuSnimek>();
  const QString soubor = tModelStromuSnimek::NazevSouboru(fSlozkaDat.isEmpty() ? SlozkaMistnichDat() : fSlozkaDat, hash);
  // A file of another key (a digest collision or a foreign file) counts as damaged.
  if (!snimek->Nacti(soubor) || snimek->Hash != hash) {
    *snimek = tModelStromuSnimek{};
    snimek->Hash = hash;
    if (!fVykresleni || !fVykresleni(s, *snimek) || !snimek->JePlatny()) return nullptr;
    snimek->Uloz(soubor);
  }
  return fPolozky.insert(misto, std::move(snimek))->get();
}

Integer tModelStromuSnimkyCache::Count() const {
  const QMutexLocker zamek(&fZamek);
  return static_cast<Integer>(fPolozky.size());
}

// Destroys the snapshots, so pointers returned earlier by DejSnimek dangle afterwards.
void tModelStromuSnimkyCache::Clear() {
  const QMutexLocker zamek(&fZamek);
  fPolozky.clear();
}

tModelStromuSnimkyCache& SnimkyModeluStromu() {
  static tModelStromuSnimkyCache cache({}, VykresliSnimekModeluStromu);
  return cache;
}
