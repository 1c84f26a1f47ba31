// Work shared out among threads ahead of time: each thread takes its own share first, so
// that what it keeps for that share from one round to the next is found again, and a
// thread done with its own takes over what is left of another's, from its end, so that a
// thread held up (by slower work, or stopped a while by the system) does not hold the
// others.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class tDelenaPrace {
public:
  // Items 0 to aKonce.back() - 1; the share of thread k ends before aKonce[k] and begins at
  // the end of the share before it (at 0 for the first).
  explicit tDelenaPrace(std::span<const size_t> aKonce);

  // Calls aPrace(item) on thread aVlakno for the items left of its own share, first to
  // last, then for the last item left of the share with the most left (under
  // tStalaVlakna::tZaJine), until nothing is left or aPrace says false.
  void Udelej(size_t aVlakno, const std::function<bool(size_t)>& aPrace);

private:
  // The next item for thread aVlakno, as Udelej takes them: whether it is of its own share.
  bool Dalsi(size_t aVlakno, size_t& aPolozka, bool& aVlastni);

  // What is left of one share: its first and end item in one word, so that the owner from
  // the front and the others from the end never take the same item. On a line of the
  // cache of its own, as its owner takes from it often.
  struct alignas(64) tZbytek {
    std::atomic<uint64_t> OdDo{0};
  };
  static uint64_t Zabal(size_t aOd, size_t aDo) { return (static_cast<uint64_t>(aOd) << 32) | aDo; }
  static size_t Od(uint64_t aOdDo) { return static_cast<size_t>(aOdDo >> 32); }
  static size_t Do(uint64_t aOdDo) { return static_cast<size_t>(aOdDo & 0xffffffffu); }

  size_t fPodilu;
  std::unique_ptr<tZbytek[]> fZbytky;
};
