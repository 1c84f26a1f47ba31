// The memory of one drawing's entities and vertices. A surveyor's drawing brings
// millions of small objects that are made together and freed together: they are cut
// one after another from large blocks instead of one allocation each, and the blocks
// go back to the system in one step when the drawing is emptied or freed. Large blocks
// ask the system for huge pages, so a big drawing costs few page faults.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

class tDxfPamet : public std::pmr::memory_resource {
public:
  tDxfPamet() = default;
  ~tDxfPamet() override;
  tDxfPamet(const tDxfPamet&) = delete;
  tDxfPamet& operator=(const tDxfPamet&) = delete;

  // Gives every block back; nothing cut from them may be used after.
  void Uvolni();
  // Bytes of the blocks taken from the system.
  size_t VelikostBloku() const { return fVelikostBloku; }

protected:
  void* do_allocate(size_t aBajtu, size_t aZarovnani) override;
  // Single pieces are not given back: they go with the blocks.
  void do_deallocate(void*, size_t, size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override { return this == &o; }

private:
  struct tBlok {
    void* Zacatek;
    size_t Velikost;
  };
  std::vector<tBlok> fBloky;
  char* fVolne = nullptr;
  char* fKonec = nullptr;
  size_t fVelikostBloku = 0;
};
