/*
 * Keeps decoded images in a map under a string key, together with a running byte total that adding
 * and removing adjust in step. Adding recomputes the limit from the memory status, evicts in
 * stages and gives up if the image still does not fit. Clock and memory status arrive as
 * functions, and all times are in days. Images are copied on the way in and out, so callers do not
 * share pixels with the cache.
 */
#include "web/WmsCacheUtil.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace {

double TedDni() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0; }

}  // namespace

tStavPameti DejStavPameti() {
  tStavPameti s;
  QFile f(QStringLiteral("/proc/meminfo"));
  if (f.open(QIODevice::ReadOnly)) {
    // The 13 characters of the label are skipped and the number is in KiB, so "MemAvailable:  2048
    // kB" gives 2048 * 1024 = 2097152 bytes. If the file cannot be opened, the value stays 0.
    for (const QByteArray& radek : f.readAll().split('\n'))
      if (radek.startsWith("MemAvailable:")) s.Fyzicka = radek.mid(13).trimmed().split(' ').value(0).toULongLong() * 1024;
  }
  rlimit r{};
  // Without a limit a quarter of the range stands in for one, so adding the cache's own bytes to
  // it later cannot overflow.
  s.Virtualni = getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY ? r.rlim_cur : UINT64_MAX / 4;
  return s;
}

tWmsCache::tWmsCache() : tWmsCache(&TedDni, &DejStavPameti) {}

tWmsCache::tWmsCache(tHodiny aHodiny, tPamet aPamet) : fHodiny(std::move(aHodiny)), fPamet(std::move(aPamet)) {
  SpoctiMaxVelikostCache();
}

int64_t tWmsCache::VelikostObrazku(const QImage& aBmp) {
  const int64_t w = aBmp.width(), h = aBmp.height();
  if (w <= 0 || h <= 0) return 0;
  switch (aBmp.depth()) {
    case 1: return w * h / 8;
    case 4: return w * h / 2;
    case 15:
    case 16: return w * h * 2;
    case 24: return w * h * 3;
    case 32: return w * h * 4;
    default: return w * h;
  }
}

void tWmsCache::SpoctiMaxVelikostCache() {
  const tStavPameti p = fPamet();
  const uint64_t drzeno = static_cast<uint64_t>(std::max<int64_t>(fObsazenaVelikost, 0));
  // Bytes the cache itself holds no longer count as free, so they are added back; otherwise a
  // filling cache would lower its own limit.
  const uint64_t volno = std::min(p.Fyzicka + drzeno, p.Virtualni + drzeno);
  // Dividing before multiplying avoids overflow, and the remainder is handled apart: 1999 gives
  // 190 + 9 = 199.
  fMaxVelikostCache = static_cast<int64_t>(std::min<uint64_t>(NejvetsiVelikost, volno / 100 * 10 + volno % 100 * 10 / 100));
}

void tWmsCache::Clear() {
  fData.clear();
  fObsazenaVelikost = 0;
}

QImage tWmsCache::DejPolozku(const QString& aSoubor) {
  const auto it = fData.find(aSoubor);
  if (it == fData.end()) return {};
  it->second->PosledniPristup = fHodiny();
  return it->second->Bmp.copy();
}

void tWmsCache::OdstranPolozku(const QString& aSoubor) {
  const auto it = fData.find(aSoubor);
  if (it == fData.end()) return;
  fObsazenaVelikost -= it->second->Velikost;
  fData.erase(it);
}

void tWmsCache::OdstranStarePolozky() {
  // Age counts from creation, so frequent use does not prolong it, and an image exactly 30 minutes
  // old goes too. Keys are gathered first because erasing inside the loop would invalidate its
  // iterator.
  const double mez = fHodiny() - MaxStariPolozekDni;
  std::vector<QString> stare;
  for (const auto& [klic, p] : fData)
    if (p->Vytvoreno <= mez) stare.push_back(klic);
  for (const QString& k : stare) OdstranPolozku(k);
}

void tWmsCache::PrepoctiObsazenouVelikost() {
  fObsazenaVelikost = 0;
  for (const auto& [klic, p] : fData) fObsazenaVelikost += p->Velikost;
}

// Drops the longest unused images until the total is at most aNechatObsazeno. With totals of 40,
// 30 and 30 and a target of 50, two go and 30 stays. When the minimum age is respected, images
// under 5 seconds old are passed over, so the total may remain above the target and the caller has
// to check again.
void tWmsCache::UvolniPamet(int64_t aNechatObsazeno, bool aRespektovatMinStari) {
  const double mez = fHodiny() - MinStariPolozekDni;
  std::vector<std::pair<double, QString>> kandidati;
  for (const auto& [klic, p] : fData)
    if (!aRespektovatMinStari || p->Vytvoreno < mez) kandidati.emplace_back(p->PosledniPristup, klic);
  std::stable_sort(kandidati.begin(), kandidati.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& k : kandidati) {
    if (fObsazenaVelikost <= aNechatObsazeno) break;
    OdstranPolozku(k.second);
  }
}

void tWmsCache::ZkusPridatPolozku(const QString& aSoubor, const QImage& aBmp) {
  const int64_t s = VelikostObrazku(aBmp);
  if (s <= 0) return;
  SpoctiMaxVelikostCache();
  const int64_t l = fMaxVelikostCache;
  if (l < fObsazenaVelikost) UvolniPamet(l, false);
  if (l < s + fObsazenaVelikost) OdstranStarePolozky();
  // Pictures of the last seconds are usually the rest of the view being drawn.
  if (l < s + fObsazenaVelikost) UvolniPamet(l - s, true);
  if (l < fObsazenaVelikost) UvolniPamet(l, false);
  if (l < s + fObsazenaVelikost) return;
  // An image already under this key counts in the total up to here; removing it takes its bytes
  // off before the new ones are added.
  OdstranPolozku(aSoubor);
  fData[aSoubor] = std::make_unique<tWmsCachePolozka>(aSoubor, aBmp.copy(), s, fHodiny());
  fObsazenaVelikost += s;
}

void tWmsCache::ProvedUklid() {
  OdstranStarePolozky();
  SpoctiMaxVelikostCache();
  PrepoctiObsazenouVelikost();
  if (fMaxVelikostCache < fObsazenaVelikost) UvolniPamet(fMaxVelikostCache, false);
}

tWmsCache& WmsCache() {
  static tWmsCache cache;
  return cache;
}
