// In-place quicksort over anything that can remember a pivot, compare an item with it
// and swap two items.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// -1, 0 or 1; numbers that differ by at most max(1e-12, 1e-12 × the smaller magnitude),
// a rounding error, compare equal. The sort keys of the program's lists use it.
int PorovnejCisla(double a, double b);

class tSortObject {
public:
  virtual ~tSortObject() = default;

  // Sorts the items lo..hi (not stably); nothing when lo >= hi.
  void Serad(int lo, int hi);

protected:
  // Remembers a copy of the item at i, so swaps may move the pivot item freely.
  virtual void SelectPivot(int i) = 0;
  // Negative when the item at i sorts before the pivot, 0 when equal, positive after.
  virtual int CompareWith(int i) = 0;
  virtual void SwapItems(int i, int j) = 0;
};

// Sorts the caller's array itself.
class tSortDoubleDynArray : public tSortObject {
public:
  explicit tSortDoubleDynArray(std::vector<double>& aPole) : Pole(aPole) {}

  std::vector<double>& Pole;
  double Pivot = 0;

protected:
  void SelectPivot(int i) override { Pivot = Pole[static_cast<size_t>(i)]; }
  // Equal within a relative 1e-12 (at least 1e-12 absolute); NaN compares equal to
  // everything so that it cannot run the scans off the range.
  int CompareWith(int i) override;
  void SwapItems(int i, int j) override { std::swap(Pole[static_cast<size_t>(i)], Pole[static_cast<size_t>(j)]); }
};
