// A painter canvas that counts the text layouts it makes, on any number of threads at once.
#pragma once

#include "canvas/TvlPainterCanvas.h"

#include <atomic>
#include <memory>

// Behaves as its base class does, with the inherited constructors, and only adds the count, so a
// test can compare Rozvrzeni before and after an operation.
class tPocitanaRozvrzeni : public tTvlPainterCanvas {
public:
  using tTvlPainterCanvas::tTvlPainterCanvas;

  // Atomic so that increments from several threads are not lost; it starts at 0 and nothing in the
  // class resets it.
  std::atomic<int> Rozvrzeni{0};

  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double x1, Double y1, Double SirkaPole, Double VyskaPole,
                                                         Double VelikostPisma, Double Uhel, Byte AlignX, Byte AlignY,
                                                         const QString& Pismo, Boolean Tucne, Boolean Kurziva,
                                                         Boolean Podtrzene, Boolean Skrtnute, const QString& Text,
                                                         Boolean aOriznout, tZalamovaniTextu aZalamovani,
                                                         Double aRadkovaniKoeficient) override {
    // Counted before the base class is called, so a layout is included even if making it fails.
    // Arguments pass through unchanged.
    ++Rozvrzeni;
    return tTvlPainterCanvas::CreateTextLayout(x1, y1, SirkaPole, VyskaPole, VelikostPisma, Uhel, AlignX, AlignY, Pismo,
                                               Tucne, Kurziva, Podtrzene, Skrtnute, Text, aOriznout, aZalamovani,
                                               aRadkovaniKoeficient);
  }
};
