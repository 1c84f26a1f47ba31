// Page geometry of every output of a print layout: one sheet of the output device with
// its unprintable margins, the margins used on the sheets of a cut layout, the sheet
// counts and the rendering resolution; the A formats; page-range texts.
//
// Lengths are fixed-point millimetres (tDelkaMm): 64-bit integers of 1/10000 mm, so that
// sizes such as 210.0 mm and their sums are exact.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <cmath>
#include <vector>

class QPrinter;

using tDelkaMm = Int64;
constexpr tDelkaMm JedenMm = 10000;

inline tDelkaMm MmNaDelku(Double aMm) { return static_cast<tDelkaMm>(std::nearbyint(aMm * JedenMm)); }
inline Double DelkaNaMm(tDelkaMm aDelka) { return static_cast<Double>(aDelka) / JedenMm; }

struct tInfoOStrance {
  tDelkaMm StrSirkaMmPresne = 0, StrVyskaMmPresne = 0;
  tDelkaMm StrSirkaMm = 0, StrVyskaMm = 0;
  tDelkaMm OkrajHorniMmPresne = 0, OkrajDolniMmPresne = 0, OkrajLevyMmPresne = 0, OkrajPravyMmPresne = 0;
  // Margins round up and the printable size down, so what fits the rounded printable
  // area fits the device.
  tDelkaMm OkrajHorniMm = 0, OkrajDolniMm = 0, OkrajLevyMm = 0, OkrajPravyMm = 0;
  Double PotisknutelnaSirkaMmPresne = 0, PotisknutelnaVyskaMmPresne = 0;
  tDelkaMm PotisknutelnaSirkaMm = 0, PotisknutelnaVyskaMm = 0;
  Integer BitsPerPixel = 0;
  Integer DpiX = 0, DpiY = 0;
  Integer StrSirkaPx = 0, StrVyskaPx = 0;
  Integer PotisknutelnaSirkaPx = 0, PotisknutelnaVyskaPx = 0;
  Integer xOffsetPx = 0, yOffsetPx = 0;
  // Left margin of the first column and of the others, right margin of all columns but
  // the last and of the last; the same for the rows.
  tDelkaMm PouzitOkrajL1Mm = 0, PouzitOkrajL3Mm = 0, PouzitOkrajP1Mm = 0, PouzitOkrajP3Mm = 0;
  tDelkaMm PouzitOkrajH1Mm = 0, PouzitOkrajH3Mm = 0, PouzitOkrajD1Mm = 0, PouzitOkrajD3Mm = 0;
  Integer PocetX = 0, PocetY = 0;
  Integer PouzitRozliseni = 0;

  // A sheet aSirkaMm × aVyskaMm whose content starts at the offset, rendered at aDpi:
  // the printable area is the whole sheet, one page, no used margins.
  void PripravInfoOStranceProExport(Double aSirkaMm, Double aVyskaMm, Double aOffsetXMm, Double aOffsetYMm,
                                    Integer aDpi);
  // The millimetre fields from the pixel fields and the resolution.
  void OdvodMilimetry();
};

// The device fields (the first 25) from the printer's paper, orientation and resolution;
// the used margins, the counts and the resolution to render at stay.
void PripravInfoOStranceZTiskarny(tInfoOStrance& aStranka, const QPrinter& aTiskarna);

// Bytes of one 32-bit picture of aSirkaMm × aVyskaMm at aDpi: what a page needs.
Double PametStranky(Double aSirkaMm, Double aVyskaMm, Integer aDpi);

// The resolution to render at: aRozliseni limited to 10 … 10000, 600 when not above 0.
Integer RozliseniVystupu(Integer aRozliseni);

// The smallest of A0 … A5 that holds the sheet, upright or turned (aNaSirku); -1 and an
// empty text when none does, and then aNaSirku tells whether the sheet is wider than high.
Integer DejFormatPapiru(tDelkaMm aSirka, tDelkaMm aVyska, QString& aText, Boolean& aNaSirku);

// The page numbers a page-range text names ("1-3, 6, 9"), from 1 to a limit.
class tSeznamStranek {
public:
  // Replaces the list. Numbers are separated by ",", ";", ":", "." or blanks and joined by
  // "-" into ranges; an open range runs from 1 or to the limit, numbers over the limit
  // count as the limit. Any other character, and two numbers separated by blanks only,
  // raise "Zadaný rozsah stránek obsahuje neplatný znak ('%s')." and the list keeps what was
  // read before it.
  void NastavStranky(const QString& aStranky, Integer aLim);
  Boolean Obsahuje(Integer aStranka) const;
  Boolean Prazdny() const { return fStranky.empty(); }
  const std::vector<Integer>& Stranky() const { return fStranky; }

private:
  std::vector<Integer> fStranky;
};
