// The background downloads of the HTTP cache: one queue per server, each served by up
// to a fixed number of threads. A thread stores its answer in the cache before its
// request counts as finished, so a caller that waited for the request finds the file.
#pragma once

#include "web/HttpCache.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class tHttpCacheFrontaServeru {
public:
  enum tStav { stCeka, stProbiha, stHotovo };

  tHttpCacheFrontaServeru(tHttpCache& aHttpCache, const QString& aServer, int aMaxPocetVlaken);
  ~tHttpCacheFrontaServeru();

  const QString& Server() const { return fServer; }
  // A request already in the queue, in any state, is not added again.
  void PridejPozadavek(const QString& aPozadavek, const tNastaveniProxy& aProxy);
  // Returns when the request is finished, at once when it is not queued.
  void PockejNaPozadavek(const QString& aPozadavek);
  // Whether the request is queued and not yet finished.
  bool Rozpracovany(const QString& aPozadavek);
  bool MaNezpracovanePozadavky();
  // Accepts and starts nothing more; with aOdstranitCekajici the waiting requests are
  // dropped (they count as finished).
  void UkonciCinnost(bool aOdstranitCekajici);
  void DokonciBeziciVlakna();

private:
  struct tPolozka {
    QString Pozadavek;
    tStav Stav = stCeka;
    tNastaveniProxy Proxy;
  };

  tHttpCache& fHttpCache;
  const QString fServer;
  const int fMaxPocetVlaken;
  std::mutex fZamek;
  std::condition_variable fZmena;
  // Only appended to, except that waiting requests are dropped when the queue stops.
  std::deque<tPolozka> fPolozky;
  size_t fHledatCekajiciOd = 0;
  int fBeziciVlakna = 0;
  bool fUkonceno = false;
  std::vector<std::thread> fVlakna;

  int NajdiPozadavek(const QString& aPozadavek) const;
  void SpustCekajici();
  void Vlakno();
};

class tHttpCacheFrontaServery {
public:
  explicit tHttpCacheFrontaServery(tHttpCache& aHttpCache) : fHttpCache(aHttpCache) {}
  ~tHttpCacheFrontaServery();

  void PridejDoFronty(const QString& aServer, const QString& aPozadavek);
  void PockejNaPozadavek(const QString& aServer, const QString& aPozadavek);
  bool CekaNaStazeni(const QString& aServer, const QString& aPozadavek) const;
  bool MaNezpracovanePozadavky();
  // Frees the queues whose requests are all finished.
  void OdstranZpracovaneServery();
  void UkonciCinnost(bool aOdstranitCekajici);
  void DokonciBeziciVlakna();

private:
  tHttpCache& fHttpCache;
  bool fUkonceno = false;
  std::map<QString, std::unique_ptr<tHttpCacheFrontaServeru>> fFronty;
};
