/*
 * Hands out picture tiles laid over a small set of pixel buffers that are used again and again.
 * Vezmi takes a free buffer, adds one while the limit allows, or blocks until one comes back. Vrat
 * is the cleanup function given to QImage, which runs it when the last copy of a tile goes,
 * possibly on another thread, so Volny is read and changed under fZamek.
 */
#include "printing/ZasobnikDilku.h"

#include <QThreadPool>

#include <algorithm>
#include <new>

// Four bytes a pixel: 1000 × 500 gives 2,000,000 bytes. A negative size counts as 0, and the
// number of buffers is at least 1.
tZasobnikDilku::tZasobnikDilku(Integer aMaxSirka, Integer aMaxVyska, Integer aPocet)
    : fVelikost(static_cast<size_t>(std::max(aMaxSirka, 0)) * static_cast<size_t>(std::max(aMaxVyska, 0)) * 4),
      fPocet(static_cast<size_t>(std::max(aPocet, 1))) {}

tZasobnikDilku::~tZasobnikDilku() {
  std::unique_lock zamek(fZamek);
  fUvolnen.wait(zamek, [this] {
    return std::all_of(fBuffery.begin(), fBuffery.end(), [](const auto& b) { return b->Volny; });
  });
}

Integer tZasobnikDilku::PocetProVlakna() { return std::max(QThreadPool::globalInstance()->maxThreadCount(), 1) + 1; }

void tZasobnikDilku::Vrat(void* aBuffer) {
  auto* b = static_cast<tBuffer*>(aBuffer);
  tZasobnikDilku& z = *b->Zasobnik;
  {
    const std::lock_guard zamek(z.fZamek);
    b->Volny = true;
  }
  z.fUvolnen.notify_all();
}

QImage tZasobnikDilku::Vezmi(Integer aSirka, Integer aVyska) {
  if (aSirka <= 0 || aVyska <= 0 || static_cast<size_t>(aSirka) * static_cast<size_t>(aVyska) * 4 > fVelikost)
    return {};
  tBuffer* b = nullptr;
  {
    std::unique_lock zamek(fZamek);
    const auto volny = [this] {
      const auto it = std::find_if(fBuffery.begin(), fBuffery.end(), [](const auto& x) { return x->Volny; });
      return it == fBuffery.end() ? nullptr : it->get();
    };
    b = volny();
    if (!b && fBuffery.size() < fPocet) {
      auto novy = std::make_unique<tBuffer>();
      novy->Zasobnik = this;
      novy->Data.reset(new (std::nothrow) uchar[fVelikost]);
      if (novy->Data) {
        b = novy.get();
        fBuffery.push_back(std::move(novy));
      } else if (fBuffery.empty()) {
        // With no buffer made yet, nothing could ever end the wait below. Otherwise a failed
        // allocation just leads to waiting.
        return {};
      }
    }
    if (!b) {
      fUvolnen.wait(zamek, [&] { return (b = volny()) != nullptr; });
    }
    b->Volny = false;
  }
  // Rows follow each other as in a picture of its own, so the tile is laid out in
  // memory exactly as a fresh one.
  return QImage(b->Data.get(), aSirka, aVyska, static_cast<qsizetype>(aSirka) * 4,
                QImage::Format_ARGB32_Premultiplied, &tZasobnikDilku::Vrat, b);
}
