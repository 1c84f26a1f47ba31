// Batches of hatch lines. The hatch generators work in the pattern's own unrotated
// frame; these buffers turn the dashes and dots by the hatch angle and draw them a few
// hundred at a time.
#pragma once

#include "core/Typy.h"

#include <array>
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

// The drawing calls of a hatching, kept to be made again as they were: the points of all
// of them and, for each, where its points begin, how many there are and whether they are
// dashes (two points each) or dots.
struct tZaznamSrafovani {
  struct tVolani {
    Boolean Tecky;
    uint32_t Od, Pocet;
  };
  std::vector<tDoublePoint> Body;
  std::vector<tVolani> Volani;

  // Makes the calls on the canvas of aKde, every point moved by aPosun.
  void Prehraj(tPlatno& aKde, tDoublePoint aPosun = {}) const;
};

class tDataSrafovaniObj : public tDataSrafovaniZakladniObj {
public:
  // With aZaznam it draws nothing, but notes every call into it.
  explicit tDataSrafovaniObj(tPlatno* aKde, tZaznamSrafovani* aZaznam = nullptr) : fKde(aKde), fZaznam(aZaznam) {}

  const tSrafovaniCarky& Carky() const { return fCarky; }
  // Period of the pattern.
  Double DelkaCarek() const { return fDelkaCarek; }

  void NastavCarky(const tSrafovaniCarky& aCarkySrc, Double aDelkaCarekSrc, Double aKoeficient);
  // The period is the sum of the scaled lengths.
  void NastavCarky(const tSrafovaniCarky& aCarkySrc, Double aKoeficient);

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
    if (fBufferUsecekPocetBodu >= KapacitaBufferuUsecek - 2) VykresliUsecky();
    fBufferUsecek[fBufferUsecekPocetBodu++] = {AktX1, AktY1};
    fBufferUsecek[fBufferUsecekPocetBodu++] = {AktX2, AktY2};
  }
  void PridejBodDoBufferu(Double AktX1, Double AktY1) {
    if (UhelJeZadany()) Otoc(AktX1, AktY1);
    if (fBufferBoduPocetBodu >= KapacitaBufferuBodu - 2) VykresliBody();
    fBufferBodu[fBufferBoduPocetBodu++] = {AktX1, AktY1};
  }
  // Draws and empties both buffers; call it before the object goes.
  void VykresliBuffery();

private:
  void VykresliUsecky();
  void VykresliBody();

  // Appends a call of aPocet points to the record.
  void Zaznamenej(Boolean aTecky, const tDoublePoint* aBody, Integer aPocet);

  tPlatno* fKde;
  tZaznamSrafovani* fZaznam = nullptr;
  tSrafovaniCarky fCarky;
  Double fDelkaCarek = 0;
  std::array<tDoublePoint, KapacitaBufferuUsecek> fBufferUsecek{};
  Integer fBufferUsecekPocetBodu = 0;
  std::array<tDoublePoint, KapacitaBufferuBodu> fBufferBodu{};
  Integer fBufferBoduPocetBodu = 0;
};
