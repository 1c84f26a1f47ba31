#include "core/Soubezne.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

Integer PocetProcesoru() {
  cpu_set_t mnozina;
  CPU_ZERO(&mnozina);
  const Integer pocet = sched_getaffinity(0, sizeof(mnozina), &mnozina) == 0
                            ? CPU_COUNT(&mnozina)
                            : static_cast<Integer>(std::thread::hardware_concurrency());
  return std::max<Integer>(pocet, 1);
}

void PoKusechSoubezne(size_t aPocet, size_t aKus, const std::function<void(size_t, size_t)>& aPrace) {
  if (aPocet == 0) return;
  aKus = std::max<size_t>(aKus, 1);
  const size_t kusu = (aPocet + aKus - 1) / aKus;
  std::atomic<size_t> dalsi{0};
  std::atomic<bool> zastavit{false};
  std::mutex zamek;
  std::exception_ptr chyba;
  const auto pracuj = [&] {
    for (size_t k; !zastavit.load(std::memory_order_relaxed) && (k = dalsi++) < kusu;) {
      try {
        aPrace(k * aKus, std::min(aPocet, (k + 1) * aKus));
      } catch (...) {
        const std::lock_guard z(zamek);
        if (!chyba) chyba = std::current_exception();
        zastavit = true;
      }
    }
  };
  {
    std::vector<std::jthread> pomocnici;
    const size_t vlaken = std::min(static_cast<size_t>(PocetProcesoru()), kusu);
    for (size_t i = 1; i < vlaken; ++i) {
      try {
        pomocnici.emplace_back(pracuj);
      } catch (const std::system_error&) {
        // The threads there are do it all.
        break;
      }
    }
    pracuj();
  }
  if (chyba) std::rethrow_exception(chyba);
}
