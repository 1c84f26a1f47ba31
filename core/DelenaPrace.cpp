/*
 * Hands out item indexes to threads without a lock. What is left of a share sits in one 64-bit
 * word, and a compare-exchange on that word claims one item. Udelej loops over Dalsi, which raises
 * the begin of the thread's own share and, once that is empty, lowers the end of the fullest one.
 */
#include "core/DelenaPrace.h"

#include "core/StalaVlakna.h"

tDelenaPrace::tDelenaPrace(std::span<const size_t> aKonce)
    : fPodilu(aKonce.size()), fZbytky(std::make_unique<tZbytek[]>(aKonce.size())) {
  size_t od = 0;
  for (size_t k = 0; k < fPodilu; ++k) {
    fZbytky[k].OdDo.store(Zabal(od, aKonce[k]), std::memory_order_relaxed);
    od = aKonce[k];
  }
}

bool tDelenaPrace::Dalsi(size_t aVlakno, size_t& aPolozka, bool& aVlastni) {
  if (aVlakno < fPodilu) {
    std::atomic<uint64_t>& vlastni = fZbytky[aVlakno].OdDo;
    uint64_t z = vlastni.load(std::memory_order_relaxed);
    while (Od(z) < Do(z))
      if (vlastni.compare_exchange_weak(z, z + (uint64_t{1} << 32), std::memory_order_relaxed)) {
        aPolozka = Od(z);
        aVlastni = true;
        return true;
      }
  }
  aVlastni = false;
  for (;;) {
    size_t nejvic = 0, podil = fPodilu;
    for (size_t k = 0; k < fPodilu; ++k) {
      const uint64_t z = fZbytky[k].OdDo.load(std::memory_order_relaxed);
      if (Od(z) < Do(z) && Do(z) - Od(z) > nejvic) {
        nejvic = Do(z) - Od(z);
        podil = k;
      }
    }
    if (podil == fPodilu) return false;
    std::atomic<uint64_t>& cizi = fZbytky[podil].OdDo;
    uint64_t z = cizi.load(std::memory_order_relaxed);
    // Losing this race starts a new search, as the shares have changed meanwhile.
    if (Od(z) < Do(z) && cizi.compare_exchange_strong(z, z - 1, std::memory_order_relaxed)) {
      aPolozka = Do(z) - 1;
      return true;
    }
  }
}

void tDelenaPrace::Udelej(size_t aVlakno, const std::function<bool(size_t)>& aPrace) {
  size_t i = 0;
  bool vlastni = true;
  while (Dalsi(aVlakno, i, vlastni)) {
    if (vlastni) {
      if (!aPrace(i)) return;
      continue;
    }
    const tStalaVlakna::tZaJine zaJine;
    if (!aPrace(i)) return;
  }
}
