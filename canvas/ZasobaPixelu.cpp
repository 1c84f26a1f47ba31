#include "canvas/ZasobaPixelu.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

constexpr size_t kZarovnani = alignof(std::max_align_t);

size_t Zaokrouhli(size_t aBajtu, size_t aNa) { return (aBajtu + aNa - 1) / aNa * aNa; }

// aBajtu (a multiple of kBlok) of fresh room starting on a multiple of kBlok, the system
// asked to back it with huge pages; nullptr without room.
void* Namapuj(size_t aBajtu) {
  const size_t s = aBajtu + tZasobaPixelu::kBlok;
  void* p = mmap(nullptr, s, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto zacatek = reinterpret_cast<uintptr_t>(p);
  const uintptr_t zarovnany = Zaokrouhli(zacatek, tZasobaPixelu::kBlok);
  if (zarovnany > zacatek) munmap(p, zarovnany - zacatek);
  if (const uintptr_t konec = zacatek + s; konec > zarovnany + aBajtu)
    munmap(reinterpret_cast<void*>(zarovnany + aBajtu), konec - zarovnany - aBajtu);
  // Only a hint: without huge pages the room is as good, its pages only dearer.
  madvise(reinterpret_cast<void*>(zarovnany), aBajtu, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(zarovnany);
}

struct tBlok {
  size_t Pouzito = 0;
  size_t Zivych = 0;
};

struct tZasoba {
  std::mutex Zamek;
  // The blocks by their start; the one handed out from now, and those left empty.
  std::unordered_map<uintptr_t, tBlok> Bloky;
  uintptr_t Aktualni = 0;
  std::vector<uintptr_t> Volne;
  size_t Bajtu = 0;

  void* ZBloku(size_t aBajtu) {
    const std::lock_guard zamek(Zamek);
    if (!Aktualni || Bloky[Aktualni].Pouzito + aBajtu > tZasobaPixelu::kBlok) {
      // A full block is left to those who keep pixels in it; it comes back when they all
      // let go.
      if (!Volne.empty()) {
        Aktualni = Volne.back();
        Volne.pop_back();
      } else {
        void* p = Namapuj(tZasobaPixelu::kBlok);
        if (!p) {
          Aktualni = 0;
          return nullptr;
        }
        Aktualni = reinterpret_cast<uintptr_t>(p);
        Bajtu += tZasobaPixelu::kBlok;
      }
      Bloky[Aktualni] = {};
    }
    tBlok& b = Bloky[Aktualni];
    void* p = reinterpret_cast<void*>(Aktualni + b.Pouzito);
    b.Pouzito += aBajtu;
    ++b.Zivych;
    return p;
  }

  void DoBloku(void* aKde) {
    const uintptr_t zacatek = reinterpret_cast<uintptr_t>(aKde) / tZasobaPixelu::kBlok * tZasobaPixelu::kBlok;
    const std::lock_guard zamek(Zamek);
    tBlok& b = Bloky[zacatek];
    if (--b.Zivych > 0) return;
    b.Pouzito = 0;
    if (zacatek == Aktualni) return;
    if (Volne.size() < tZasobaPixelu::kVolnychBloku) {
      Volne.push_back(zacatek);
      return;
    }
    Bloky.erase(zacatek);
    munmap(reinterpret_cast<void*>(zacatek), tZasobaPixelu::kBlok);
    Bajtu -= tZasobaPixelu::kBlok;
  }
};

tZasoba& Zasoba() {
  static tZasoba* zasoba = new tZasoba;  // areas kept by statics may let go after exit
  return *zasoba;
}

}  // namespace

void* tZasobaPixelu::Vezmi(size_t aBajtu) {
  const size_t bajtu = Zaokrouhli(std::max<size_t>(aBajtu, 1), kZarovnani);
  if (bajtu <= kNejvetsiVBloku) return Zasoba().ZBloku(bajtu);
  void* p = Namapuj(Zaokrouhli(bajtu, kBlok));
  if (p) {
    tZasoba& z = Zasoba();
    const std::lock_guard zamek(z.Zamek);
    z.Bajtu += Zaokrouhli(bajtu, kBlok);
  }
  return p;
}

void tZasobaPixelu::Vrat(void* aKde, size_t aBajtu) {
  if (!aKde) return;
  const size_t bajtu = Zaokrouhli(std::max<size_t>(aBajtu, 1), kZarovnani);
  if (bajtu <= kNejvetsiVBloku) return Zasoba().DoBloku(aKde);
  munmap(aKde, Zaokrouhli(bajtu, kBlok));
  tZasoba& z = Zasoba();
  const std::lock_guard zamek(z.Zamek);
  z.Bajtu -= Zaokrouhli(bajtu, kBlok);
}

size_t tZasobaPixelu::Bajtu() {
  tZasoba& z = Zasoba();
  const std::lock_guard zamek(z.Zamek);
  return z.Bajtu;
}

size_t tZasobaPixelu::VolnychBajtu() {
  tZasoba& z = Zasoba();
  const std::lock_guard zamek(z.Zamek);
  return z.Volne.size() * kBlok;
}
