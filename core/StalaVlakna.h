// Threads kept for the whole run of the program, each with a number of its own: work given
// to thread k is always done by the same thread, so what it keeps from one round to the
// next that belongs to its thread (a text's layout, whose fonts are the thread's) is found
// there again. The threads are never ended: what they made may be dropped at any time on
// any thread only while the thread it belongs to stands.
#pragma once

#include "core/Typy.h"

#include <cstddef>
#include <functional>

class tStalaVlakna {
public:
  // At most this many threads work at once, the calling one included.
  static constexpr size_t kNejvic = 16;

  // Calls aPrace(k) once for each k below aVlaken (at most kNejvic) at once: k = 0 on the
  // calling thread, the others on kept thread k; returns when all are done. Where a round
  // is already running (called from within one, or from two threads), or a thread cannot
  // be started, the calling thread does the rest itself one after another. The first
  // exception is thrown again here once all are done.
  static void Spust(size_t aVlaken, const std::function<void(size_t)>& aPrace);

  // This thread's number: 0 the program's main thread, k the kept thread k, -1 any other.
  static Integer Cislo();

  // While one lives, this thread does work of another thread's share (see tDelenaPrace):
  // what it would keep for that work to find again is of no use to it and is not kept.
  class tZaJine {
  public:
    tZaJine();
    ~tZaJine();
    tZaJine(const tZaJine&) = delete;
    tZaJine& operator=(const tZaJine&) = delete;

  private:
    bool fDrive;
  };
  static bool ZaJine();
};
