// A layer-visibility set: print layouts and print areas keep one instead of following
// the project's own visibility.
#pragma once

#include <cstdint>
#include <vector>

class TStream;

class tViditelnostVrstev {
public:
  void Clear() { fViditelne.clear(); }
  // Number of visible layers listed.
  int32_t Count() const { return static_cast<int32_t>(fViditelne.size()); }
  // A null source leaves the set empty.
  void Assign(const tViditelnostVrstev* aZdroj);

  bool JeViditelna(int32_t aCisloVrstvy) const;
  void NastavViditelnost(int32_t aCisloVrstvy, bool aViditelna);
  // Moves the visibility of one layer number to another: the old number goes, and the
  // new one becomes visible when the old one was. Renumbering after a deletion applies
  // it to each later layer in ascending order.
  void NahradVrstvu(int32_t aPuvodniVrstva, int32_t aNovaVrstva);

  void Put(TStream& s) const;
  // Empties the set first; a number stored twice is kept once.
  void Get(TStream& s);

private:
  // Position of the number, or where it belongs (negative: -position - 1).
  int32_t Hledej(int32_t aCisloVrstvy) const;

  // The numbers of the visible layers, ascending, without duplicates.
  std::vector<int32_t> fViditelne;
};
