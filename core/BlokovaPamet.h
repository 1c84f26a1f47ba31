// The memory of many small objects that are made together and freed together, such as
// the millions of entities and vertices of a surveyor's DXF drawing or the shapes of a
// shapefile: they are cut one after another from large blocks instead of one
// allocation each, and the blocks go back to the system in one step when the owner is
// emptied or freed. Large blocks ask the system for huge pages, so a big file costs
// few page faults.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

class tBlokovaPamet : public std::pmr::memory_resource {
public:
  tBlokovaPamet() = default;
  ~tBlokovaPamet() override;
  tBlokovaPamet(const tBlokovaPamet&) = delete;
  tBlokovaPamet& operator=(const tBlokovaPamet&) = delete;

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
