#include "core/BlokovaPamet.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// Blocks double from 64 KB, so that a small drawing takes little, up to 64 MB; the
// system backs only the pages that are touched.
constexpr size_t PrvniBlokPameti = size_t{64} << 10;
constexpr size_t NejvetsiBlokPameti = size_t{64} << 20;
constexpr size_t BlokPametiSVelkymiStrankami = size_t{4} << 20;

}  // namespace

tBlokovaPamet::~tBlokovaPamet() { Uvolni(); }

void tBlokovaPamet::Uvolni() {
  for (const tBlok& b : fBloky) ::munmap(b.Zacatek, b.Velikost);
  fBloky.clear();
  fVolne = fKonec = nullptr;
  fVelikostBloku = 0;
}

void* tBlokovaPamet::do_allocate(size_t aBajtu, size_t aZarovnani) {
  auto zarovnej = [aZarovnani](char* p) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<char*>((a + aZarovnani - 1) & ~(uintptr_t(aZarovnani) - 1));
  };
  char* p = fVolne ? zarovnej(fVolne) : nullptr;
  if (!p || aBajtu > static_cast<size_t>(fKonec - p)) {
    const size_t dalsi = fBloky.empty() ? PrvniBlokPameti : std::min(fBloky.back().Velikost * 2, NejvetsiBlokPameti);
    const size_t velikost = std::max(dalsi, aBajtu + aZarovnani);
    fBloky.reserve(fBloky.size() + 1);
    void* blok = ::mmap(nullptr, velikost, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (blok == MAP_FAILED) throw std::bad_alloc();
    if (velikost >= BlokPametiSVelkymiStrankami) ::madvise(blok, velikost, MADV_HUGEPAGE);
    fBloky.push_back({blok, velikost});
    fVelikostBloku += velikost;
    fVolne = static_cast<char*>(blok);
    fKonec = fVolne + velikost;
    p = zarovnej(fVolne);
  }
  fVolne = p + aBajtu;
  return p;
}
