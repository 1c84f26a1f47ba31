// A long run of small drawings painted side by side. The picture is cut into horizontal
// bands and the machine's threads paint the bands at once, each band through a canvas of
// its own whose painter is clipped to it, everything whose rows reach into it, in the
// run's order. A band is painted by the same kept thread every time (tStalaVlakna), so
// what its drawings keep per thread is found again in the next paint; the bands are cut
// by what they cost at the paints of the same run before (PasyPodleCeny), so that the
// threads finish together also where the plan is dense in a part of the picture only. A pixel is only ever painted by its own band, in the same order as when
// the run is painted in one go, so the picture comes out the same.
#pragma once

#include "core/Typy.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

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
    Integer Vyska = 1, PocetVlaken = 1;
    // The first row of each band, top to bottom, the first 0. Band i is painted by thread
    // i modulo PocetVlaken (0 the calling one).
    std::vector<Integer> Pasy;
    // The canvas (tTvlPainterCanvas::CisloProPasy), the kind of run and the view (its
    // scale and place, hashed) they were cut for.
    uint64_t Canvas = 0;
    Integer Druh = 0;
    uint64_t Pohled = 0;

    // The band of pixel row aRadek and the thread that paints it; a row outside the
    // picture counts as the nearest one of it.
    size_t PasRadku(Integer aRadek) const;
    size_t VlaknoRadku(Integer aRadek) const;
    // The last row of band aPas.
    Integer Dolni(size_t aPas) const;
  };
  // The bands runs of the kind aDruh (say, of selected elements or not) are painted in on
  // the picture of aKde's canvas (Lze must hold): cut so as to cost alike by what the last
  // such run painted there cost, else of equal rows.
  static tRozdeleni Rozdeleni(const tPlatno& aKde, Integer aDruh = 0);
  // The same on the canvas numbered aCanvas (tTvlPainterCanvas::CisloProPasy) showing the
  // view of aKde, of a picture aVyska rows high.
  static tRozdeleni Rozdeleni(const tPlatno& aKde, uint64_t aCanvas, Integer aVyska, Integer aDruh);

  // Paints drawing i of aRadky by aKresli(band context, i) for every i, on the picture of
  // aKde's canvas in the bands of aRozdeleni (Lze must hold), and notes what each cost for
  // the next run of its kind. aKresli is called from several threads at once, on a
  // context and canvas of the band's own that start as aKde's are; aPredem(i), when
  // given, a little before, so that what drawing i reads is fetched meanwhile. aPrerusit is asked
  // now and then on the calling thread; when it says so, the bands not yet painted are
  // left out and the result is false. Afterwards aKde's canvas holds the pen, brush and
  // the rest of the state the last drawing left. An exception of a drawing lets no
  // further band begin and is thrown again here.
  static Boolean Kresli(tPlatno& aKde, const tRozdeleni& aRozdeleni, std::span<const tRadkyKresby> aRadky,
                        const std::function<void(tPlatno&, size_t)>& aKresli,
                        const std::function<void(size_t)>& aPredem, const std::function<Boolean()>& aPrerusit);
};
