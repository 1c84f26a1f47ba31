#include "core/VelkeStranky.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TVL_PAMET_Z_HALDY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TVL_PAMET_Z_HALDY 1
#endif
#endif

namespace {

constexpr size_t kVelkaStranka = size_t{2} << 20;
#ifdef TVL_PAMET_Z_HALDY
constexpr size_t kPoleOdBajtu = SIZE_MAX;
constexpr size_t kNejvetsiObjekt = 0;
#else
// From an eighth of a huge page on: a page fault costs far more than the rest of the
// huge page takes.
constexpr size_t kPoleOdBajtu = kVelkaStranka / 8;
// Larger objects are rare: they come from the heap.
constexpr size_t kNejvetsiObjekt = 2048;
#endif
constexpr size_t kZarovnani = alignof(std::max_align_t);
constexpr size_t kBlokObjektu = 2 * kVelkaStranka;

size_t VelikostBloku(size_t aBajtu) { return (aBajtu + kVelkaStranka - 1) / kVelkaStranka * kVelkaStranka; }

void* NovyBlok(size_t aBajtu) {
  void* p = ::mmap(nullptr, aBajtu, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  ::madvise(p, aBajtu, MADV_HUGEPAGE);
  return p;
}

struct tVolny {
  tVolny* Dalsi;
};

struct tZasoba {
  std::mutex Zamek;
  // Freed objects by size, one list per multiple of kZarovnani.
  std::array<tVolny*, kNejvetsiObjekt / kZarovnani + 1> Volne{};
  char* Dalsi = nullptr;
  char* Konec = nullptr;
};

tZasoba& Zasoba() {
  // Never destroyed: objects freed while the program ends still give their memory here.
  static tZasoba* z = new tZasoba;
  return *z;
}

size_t Trida(size_t aBajtu) { return (aBajtu + kZarovnani - 1) / kZarovnani; }

}  // namespace

namespace VelkeStranky {

void* Vezmi(size_t aBajtu) { return aBajtu < kPoleOdBajtu ? ::operator new(aBajtu) : NovyBlok(VelikostBloku(aBajtu)); }

void Vrat(void* aPamet, size_t aBajtu) noexcept {
  if (!aPamet) return;
  if (aBajtu < kPoleOdBajtu)
    ::operator delete(aPamet);
  else
    ::munmap(aPamet, VelikostBloku(aBajtu));
}

void* VezmiObjekt(size_t aBajtu) {
  if (aBajtu == 0 || aBajtu > kNejvetsiObjekt) return ::operator new(aBajtu);
  const size_t trida = Trida(aBajtu);
  tZasoba& z = Zasoba();
  const std::lock_guard zamek(z.Zamek);
  if (tVolny* v = z.Volne[trida]) {
    z.Volne[trida] = v->Dalsi;
    return v;
  }
  const size_t bajtu = trida * kZarovnani;
  if (static_cast<size_t>(z.Konec - z.Dalsi) < bajtu) {
    // What is left of the last block goes unused: less than one object.
    z.Dalsi = static_cast<char*>(NovyBlok(kBlokObjektu));
    z.Konec = z.Dalsi + kBlokObjektu;
  }
  void* p = z.Dalsi;
  z.Dalsi += bajtu;
  return p;
}

void VratObjekt(void* aPamet, size_t aBajtu) noexcept {
  if (!aPamet) return;
  if (aBajtu == 0 || aBajtu > kNejvetsiObjekt) {
    ::operator delete(aPamet);
    return;
  }
  tZasoba& z = Zasoba();
  const std::lock_guard zamek(z.Zamek);
  auto* v = static_cast<tVolny*>(aPamet);
  v->Dalsi = z.Volne[Trida(aBajtu)];
  z.Volne[Trida(aBajtu)] = v;
}

}  // namespace VelkeStranky
