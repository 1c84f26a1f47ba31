// The pictures that a page is drawn into tile by tile, kept from tile to tile: a fresh
// picture of 64 MB costs more in page faults than drawing most tiles. A tile handed on
// (to a thread that compresses it) holds its buffer until its last copy goes; when all
// buffers are out, the next tile waits for one.
#pragma once

#include "core/Typy.h"

#include <QImage>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class tZasobnikDilku {
public:
  // Up to aPocet buffers for tiles of at most aMaxSirka × aMaxVyska pixels; a buffer is
  // made only when every one made before is out.
  tZasobnikDilku(Integer aMaxSirka, Integer aMaxVyska, Integer aPocet);
  // Waits until every tile handed on has been let go.
  ~tZasobnikDilku();
  tZasobnikDilku(const tZasobnikDilku&) = delete;
  tZasobnikDilku& operator=(const tZasobnikDilku&) = delete;

  // A premultiplied ARGB tile of aSirka × aVyska over a free buffer, its content
  // undefined; a null picture when there is no memory for another buffer.
  QImage Vezmi(Integer aSirka, Integer aVyska);

  // Buffers to keep for a page whose tiles go to other threads: one for each of them
  // and one to draw into.
  static Integer PocetProVlakna();

private:
  struct tBuffer {
    tZasobnikDilku* Zasobnik;
    std::unique_ptr<uchar[]> Data;
    Boolean Volny = true;
  };
  static void Vrat(void* aBuffer);

  size_t fVelikost;
  size_t fPocet;
  std::mutex fZamek;
  std::condition_variable fUvolnen;
  std::vector<std::unique_ptr<tBuffer>> fBuffery;
};
