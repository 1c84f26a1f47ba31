/*
 * Decodes a PNG from memory with libpng and hands its rows to callbacks. libpng pulls its input
 * through CtiZDat, which moves along a tZdrojPng, and its errors jump back to the one setjmp in
 * CtiPngPoRadcich, which then returns false. tCteniPng releases libpng's structures on every way
 * out.
 */
#include "resources/PngPoRadcich.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

struct tZdrojPng {
  const png_byte* Data;
  size_t Delka;
  size_t Pozice;
};

void CtiZDat(png_structp png, png_bytep aKam, png_size_t aDelka) {
  auto* z = static_cast<tZdrojPng*>(png_get_io_ptr(png));
  // Pozice never exceeds Delka, so the subtraction cannot wrap, whereas adding aDelka to Pozice
  // might.
  if (aDelka > z->Delka - z->Pozice) png_error(png, "cut");
  std::memcpy(aKam, z->Data + z->Pozice, aDelka);
  z->Pozice += aDelka;
}

// Errors end the reading; neither errors nor warnings are printed.
[[noreturn]] void ChybaPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void VarovaniPng(png_structp, png_const_charp) {}

// Png must be declared before Info, whose initializer uses it. The destructor also copes with a
// failed creation, when the pointers are null.
struct tCteniPng {
  png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ChybaPng, VarovaniPng);
  png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
  ~tCteniPng() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

}  // namespace

bool CtiPngPoRadcich(const QByteArray& aData, const std::function<void(int32_t, int32_t)>& aRozmer,
                     const std::function<void(int32_t, const uint8_t*)>& aRadek) {
  tZdrojPng zdroj{reinterpret_cast<const png_byte*>(aData.constData()), size_t(aData.size()), 0};
  if (zdroj.Delka < 8 || png_sig_cmp(zdroj.Data, 0, 8) != 0) return false;
  tCteniPng c;
  if (!c.Info) return false;
  // Everything setjmp must keep lives before it; nothing after it is read after a jump.
  std::vector<png_byte> radky;
  std::vector<png_bytep> ukazatele;
  if (setjmp(png_jmpbuf(c.Png))) return false;
  png_set_read_fn(c.Png, &zdroj, CtiZDat);
  // Texts and metadata are passed over, not inflated: no picture needs them.
  static const png_byte metadata[] = "tEXt\0zTXt\0iTXt\0iCCP\0eXIf";
  // Five names of five bytes each, the last one closed by the literal's own zero. Must be set
  // before png_read_info meets these chunks.
  png_set_keep_unknown_chunks(c.Png, PNG_HANDLE_CHUNK_NEVER, metadata, 5);
  png_read_info(c.Png, c.Info);
  const auto w = int32_t(png_get_image_width(c.Png, c.Info)), h = int32_t(png_get_image_height(c.Png, c.Info));
  png_set_expand(c.Png);
  png_set_scale_16(c.Png);
  png_set_gray_to_rgb(c.Png);
  // Adds an opaque alpha only where the picture has none, giving four bytes a pixel in each case.
  png_set_filler(c.Png, 0xFF, PNG_FILLER_AFTER);
  // Must come before png_read_update_info; returns 1 for a plain picture and 7 for an interlaced
  // one.
  const int pruchodu = png_set_interlace_handling(c.Png);
  png_read_update_info(c.Png, c.Info);
  const size_t naRadek = png_get_rowbytes(c.Png, c.Info);
  if (naRadek != size_t(w) * 4) return false;
  // The callbacks run outside libpng, so an exception from them unwinds normally.
  aRozmer(w, h);
  if (pruchodu == 1) {
    radky.resize(naRadek);
    for (int32_t y = 0; y < h; ++y) {
      png_read_row(c.Png, radky.data(), nullptr);
      aRadek(y, radky.data());
    }
  } else {
    // Qt's limit for a picture held whole.
    if (naRadek * size_t(h) > (size_t(256) << 20)) return false;
    radky.resize(naRadek * size_t(h));
    for (int32_t y = 0; y < h; ++y) ukazatele.push_back(radky.data() + naRadek * size_t(y));
    png_read_image(c.Png, ukazatele.data());
    for (int32_t y = 0; y < h; ++y) aRadek(y, ukazatele[size_t(y)]);
  }
  return true;
}
