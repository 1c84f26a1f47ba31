// A long run of small drawings painted side by side. The picture is cut into horizontal
// bands and the machine's threads paint the bands at once, each band through a canvas of
// its own whose painter is clipped to it, everything whose rows reach into it, in the
// run's order. A band is painted by the same kept thread every time (tStalaVlakna), so
// what its drawings keep per thread is found again in the next paint. A pixel is only ever painted by its own band, in the same order as when
// the run is painted in one go, so the picture comes out the same.
#pragma once

#include "core/Typy.h"

#include <functional>
#include <span>

class tPlatno;

// The pixel rows one drawing may touch, top and bottom included.
struct tRadkyKresby {
  Integer Horni, Dolni;
};

class tKresleniVPasech {
public:
  // Runs shorter than this are painted in one go: starting the threads would cost more.
  static constexpr size_t kNejkratsiRada = 2000;

  // The threads that paint: one per processor this process may run on, up to a limit.
  static Integer PocetVlaken();
  // Whether the canvas of aKde can have its picture painted in bands now.
  static Boolean Lze(const tPlatno& aKde);

  // How a picture is cut into bands and which thread paints which.
  struct tRozdeleni {
    Integer VyskaPasu = 1, PocetPasu = 1, PocetVlaken = 1;
    // The thread (0 the calling one) that paints pixel row aRadek; a row outside the
    // picture counts as the nearest one of it.
    size_t VlaknoRadku(Integer aRadek) const;
  };
  // The bands Kresli paints the picture of aKde's canvas in (Lze must hold).
  static tRozdeleni Rozdeleni(const tPlatno& aKde);

  // Paints drawing i of aRadky by aKresli(band context, i) for every i, on the picture of
  // aKde's canvas (Lze must hold). aKresli is called from several threads at once, on a
  // context and canvas of the band's own that start as aKde's are; aPredem(i), when
  // given, a little before, so that what drawing i reads is fetched meanwhile. aPrerusit is asked
  // now and then on the calling thread; when it says so, the bands not yet painted are
  // left out and the result is false. Afterwards aKde's canvas holds the pen, brush and
  // the rest of the state the last drawing left. An exception of a drawing lets no
  // further band begin and is thrown again here.
  static Boolean Kresli(tPlatno& aKde, std::span<const tRadkyKresby> aRadky,
                        const std::function<void(tPlatno&, size_t)>& aKresli,
                        const std::function<void(size_t)>& aPredem, const std::function<Boolean()>& aPrerusit);
};
