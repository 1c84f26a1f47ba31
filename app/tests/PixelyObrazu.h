// Counting what a picture of a view shows.
#pragma once

#include <QImage>

// Pixels of the picture for which aPlati holds.
template <class F>
int Pixelu(const QImage& aObraz, F aPlati) {
  int n = 0;
  for (int y = 0; y < aObraz.height(); ++y)
    for (int x = 0; x < aObraz.width(); ++x) n += aPlati(aObraz.pixel(x, y));
  return n;
}
