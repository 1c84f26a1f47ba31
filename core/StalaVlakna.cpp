/*
 * Runs rounds of numbered work on detached threads that are started when first needed and then
 * sleep until the next round. Spust publishes the work, the count of helpers and a new round
 * number under fZamek, wakes the threads, does share 0 and the shares without a thread itself, and
 * waits for the helpers. Thread-local variables hold each thread's number and its tZaJine mark.
 */
#include "core/StalaVlakna.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

thread_local Integer tlCislo = -1;
thread_local bool tlZaJine = false;

class tPracovnici {
public:
  void Spust(size_t aVlaken, const std::function<void(size_t)>& aPrace) {
    aVlaken = std::clamp<size_t>(aVlaken, 1, tStalaVlakna::kNejvic);
    // Taken without waiting: a share that calls Spust would otherwise wait for the very round it
    // belongs to.
    std::unique_lock kolo(fKolo, std::try_to_lock);
    if (!kolo.owns_lock()) {
      for (size_t k = 0; k < aVlaken; ++k) aPrace(k);
      return;
    }
    size_t pomocniku = 0;
    {
      std::unique_lock z(fZamek);
      Pridej(aVlaken - 1);
      pomocniku = std::min(aVlaken - 1, fSpusteno);
      fPrace = &aPrace;
      fPomocniku = pomocniku;
      fZbyva = pomocniku;
      fChyba = nullptr;
      // The new number tells a sleeping thread a new round from a false wake-up or a round it has
      // already seen.
      ++fCisloKola;
    }
    fZacni.notify_all();
    // Kept threads do 1 to pomocniku, this loop the rest: with 6 shares and 3 helpers it does 0, 4
    // and 5.
    for (size_t k = 0; k < aVlaken; k = (k == 0 ? pomocniku + 1 : k + 1)) Udelej(aPrace, k);
    std::unique_lock z(fZamek);
    // The helpers call aPrace through a pointer to the caller's object, so Spust may not leave
    // before the last one is done.
    fHotovo.wait(z, [this] { return fZbyva == 0; });
    fPrace = nullptr;
    if (const std::exception_ptr chyba = std::exchange(fChyba, nullptr)) std::rethrow_exception(chyba);
  }

private:
  // Starts kept threads up to aPocet; under fZamek.
  void Pridej(size_t aPocet) {
    while (fSpusteno < aPocet) {
      try {
        std::thread([this, cislo = fSpusteno + 1] { Smycka(cislo); }).detach();
      } catch (const std::system_error&) {
        // The threads there are and the calling one do it all.
        return;
      }
      // Raised only once the thread has started, so the numbers have no gaps.
      ++fSpusteno;
    }
  }

  void Udelej(const std::function<void(size_t)>& aPrace, size_t k) {
    try {
      aPrace(k);
    } catch (...) {
      const std::lock_guard z(fZamek);
      if (!fChyba) fChyba = std::current_exception();
    }
  }

  void Smycka(size_t aCislo) {
    tlCislo = static_cast<Integer>(aCislo);
    // No round has the number 0. A new thread gets fZamek only after its first round is published,
    // and so joins it at once.
    uint64_t videno = 0;
    std::unique_lock z(fZamek);
    for (;;) {
      fZacni.wait(z, [&] { return fCisloKola != videno; });
      videno = fCisloKola;
      // A round of fewer threads goes on without this one.
      if (aCislo > fPomocniku) continue;
      const std::function<void(size_t)>& prace = *fPrace;
      z.unlock();
      Udelej(prace, aCislo);
      z.lock();
      if (--fZbyva == 0) fHotovo.notify_one();
    }
  }

  // Held by the round running.
  std::mutex fKolo;
  std::mutex fZamek;
  std::condition_variable fZacni, fHotovo;
  size_t fSpusteno = 0;
  uint64_t fCisloKola = 0;
  const std::function<void(size_t)>* fPrace = nullptr;
  size_t fPomocniku = 0, fZbyva = 0;
  std::exception_ptr fChyba;
};

tPracovnici& Pracovnici() {
  // Never destroyed: its threads wait on it to the end of the program.
  static tPracovnici* const pracovnici = new tPracovnici;
  return *pracovnici;
}

}  // namespace

void tStalaVlakna::Spust(size_t aVlaken, const std::function<void(size_t)>& aPrace) { Pracovnici().Spust(aVlaken, aPrace); }

Integer tStalaVlakna::Cislo() {
  if (tlCislo >= 0) return tlCislo;
  const QCoreApplication* aplikace = QCoreApplication::instance();
  // The answer -1 is not stored, since the application object may be created later.
  if (!aplikace || QThread::currentThread() != aplikace->thread()) return -1;
  tlCislo = 0;
  return 0;
}

// The former value is kept so that these objects can be nested.
tStalaVlakna::tZaJine::tZaJine() : fDrive(std::exchange(tlZaJine, true)) {}
tStalaVlakna::tZaJine::~tZaJine() { tlZaJine = fDrive; }
bool tStalaVlakna::ZaJine() { return tlZaJine; }
