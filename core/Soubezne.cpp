/*
 * Splits a range into pieces that the calling thread and short-lived helpers draw from one atomic
 * counter until none is left or one has thrown.
 */
#include "core/Soubezne.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void PoKusechSoubezne(size_t aPocet, size_t aKus, const std::function<void(size_t, size_t, size_t)>& aPrace,
                      size_t aNejvicVlaken) {
  if (aPocet == 0) return;
  aKus = std::max<size_t>(aKus, 1);
  // Rounded up: 10 items by 4 give 13 / 4 = 3 pieces, [0, 4), [4, 8) and [8, 10).
  const size_t kusu = (aPocet + aKus - 1) / aKus;
  std::atomic<size_t> dalsi{0};
  std::atomic<bool> zastavit{false};
  std::mutex zamek;
  std::exception_ptr chyba;
  const auto pracuj = [&](size_t aVlakno, size_t k) {
    for (; k < kusu && !zastavit.load(std::memory_order_relaxed); k = dalsi++) {
      try {
        aPrace(k * aKus, std::min(aPocet, (k + 1) * aKus), aVlakno);
      } catch (...) {
        const std::lock_guard z(zamek);
        if (!chyba) chyba = std::current_exception();
        zastavit = true;
      }
    }
  };
  {
    const size_t prvni = dalsi++;
    // The destructor joins the helpers at the end of this block. They use the locals above by
    // reference, and chyba may be read without the lock only after that.
    std::vector<std::jthread> pomocnici;
    const size_t vlaken =
        std::min({static_cast<size_t>(std::max(1, QThread::idealThreadCount())), kusu, std::max<size_t>(aNejvicVlaken, 1)});
    for (size_t i = 1; i < vlaken; ++i) {
      try {
        pomocnici.emplace_back([&, i] { pracuj(i, dalsi++); });
      } catch (const std::system_error&) {
        // The threads there are do it all.
        break;
      }
    }
    pracuj(0, prvni);
  }
  if (chyba) std::rethrow_exception(chyba);
}
