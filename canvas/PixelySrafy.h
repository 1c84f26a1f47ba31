// The pixels a hatched area's pieces lit at the last paint of a view, kept with the area
// to be blended again at the next paint of the same view. At 1:500 a plan's hatches are
// millions of dashes shorter than a pixel, each lighting two to four pixels, and stepping
// them costs several times what blending their pixels does; the coverage a piece gives
// its pixels does not depend on the pen, so a selected area in another colour blends the
// same pixels in its own shades.
#pragma once

#include "core/Typy.h"

class tUniCanvas;

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

// Everything where a hatch's pieces light their pixels depends on: the canvas's world to
// pixel numbers and limits, the hatch's own move, the painter's move to the whole picture,
// the whole picture's size and the pen's caps; for a drawing not cleared when it changes
// (a plant's symbol), also what it is made of (Tvar, see OtiskCisel).
struct tPohledSrafy {
  std::array<Double, 10> NaPixely{};
  tDoublePoint Posun{};
  Double PosunX = 0, PosunY = 0;
  Integer Sirka = 0, Vyska = 0;
  Boolean Konce = false;
  uint64_t Tvar = 0;
  bool operator==(const tPohledSrafy&) const = default;
  uint64_t Otisk() const;
};

// The pixels a hatch's playback blended, in that order, batch by batch: lines and dots
// are blended in shades of different pens.
struct tPixelySrafy {
  // No pixel of a picture is this (no colour in a wholly transparent premultiplied pixel,
  // an opaque one in RGB32): what a pixel was when it is not known.
  static constexpr uint32_t kNic = 0x00ffffff;
  struct tDavka {
    Boolean Body;
    // Where its pixels in Mista begin.
    uint32_t Od;
  };
  tPohledSrafy Pohled;
  // Each pixel as y * width + x of the whole picture, so that the rows a band keeps are one
  // range; its coverage (0 to 255) in the top byte while the whole picture has fewer than
  // 2^24 pixels (Zabaleno), else in Kryti.
  std::vector<uint32_t> Mista;
  std::vector<uint8_t> Kryti;
  // What each pixel was when noted, in the picture noted in; kNic where it does not show
  // the whole picture's pixel.
  std::vector<uint32_t> Pred;
  std::vector<tDavka> Davky;
  Boolean Zabaleno = true;
  // Batches handed to the canvas while noting, and batches it noted: they differ when one
  // was drawn by the painter itself, whose pixels are not known.
  uint32_t Predano = 0, Zapsano = 0;

  // Starts noting anew for aPohled.
  void Zacni(const tPohledSrafy& aPohled);
  // A batch of dots or of lines begins; its first pixel's place in Mista.
  uint32_t ZacniDavku(Boolean aBody);
  void Pridej(uint32_t aMisto, uint32_t aKryti, uint32_t aPred) {
    // Blending no coverage leaves the pixel as it was (PresBarvu of the transparent shade).
    if (aKryti == 0) return;
    Pred.push_back(aPred);
    if (Zabaleno) {
      Mista.push_back(aMisto | aKryti << 24);
    } else {
      Mista.push_back(aMisto);
      Kryti.push_back(static_cast<uint8_t>(aKryti));
    }
  }
  Boolean Uplne() const { return Predano == Zapsano; }
};

// A hash of the numbers a drawing is made of.
uint64_t OtiskCisel(std::initializer_list<Double> aCisla);

// The pixels of one view noted for an area, kept in room of the pool of kept pixels
// (tZasobaPixelu), handed back when they go. They are kept pixel by pixel: each pixel the
// area lights with the blends it takes one after another, so that a pixel found as it was
// at the last paint in the same shades takes what it became then, whatever the blends.
class tUlozenePixelySrafy {
public:
  // A pixel's blends: 0 a dot (in the dots' pen), else a line's coverage.
  static constexpr uint8_t kBod = 0;
  // A pixel taken and what it became, in one number: what it was in the low half.
  using tPamet = std::atomic<uint64_t>;

  // Those noted in aZapsane; none past the room of all kept pixels, without memory, or for
  // an area across too many rows of a wide picture. aPred: what each pixel of Mista was
  // before the area's blends, as noted, kNic where that is not known.
  static std::shared_ptr<const tUlozenePixelySrafy> Z(const tPixelySrafy& aZapsane, std::vector<uint32_t>& aPred);
  tUlozenePixelySrafy(const tUlozenePixelySrafy&) = delete;
  tUlozenePixelySrafy& operator=(const tUlozenePixelySrafy&) = delete;
  ~tUlozenePixelySrafy();

  tPohledSrafy Pohled;
  // Each pixel as y * width + x of the whole picture, in the order first lit (one lit over
  // 255 times is listed again), how many blends it takes, and those blends one pixel
  // after another.
  std::span<const uint32_t> Mista;
  std::span<const uint8_t> Pocty;
  std::span<const uint8_t> Kroky;
  // Whether there are lines, dots, and whether the last batch was of dots.
  Boolean Cary = false, Body = false, PosledniBody = false;

  // For each pixel, in the shades aOdstiny of the lines' and the dots' pens, what it was
  // and what its blends made of it at the last paint; none without room. The last two
  // pens' are kept (an area drawn, then selected).
  std::shared_ptr<tPamet[]> Pamet(const std::array<uint64_t, 2>& aOdstiny) const;

private:
  tUlozenePixelySrafy() = default;
  struct tPametOdstinu {
    std::array<uint64_t, 2> Odstiny{};
    std::shared_ptr<tPamet[]> Hodnoty;
  };
  void* fMisto = nullptr;
  size_t fBajtu = 0, fZabrano = 0;
  mutable std::mutex fZamek;
  // The pens' last first.
  mutable std::array<tPametOdstinu, 2> fPameti;
};

// The pixels kept for one area, for the last view noted. The bands of a picture are painted
// side by side, and an area across a band's edge is played back by two threads at once:
// one notes its pixels, the other draws its pieces meanwhile, and both then share the
// pixels kept.
class tDrzenePixelySrafy {
public:
  // All kept pixels of the process together stay within this: a full-screen view of a
  // garden plan of 100,000 elements at 1:500, hatched areas a third of them, keeps some
  // 200 MB, and a plan that would keep more is painted by what it keeps and draws the rest
  // piece by piece rather than take room the program needs for more than one view. Past
  // it areas keep nothing.
  static constexpr size_t kNejvicBajtu = size_t{256} << 20;
  // Bytes of the pixels kept by all areas now.
  static size_t Bajtu();
  // Takes aBajtu of the room of all kept pixels; false, taking nothing, past kNejvicBajtu.
  static Boolean Zaber(size_t aBajtu);
  static void Vrat(size_t aBajtu);

  tDrzenePixelySrafy() = default;
  // A copied area keeps nothing of its own until painted.
  tDrzenePixelySrafy(const tDrzenePixelySrafy&) {}
  tDrzenePixelySrafy& operator=(const tDrzenePixelySrafy&) {
    Vymaz();
    return *this;
  }

  // Draws with aKresli what it draws of hairlines and dots in the pen set now on aCanvas,
  // moved by aPosun and made of aTvar, from the pixels kept for that view where they are,
  // noting them where Najdi says.
  void Kresli(tUniCanvas& aCanvas, tDoublePoint aPosun, uint64_t aTvar, const std::function<void()>& aKresli) const;
  // The pixels kept now, of whatever view.
  std::shared_ptr<const tUlozenePixelySrafy> Drzene() const;
  // The pixels kept go, and the next playback is as the first.
  void Vymaz();

private:
  // The pixels kept for aPohled, or none; then aZapsat tells whether the calling thread is
  // to note them (and then to hand them to Uloz), no other thread noting them now: at the
  // first playback of an area that has kept nothing since it was made or changed (a
  // plan's opening paints all its areas so; noting costs that paint little beside taking
  // the room, which comes in huge pages), and else at the second playback of a view in a
  // row, as a view an area passes through once later, zooming or panning, is painted once.
  std::shared_ptr<const tUlozenePixelySrafy> Najdi(const tPohledSrafy& aPohled, Boolean& aZapsat) const;
  // What the thread that was to note them noted: kept when whole and within the room left,
  // else nothing is kept, the pixels of another view neither, and the view is not noted
  // again. None: nothing was noted. What the pixels aCanvas (the one noted in) shows were
  // and became is remembered for its pen at once.
  void Uloz(const tPixelySrafy* aPixely, tUniCanvas& aCanvas) const;

  mutable std::mutex fZamek;
  mutable std::shared_ptr<const tUlozenePixelySrafy> fPixely;
  mutable Boolean fZapisuje = false;
  // The view of the last playback, and the last one whose pixels could not be kept, hashed.
  mutable uint64_t fPosledniPohled = 0, fNezdar = 0;
  // Set once a view was played back: the spans of an area being built clear it cheaply,
  // and until then the area has kept nothing.
  mutable std::atomic<bool> fMa{false};
};
