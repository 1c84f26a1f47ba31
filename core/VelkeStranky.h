// Memory asked of the system in huge pages where it can, so that filling it costs a page
// fault per two megabytes instead of one per four kilobytes:
// - large arrays (the spatial index of a plan, the tables of an operation over all its
//   elements) through Vezmi and Vrat, or a std::vector with tAlokatorVelkychStranek;
//   smaller ones come from the heap as usual;
// - objects that are many, live long and come in a few sizes, such as the elements of a
//   plan, through VezmiObjekt and VratObjekt: they are cut from shared blocks one after
//   another, so that a plan also lies together in memory in the order it was made. A
//   freed object's memory serves the next one of its size; the blocks stay with the
//   program.
// Under the address sanitizer all of it comes from the heap piece by piece, so that a
// use after freeing or past the end is still caught.
#pragma once

#include <cstddef>

namespace VelkeStranky {

// Memory of aBajtu, aligned at least as the heap aligns; throws std::bad_alloc.
void* Vezmi(size_t aBajtu);
// Gives back what Vezmi gave for the same aBajtu.
void Vrat(void* aPamet, size_t aBajtu) noexcept;

// The same for an object of aBajtu; safe from any thread.
void* VezmiObjekt(size_t aBajtu);
void VratObjekt(void* aPamet, size_t aBajtu) noexcept;

}  // namespace VelkeStranky

// For a std::vector that may grow large.
template <class T>
struct tAlokatorVelkychStranek {
  using value_type = T;
  tAlokatorVelkychStranek() = default;
  template <class U>
  tAlokatorVelkychStranek(const tAlokatorVelkychStranek<U>&) noexcept {}
  T* allocate(size_t aPocet) { return static_cast<T*>(VelkeStranky::Vezmi(aPocet * sizeof(T))); }
  void deallocate(T* aPamet, size_t aPocet) noexcept { VelkeStranky::Vrat(aPamet, aPocet * sizeof(T)); }
  template <class U>
  bool operator==(const tAlokatorVelkychStranek<U>&) const noexcept {
    return true;
  }
};
