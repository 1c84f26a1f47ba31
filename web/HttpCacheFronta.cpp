/*
 * Downloads requests in the background with a bounded number of threads for each server.
 * tHttpCacheFrontaServery finds or makes the queue of a server; in a queue, fHledatCekajiciOd
 * parts the requests already taken from those still waiting. Threads take entries in order, store
 * the answers through the cache and wake the waiters on fZmena, while fZamek guards the list and
 * the counters. To stop, UkonciCinnost comes before DokonciBeziciVlakna, so that waiting requests
 * are dropped and not downloaded during the join.
 */
#include "web/HttpCacheFronta.h"

#include <algorithm>

tHttpCacheFrontaServeru::tHttpCacheFrontaServeru(tHttpCache& aHttpCache, const QString& aServer, int aMaxPocetVlaken)
    : fHttpCache(aHttpCache), fServer(aServer), fMaxPocetVlaken(std::clamp(aMaxPocetVlaken, 1, 32)) {}

tHttpCacheFrontaServeru::~tHttpCacheFrontaServeru() {
  UkonciCinnost(true);
  DokonciBeziciVlakna();
}

// The caller must hold fZamek. Finished requests stay in the list and are found too.
int tHttpCacheFrontaServeru::NajdiPozadavek(const QString& aPozadavek) const {
  for (size_t i = 0; i < fPolozky.size(); ++i)
    if (fPolozky[i].Pozadavek == aPozadavek) return static_cast<int>(i);
  return -1;
}

void tHttpCacheFrontaServeru::PridejPozadavek(const QString& aPozadavek, const tNastaveniProxy& aProxy) {
  {
    std::lock_guard zamek(fZamek);
    if (fUkonceno || NajdiPozadavek(aPozadavek) >= 0) return;
    fPolozky.push_back({aPozadavek, stCeka, aProxy});
  }
  SpustCekajici();
}

// A thread takes waiting requests one after another and ends when none is left, so
// the number of threads never exceeds the slots and no thread waits idle.
void tHttpCacheFrontaServeru::SpustCekajici() {
  std::lock_guard zamek(fZamek);
  if (fUkonceno) return;
  const int cekajici = static_cast<int>(fPolozky.size() - fHledatCekajiciOd);
  // With 8 slots, 6 threads running and 5 requests waiting, min(2, 5) starts two threads.
  for (int novych = std::min(fMaxPocetVlaken - fBeziciVlakna, cekajici); novych > 0; --novych) {
    // Counted here under the lock and not in the thread, so the next call already sees the slot as
    // taken.
    ++fBeziciVlakna;
    fVlakna.emplace_back([this] { Vlakno(); });
  }
}

void tHttpCacheFrontaServeru::Vlakno() {
  for (;;) {
    size_t i;
    QString pozadavek;
    tNastaveniProxy proxy;
    {
      std::lock_guard zamek(fZamek);
      if (fHledatCekajiciOd >= fPolozky.size()) break;
      i = fHledatCekajiciOd++;
      fPolozky[i].Stav = stProbiha;
      // Copied, because the download runs without the lock and a new request may move the list's
      // elements meanwhile.
      pozadavek = fPolozky[i].Pozadavek;
      proxy = fPolozky[i].Proxy;
    }
    const std::optional<QByteArray> data = StahniUrl(fServer + pozadavek, proxy);
    // A failed download stores nothing; its waiter then finds no file.
    fHttpCache.PrevezmiStazenaDataDoCache(fServer, pozadavek, data ? &*data : nullptr);
    {
      std::lock_guard zamek(fZamek);
      // Set only after the answer was stored, so a woken waiter finds the file. The index still
      // holds, as only entries not yet taken are ever cut off.
      fPolozky[i].Stav = stHotovo;
    }
    fZmena.notify_all();
    OznamStazeniNaPozadi();
  }
  {
    std::lock_guard zamek(fZamek);
    --fBeziciVlakna;
  }
  fZmena.notify_all();
}

void tHttpCacheFrontaServeru::PockejNaPozadavek(const QString& aPozadavek) {
  std::unique_lock zamek(fZamek);
  const int i = NajdiPozadavek(aPozadavek);
  if (i < 0) return;
  // The wait releases the lock so that threads can report. An entry cut off by UkonciCinnost ends
  // it through the size check.
  fZmena.wait(zamek, [&] {
    return static_cast<size_t>(i) >= fPolozky.size() || fPolozky[static_cast<size_t>(i)].Stav == stHotovo;
  });
}

bool tHttpCacheFrontaServeru::Rozpracovany(const QString& aPozadavek) {
  std::lock_guard zamek(fZamek);
  const int i = NajdiPozadavek(aPozadavek);
  return i >= 0 && fPolozky[static_cast<size_t>(i)].Stav != stHotovo;
}

bool tHttpCacheFrontaServeru::MaNezpracovanePozadavky() {
  std::lock_guard zamek(fZamek);
  // A thread whose last request is finished only leaves its loop; freeing the queue joins it.
  return std::any_of(fPolozky.begin(), fPolozky.end(), [](const tPolozka& p) { return p.Stav != stHotovo; });
}

void tHttpCacheFrontaServeru::UkonciCinnost(bool aOdstranitCekajici) {
  {
    std::lock_guard zamek(fZamek);
    fUkonceno = true;
    // Drops only the requests no thread has taken; those being downloaded run to their end.
    if (aOdstranitCekajici) fPolozky.resize(fHledatCekajiciOd);
  }
  fZmena.notify_all();
}

void tHttpCacheFrontaServeru::DokonciBeziciVlakna() {
  std::vector<std::thread> vlakna;
  {
    std::lock_guard zamek(fZamek);
    // The threads are taken out under the lock and joined outside it, since an ending thread needs
    // the lock itself and would otherwise never finish.
    vlakna.swap(fVlakna);
  }
  for (std::thread& v : vlakna)
    if (v.joinable()) v.join();
}

tHttpCacheFrontaServery::~tHttpCacheFrontaServery() {
  UkonciCinnost(true);
  DokonciBeziciVlakna();
}

void tHttpCacheFrontaServery::PridejDoFronty(const QString& aServer, const QString& aPozadavek) {
  if (fUkonceno) return;
  auto& fronta = fFronty[aServer];
  if (!fronta) fronta = std::make_unique<tHttpCacheFrontaServeru>(fHttpCache, aServer, 8);
  // The proxy is read here, on the caller's thread, and travels with the request.
  fronta->PridejPozadavek(aPozadavek, DejNastaveniProxy());
}

void tHttpCacheFrontaServery::PockejNaPozadavek(const QString& aServer, const QString& aPozadavek) {
  const auto it = fFronty.find(aServer);
  if (it != fFronty.end()) it->second->PockejNaPozadavek(aPozadavek);
}

bool tHttpCacheFrontaServery::CekaNaStazeni(const QString& aServer, const QString& aPozadavek) const {
  const auto it = fFronty.find(aServer);
  return it != fFronty.end() && it->second->Rozpracovany(aPozadavek);
}

bool tHttpCacheFrontaServery::MaNezpracovanePozadavky() {
  return std::any_of(fFronty.begin(), fFronty.end(), [](auto& f) { return f.second->MaNezpracovanePozadavky(); });
}

void tHttpCacheFrontaServery::OdstranZpracovaneServery() {
  for (auto it = fFronty.begin(); it != fFronty.end();) {
    if (it->second->MaNezpracovanePozadavky()) {
      ++it;
    } else {
      // No request is open, so this waits only for threads that are leaving their loop.
      it->second->DokonciBeziciVlakna();
      it = fFronty.erase(it);
    }
  }
}

void tHttpCacheFrontaServery::UkonciCinnost(bool aOdstranitCekajici) {
  fUkonceno = true;
  // Every queue is told to stop before any is joined, so they wind down side by side.
  for (auto& f : fFronty) f.second->UkonciCinnost(aOdstranitCekajici);
}

void tHttpCacheFrontaServery::DokonciBeziciVlakna() {
  for (auto& f : fFronty) f.second->DokonciBeziciVlakna();
}
