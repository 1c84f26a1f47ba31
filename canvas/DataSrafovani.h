// Batches of hatch lines. The hatch generators work in the pattern's own unrotated
// frame; these buffers turn the dashes and dots by the hatch angle and draw them a few
// hundred at a time.
#pragma once

#include "canvas/PixelySrafy.h"
#include "core/Typy.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class tPlatno;

// Dash pattern in world units: positive a dash, negative a gap, 0 a dot.
using tSrafovaniCarky = std::vector<Double>;

inline constexpr Integer KapacitaBufferuUsecek = 800;
inline constexpr Integer KapacitaBufferuBodu = 400;

// Point counts for drawing the segment buffer as separate two-point polylines.
extern const std::array<Cardinal, KapacitaBufferuUsecek / 2> PoctyBoduUsecek;

class tDataSrafovaniZakladniObj : public TObject {
public:
  // Radians.
  Double Uhel() const { return fUhel; }
  void SetUhel(Double aValue);
  void SetUhelStupne(Double aValue);
  Double Si() const { return fSi; }
  Double Co() const { return fCo; }
  Boolean UhelJeZadany() const { return fUhelJeZadany; }

  // Origin of the dash pattern along the current hatch line.
  Double AktOriginX = 0;

private:
  Double fUhel = 0;
  Double fSi = 0, fCo = 1;
  Boolean fUhelJeZadany = false;
};

// A hatching kept to be drawn again as it was: for each line family of its pattern, its
// angle and dashes, and the spans of its lines inside the outline in the family's own
// frame. Each drawing splits the spans into dashes and dots anew, with the same numbers as
// when they were worked out, so that a hatching keeps a few numbers per line instead of
// two points per dash.
struct tZaznamSrafovani {
  struct tRodina {
    // Degrees.
    Double UhelStupnu;
    Double DelkaCarek;
    // Where its dashes in Carky and its lines in Radky end.
    uint32_t CarkyDo, RadkyDo;
  };
  struct tRadek {
    Double Y;
    // Where its spans in Useky end.
    uint32_t UsekyDo;
  };
  struct tUsek {
    Double Od, Do;
    // Where the period of the dashes it starts in begins (tDataSrafovaniObj::ZacatekPeriody).
    Double Zacatek;
  };
  std::vector<Double> Carky;
  std::vector<tRodina> Rodiny;
  std::vector<tRadek> Radky;
  std::vector<tUsek> Useky;
  // The pixels its pieces lit at the last paint of a view; they go when it is built anew or
  // a family begins, as every span belongs to one begun since.
  tDrzenePixelySrafy Pixely;

  void Vymaz();
  // The family the next spans belong to, with its dashes already scaled.
  void ZacniRodinu(Double aUhelStupnu, const tSrafovaniCarky& aCarky, Double aDelkaCarek);
  // The span x1..x2 of the line at height y.
  void PridejUsek(Double y, Double x1, Double x2, Double aZacatek);

  // Draws the dashes and dots on the canvas of aKde in the calls a hatching drawn straight
  // there makes, every point moved by aPosun; where the canvas can, from the pixels kept
  // from the last paint of the same view, and else noting them for the next one.
  void Prehraj(tPlatno& aKde, tDoublePoint aPosun = {}) const;

private:
  void PrehrajCarky(tPlatno& aKde, tDoublePoint aPosun) const;
};

class tDataSrafovaniObj : public tDataSrafovaniZakladniObj {
public:
  explicit tDataSrafovaniObj(tPlatno* aKde) : fKde(aKde) {}
  // Draws on aKde from now on, every point moved by aPosun; what the buffers held goes.
  void NastavKam(tPlatno* aKde, tDoublePoint aPosun = {});

  const tSrafovaniCarky& Carky() const { return fCarky; }
  // Period of the pattern.
  Double DelkaCarek() const { return fDelkaCarek; }

  void NastavCarky(const tSrafovaniCarky& aCarkySrc, Double aDelkaCarekSrc, Double aKoeficient);
  // The period is the sum of the scaled lengths.
  void NastavCarky(const tSrafovaniCarky& aCarkySrc, Double aKoeficient);
  // Dashes scaled already.
  void NastavCarky(std::span<const Double> aCarky, Double aDelkaCarek);

  // Splits the span x1..x2 of the hatch line at height y into the dashes and dots of the
  // pattern, counted in periods from AktOriginX, and adds them to the buffers.
  void RozdelNaCarky(Double x1, Double y, Double x2) { RozdelOd(ZacatekPeriody(x1, x2), x1, y, x2); }
  // Where the period the span x1..x2 starts in begins; NaN when the span is drawn as one
  // line, its dashes too fine to tell apart or its origin too far to count periods from.
  Double ZacatekPeriody(Double x1, Double x2) const;
  // RozdelNaCarky with the period's start worked out before.
  void RozdelOd(Double aZacatek, Double x1, Double y, Double x2);

  // Turns a point by the hatch angle.
  void Otoc(Double& x, Double& y) const {
    const Double puvodniX = x;
    x = puvodniX * Co() - y * Si();
    y = y * Co() + puvodniX * Si();
  }
  // Inline: a hatching adds its dashes and dots by the million.
  void PridejUseckuDoBufferu(Double AktX1, Double AktY1, Double AktX2, Double AktY2) {
    if (UhelJeZadany()) {
      Otoc(AktX1, AktY1);
      Otoc(AktX2, AktY2);
    }
    PridejUsecku({AktX1, AktY1}, {AktX2, AktY2});
  }
  void PridejBodDoBufferu(Double AktX1, Double AktY1) {
    if (UhelJeZadany()) Otoc(AktX1, AktY1);
    PridejBod({AktX1, AktY1});
  }
  // Draws and empties both buffers; call it before the object goes.
  void VykresliBuffery();

private:
  // Points of one hatch line, turned as Otoc turns them, with what the line shares worked
  // out once.
  struct tOtacenyRadek {
    Boolean Otocit;
    Double Y, Co, Si, YSi, YCo;
    tDoublePoint Bod(Double x) const { return Otocit ? tDoublePoint{x * Co - YSi, YCo + x * Si} : tDoublePoint{x, Y}; }
  };
  tOtacenyRadek Radek(Double y) const { return {UhelJeZadany(), y, Co(), Si(), y * Si(), y * Co()}; }
  void PridejUsecku(tDoublePoint a, tDoublePoint b) {
    if (fBufferUsecekPocetBodu >= KapacitaBufferuUsecek - 2) VykresliUsecky();
    fBufferUsecek[fBufferUsecekPocetBodu++] = a;
    fBufferUsecek[fBufferUsecekPocetBodu++] = b;
  }
  void PridejBod(tDoublePoint a) {
    if (fBufferBoduPocetBodu >= KapacitaBufferuBodu - 2) VykresliBody();
    fBufferBodu[fBufferBoduPocetBodu++] = a;
  }
  void VykresliUsecky();
  void VykresliBody();
  void Posun(tDoublePoint* aBody, Integer aPocet) const;

  tPlatno* fKde;
  tDoublePoint fPosun;
  tSrafovaniCarky fCarky;
  Double fDelkaCarek = 0;
  std::array<tDoublePoint, KapacitaBufferuUsecek> fBufferUsecek{};
  Integer fBufferUsecekPocetBodu = 0;
  std::array<tDoublePoint, KapacitaBufferuBodu> fBufferBodu{};
  Integer fBufferBoduPocetBodu = 0;
};
