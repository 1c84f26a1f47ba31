// Hairlines (pens at most a pixel wide) and points drawn straight into the pixels of the
// picture a painter paints on, as Qt's raster engine draws them there. A hatch of gravel
// or paving hands over hundreds of thousands of pieces shorter than a pixel per paint, and
// Qt spends far more on setting up each piece than on the two or four pixels it lights.
// The pixels lit and their coverage follow Qt's own fixed-point stepping, and they are
// blended as Qt blends them, so the picture is the same pixel for pixel; a self-check
// against Qt's drawing on the first use leaves everything to Qt where it would differ.
#pragma once

#include "canvas/MichaniJakoQt.h"
#include "canvas/PixelySrafy.h"

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

class QLineF;
class QRectF;
class QPainter;

class tVlasoveCary {
public:
  // The picture and pen of aPainter when its points, or its lines (which it must also
  // antialias), can be drawn here: a picture of 32-bit pixels without clipping, moved
  // at most, and a solid pen without a dash pattern, at most a pixel wide. Empty when Qt
  // must draw them.
  static std::optional<tVlasoveCary> ProBody(const QPainter& aPainter);
  static std::optional<tVlasoveCary> ProCary(const QPainter& aPainter);
  // The same for the outlines of ellipses the painter draws without a brush.
  static std::optional<tVlasoveCary> ProElipsy(const QPainter& aPainter);

  // Each line as the painter's drawLines draws it.
  void Cary(const QLineF* aCary, int aPocet) const;
  // Each point as the painter's drawPoints draws it.
  void Body(const QPointF* aBody, int aPocet) const;

  // The picture is a band of a whole one aVyskaCelku rows high, its first row the whole
  // one's row aPrvniRadek, and the painter is moved up by that row. Lines are cut at the
  // whole picture's edges and stepped from its own fixed-point starts, each pixel landing
  // aPrvniRadek rows higher: cut at the band's edges, a line crossing them would be stepped
  // from another start and light its pixels otherwise.
  void JakoCastCelku(int aPrvniRadek, int aVyskaCelku) {
    fPosunY += aPrvniRadek;
    fPrvniRadek = aPrvniRadek;
    fVyskaCelku = aVyskaCelku;
    fOrezY = aVyskaCelku + 1;
    NastavRadky(aPrvniRadek, aPrvniRadek + fVyska - 1);
  }
  // Only rows aOd to aDo (of the whole picture) are kept: nothing is drawn in the others.
  void DrzRadky(int aOd, int aDo) { NastavRadky(std::max(aOd, fPrvniRadek), std::min(aDo, fPrvniRadek + fVyska - 1)); }

  // The line from a to b as drawLines draws it.
  void Usek(const QPointF& a, const QPointF& b) const {
    // Stepped a pixel and a half past either end, a line lights no pixel four rows past
    // both.
    const double y1 = a.y() + fPosunY, y2 = b.y() + fPosunY;
    if ((y1 < fNadRadky && y2 < fNadRadky) || (y1 > fPodRadky && y2 > fPodRadky)) return;
    // A line of no length is its start's point. The ends are compared as the painter compares
    // them, to a millionth of a millionth; most lie far enough apart to tell at once.
    const auto daleko = [](double u, double v) { return std::abs(u - v) > 1e-12 * (1 + std::abs(u) + std::abs(v)); };
    if (daleko(a.x(), b.x()) || daleko(a.y(), b.y()) || a != b)
      Cara(a.x() + fPosunX, y1, b.x() + fPosunX, y2, fKonce);
    else
      Bod(a);
  }
  void Bod(const QPointF& p) const { Pixel(qRound(p.x() + fPosunX), qRound(p.y() + fPosunY), 255); }

  // The view the pixels of hatch pieces drawn here are kept for, with the world to pixel
  // numbers aNaPixely and the hatch's move aPosun; none where the picture's rows are not
  // one after another or it has too many pixels to number.
  std::optional<tPohledSrafy> PohledSrafy(const std::array<double, 10>& aNaPixely, const QPointF& aPosun) const;
  // From now on lines and points light nothing: the pixels they would light in any row of
  // the whole picture are noted in aZapis instead.
  void Zapisuj(tPixelySrafy* aZapis) {
    fZapis = aZapis;
    fVlastniOd = fRadekOd;
    fVlastniDo = fRadekDo;
    NastavRadky(0, fVyskaCelku - 1);
  }
  // Notes in aPamet, for each kept pixel of aPixely in the rows kept that aPred (what each
  // was before the area's blends) knows, what it was and what it is now.
  void Zapamatuj(const tUlozenePixelySrafy& aPixely, const uint32_t* aPred, tUlozenePixelySrafy::tPamet* aPamet) const;
  // Blends the kept pixels of aPixely (noted in the view of this picture) that lie in the
  // rows kept, each its blends in aOdstiny (at tUlozenePixelySrafy::kBod the dots' shade,
  // else the lines' at that coverage). With aPamet, a pixel found as it was at the last
  // paint takes what it became then, and what each becomes is noted there.
  void Prehraj(const tUlozenePixelySrafy& aPixely, const uint32_t* aOdstiny, tUlozenePixelySrafy::tPamet* aPamet) const;
  // The pen's shades at each coverage, and what they are made of.
  const uint32_t* Odstiny() const { return fOdstiny->data(); }
  uint64_t KlicOdstinu() const { return fKlicOdstinu; }
  // Blends the pixels aOd to aDo of aMista (noted in the view of this picture, as
  // tPixelySrafy keeps them: with their coverage in aKryti, or in their top byte without
  // it) that lie in the rows kept.
  void Prehraj(const uint32_t* aMista, const uint8_t* aKryti, uint32_t aOd, uint32_t aDo) const;
  // The outline of the ellipse in aBox as the painter's drawEllipse draws it without a
  // brush: its four quarters are cubic curves, halved until flat and drawn as lines
  // without caps, as it is closed.
  void Elipsa(const QRectF& aBox) const;

private:
  static constexpr size_t kDrzenychOdstinu = 8;
  tVlasoveCary() = default;
  // Whether lines and points drawn so give Qt's picture on pictures of aFormat here.
  static bool Over(QImage::Format aFormat);
  static bool OverElipsy(QImage::Format aFormat);
  static std::optional<tVlasoveCary> BezOvereni(const QPainter& aPainter);

  void Cara(double x1, double y1, double x2, double y2, bool aKonce) const;
  // The cubic curve aKrivka[3] (start) to aKrivka[0] (end), in pixels, halved at most
  // aUrovni times; aKrivka has room for the halves in 3 * aUrovni more points.
  void Krivka(QPointF* aKrivka, int aUrovni) const;
  // The pixels of a line stepped from a to aKonec along the longer axis, b (16.16) across
  // it; the first and last steps cover their pixels by the given 64ths. tHlidat: some of
  // them may lie outside the picture or its kept rows.
  template <bool tSvisla, bool tHlidat>
  void Krokuj(int a, int aKonec, int64_t b, int64_t aKrok, int aPokrytiZacatku, int aPokrytiKonce) const;
  bool Orizni(double& x1, double& y1, double& x2, double& y2) const;
  // The rows kept (at least one) as pixels of the whole picture: the first one's place,
  // how many there are, and the first one's bits; a pixel lies in them while its place less
  // the first one's is below their count.
  struct tDrzeneRadky {
    uint32_t Prvni, Pocet;
    uint32_t* Bity;
  };
  tDrzeneRadky DrzeneRadky() const;
  void NastavRadky(int aOd, int aDo) {
    fRadekOd = aOd;
    fRadekDo = aDo;
    fNadRadky = aOd - 4;
    fPodRadky = aDo + 4;
  }
  // No coverage blends to the pixel itself.
  void Pixel(int x, int y, uint32_t aKryti) const {
    if (x < 0 || x >= fSirka || y < fRadekOd || y > fRadekDo) return;
    if (fZapis) {
      fZapis->Pridej(static_cast<uint32_t>(y) * static_cast<uint32_t>(fSirka) + static_cast<uint32_t>(x), aKryti,
                     y >= fVlastniOd && y <= fVlastniDo ? fBity[static_cast<ptrdiff_t>(y - fPrvniRadek) * fRadek + x]
                                                        : tPixelySrafy::kNic);
      return;
    }
    uint32_t& p = fBity[static_cast<ptrdiff_t>(y - fPrvniRadek) * fRadek + x];
    p = PresBarvu(p, (*fOdstiny)[aKryti]);
  }

  uint32_t* fBity = nullptr;
  int fRadek = 0;  // pixels per row
  int fSirka = 0, fVyska = 0;
  // The whole picture's row that is the picture's first, and the whole one's height.
  int fPrvniRadek = 0, fVyskaCelku = 0;
  // The rows drawn in, of the whole picture.
  int fRadekOd = 0, fRadekDo = -1;
  // Lines are cut at these right and bottom edges (and a pixel left of and above the
  // picture); a line wholly above fNadRadky or below fPodRadky lights none of the rows.
  double fOrezX = 0, fOrezY = 0, fNadRadky = 0, fPodRadky = 0;
  // The painter's move to the whole picture: none adds nothing.
  double fPosunX = 0, fPosunY = 0;
  // The pen's premultiplied colour at each coverage, lowered for a pen thinner than a
  // pixel; the table is the thread's, kept until kDrzenychOdstinu more of other pens are
  // made on the thread.
  const std::array<uint32_t, 256>* fOdstiny = nullptr;
  // The pen's premultiplied colour and strength, which make the shades.
  uint64_t fKlicOdstinu = 0;
  bool fKonce = false;  // caps lengthen each line by half a pixel at both ends
  // Where the pixels are noted instead of lit (Zapisuj), and the rows kept before, whose
  // pixels are the whole picture's.
  tPixelySrafy* fZapis = nullptr;
  int fVlastniOd = 0, fVlastniDo = -1;
};
