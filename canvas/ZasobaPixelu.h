// Room for the pixels hatched areas keep from one paint to the next. A garden plan keeps
// tens of megabytes of them for a view, noted while its first paint is drawn, and memory
// the process never touched before costs more than the noting itself: every page of it is
// a fault of the system. The room is taken from the system in blocks of 2 MB, which it may
// back with a huge page each, and a block is handed out again once all areas that kept
// pixels in it have let go of them, as happens when a view is noted anew.
#pragma once

#include <cstddef>

class tZasobaPixelu {
public:
  static constexpr size_t kBlok = size_t{2} << 20;
  // Areas keeping more than this take blocks of their own, given back to the system.
  static constexpr size_t kNejvetsiVBloku = kBlok / 4;
  // Blocks left empty kept for the next view, at most; more go back to the system.
  static constexpr size_t kVolnychBloku = 32;

  // aBajtu of room aligned for any number, or nullptr when the system has none.
  static void* Vezmi(size_t aBajtu);
  // Gives back the room aKde of aBajtu Vezmi gave.
  static void Vrat(void* aKde, size_t aBajtu);

  // What the pool holds of the system now, and of it in blocks nobody keeps anything in.
  static size_t Bajtu();
  static size_t VolnychBajtu();
};
